// The monsters kept from earlier runs. Their stats are computed when they are used. A slot that was
// never filled holds the vacancy: kind 0 at level 0, with every skill and DNA place empty.
#pragma once

#include "savedata/monster.h"

namespace happo {

class Keys;

inline constexpr int KeptSlots = 16;
inline constexpr int MaxExtraKeeps = 2;
inline constexpr int MostKeepsPerRun = MaxExtraKeeps + 1;

// What a slot that holds no monster holds. Every monster is kept at level 1 or more.
inline constexpr Monster Vacancy{};
constexpr bool IsVacancy(const Monster& kept) { return kept.LEVEL == 0; }
inline constexpr auto VacantColumn = Slots<int, KeptSlots>::Filled(EmptyMarker);

struct KeptData {
  int IM_Unlock = 0;          // the last slot that is open
  int IM_CanCountUnlock = 0;  // a run may leave one monster more than this
  int IM_Count = 0;           // how many the current run has left so far
  // The roster slot of each monster that the current run has left, so that none is kept twice.
  Slots<int, MostKeepsPerRun> IM_RosterSlot = Slots<int, MostKeepsPerRun>::Filled(EmptyMarker);
  Slots<int, KeptSlots> IM_ID{}, IM_LEVEL{}, IM_SkillCount{};
  Columns<int, SkillPlaces, KeptSlots> IM_SKILL = decltype(IM_SKILL)::Filled(VacantColumn);
  Columns<int, DNAPlaces, KeptSlots> IM_DNA = decltype(IM_DNA)::Filled(VacantColumn);
  Columns<int, StatCount, KeptSlots> IM_BONUS{};  // [stat][slot]

  bool IsVacant(int slot) const { return IM_LEVEL[slot] == 0; }
  Monster KeptMonster(int slot) const;
  void SetKeptMonster(int slot, const Monster& monster);

  bool WasKept(int roster_slot) const;
  // Counts a monster of the roster as kept by the current run.
  void NoteKept(int roster_slot);
  // A new run has kept nothing yet.
  void ForgetKept();

  void KeptKeys(Keys& keys);

  bool operator==(const KeptData&) const = default;
};

}  // namespace happo
