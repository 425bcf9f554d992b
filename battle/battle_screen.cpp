#include "battle/battle_screen.h"

#include "battle/rules/command_input.h"
#include "catalogue/db.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "platform/layout.h"
#include "platform/stage.h"

namespace happo {
namespace {

using Stance = BattleMonsterFlame::Stance;

constexpr float Gap = 12;
constexpr ButtonStyle Unlit{theme::Card, theme::Primary.text.In(theme::Ink)};
// The log's room is no taller than this, which holds eight of its rows.
constexpr float LogRoom = 416;

// Three frames. The two rows share what the screen gives them, which leaves the log five rows at
// the least, and grow with it until their pictures fill their width. Every picture has one size:
// what a frame holds besides its picture (a name, or a table of stats) takes room of its own, so
// a taller table takes its room from the pictures of both sides alike, not from its own alone,
// and lets both rows grow further on a tall screen.
class FrameRow : public Node {
 public:
  FrameRow(Stage& stage, std::string name) : Node(stage, std::move(name)) {
    layout_.flow = Flow::Row;
    layout_.gap = theme::Tight;
  }

  // `frames` is the row whose frames this one holds or makes room for, `facing` the other side's.
  void Pair(const Node& frames, const Node& facing) {
    frames_ = &frames;
    facing_ = &facing;
  }

  float ContentHeight(float width) const override {
    const Canvas& canvas = stage().canvas();
    const float own = HeightOfChildren(*frames_, width);
    const float theirs = HeightOfChildren(*facing_, width);
    const float frame = (width - 2 * layout_.gap) / SideSize;
    const float square = frame - BattleMonsterFlame::PictureInset + (own + theirs) / 2;
    const float row =
        std::min((canvas.height - canvas.unsafe.top - canvas.unsafe.bottom - 500) * 0.345f, square);
    return row + (own - theirs) / 2;
  }

 private:
  const Node* frames_ = nullptr;
  const Node* facing_ = nullptr;
};

// Gives the field its whole room while that is short. On a taller screen the two sides and the
// log's room between them stand in its middle, set apart around the crossed swords, rather than
// leave the room between them bare.
class FieldRoom : public Node {
 public:
  using Node::Node;

  void Hold(const Node& enemies, const Node& players) {
    enemies_ = &enemies;
    players_ = &players;
  }

  void LaidOut(float) override {
    const float width = frame().width;
    const float most =
        enemies_->ContentHeight(width) + players_->ContentHeight(width) + 2 * Gap + LogRoom;
    LayOut(*children().front(),
           Rect::Around(frame().centre(), {width, std::min(frame().height, most)}));
  }

