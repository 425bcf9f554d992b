/*
 * Builds an upright monster card once and refills it for either of two uses. Both fill methods go
 * through ShowMonster for the picture, name and level, then show one of two blocks, the stat rows
 * or the kind marks, and hide the other, so one card can change use between calls.
 */
#include "monsters/monster_flame.h"

namespace happo {
namespace {

constexpr float PictureSide = 244;  // what a row of three cards leaves
constexpr ButtonStyle Action{theme::Primary.box, theme::Primary.text.Sized(34)};
constexpr ButtonStyle Compact{theme::Card, theme::Body.Sized(28)};

}  // namespace

MonsterFlame::MonsterFlame(Node& row, std::string name, std::function<void()> on_info,
                           std::function<void()> on_dna)
    : card_(row.Column(std::move(name), theme::Tight).Grow().Box(theme::Pane).Pad(10, 12)),
      picture_(card_, MonsterPicture::Size::Large),
      name_(card_.Label("Name", theme::Body.Centred()).OneLine().Height(44)),
      level_(card_.Label("Level", theme::Body.In(theme::Gold).Centred()).OneLine()),
      marks_(card_),
      stats_(card_.Column("", theme::Tight).Pad(theme::Tight)) {
  picture_.node().Width(PictureSide);
  marks_.node().Justify(Align::Centre).Pad(0, theme::Tight);
  // Keeps each value label's address by stat, so that a later fill replaces text and builds no
  // nodes. The enemy fill dereferences these pointers, so each stat needs its row here.
  for (Stat stat : Stats) {
    auto& line = stats_.Row(std::string{StatKeyword(stat)});
    line.Label("", theme::Caption, StatKeyword(stat)).OneLine();
    values_[stat] = &line.Label("Value", theme::Body.Right()).OneLine().Grow();
  }
  auto& buttons = card_.Row("", theme::Tight);
  buttons.Button("Info", "詳細", Compact, std::move(on_info)).Grow();
  buttons.Button("DNA", "DNA", Compact, std::move(on_dna)).Grow();
}

// The button joins the column after the row of Info and DNA, which puts it below them; a second
// call adds another button.
Button& MonsterFlame::AddAction(std::string name, std::string_view text,
                                std::function<void()> on_tap) {
  return card_.Button(std::move(name), text, Action, std::move(on_tap));
}

void MonsterFlame::IsntatnEnemyMonsterData(const EnemyData& enemies, int slot) {
  const Monster enemy = enemies.EnemyMonster(slot);
  ShowMonster(enemy);
  for (Stat stat : Stats) {
    // HP comes from the monster's own HP field, the other stats from its table.
    values_[stat]->SetText(Cat(stat == Stat::HP ? enemy.HP : enemy.stats[stat]));
  }
  marks_.node().Hide();
  stats_.Show();
}

void MonsterFlame::FormulationIsntatnUserMonsterData(const RosterData& roster, int slot) {
  ShowMonster(roster.RosterMonster(slot));
  marks_.Show(roster.UM_ID[slot]);
  marks_.node().Show();
  stats_.Hide();
}

void MonsterFlame::ShowMonster(const Monster& monster) {
  picture_.Show(monster.ID);
  name_.SetText(DB::MonsterName[monster.ID]);
  level_.SetText(Cat("LV ", monster.LEVEL));
}

}  // namespace happo
