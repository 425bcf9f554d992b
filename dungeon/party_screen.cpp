#include "dungeon/party_screen.h"

#include <algorithm>

#include "dungeon/rules/party.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr float PlaceWidth = 208;
constexpr float PlaceHeight = 272;  // filled or empty, so that the list below stays put

constexpr ButtonStyle NotReady{theme::Card.Rounded(28), theme::Primary.text.In(theme::Dim)};
constexpr ButtonStyle Tactic{theme::Card, theme::Body};

}  // namespace

PartyScreen::PartyScreen(DungeonFrame& frame, const MonsterGrid::OnIcon& on_info,
                         std::function<void()> on_start)
    : frame_(frame),
      userData_(frame.services().userData),
      on_start_(std::move(on_start)),
      screen_(frame.AddScreen(DungeonScreen::Party, "Sortie")),
      title_(AddHeading(screen_, "")),
      party_(screen_.Row("Party", theme::Tight).Box(theme::Pane).Pad(theme::Tight, theme::Gap)),
      hint_(screen_.Label("Hint", theme::Small.Centred())),
      O_SortireMonsterList(
          screen_, "Monsters", RosterSlots, [this](int slot) { SortireSet(slot); }, on_info),
      start_(screen_.Button("Start", "戦闘開始", theme::Primary, [this] { SortireStart(); })),
      tactics_(frame.services()) {
  start_.SetIcon("Icon/swords", 60).Height(theme::MainHeight);
  frame.SetBack(DungeonScreen::Party, [&frame] { frame.BackButton(); });
  O_SortireMonsterList.InTray();
  no_reserve_ = &AddEmptyNote(O_SortireMonsterList.list(), "Empty", "Icon/monster",
                              "控えのモンスターはいません");
  for (int place = 0; place < PartySize; ++place) AddPlace(place);
}

void PartyScreen::AddPlace(int place) {
  auto& column = party_.Column(Cat(place), theme::Tight).Grow();
  MonsterShortIcon monster(column, "Monster", [this, place] { UnSetSortie(place); });
  monster.node().Width(PlaceWidth).AtLeast(0, PlaceHeight).Justify(Align::Centre);
  auto& tactic = column.Button("Tactic", "", Tactic, [this, place] { OpneTacticsList(place); });
  places_.push_back({monster, &tactic.SetIcon("Icon/tactics", 40).Width(PlaceWidth + 40)});
}

void PartyScreen::OpneSortie() {
  const bool boss = userData_.CurrentRoom() == RoomKind::Boss;
  title_.SetText(boss ? "ボス戦の出撃準備" : "出撃準備").SetColor(boss ? theme::Alarm : theme::Ink);
  O_SortireMonsterList.list().ScrollToTop();
  ShowParty();
  frame_.CallScreen(DungeonScreen::Party);
}

void PartyScreen::ShowParty() {
  O_SortireMonsterList.ShowRoster(userData_);
  for (int place = 0; auto& [monster, tactic] : places_) {
    const int slot = userData_.SortieMonster[place];
    monster.node().Box(slot == EmptyMarker ? theme::Well : theme::Card.Rimmed(theme::Gold, 4));
    if (slot == EmptyMarker) {
      monster.ShowKind(EmptyMarker);
    } else {
      monster.IsntatnUserMonsterData(userData_, slot);
      O_SortireMonsterList[slot].node().Hide();
    }
    tactic->SetText(DB::AutoSetting_Name[userData_.AutoBattleSetting[place++]])
        .Show(userData_.UnlockTacticsFlag == TacticsStage::Open);
  }
  const bool no_reserve =
      std::ranges::count(userData_.SortieMonster, EmptyMarker) + userData_.UM_Count == PartySize;
  no_reserve_->Show(no_reserve);
  O_SortireMonsterList.tray().Show(!no_reserve);
  O_SortireMonsterList.FitTray();
  const bool ready = PartyIsComplete(userData_);
  hint_.SetText(ready ? "交代するときは、外すモンスターをタップしてください"
                      : "出撃するモンスターを3体タップしてください");
  start_.SetStyle(ready ? theme::Primary : NotReady);
}

void PartyScreen::SortireSet(int slot) {
  frame_.services().se.CallShakeSound();
  if (!JoinParty(userData_, slot)) return frame_.MassagePopUp(Message::PartyFull);
  userData_.UM_SAVE();
  frame_.Shake();
  ShowParty();
}

void PartyScreen::UnSetSortie(int place) {
  if (userData_.SortieMonster[place] == EmptyMarker) return;
  userData_.SortieMonster[place] = EmptyMarker;
  userData_.UM_SAVE();
  ShowParty();
}

void PartyScreen::SortireStart() {
  frame_.services().se.CallShakeSound();
  if (!PartyIsComplete(userData_)) return frame_.MassagePopUp(Message::PartyIncomplete);
  on_start_();
}

void PartyScreen::OpneTacticsList(int place) {
  tactics_.OpneToSet([this, place](int TacticsID) { SetTactis(place, TacticsID); },
                     userData_.AutoBattleSetting[place]);
}

void PartyScreen::SetTactis(int place, int TacticsID) {
  userData_.AutoBattleSetting[place] = TacticsID;
  userData_.AutoBattleSetting_SAVE();
  ShowParty();
}

}  // namespace happo