 private:
  const Node* enemies_ = nullptr;
  const Node* players_ = nullptr;
};

// The log's room, under an empty row. The enemies' frames float over that row, so that they step in
// front of the log.
Node& AddMiddle(Node& field) {
  field.Add<FrameRow>("");
  return field.Stack().Grow();
}

}  // namespace

BattleScreen::BattleScreen(Node& parent, const BattleState& state, SE& se, const Setting& setting,
                           const Taps& taps)
    : state_(state),
      se_(se),
      setting_(setting),
      root_(parent.Stack("Battle")),
      menace_(root_.Stack().Box({Rgb(0x8c0c24).Faded(0.6f), Rgb(0x30000c).Faded(0.1f)})),
      Ancur(root_.Column("", Gap).SafeArea().Pad({theme::Tight, Gap, theme::Gap, Gap})),
      round_bar_(Ancur, taps.options),
      field_(Ancur.Add<FieldRoom>("").Grow().Column("", Gap)),
      middle_(AddMiddle(field_)),
      log_(middle_),
      skill_info_(middle_),
      commands_(Ancur, taps.skill),
      banner_(root_, Ancur, se),
      clear_panel_(root_, se, taps.close_results),
      lose_panel_(root_),
      breathing_(parent.scheduler()) {
  auto& enemy_row = field_.Add<FrameRow>("");
  enemy_row.Float().Anchor(Align::Fill, Align::Start);
  auto& player_row = field_.Add<FrameRow>("");
  // The empty row above the log, over which the enemies float.
  auto& under_enemies = static_cast<FrameRow&>(*field_.children().front());
  for (FrameRow* row : {&enemy_row, &under_enemies}) row->Pair(enemy_row, player_row);
  player_row.Pair(player_row, enemy_row);
  static_cast<FieldRoom&>(*field_.parent()).Hold(under_enemies, player_row);
  for (BMNumber battler : Everyone) {
    O_MonsterFlame.emplace_back(IsPlayer(battler) ? player_row : enemy_row, state, battler,
                                [battler, tap = taps.battler] { tap(battler); });
  }
  auto& buttons = Ancur.Row("", Gap).Height(108);
  O_AutoButton =
      &buttons.Button("Auto", "AUTO", theme::Secondary, taps.automatic).SetIcon("Icon/auto").Grow();
  BattleButton = &buttons.Button("Start", "Battle", theme::Primary, taps.battle)
                      .SetIcon("Icon/swords", 56)
                      .Grow(2);
}

void BattleScreen::OfferHighlights(TutorialController& tutorial) {
  for (BMNumber battler : Everyone) {
    tutorial.PointAt(IsPlayer(battler) ? Highlight::Allies : Highlight::Enemies,
                     O_MonsterFlame[battler].card());
  }
  tutorial.PointAt(Highlight::Skills, commands_.skills());
  tutorial.PointAt(Highlight::TurnOrder, round_bar_.order());
  tutorial.PointAt(Highlight::BattleButton, *BattleButton);
  tutorial.PointAt(Highlight::AutoButton, *O_AutoButton);
}

void BattleScreen::BattleUiSetUp() {
  clear_panel_.Hide();
  lose_panel_.Hide();
  DestroyLog();
  for (BattleMonsterFlame& frame : O_MonsterFlame) frame.floating_texts().Clear();
}

void BattleScreen::FillFrames(bool with_enemy_stats, bool against_boss) {
  for (BMNumber battler : Everyone) {
    const bool enemy = !IsPlayer(battler);
    O_MonsterFlame[battler].InstantMonsterData(!enemy || with_enemy_stats, enemy && against_boss);
  }
  menace_.Show(against_boss);
  BattleButton->Show(!state_.arena);
}

Routine BattleScreen::SlideFramesIn() {
  breathing_.Restart(Breathing());
  for (int place = 0; place < SideSize; ++place) {
    if (place > 0) co_await Seconds{0.1};
    O_MonsterFlame[PlayerSide[place]].SlideIn();
    O_MonsterFlame[EnemySide[place]].SlideIn();
  }
}

// All breathe on one clock, a few times a second, so that the screen is painted no more often than
// that while it waits. Leaving the screen ends it, so that nothing moves behind the map.
Routine BattleScreen::Breathing() {
  constexpr float Step = 0.1f;
  for (float time = 0; root_.IsVisible(); time += Step) {
    for (BattleMonsterFlame& frame : O_MonsterFlame) frame.Breathe(time);
    co_await Seconds{Step};
  }
}

void BattleScreen::DestroyLog() {
  log_.DestroyLog();
  for (BattleMonsterFlame& frame : O_MonsterFlame) frame.floating_texts().NewRound();
}

void BattleScreen::BM_TextUpdate(std::optional<BMNumber> acting) {
  round_bar_.Update(state_, acting);
  skill_info_.Hide();
  BattleButton->SetStyle(Unlit).Enable(false);
  for (BMNumber battler : Everyone) {
    BattleMonsterFlame& frame = O_MonsterFlame[battler];
    frame.UpdateStatus();
    frame.SetTappable(false);
    frame.SetStance(battler == acting ? Stance::Acting : Stance::None);
    frame.ShowCommand(false);
  }
}

void BattleScreen::ShowIdle(std::string_view hint) {
  BM_TextUpdate(std::nullopt);
  commands_.ShowHint(hint);
}

void BattleScreen::ShowInput(const CommandInput& input) {
  const std::string_view hint = DB::MassageLine[input.hint()];
  ShowIdle(hint);
  for (BattleMonsterFlame& frame : O_MonsterFlame) frame.floating_texts().Clear();
  if (input.IsComplete()) BattleButton->SetStyle(theme::Primary).Enable(true);
  for (BMNumber battler : Everyone) {
    BattleMonsterFlame& frame = O_MonsterFlame[battler];
    const bool mine = IsPlayer(battler) && !state_.IsDown(battler);
    frame.SetTappable(input.WantsTarget() ? input.CanTarget(battler) : mine);
    frame.ShowCommand(mine && input.HasCommand(battler));
    if (battler == input.commanded()) frame.SetStance(Stance::Commanded);
    if (input.CanTarget(battler)) frame.SetStance(Stance::Target);
  }
  const std::optional<CommandInput::PickedSkill> picked = input.explained();
  if (picked) skill_info_.SkillInfoActivate(state_, picked->monster, picked->slot);
  if (const std::optional<BMNumber> monster = input.commanded()) {
    const bool its_own = picked && picked->monster == *monster;
    commands_.SkillIconSet(hint, state_, *monster,
                           its_own ? std::optional{picked->slot} : std::nullopt);
  }
}

void BattleScreen::ShowAction(BMNumber actor) {
  BM_TextUpdate(actor);
  const bool stunned = std::exchange(acted_, std::nullopt) != actor;
  if (!stunned) O_MonsterFlame[actor].Lunge();
  commands_.ShowAction(DB::MassageLine[Message::InBattle], state_, actor, stunned);
}

void BattleScreen::ShowAutoSwitch(bool on, bool enabled) {
  O_AutoButton->SetStyle(on ? theme::Selected : theme::Secondary)
      .SetText(on ? "AUTO ON" : "AUTO")
      .Enable(enabled);
}

void BattleScreen::InstantLog(const LogEntry& entry) {
  log_.Add(state_, entry);
  BattleMonsterFlame& frame = O_MonsterFlame[entry.target];
  frame.Suffer(entry);
  if (setting_.LOGEffectFlag != 0) frame.floating_texts().InstantText(entry);
}

void BattleScreen::Sounded(Effect effect) { se_.CallEffectSound(effect.sound()); }

}  // namespace happo
