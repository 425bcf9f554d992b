/*
 * Draws one battler from the shared battle state and plays its motions. InstantMonsterData puts
 * the frame off the screen and at rest, SlideIn then brings it on, and UpdateStatus carries HP and
 * condition over from the state. Steps move the card, lunges the portrait and recoils the picture
 * inside it, so these can overlap. Falling and breathing both scale the picture, so breathing
 * gives way.
 */
#include "battle/battle_monster_flame.h"

#include <cmath>
#include <numbers>

#include "battle/battle_log.h"
#include "battle/log_texts.h"
#include "catalogue/db.h"

namespace happo {
namespace {

// Used with a minus sign, so the player's frames wait below the screen and the enemies' above it.
constexpr float OffScreen = 1200;
// The actor steps and lunges towards the foe, but no further than the gap before the log, which
// it must never cover.
constexpr float StepForward = 8;
constexpr float LungeReach = 6;
constexpr float LungeSwell = 0.08f;
constexpr float RecoilReach = 20;
constexpr float BreathSeconds = 2.8f;
constexpr float BreathDepth = 0.03f;
constexpr Color HitTint = Rgb(0xff6a5a);
constexpr float MarkSize = 56;
constexpr BoxStyle BossGround{Rgb(0x7a1224), Rgb(0x2a0c1a), theme::Corner, Rgb(0xe9a52c), 3};

// Up the screen for the player's monsters, down it for the enemies.
Vec2 Forward(BMNumber battler, float distance) {
  return {0, IsPlayer(battler) ? distance : -distance};
}

// Exactly half is already Gold, and exactly a fifth already Alarm.
Color HealthColor(float fraction) {
  if (fraction > 0.5f) return theme::Health;
  return fraction > 0.2f ? theme::Gold : theme::Alarm;
}

// Twenty shades a second are as smooth to the eye as sixty, and a waiting battle is painted for
// each.
Routine Pulse(Node& card, BoxStyle ground, Color color) {
  constexpr double Shade = 1 / 20.0;
  for (double time = 0;; time += co_await Seconds{Shade}) {
    // Swings between 0 and 0.7 about every 0.9 seconds. The loop has no end of its own; SetStance
    // stops it.
    const auto white = static_cast<float>(0.35 + 0.35 * std::sin(time * 7));
    card.Box(ground.Rimmed(Mix(color, White, white), 6));
  }
}

}  // namespace

// C++ initialises members in the order the class declares them, so moving a field there would move
// its node in the card. The slide gets the outer place_ and the steps the card within it, so that
// neither overwrites the other's offset.
BattleMonsterFlame::BattleMonsterFlame(Node& row, const BattleState& state, BMNumber battler,
                                       std::function<void()> on_tap)
    : state_(state),
      battler_(battler),
      place_(row.Stack().Grow()),
      slide_(place_, {.outPosition = Forward(battler, -OffScreen), .duration = 0.4f}),
      card_(place_.Column(Cat("Battler", battler), 4)
                .Box(theme::Pane)
                .Pad(CardSide, 12)
                .OnTap(std::move(on_tap))),
      portrait_(card_.Stack().Grow().Pad({0, PictureSide, 4, PictureSide})),
      picture_(portrait_.Image("Picture").Mirror(!IsPlayer(battler))),
      HPSlider(card_.Stack().Pad(8, 0).Bar("HPBar", theme::Health).Height(18)),
      name_(card_.Label("Name", theme::Small.Centred()).OneLine().Height(38)),
      stats_(card_),
      glow_(card_.Stack().Float().Hide()),
      O_MonsterGuard(card_.Stack("Down").Float().Box(theme::Cover)),
      floating_texts_(card_, portrait_),
      stepping_(row.scheduler()),
      glowing_(row.scheduler()),
      pulsing_(row.scheduler()),
      lunging_(row.scheduler()),
      recoiling_(row.scheduler()),
      falling_(row.scheduler()) {
  O_MonsterGuard.Pad({.bottom = 110}).Image("", "Icon/skull").Size(96).Tint(theme::Dim);
  AddMarks();
}

void BattleMonsterFlame::AddMarks() {
  auto& badge =
      portrait_.Stack().Float().Anchor(Align::Start, Align::Start).Size(MarkSize).Offset({2, 4});
  element_ = &badge.Box(Flat(theme::Night.Faded(0.85f), MarkSize)).Pad(8).Image("Element");
  condition_ = &portrait_.Image("Condition")
                    .Float()
                    .Anchor(Align::End, Align::Start)
                    .Size(72)
                    .Offset({-2, 4});

  boss_mark_ =
      &portrait_.Row("Boss", 6).Float().Anchor(Align::Centre, Align::Start).Offset({6, 22});
  boss_mark_->Box(BossGround).Pad(12, 2).Image("", "Icon/crown").Size(30).Tint(theme::Gold);
  boss_mark_->Label("", theme::Small.In(theme::Gold), "BOSS");

  // The command chosen stands in the place of the stats, which it hides, and never over the
  // picture.
  O_ActionText = &stats_.table().Row("Command", theme::Tight).Float().Centre();
  O_ActionText->Box(Flat(theme::Night.Faded(0.92f), theme::Gap).Rimmed(theme::Gold, 3)).Pad(12, 4);
  O_ActionText->Image("", "Icon/check").Size(40).Tint(theme::Gold);
  command_skill_ = &O_ActionText->Image("Skill").Size(MarkSize);
  command_target_ = &O_ActionText->Image("Target").Size(MarkSize);
}

void BattleMonsterFlame::InstantMonsterData(bool with_stats, bool boss) {
  const int kind = state_.BM_ID[battler_];
  picture_.SetSprite(sprites::MonsterImage(kind));
  element_->SetSprite(sprites::ElementIcon(DB::MonsterElement[kind]));
  name_.SetText(DB::MonsterName[kind]).Show(!with_stats);
  boss_mark_->Show(boss);
  // Comes after the boss mark is set, because Ground picks the look by it.
  card_.Box(Ground());
  stats_.Show(with_stats);
  stats_.Begin(state_, battler_);
  HPSlider.SetFill(0);
  slide_.PlaceAt(Forward(battler_, -OffScreen));
  // A motion left over from the last battle would write over the resets below.
  for (Routines* motion : {&lunging_, &recoiling_, &falling_}) motion->StopAll();
  portrait_.Offset({}).Scale(1);
  picture_.Offset({}).Scale(1).Opacity(1).Tint(White);
  O_MonsterGuard.Opacity(1);
  down_ = false;
}

void BattleMonsterFlame::SlideIn() { slide_.SlideIn(); }

void BattleMonsterFlame::UpdateStatus() {
  // The floor of 1 avoids dividing by a maximum of 0. With 30 HP of 120 the bar glides to 0.25, in
  // Gold.
  const float health = static_cast<float>(state_.BM_HP[battler_]) /
                       static_cast<float>(std::max(state_.BM_MAXHP[battler_], 1));
  HPSlider.SetColor(HealthColor(health)).GlideTo(health);
  stats_.Update(state_, battler_);
  const Condition condition = state_.BM_Condition[battler_];
  condition_->Show(condition != Condition::None);
  if (condition != Condition::None) condition_->SetSprite(sprites::ConditionIcon(condition));
  O_MonsterGuard.Show(state_.IsDown(battler_));
  // Fall records the new value in down_, so a repeated refresh does not restart the fade.
  if (state_.IsDown(battler_) != down_) Fall(!down_);
}

void BattleMonsterFlame::SetStance(Stance stance) {
  // Stores the stance before Ground reads it, and leaves if it is unchanged, so that a step or
  // pulse under way is not started over.
  if (std::exchange(stance_, stance) == stance) return;
  stepping_.Restart(
      MoveTo(card_, Forward(battler_, stance == Stance::Acting ? StepForward : 0), 0.1f));
  // The pulse repaints the same box, so it stops before the new ground goes on.
  pulsing_.StopAll();
  card_.Box(Ground());
  if (stance == Stance::Target)
    pulsing_.Start(Pulse(card_, Ground(), IsPlayer(battler_) ? theme::Health : theme::Alarm));
}

BoxStyle BattleMonsterFlame::Ground() const {
  const bool at_rest = stance_ == Stance::None;
  if (boss_mark_->shown()) return at_rest ? BossGround : BossGround.Rimmed(theme::Gold, 6);
  return at_rest ? theme::Pane : theme::Chosen;
}

void BattleMonsterFlame::ShowCommand(bool shown) {
  O_ActionText->Show(shown);
  stats_.ShowFigures(!shown);
  // A battler without a command leaves here, before its skill number is used as an index.
  if (!shown) return;
  const int skill = state_.UseSkill_ID[battler_];
  const SkillType type = DB::SkillType[skill];
  command_skill_->SetSprite(sprites::SkillIcon(skill));
  command_target_->Show(type != SkillType::NoTarget && type != SkillType::Party);
  ShowActor(*command_target_, state_, state_.Target_ID[battler_]);
}

void BattleMonsterFlame::Suffer(const LogEntry& entry) {
  if (entry.type == DmageType::Damage) {
    Shake(card_);
    recoiling_.Restart(Tween(0.32f, ease::Linear, [this](float t) {
      // Out in the first quarter, 0.08 seconds, and back in the other 0.24. Both formulas give 1
      // at t = 0.25, where the picture is 20 back and fully tinted; 0 at the end leaves it in
      // place and white.
      const float push = t < 0.25f ? ease::Out(t / 0.25f) : 1 - ease::InOut((t - 0.25f) / 0.75f);
      picture_.Offset(Forward(battler_, -RecoilReach * push)).Tint(Mix(White, HitTint, push));
    }));
  }
  if (entry.type == DmageType::Miss) return;
  const bool hurt = entry.type == DmageType::Damage || entry.type == DmageType::HPChanged;
  Glow(hurt ? theme::Alarm : ColorOf(entry.type));
}

void BattleMonsterFlame::Glow(Color color) {
  glow_.Box({color.Faded(0.55f), color.Faded(0.1f), theme::Corner, color, 5});
  glowing_.Restart(
      Tween(0.45f, ease::InOut, [this](float t) { glow_.Opacity(1 - t).Show(t < 1); }));
}

void BattleMonsterFlame::Lunge() {
  lunging_.Restart(Tween(0.3f, ease::Linear, [this](float t) {
    // Peaks after 0.09 seconds, at a reach of 6 and a scale of 1.08, then returns to rest.
    const float reach = t < 0.3f ? ease::Out(t / 0.3f) : 1 - ease::InOut((t - 0.3f) / 0.7f);
    portrait_.Offset(Forward(battler_, LungeReach * reach));
    portrait_.Scale(1 + LungeSwell * reach);
  }));
}

// A breath swells in three steps and shrinks in three, so that most frames are left unchanged and
// need no painting. The two sides breathe in turn, and so change at the same moments.
void BattleMonsterFlame::Breathe(float time) {
  constexpr float Steps = 3;
  // Fall scales the same picture, and its opacity stays below 1 until the fade back is over.
  if (down_ || picture_.look().opacity < 1) return;
  const float phase = IsPlayer(battler_) ? 0 : 0.5f;
  const float breath = std::sin((time / BreathSeconds + phase) * 2 * std::numbers::pi_v<float>);
  // Rounds the sine to thirds, so the scale moves in steps of 0.01: a breath of 0.5 becomes 2/3,
  // and the scale 1.02.
  picture_.Scale(1 + BreathDepth * std::round(breath * Steps) / Steps);
}

void BattleMonsterFlame::Fall(bool down) {
  constexpr float Faded = 0.75f;
  down_ = down;
  // Works out from the present opacity how far the last fade had got, so that a reversal goes on
  // without a jump: an opacity of 0.625 gives 0.5.
  const float from = (1 - picture_.look().opacity) / Faded;
  falling_.Restart(Tween(down ? 0.6f : 0.3f, ease::Out, [this, from, down](float t) {
    const float gone = Lerp(from, down ? 1.f : 0.f, t);
    picture_.Opacity(1 - Faded * gone).Scale(1 - 0.1f * gone);
    O_MonsterGuard.Opacity(gone);
  }));
}

}  // namespace happo
