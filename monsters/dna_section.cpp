/*
 * Lays out a table with a column for each stat and lines for rank, bonus and DNA total, above a
 * grid of DNA places. The constructor builds the widgets once and keeps pointers to the cells;
 * OpneDNA rewrites them and can be called again for another monster. A filled place takes its
 * colours and mark from the type of its DNA. It takes taps only if a delete callback was given.
 */
#include "monsters/dna_section.h"

#include "frame/furniture.h"
#include "monsters/stat_table.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

// `type` is the key that is compared with DB::DNAType1, so the entries are found by text and not
// by their order.
struct DNALook {
  std::string_view type;
  std::string_view mark;
  Color tint;
};

// clang-format off
constexpr DNALook Looks[] = {
  {"HP",  "Icon/heart",    Rgb(0x484848)},
  {"ATK", "Icon/sword",    Rgb(0xff5d00)},
  {"DEF", "Icon/shield",   Rgb(0xff00b4)},
  {"POW", "Icon/sparkles", Rgb(0x0055ff)},
  {"SPD", "Icon/fast",     Rgb(0x5ab400)},
  {"ALL", "Icon/star",     Rgb(0x9200ff)},
};
// clang-format on

constexpr float PlaceCorner = 16;

// The stat formula adds the whole HP bonus, and a tenth of each of the others.
int ShownBonus(const Monster& monster, Stat stat) {
  // Integer division drops the remainder: a bonus of 57 shows as 57 for HP, but as 5 for another
  // stat.
  return stat == Stat::HP ? monster.BONUS[stat] : monster.BONUS[stat] / 10;
}

Color TotalColor(int total) {
  return total > 0 ? theme::Health : total < 0 ? theme::Alarm : theme::Dim;
}

}  // namespace

DNAPrefab::DNAPrefab(Node& grid, int DNANumber)
    : place_(grid.Stack(Cat("Place", DNANumber)).Height(104).Pad(theme::Tight)),
      O_DNAIcon(place_.Image("Mark").Size(84).Tint(White.Faded(0.2f))),
      T_DNA_NAME(place_.Label("Name", theme::Small.Centred())) {}

void DNAPrefab::InstatnDNAData(int dna, std::function<void()> on_tap) {
  const bool filled = dna != EmptyMarker;
  T_DNA_NAME.SetText(filled ? DB::DNAName[dna] : "");
  // Set on each call, filled or not, so that the callback of the monster shown before does not
  // stay on the place.
  place_.OnTap(filled ? std::move(on_tap) : nullptr);
  if (!filled) {
    // An open place, drawn as one rather than as a blank.
    O_DNAIcon.SetSprite("Icon/dna").Tint(theme::Raised);
    place_.Box(theme::Well.Rounded(PlaceCorner).Rimmed(theme::Raised, 2));
    return;
  }
  // Undoes the tint that an open place leaves behind, as the same image serves both looks.
  O_DNAIcon.Tint(White.Faded(0.2f));

  // The result is used directly, so each type that DB::DNAType1 can give needs its entry in Looks.
  const DNALook& look = *std::ranges::find(Looks, DB::DNAType1[dna], &DNALook::type);
  O_DNAIcon.SetSprite(look.mark);
  place_.Box({Mix(look.tint, theme::Night, 0.35f), Mix(look.tint, theme::Night, 0.6f), PlaceCorner,
              Mix(look.tint, White, 0.2f), 3});
}

DNASection::DNASection(Node& column) {
  auto& table = column.Column("", 12).Box(theme::Well).Pad(10, theme::Gap);
  // The empty caption still takes its fixed width, which keeps the headings above their columns.
  const Labels heads = AddLine(table, "", "", theme::Caption);
  for (Stat stat : Stats) heads[stat]->SetText(StatKeyword(stat));
  T_FamilyStatus_RANK = AddLine(table, "Rank", "RANK", theme::Heading);
  T_Bouns_Amount = AddLine(table, "Bonus", "BONUS", theme::Small);
  T_DNA_Amount = AddLine(table, "Total", "DNA", theme::Small);

  grid_ = &column.Grid("", 4, theme::Tight);
  for (int place = 0; place < ActiveDNAPlaces; ++place) places_.emplace_back(*grid_, place);
  none_ = &AddEmptyNote(column, "Empty", "Icon/dna", "DNAはまだありません");
  hint_ = &column.Label("Hint", theme::Caption.Centred(), "DNAをタップすると削除できます");
}

DNASection::Labels DNASection::AddLine(Node& table, std::string name, std::string_view caption,
                                       const TextStyle& style) {
  auto& line = table.Row(std::move(name));
  // Each line is laid out on its own. The same caption width and equally growing cells are what
  // line the columns up.
  line.Label("", theme::Caption, caption).OneLine().Width(110);
  Labels cells{};
  for (Stat stat : Stats) {
    cells[stat] = &line.Label(std::string{StatKeyword(stat)}, style.Centred()).OneLine().Grow();
  }
  return cells;
}

void DNASection::OpneDNA(const Monster& monster, const OnPlace& on_delete) {
  const StatValues totals = DNATotals(monster.DNA);
  for (Stat stat : Stats) {
    const int total = totals[stat];
    ShowRank(*T_FamilyStatus_RANK[stat], monster, stat);
    T_Bouns_Amount[stat]->SetText(Cat("+", ShownBonus(monster, stat)));
    // A negative number brings its own sign, so only zero and above get a plus: 12 becomes "+12 %"
    // and -5 becomes "-5 %".
    T_DNA_Amount[stat]
        ->SetText(Cat(total >= 0 ? "+" : "", total, " %"))
        .SetColor(TotalColor(total));
  }

  // Hidden first and shown again by a place that can be tapped, so the hint appears only where
  // there is something to delete.
  hint_->Hide();
  bool none = true;
  // One filled place is enough to make this false, and the grid then shows its open places too.
  for (int place = 0; place < ActiveDNAPlaces; ++place) none &= monster.DNA[place] == EmptyMarker;
  grid_->Show(!none);
  none_->Show(none);
  for (int place = 0; place < ActiveDNAPlaces; ++place) {
    std::function<void()> on_tap;
    if (on_delete && monster.DNA[place] != EmptyMarker) {
      // Copies the callback and the place number, as both are needed after this call has returned.
      on_tap = [=] { on_delete(place); };
      hint_->Show();
    }
    places_[place].InstatnDNAData(monster.DNA[place], std::move(on_tap));
  }
}

}  // namespace happo
