/*
 * Keeps the heading's count and the grid of icons in step, by filling both from the same roster on
 * each Show.
 */
#include "monsters/roster_screen.h"

#include "frame/furniture.h"

namespace happo {

RosterScreen::RosterScreen(Node& screen, const MonsterGrid::OnIcon& on_monster)
    : T_MonsterCount(AddHeading(screen, "")),
      O_MonsterFlame(screen, "List", RosterSlots, on_monster) {
  O_MonsterFlame.Widen();
}

void RosterScreen::Show(const RosterData& roster) {
  T_MonsterCount.SetText(Cat("モンスター所持数", roster.UM_Count, "/", roster.UM_MaxCount));
  O_MonsterFlame.ShowRoster(roster);
}

}  // namespace happo
