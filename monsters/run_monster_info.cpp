/*
 * Drives one detail pop-up for three sources of monsters: the roster, the recruits and the kept
 * ones. Opne stores the source and the slot, and Refresh reads the monster afresh from the save by
 * these two, so a change to the save is shown by calling Refresh again. Stepping to a neighbour
 * goes back through Opne with a new slot. Deleting a DNA and discarding a monster each ask first,
 * and touch the save only from the question's callback.
 */
#include "monsters/run_monster_info.h"

#include "monsters/rules/roster_changes.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

constexpr ButtonStyle Compact(const ButtonStyle& style) {
  return {style.box, style.text.Sized(28)};
}

}  // namespace

RunMonsterInfo::RunMonsterInfo(const Services& services, const MonsterMenuHooks& hooks,
                               std::function<void()> on_discarded)
    : userData_(services.userData),
      hooks_(hooks),
      on_discarded_(std::move(on_discarded)),
      detail_(services),
      O_DNACheck(services, "DNACheck", "削除する", theme::Danger),
      O_DiscardCheck(services, "DiscardCheck", "破棄する", theme::Danger) {
  // The callbacks set here and in AddActions hold `this`, so the object must stay where it was
  // built.
  detail_.OnStep([this](int step) { SwichMonsterInfo(step); });
  AddActions();
}

void RunMonsterInfo::AddActions() {
  // Returns the button so that Refresh can disable healing and levelling later. The pointer for
  // Discard is dropped, as nothing here disables it.
  const auto add = [this](std::string name, std::string_view text, std::string_view icon,
                          const ButtonStyle& style, std::function<void()> on_tap) {
    return &detail_.actions()
                .Button(std::move(name), text, Compact(style), std::move(on_tap))
                .SetIcon(icon, 44)
                .Grow();
  };
  HealButton =
      add("Heal", "HP回復", "Icon/potion", theme::Secondary, [this] { hooks_.HealingCheck(); });
  LevelUpButton =
      add("LevelUp", "LEVEL UP", "Icon/up", theme::Secondary, [this] { hooks_.LevelUpCheck(); });
  add("Discard", "Discard", "Icon/trash", theme::Danger, [this] { DiscardCheck(); });
}

void RunMonsterInfo::OpneDNAShortCut(int slot) {
  OpneInfo(slot);
  detail_.TurnTo(MonsterDetail::Page::DNA);
}

void RunMonsterInfo::EnemyOpneDNA(int slot) {
  EnemyOpneInfo(slot);
  detail_.TurnTo(MonsterDetail::Page::DNA);
}

void RunMonsterInfo::Opne(Subject subject, int slot) {
  subject_ = subject;
  slot_ = slot;
  Refresh();
}

void RunMonsterInfo::Refresh() {
  const bool own = subject_ == Subject::Roster;
  MonsterDetail::Options options;
  if (subject_ == Subject::Kept) options.values = StatTable::Values::Ranks;
  // DNADestroy writes to the roster, so the other two sources get no callback for it.
  if (own && !hooks_.Checking_EnemyFlag()) {
    options.on_delete_dna = [this](int place) { DNADestroyCheck(place); };
  }
  detail_.actions().Show(own && hooks_.Checking_Screen() == DungeonScreen::Roster);
  HealButton->Enable(!hooks_.IsBarred(Item::Potion));
  LevelUpButton->Enable(!hooks_.IsBarred(Item::LevelSeed));
  detail_.Opne(SubjectMonster(), options);
}

Monster RunMonsterInfo::SubjectMonster() const {
  if (subject_ == Subject::Roster) return userData_.RosterMonster(slot_);
  if (subject_ == Subject::Enemy) return userData_.EnemyMonster(slot_);
  Monster kept = userData_.KeptMonster(slot_);
  kept.LEVEL = 1;  // only the base shows the level that was kept
  return kept;
}

// The number of slots that stepping runs through. IM_Unlock is one less than the count of kept
// slots: at 4, slots 0 to 4 can be reached.
int RunMonsterInfo::SubjectCount() const {
  if (subject_ == Subject::Roster) return userData_.UM_Count;
  return subject_ == Subject::Enemy ? PartySize : userData_.IM_Unlock + 1;
}

void RunMonsterInfo::SwichMonsterInfo(int step) {
  int slot = slot_;
  // With kept slots 0 to 3, of which 1 and 2 are vacant, a step of 1 from slot 0 passes both and
  // stops at 3. Coming back to slot_ also ends the loop, or it would run forever when no other
  // slot is filled.
  do {
    slot = Wrap(slot + step, SubjectCount());
  } while (subject_ == Subject::Kept && userData_.IsVacant(slot) && slot != slot_);
  Opne(subject_, slot);  // a kept slot that holds no monster is passed over
}

void RunMonsterInfo::DNADestroyCheck(int DNANumber) {
  // UM_DNA is indexed by place and then by slot, whereas DNADestroy in the save takes the slot
  // first.
  O_DNACheck.Ask(Cat(DB::DNAName[userData_.UM_DNA[DNANumber][slot_]], "を削除しますか?"),
                 [this, DNANumber] { DNADestroy(DNANumber); });
}

void RunMonsterInfo::DNADestroy(int DNANumber) {
  userData_.DNADestroy(slot_, DNANumber);
  userData_.UM_SAVE();
  Refresh();
}

void RunMonsterInfo::DiscardCheck() {
  const int kind = userData_.UM_ID[slot_];
  O_DiscardCheck.Ask(kind,
                     Cat("このモンスターを破棄しますか？\n"
                         " ※破棄したモンスターは消滅し、使用できなくなります\n対象 : ",
                         DB::MonsterName[kind], "\n※出撃設定がリセットされます"),
                     [this] { DiscardStart(); });
}

void RunMonsterInfo::DiscardStart() {
  // Refuses when the roster would fall below PartySize, and has then changed nothing.
  if (const Refusal refusal = Discard(userData_, slot_)) {
    DiscardCheck();  // the question stays open under the message
    hooks_.MassagePopUp(*refusal);
    return;
  }
  // The slot may now hold another monster or lie past the end of the roster, so the pop-up closes
  // instead of refreshing.
  detail_.Close();
  hooks_.MassagePopUp(Message::MonsterDiscarded);
  on_discarded_();
}

}  // namespace happo
