// DNA comes in five tiers of three sorts: one stat up, one stat far up at a cost to all five, and
// all five up.
#include "catalogue/db.h"

namespace happo {
namespace {

// Constant rows are cut by field into tables, and DNAPercent reads four of these to turn a DNA
// number into a percentage for one stat. A row has room for two effects, each a keyword with a
// signed amount; "Null" with 0 fills a place that has none. The weights take another path:
// Dic_DNARare loads them into DNARare when it is called.
struct DNARow {
  // 0 to 54 equal the row's position, but the closing "Null" row is 999 at position 55, so an id
  // is not always an index into Rows.
  int id;
  std::string_view name;
  std::string_view type1;
  int amount1;
  std::string_view type2;
  // Negative in rows 25 to 49, where type2 is "ALL" and the cost also falls on the stat that type1
  // raises.
  int amount2;
  // Falls with each tier, to a third each time in 243, 81, 27, 9, 3. The 55 weights before the
  // "Null" row add up to 2231.
  int weight;
};

// clang-format off
constexpr DNARow Rows[] = {
//  id  name                first       second       weight
  {  0, "HP+12%",           "HP",    12, "Null",   0, 243},
  {  1, "HP+24%",           "HP",    24, "Null",   0,  81},
  {  2, "HP+36%",           "HP",    36, "Null",   0,  27},
  {  3, "HP+48%",           "HP",    48, "Null",   0,   9},
  {  4, "HP+60%",           "HP",    60, "Null",   0,   3},
  {  5, "ATK+12%",          "ATK",   12, "Null",   0, 243},
  {  6, "ATK+24%",          "ATK",   24, "Null",   0,  81},
  {  7, "ATK+36%",          "ATK",   36, "Null",   0,  27},
  {  8, "ATK+48%",          "ATK",   48, "Null",   0,   9},
  {  9, "ATK+60%",          "ATK",   60, "Null",   0,   3},
  { 10, "DEF+12%",          "DEF",   12, "Null",   0, 243},
  { 11, "DEF+24%",          "DEF",   24, "Null",   0,  81},
  { 12, "DEF+36%",          "DEF",   36, "Null",   0,  27},
  { 13, "DEF+48%",          "DEF",   48, "Null",   0,   9},
  { 14, "DEF+60%",          "DEF",   60, "Null",   0,   3},
  { 15, "POW+12%",          "POW",   12, "Null",   0, 243},
  { 16, "POW+24%",          "POW",   24, "Null",   0,  81},
  { 17, "POW+36%",          "POW",   36, "Null",   0,  27},
  { 18, "POW+48%",          "POW",   48, "Null",   0,   9},
  { 19, "POW+60%",          "POW",   60, "Null",   0,   3},
  { 20, "SPD+12%",          "SPD",   12, "Null",   0, 243},
  { 21, "SPD+24%",          "SPD",   24, "Null",   0,  81},
  { 22, "SPD+36%",          "SPD",   36, "Null",   0,  27},
  { 23, "SPD+48%",          "SPD",   48, "Null",   0,   9},
  { 24, "SPD+60%",          "SPD",   60, "Null",   0,   3},
  { 25, "HP+28% ALL-8%",    "HP",    28, "ALL",   -8,  40},
  { 26, "HP+56% ALL-12%",   "HP",    56, "ALL",  -12,  20},
  { 27, "HP+84% ALL-16%",   "HP",    84, "ALL",  -16,  10},
  { 28, "HP+112% ALL-20%",  "HP",   112, "ALL",  -20,   5},
  { 29, "HP+140% ALL-24%",  "HP",   140, "ALL",  -24,   2},
  { 30, "ATK+28% ALL-8%",   "ATK",   28, "ALL",   -8,  40},
  { 31, "ATK+56% ALL-12%",  "ATK",   56, "ALL",  -12,  20},
  { 32, "ATK+84% ALL-16%",  "ATK",   84, "ALL",  -16,  10},
  { 33, "ATK+112% ALL-20%", "ATK",  112, "ALL",  -20,   5},
  { 34, "ATK+140% ALL-24%", "ATK",  140, "ALL",  -24,   2},
  { 35, "DEF+28% ALL-8%",   "DEF",   28, "ALL",   -8,  40},
  { 36, "DEF+56% ALL-12%",  "DEF",   56, "ALL",  -12,  20},
  { 37, "DEF+84% ALL-16%",  "DEF",   84, "ALL",  -16,  10},
  { 38, "DEF+112% ALL-20%", "DEF",  112, "ALL",  -20,   5},
  { 39, "DEF+140% ALL-24%", "DEF",  140, "ALL",  -24,   2},
  { 40, "POW+28% ALL-8%",   "POW",   28, "ALL",   -8,  40},
  { 41, "POW+56% ALL-12%",  "POW",   56, "ALL",  -12,  20},
  { 42, "POW+84% ALL-16%",  "POW",   84, "ALL",  -16,  10},
  { 43, "POW+112% ALL-20%", "POW",  112, "ALL",  -20,   5},
  { 44, "POW+140% ALL-24%", "POW",  140, "ALL",  -24,   2},
  { 45, "SPD+28% ALL-8%",   "SPD",   28, "ALL",   -8,  40},
  { 46, "SPD+56% ALL-12%",  "SPD",   56, "ALL",  -12,  20},
  { 47, "SPD+84% ALL-16%",  "SPD",   84, "ALL",  -16,  10},
  { 48, "SPD+112% ALL-20%", "SPD",  112, "ALL",  -20,   5},
  { 49, "SPD+140% ALL-24%", "SPD",  140, "ALL",  -24,   2},
  { 50, "ALL+6%",           "ALL",    6, "Null",   0,  16},
  { 51, "ALL+12%",          "ALL",   12, "Null",   0,   8},
  { 52, "ALL+18%",          "ALL",   18, "Null",   0,   4},
  { 53, "ALL+24%",          "ALL",   24, "Null",   0,   2},
  { 54, "ALL+30%",          "ALL",   30, "Null",   0,   1},
  {999, "Null",             "Null",   0, "Null",   0,   0},
};
// clang-format on

}  // namespace

constinit const TextTable DB::DNAName = Column<Rows, &DNARow::name>();
constinit const TextTable DB::DNAType1 = Column<Rows, &DNARow::type1>();
constinit const TextTable DB::DNAType2 = Column<Rows, &DNARow::type2>();
constinit const Table<int> DB::DNAAmount1 = Column<Rows, &DNARow::amount1>();
constinit const Table<int> DB::DNAAmount2 = Column<Rows, &DNARow::amount2>();

// DNACount is 55, the number of rows before the closing 999 row. The assignment replaces the whole
// of DNARare, so a later call puts the row weights back.
void DB::Dic_DNARare() { DNARare = WeightTable(Column<Rows, &DNARow::weight, DNACount>()); }

// DNA 25 is HP 28 with ALL -8: HP gets 28 - 8 = 20, while ATK gets 0 - 8 = -8. DNA 999 gives 0, as
// "Null" is neither a stat nor "ALL".
int DB::DNAPercent(int dna, Stat stat) {
  const auto reaches = [stat](std::string_view type) {
    // Keywords are compared as text, so the spelling in the rows must equal what StatKeyword
    // returns; otherwise the amount counts as 0 without any error.
    return type == StatKeyword(stat) || type == "ALL";
  };
  // Both places are tested on their own and added, which is how a raise and its cost net out in
  // one stat.
  return (reaches(DNAType1[dna]) ? DNAAmount1[dna] : 0) +
         (reaches(DNAType2[dna]) ? DNAAmount2[dna] : 0);
}

}  // namespace happo
