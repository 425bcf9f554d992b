// A scene that holds only the battle screen, with a party of three in a room with three enemies.
#pragma once

#include "battle/battle_controller.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "frame/tutorial_controller.h"
#include "savedata/user_data.h"
#include "skills/skill_book.h"
#include "tests/platform/test_host.h"

namespace happo {

// Members are built in the order of their declaration, and each constructor uses earlier ones, so
// the controller has to stay below all that it refers to. Its callbacks capture `this`, which ties
// them to this one scene: it must not be copied or moved.
struct BattleScene {
  BattleScene(TestHost& machine, Engine& engine, Node& root)
      : userData(db, engine.store(), engine.random(), machine),
        se(machine, root.scheduler()),
        bgm(machine, "Battle"),
        setting(engine.store(), se, bgm),
        S_Battle(root.Stack()),
        services{engine, engine.store(), engine.random(), db,          userData, se,
                 bgm,    setting,        root.Stack(),    root.Stack()},
        tutorial(services),
        controller(
            S_Battle, services, tutorial, AllSkills,
            {.SwitchMenu = [this] { ++hand_backs; },
             .ArenaFirstBattleSet = [this] { return arena; },
             .ArenaBattleStartEffect = [](const std::function<void()>& start) { start(); },
             .ArenaClearSetting = [this](Outcome outcome) { arena_outcomes.push_back(outcome); }}) {
    tutorial.TutorialStep = Lesson::Finished;
    userData.Dungeon_Type = DungeonKind::Normal;
    userData.Dungeon_Floor = 1;
    userData.Dungeon_Map[userData.Dungeon_Position] = RoomKind::Battle;
    userData.SortieUAM = EmptyMarker;
    userData.UM_MaxCount = userData.UM_Count = PartySize;
    userData.SortieMonster = {{0, 1, 2}};
    for (BMNumber battler : Everyone) Place(battler, {0}, 1000, 100);
  }

  // A monster of the kind of its first skill. `power` is its ATK, DEF, POW and SPD.
  void Place(BMNumber battler, std::initializer_list<int> skills, int hp, int power) {
    // The list must hold at least one skill, as the first also names the kind. HP equals the HP
    // stat, so the monster starts unhurt.
    Monster monster{
        .ID = *skills.begin(), .LEVEL = 10, .stats = {{hp, power, power, power, power}}, .HP = hp};
    for (int skill : skills) monster.SKILL[monster.SkillCount++] = skill;
    if (IsPlayer(battler)) {
      userData.SetRosterMonster(battler, monster);
    } else {
      // Enemies are saved by their place on their own side, so battler 3 is enemy 0.
      userData.SetEnemyMonster(battler - SideSize, monster);
    }
  }

  DB db;
  UserData userData;
  SE se;
  BGM bgm;
  Setting setting;
  Node& S_Battle;
  Services services;
  TutorialController tutorial;
  BattleController controller;
  // Copied out when the controller asks for it, so a test fills it before the battle starts.
  ArenaLineup arena;
  std::vector<Outcome> arena_outcomes;
  // Counts the calls of SwitchMenu, by which the controller gives the screen back.
  int hand_backs = 0;
};

}  // namespace happo
