// The deck being edited: its name, its operator, and three monsters with their tactics.
#pragma once

#include "monsters/monster_picture.h"
#include "savedata/player_state.h"

namespace happo {

struct DeckInfoHooks {
  std::function<void()> DeckOperatorSetOpne;
  std::function<void(int place)> DeckMonsterSetOpne, DeckTacticsSetOpne;
  std::function<void()> CloseDeckInfo;
};

class DeckInfo {
 public:
  DeckInfo(Node& screen, const PlayerState& state, const DeckInfoHooks& hooks);

  const std::string& name() const { return DeckName->text(); }
  void SetName(std::string_view name) { DeckName->SetText(name); }
  // All of the working deck but its name, which may be half typed.
  void ShowMembers();

 private:
  struct Place {
    std::optional<MonsterPicture> DeckMonsterIcon;
    Label* name;
    Slots<Label*, StatCount> stats;
    Slots<Image*, SkillPlaces> skills;
    Button* DeckTactics;
  };

  void AddOperator(Node& screen, std::function<void()> on_tap);
  void AddPlace(Node& row, int number, const DeckInfoHooks& hooks);
  void ShowPlace(int number);

  const PlayerState& state_;
  TextField* DeckName;
  Image* DeckOperatorIcon;
  Label *operator_name_, *operator_info_;
  Slots<Place, PartySize> places_;
};

}  // namespace happo
