/*
 * Holds the trios of RUSH as a constant table and copies the right one over the stored enemies.
 * The number of battles fought picks the row, EnemySetTool writes each of its three entries into
 * an enemy slot, and RefreshEnemies then derives stats and HP. Nothing is drawn at random, so a
 * given count below the table's length always brings the same kinds, levels, skills and DNA.
 */
#include "dungeon/rules/rush_table.h"

#include <algorithm>

#include "dungeon/rules/enemies.h"

namespace happo {
namespace {

constexpr int None = EmptyMarker;

// The DNA met here: 60% of one stat, 140% of one at the cost of the rest, or 30% of all.
enum RushDNA {
  HP = 4,
  ATK = 9,
  DEF = 14,
  POW = 19,
  SPD = 24,
  WildATK = 34,
  WildSPD = 49,
  All = 54
};

// A run of equal DNA. The default of 0 places writes nothing, so a row may leave its later strands
// out.
struct Strand {
  int places = 0;
  RushDNA dna{};
};

struct RushEnemy {
  // skill_count includes the monster's own skill. The first battle lists a later skill 0 with a
  // count of 1, so that skill lies beyond the count.
  int id, level, skill_count;
  std::array<int, 3> later_skills;  // after its own
  // Laid end to end: {6, POW}, {3, HP} fills places 0 to 5 with POW and 6 to 8 with HP. The places
  // of a row may not add up to more than ActiveDNAPlaces; the longest here take 12.
  std::array<Strand, 3> strands;    // from the first DNA place on
};

using Trio = std::array<RushEnemy, PartySize>;

// Three that differ at most in kind.
constexpr Trio Alike(std::array<int, PartySize> ids, int level, int skill_count,
                     std::array<int, 3> later_skills, Strand a, Strand b = {}, Strand c = {}) {
  // Left unset at first; the loop assigns each slot in full.
  Trio trio;
  for (int slot = 0; slot < PartySize; ++slot) {
    trio[slot] = {ids[slot], level, skill_count, later_skills, {a, b, c}};
  }
  return trio;
}

// clang-format off
constexpr Trio Battles[] = {
  //     kinds           level  skills                  DNA
  Alike({  0,   0,   0}, 130,   1, {   0, None, None},  {6, All}),
  Alike({ 35,  36,  37}, 130,   1, {None, None, None},  {3, ATK}, {3, DEF}, {3, POW}),
  Alike({115, 116, 117}, 130,   1, {None, None, None},  {9, DEF}),
  Alike({118, 118, 118}, 140,   1, {None, None, None},  {4, All}, {3, SPD}),
  Alike({134, 135, 136}, 140,   2, {  80, None, None},  {9, HP}),
  Alike({218, 218, 218}, 140,   2, { 279, None, None},  {3, WildATK}, {3, HP}, {3, DEF}),
  Alike({216, 216, 216}, 150,   2, { 211, None, None},  {7, All}),
      {{{207,            150,   1, {None, None, None},  {{{3, HP}, {3, ATK}, {3, DEF}}}},
        {     228,       150,   1, {None, None, None},  {{{9, WildSPD}}}},
        {          207,  150,   1, {None, None, None},  {{{3, HP}, {3, ATK}, {3, DEF}}}}}},
  Alike({236, 236, 236}, 150,   1, {None, None, None},  {3, HP}, {3, ATK}, {3, DEF}),
  Alike({224, 224, 224}, 150,   4, { 244,  248,  256},  {6, All}),
  Alike({241, 241, 241}, 150,   2, { 216, None, None},  {3, WildATK}, {6, WildSPD}),
  Alike({243, 243, 243}, 150,   3, { 216,   45, None},  {6, POW}, {3, HP}),
  Alike({184, 184, 184}, 150,   3, { 277,  278, None},  {3, ATK}, {6, SPD}),
  Alike({111, 274, 142}, 160,   1, {None, None, None},  {6, All}),
  Alike({235, 235, 235}, 160,   2, {  21, None, None},  {6, POW}, {3, All}),
  Alike({ 27,  27,  27}, 170,   2, {  28, None, None},  {6, All}),
  Alike({204, 204, 204}, 170,   1, {None, None, None},  {6, All}),
      {{{ 89,            180,   3, { 183,  244, None},  {{{6, HP}, {6, DEF}}}},
        {     234,       180,   2, { 248, None, None},  {{{12, ATK}}}},
        {           10,  180,   3, { 256,  108, None},  {{{12, POW}}}}}},
};
// clang-format on

// The last skill place and the last DNA place keep what they held.
void EnemySetTool(EnemyData& enemies, int slot, const RushEnemy& row) {
  // Works on the enemy already stored, so whatever is not assigned below carries over to the new
  // one.
  Monster enemy = enemies.EnemyMonster(slot);
  // As with rolled enemies, the first skill has the number of the kind.
  enemy.ID = enemy.SKILL[0] = row.id;
  enemy.LEVEL = row.level;
  enemy.SkillCount = row.skill_count;
  std::ranges::copy(row.later_skills, enemy.SKILL.begin() + 1);
  auto place = enemy.DNA.begin();
  for (Strand strand : row.strands) place = std::fill_n(place, strand.places, strand.dna);
  // Empties the active places after the strands. Otherwise DNA from the previous battle's enemy
  // would remain in them.
  std::fill(place, enemy.DNA.begin() + ActiveDNAPlaces, None);
  enemies.SetEnemyMonster(slot, enemy);
}

}  // namespace

void RUSHEnemySet(EnemyData& enemies, int BattleCount) {
  // Counts 0 to 17 have a row. From 18 on nothing is written, and the enemies stay as they were
  // stored. The count must not be negative, as it indexes the table.
  if (BattleCount < std::ssize(Battles)) {
    for (int slot = 0; slot < PartySize; ++slot) {
      EnemySetTool(enemies, slot, Battles[BattleCount][slot]);
    }
  }
  // Needed on both paths: a new row changes what the stats are computed from, and a repeated trio
  // needs its HP filled again.
  RefreshEnemies(enemies);
}

}  // namespace happo
