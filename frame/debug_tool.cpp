/*
 * Lays a DEBUG button over the screens, which opens a pop-up of operations on the save. The
 * operations are added through AddButton, which marks the tool as used after running one, and
 * Close then reloads the current scene. The operations defined here change userData_ alone and
 * leave the widgets to that reload.
 */
#include "frame/debug_tool.h"

#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr ButtonStyle Faint{{}, theme::Caption.In(theme::Alarm)};

// The common base of DebugButton4 and AddRamdomMonster, which then set skills and DNA of their
// own.
Monster Champion(int id) {
  Monster monster = NewMonster(id, 100);
  monster.SkillCount = 2;
  monster.BONUS.fill(9999);
  return monster;
}

}  // namespace

DebugTool::DebugTool(const Services& services, std::function<void()> LogOut)
    : engine_(services.engine), userData_(services.userData), pop_up_(services, "Debug") {
  auto& over_the_screens = services.pop_ups.Stack().SafeArea().Pad(theme::Margin);
  over_the_screens.Button("DebugButton", "DEBUG", Faint, [this] { pop_up_.Opne(); })
      .Anchor(Align::Centre, Align::Start);

  pop_up_.AddTitle("デバッグ");
  AddButton("DebugButton1", "配合限定の3体を加える", [this] { DebugButton1(); });
  AddButton("DebugButton3", "20万ダイア・30F・レート1500にする", [this] { DebugButton3(); });
  AddButton("DebugButton4", "最強の1体を加える", [this] { DebugButton4(); });
  AddButton("AddRamdomMonster", "ランダムな1体を加える", [this] { AddRamdomMonster(); });
  AddButton("MonsterComp", "全モンスターを解放する", [this] { MonsterComp(); });
  // The empty operation still sets used_, and that alone makes Close reload the scene.
  AddButton("OperatoreComp", "何も変えずに読み込み直す", [] {});
  AddButton("LogOut", "アリーナからログアウトする", std::move(LogOut));
  // The tap is given to this class's Close, because closing the pop-up alone would not reload the
  // scene.
  pop_up_.AddCloseButton().OnTap([this] { Close(); });
}

void DebugTool::AddButton(std::string name, std::string_view text,
                          std::function<void()> operation) {
  pop_up_.window().Button(std::move(name), text, theme::Secondary, [this, operation] {
    operation();
    used_ = true;
  });
}

// The screens behind do not know what has changed, so the scene starts afresh.
void DebugTool::Close() {
  pop_up_.Close();
  if (used_) engine_.LoadScene(engine_.scene_name());
}

void DebugTool::DebugButton1() {
  for (int id : {1018, 1029, 1050}) {
    Monster monster = NewMonster(id, 10);
    // Four bonuses are 10 and the last stays 0.
    monster.BONUS = {10, 10, 10, 10, 0};
    userData_.MonsterAdd(monster);
  }
}

void DebugTool::DebugButton3() {
  userData_.UserDia = 200'000;
  // Dia, the run and the arena deck are saved by separate calls, so each group of changes needs
  // its own.
  userData_.DiaSave();
  userData_.Dungeon_Floor = 30;
  userData_.Dungeon_SAVE();
  userData_.ArenaDeck_LOAD();  // a run resumed from the title has not loaded it
  // The icons and the rating are set after the load, which could otherwise overwrite them, and
  // before the save.
  std::fill_n(userData_.UnlockArenaIcon.begin(), FreeIconCount, true);
  userData_.ArenaRating = 1500;
  userData_.ArenaDeck_SAVE();
}

void DebugTool::DebugButton4() {
  Monster monster = Champion(1009);
  monster.SKILL[1] = 234;
  // Indices count from 0, so DNACount - 1 is the last one.
  monster.DNA.fill(DNACount - 1);
  userData_.MonsterAdd(monster);
}

void DebugTool::AddRamdomMonster() {
  Monster monster = Champion(engine_.random().Range(0, CatalogueMonsterCount - 1));
  monster.DNA[0] = engine_.random().Range(0, DNACount - 1);
  // The first skill takes the monster's own ID as its number; the other four are 0.
  monster.SKILL = {monster.ID, 0, 0, 0, 0};
  userData_.MonsterAdd(monster);
}

void DebugTool::MonsterComp() {
  userData_.Unlock_Monster.fill(true);
  userData_.UnLock_Monster_SAVE();
}

}  // namespace happo
