/*
 * Runs a battle from set-up to outcome, for the dungeon and the arena. StartBattleController sets
 * up the state, opens the first round and starts a routine that plays the banner. From then on
 * commands by hand or AutoBattle lead to BattleStart, MonsterSkillAction plays the actions, and
 * BattoleSet opens the next round. An outcome goes to CallIventEffect, which saves it and starts
 * the closing banner. ClearFlag and round_runs_ close the way to commands, and Refresh turns these
 * flags into what the screen shows.
 */
#include "battle/battle_controller.h"

#include "battle/rules/dungeon_battle.h"
#include "battle/rules/rounds.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"

namespace happo {

// hooks_ has to be declared before screen_: Taps() reads hooks_.open_options while screen_ is
// being built. The other handlers keep `this` and touch later members when tapped.
BattleController::BattleController(Node& S_Battle, const Services& services,
                                   TutorialController& tutorial, const SkillBook& skills,
                                   BattleHooks hooks)
    : services_(services),
      userData_(services.userData),
      tutorial_(tutorial),
      hooks_(std::move(hooks)),
      screen_(S_Battle, state_, services.se, services.setting, Taps()),
      battle_{state_, random_, skills, screen_},
      routines_(S_Battle.scheduler()) {
  screen_.OfferHighlights(tutorial);
}

BattleScreen::Taps BattleController::Taps() {
  const auto command = [this](void (CommandInput::*step)(int)) {
    return [this, step](int choice) {
      if (!TakesCommands()) return;
      (input_.*step)(choice);
      Refresh();
    };
  };
  return {.battler = command(&CommandInput::MonsterChoice),
          .skill = command(&CommandInput::UseSkill),
          .battle =
              [this] {
                if (input_.IsComplete()) BattleStart(CommandsOf(state_, false));
              },
          .automatic = [this] { AutoBattleSwitch(); },
          .options = hooks_.open_options,
          .close_results = [this] { SwitchMenu(); }};
}

void BattleController::StartBattleController() {
  // A routine left from the last battle would otherwise go on acting on the new state.
  routines_.StopAll();
  ClearFlag = true;
  round_runs_ = AutoFlag = false;
  screen_.BattleUiSetUp();
  screen_.round_bar().SetTimer(userData_.IsTimedRun() ? std::optional{userData_.time}
                                                      : std::nullopt);

  FoughtRounds fought;
  Outcome decided = Outcome::Undecided;
  if (userData_.Dungeon_Type == DungeonKind::Arena) {
    FirstBattleSet(battle_, hooks_.ArenaFirstBattleSet());
  } else {
    services_.bgm.CallBGM_Battle();
    FirstBattleSet(battle_, LineupOf(userData_));
    ApplyTutorial();
    // A battle that a kill cut short goes on where it was.
    fought = ReadRounds(userData_.Dungeon_BattleCommands).value_or(FoughtRounds{});
    // The replay shares state_ and random_ with battle_ but has its own listener, so it brings the
    // battle and its dice to where they stood without showing the rounds on the screen.
    if (!fought.rounds.empty()) {
      BattleListener nobody;
      Battle unseen{state_, random_, battle_.skills, nobody};
      decided = FightAgain(unseen, userData_, fought);
    }
  }
  screen_.FillFrames(state_.arena || userData_.Holds(Item::MonsterBook),
                     !state_.arena && InBossRoom());
  // The replayed rounds may already hold the end of the battle. Its outcome is called at once,
  // without a start banner.
  if (decided != Outcome::Undecided) {
    CallIventEffect(decided);
    return;
  }
  if (fought.rounds.empty()) {
    BattoleSet();
  } else {
    Refresh();
  }

  if (state_.arena) {
    hooks_.ArenaBattleStartEffect([this] { routines_.Start(ArenaStart()); });
  } else {
    routines_.Start(DungeonStart(fought.rounds.empty() ? std::nullopt : std::optional{fought}));
  }
}

// Runs after the set-up, which makes the enemies, and before any replay, which must meet them as
// changed here.
void BattleController::ApplyTutorial() {
  if (tutorial_.TutorialStep == Lesson::FirstRoom) {
    WeakenEnemies(state_);
    tutorial_.MoveOnFrom(Lesson::FirstRoom);
  } else if (tutorial_.TutorialStep == Lesson::FirstBattle) {
    // The game was closed during this lesson, and nothing else would ever end it.
    WeakenEnemies(state_);
    tutorial_.BeginIfAt(Lesson::FirstBattle);
  } else if (tutorial_.TutorialStep == Lesson::Boss && InBossRoom()) {
    SendTutorialBoss(state_);
    tutorial_.BeginIfAt(Lesson::Boss);
  } else if (tutorial_.TutorialStep == Lesson::Boss) {
    WeakenEnemies(state_);
  }
}

Routine BattleController::BattleStartEffectBar(Banner::Kind banner) {
  co_await Seconds{0.2};
  co_await screen_.SlideFramesIn();
  co_await Seconds{0.5};
  co_await screen_.banner().Play(banner);
}

Routine BattleController::DungeonStart(std::optional<FoughtRounds> fought) {
  tutorial_.StepAside(true);
  co_await BattleStartEffectBar(InBossRoom() ? Banner::Kind::BossEffect
                                             : Banner::Kind::StartEffect);
  tutorial_.StepAside(false);
  if (userData_.IsTimedRun()) {
    screen_.round_bar().StartTimer([this] {
      userData_.TickRunClock();
      return userData_.time;
    });
  }
  if (fought) {
    // Where it was: in the round that was under way, or at the commands of the next.
    ClearFlag = false;
    AutoFlag = fought->rounds.back().by_tactics;
    SwitchAutoBattleFlag = true;
    // The round under way is in the save already, so it goes to RunRound directly. BattleStart
    // would write it a second time.
    if (fought->last_under_way) {
      Command(battle_, fought->rounds.back());
      Refresh();
      RunRound();
    } else {
      input_.Open();
      Refresh();
      if (AutoFlag) AutoBattle();
    }
    co_return;
  }
  if (userData_.Dungeon_Floor >= FirstCrystalFloor) {
    AwakeCrystals(battle_, userData_);
    if (Decides(HpCheck(state_))) co_return;
    Sort(state_);
    // Long enough to read what the crystals did over the monsters, which input then clears. Taps
    // wait for it too.
    if (services_.setting.LOGEffectFlag != 0) co_await Seconds{FloatingTexts::ReadingSeconds};
  }
  ClearFlag = false;
  // Only now, since a crystal may have felled a monster that then needs no command.
  input_.Open();
  Refresh();
  const Setting& setting = services_.setting;
  if (InBossRoom() ? setting.BOSSBattleAutoFlag : setting.NormalBattleAutoFlag) AutoBattleSwitch();
}

Routine BattleController::ArenaStart() {
  co_await BattleStartEffectBar(Banner::Kind::StartEffect);
  co_await Seconds{0.9};
  // ClearFlag has to fall first, since AutoBattleSwitch does nothing while it is set. The switch
  // then turns AutoFlag from false to true, so that tactics choose the commands.
  ClearFlag = false;
  AutoBattleSwitch();
}

void BattleController::BattoleSet() {
  if (Decides(OpenRound(state_))) return;
  input_.Open();
  services_.se.CallTapSound();  // as if the first monster had been tapped
  SwitchAutoBattleFlag = true;
  Refresh();
  if (AutoFlag) AutoBattle();
}

void BattleController::AutoBattleSwitch() {
  if (!CanSwitchAuto()) return;
  // Switching on leaves both true. Switching off leaves both false, and CanSwitchAuto then refuses
  // until BattoleSet sets SwitchAutoBattleFlag again.
  AutoFlag = SwitchAutoBattleFlag = !AutoFlag;
  Refresh();
  // While a target is awaited the player's own round goes first; AutoFlag stays on, and BattoleSet
  // picks it up at the next.
  if (AutoFlag && !input_.WantsTarget()) AutoBattle();
}

void BattleController::AutoBattle() {
  if (!TakesCommands()) return;
  const FoughtRound round = CommandsOf(state_, true);
  AutoBattleSet(battle_);
  BattleStart(round);
}

void BattleController::BattleStart(const FoughtRound& round) {
  if (!TakesCommands()) return;
  if (!state_.arena) {
    // Saved before the first action, so that a game closed in mid-round can find these commands
    // and fight the round again.
    userData_.Dungeon_BattleCommands = WithRound(userData_.Dungeon_BattleCommands, round);
    userData_.Dungeon_SAVE();
  }
  RunRound();
}

void BattleController::RunRound() {
  round_runs_ = true;
  screen_.DestroyLog();
  StartRound(battle_);
  routines_.Start(MonsterSkillAction());
}

Routine BattleController::MonsterSkillAction() {
  // Read once, so a change of speed takes effect from the next round.
  const float pause = services_.setting.BattleSpeed;
  while (const std::optional<BMNumber> actor = NextAction(battle_)) {
    screen_.ShowAction(*actor);
    co_await Seconds{pause};
    if (Decides(HpCheck(state_))) co_return;
  }
  if (Decides(EndRound(battle_))) co_return;
  if (!state_.arena) {
    userData_.Dungeon_BattleCommands = WithRoundEnded(userData_.Dungeon_BattleCommands);
    userData_.Dungeon_SAVE();
  }
  // Must fall before BattoleSet, whose AutoBattle would otherwise be refused by TakesCommands and
  // stop the fighting.
  round_runs_ = false;
  BattoleSet();
}

bool BattleController::Decides(Outcome outcome) {
  if (outcome != Outcome::Undecided) CallIventEffect(outcome);
  return outcome != Outcome::Undecided;
}

void BattleController::CallIventEffect(Outcome outcome) {
  ClearFlag = true;
  round_runs_ = AutoFlag = false;
  screen_.round_bar().StopTimer();
  // The result is saved before the banner plays, so closing the game during it leaves the result
  // in place. In the dungeon anything but a win, a draw included, goes through SaveLoss.
  if (state_.arena) {
    hooks_.ArenaClearSetting(outcome);
  } else if (outcome == Outcome::Win) {
    SaveWin(userData_, state_, random_, screen_.round_bar().time(), tutorial_.InTutorial());
  } else {
    SaveLoss(userData_);
  }
  Refresh();
  routines_.Start(OutcomeBanner(outcome));
}

Routine BattleController::OutcomeBanner(Outcome outcome) {
  using enum Banner::Kind;
  co_await Seconds{1};
  co_await screen_.banner().Play(outcome == Outcome::Win    ? ClearEffect
                                 : outcome == Outcome::Draw ? DrawEffect
                                                            : LoseEffect,
                                 state_.BattleRound > RoundLimit);
  // A loss leaves after 3 seconds and an arena battle after 1, while a skipped clear panel leaves
  // at once. Where the panel opens, the routine ends and closing the results calls SwitchMenu.
  if (outcome == Outcome::Loss) {
    screen_.lose_panel().Show();
    co_await Seconds{3};
  } else if (state_.arena) {
    co_await Seconds{1};
  } else if (!SkipsClearPanel(userData_)) {
    screen_.clear_panel().OpneClearPanel(state_, PartyLevels(userData_));
    co_return;
  }
  SwitchMenu();
}

void BattleController::SwitchMenu() {
  screen_.clear_panel().Hide();
  hooks_.SwitchMenu();
}

bool BattleController::InBossRoom() const { return userData_.CurrentRoom() == RoomKind::Boss; }

void BattleController::Refresh() {
  screen_.ShowAutoSwitch(AutoFlag || (state_.arena && ClearFlag), CanSwitchAuto());
  // The screen is showing the actions, and a tap on the auto switch must not replace them.
  if (round_runs_) return;
  if (ClearFlag) {
    screen_.ShowIdle("");
  } else if (state_.arena) {
    screen_.ShowIdle("[AUTO]で戦闘を再開します");
  } else {
    screen_.ShowInput(input_);
  }
}

}  // namespace happo
