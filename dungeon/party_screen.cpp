#include "dungeon/party_screen.h"

#include <algorithm>

#include "dungeon/rules/party.h"
#include "frame/furniture.h"
#include "frame/sound.h"
#include "platform/stage.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

// The smallest place, on the shortest screen: wide enough for a name of nine characters at the
// smallest text. Filled or empty, a place is as tall as a filled one, so that the list below
// stays put.
constexpr float PlaceWidth = 238;
constexpr float PlaceHeight = 311;
// Of each unit of height a taller screen has over the shortest, the places take this much in width,
// up to the whole of their column; the reserve below keeps the rest.
constexpr float PlaceGrowth = 0.15f;
constexpr float TacticOverhang = 40;  // the tactic under a place is this much wider than the place

// The three places, as large as the screen's height allows.
class PartyRow : public Node {
 public:
  PartyRow(Stage& stage, std::string name) : Node(stage, std::move(name)) {
    layout_.flow = Flow::Row;
    layout_.gap = theme::Tight;
  }

  // The place's card, and the tactic under it.
  void Hold(Node& monster, Node& tactic) { places_.push_back({&monster, &tactic}); }

  // The columns share the row alike, so that their width is known only once it is laid out; a
  // change of size settles in one more pass.
  void LaidOut(float) override {
    if (places_.empty()) return;
    const Canvas& canvas = stage().canvas();
    const float column = places_.front().monster->parent()->frame().width;
    const float height = canvas.height - canvas.unsafe.top - canvas.unsafe.bottom;
    const float width = std::clamp(PlaceWidth + (height - Canvas::MinHeight) * PlaceGrowth,
                                   PlaceWidth, std::max(column, PlaceWidth));
    for (auto [monster, tactic] : places_) {
      monster->Width(width).AtLeast(0, PlaceHeight * width / PlaceWidth);
      tactic->Width(std::min(width + TacticOverhang, std::max(column, width)));
    }
  }

 private:
  struct Place {
    Node* monster;
    Node* tactic;
  };
  std::vector<Place> places_;
};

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
      party_(screen_.Add<PartyRow>("Party").Box(theme::Pane).Pad(theme::Tight, theme::Gap)),
      hint_(screen_.Label("Hint", theme::Small.Centred())),
      O_SortireMonsterList(
          screen_, "Monsters", RosterSlots, [this](int slot) { SortireSet(slot); }, on_info),
      start_(screen_.Button("Start", "戦闘開始", theme::Primary, [this] { SortireStart(); })),
      tactics_(frame.services()) {
  start_.SetIcon("Icon/swords", 60).Height(theme::MainHeight);
  frame.SetBack(DungeonScreen::Party, [&frame] { frame.BackButton(); });
  // A short reserve, or the note that there is none, stands in the middle of the room it leaves.
  O_SortireMonsterList.InTray().list().Justify(Align::Centre);
  no_reserve_ = &AddEmptyNote(O_SortireMonsterList.list(), "Empty", "Icon/monster",
                              "控えのモンスターはいません");
  for (int place = 0; place < PartySize; ++place) AddPlace(place);
}

void PartyScreen::AddPlace(int place) {
  auto& column = party_.Column(Cat(place), theme::Tight).Grow();
  MonsterShortIcon monster(column, "Monster", [this, place] { UnSetSortie(place); });
  monster.node().Justify(Align::Centre);
  auto& tactic = column.Button("Tactic", "", Tactic, [this, place] { OpneTacticsList(place); });
  places_.push_back({monster, &tactic.SetIcon("Icon/tactics", 40)});
  static_cast<PartyRow&>(party_).Hold(monster.node(), tactic);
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
