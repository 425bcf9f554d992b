#include "arena/rules/dna_builds.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "catalogue/db.h"
#include "catalogue/ids.h"
#include "savedata/stat_formulas.h"

// Every trait raises at most one stat by a part of its own and moves all five by a shared part
// ("HP+28% ALL-8%"). So a build's total for a stat is the own parts of the traits that raise it,
// plus the shared parts of all sixteen. The search tries each shared sum: for each, every stat
// needs own parts in a narrow window, and what is left is whether the windows' fewest traits,
// whose shared parts must add up to that sum, fit in sixteen places. Tables made once hold the
// fewest traits that reach each pair of sums.
namespace happo {
namespace {

constexpr std::uint8_t Never = 0xff;
constexpr int Places = ActiveDNAPlaces;

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

struct Trait {
  int own;     // in own steps; 0 for a trait that moves all five alike
  int shared;  // in shared steps
};

struct Tables {
  int own_step = 1, shared_step = 1;
  int own_size = 1;                 // own sums 0 .. own_size - 1, in steps
  int stat_low = 0, stat_high = 0;  // the range of the shared sum that raising traits give
  int all_low = 0, all_high = 0;    // and that the traits moving all five alike give
  StatValues lowest{}, highest{};   // of each stat's DNA total, in percent
  // Fewest raising traits of a stat with these two sums: [stat][own * stat_span + shared - low].
  Slots<std::vector<std::uint8_t>, StatCount> fewest;
  Slots<std::vector<std::uint8_t>, StatCount> fewest_any;  // whatever their shared sum
  std::vector<std::uint8_t> fewest_all;                    // [shared - all_low]
  // Fewest traits moving all alike that a build with this shared sum needs, whatever the others
  // add: [shared sum - stat_low - all_low].
  std::vector<std::uint8_t> fewest_all_at;

  int stat_span() const { return stat_high - stat_low + 1; }
};

void Lower(std::uint8_t& cell, int count) {
  if (count < cell) cell = static_cast<std::uint8_t>(count);
}

// Splits each trait into the stat it raises (or none) and its two parts, in percent.
struct Split {
  std::optional<Stat> raises;
  int own = 0, shared = 0;
};

Split SplitTrait(int trait) {
  StatValues percent;
  for (Stat stat : Stats) percent[stat] = DB::DNAPercent(trait, stat);
  // The shared part is what at least four stats get; the rest is the fifth's own.
  for (Stat stat : Stats) {
    const int others = static_cast<int>(std::ranges::count(percent, percent[stat]));
    if (others >= StatCount - 1) {
      Split split{.shared = percent[stat]};
      for (Stat raised : Stats) {
        if (percent[raised] != split.shared)
          split = {raised, percent[raised] - split.shared, split.shared};
      }
      return split;
    }
  }
  return {};
}

Tables MakeTables() {
  Tables t;
  std::vector<Split> splits;
  for (int trait = 0; trait < DNACount; ++trait) splits.push_back(SplitTrait(trait));
  int own_gcd = 0, shared_gcd = 0;
  for (const Split& split : splits) {
    own_gcd = std::gcd(own_gcd, split.own);
    shared_gcd = std::gcd(shared_gcd, split.shared);
  }
  t.own_step = std::max(own_gcd, 1);
  t.shared_step = std::max(shared_gcd, 1);

  Slots<std::vector<Trait>, StatCount> raising;
  std::vector<Trait> alike;
  int own_most = 0;
  for (const Split& split : splits) {
    const Trait trait{split.own / t.own_step, split.shared / t.shared_step};
    if (split.raises) {
      raising[*split.raises].push_back(trait);
      own_most = std::max(own_most, trait.own);
      t.stat_low = std::min(t.stat_low, Places * trait.shared);
      t.stat_high = std::max(t.stat_high, Places * trait.shared);
    } else if (trait.shared != 0) {
      alike.push_back(trait);
      t.all_low = std::min(t.all_low, Places * trait.shared);
      t.all_high = std::max(t.all_high, Places * trait.shared);
    }
  }
  t.own_size = Places * own_most + 1;
  for (Stat stat : Stats) {
    for (int trait = 0; trait < DNACount; ++trait) {
      t.lowest[stat] = std::min(t.lowest[stat], Places * DB::DNAPercent(trait, stat));
      t.highest[stat] = std::max(t.highest[stat], Places * DB::DNAPercent(trait, stat));
    }
  }

  // Each own part is above zero, so going up the own sums reuses a trait as often as it fits.
  const int span = t.stat_span();
  for (Stat stat : Stats) {
    std::vector<std::uint8_t>& fewest = t.fewest[stat];
    fewest.assign(static_cast<std::size_t>(t.own_size * span), Never);
    fewest[-t.stat_low] = 0;
    for (const Trait& trait : raising[stat]) {
      for (int own = 0; own + trait.own < t.own_size; ++own) {
        for (int shared = 0; shared < span; ++shared) {
          const int count = fewest[own * span + shared];
          const int to = shared + trait.shared;
          if (count >= Places || to < 0 || to >= span) continue;
          Lower(fewest[(own + trait.own) * span + to], count + 1);
        }
      }
    }
    t.fewest_any[stat].assign(t.own_size, Never);
    for (int own = 0; own < t.own_size; ++own) {
      for (int shared = 0; shared < span; ++shared)
        Lower(t.fewest_any[stat][own], fewest[own * span + shared]);
    }
  }
  t.fewest_all.assign(t.all_high - t.all_low + 1, Never);
  t.fewest_all[-t.all_low] = 0;
  for (const Trait& trait : alike) {
    const int size = static_cast<int>(t.fewest_all.size());
    const auto step = [&](int at) {
      const int to = at + trait.shared;
      if (t.fewest_all[at] < Places && to >= 0 && to < size)
        Lower(t.fewest_all[to], t.fewest_all[at] + 1);
    };
    if (trait.shared > 0) {
      for (int at = 0; at < size; ++at) step(at);
    } else {
      for (int at = size - 1; at >= 0; --at) step(at);
    }
  }
  for (int sum = t.stat_low + t.all_low; sum <= t.stat_high + t.all_high; ++sum) {
    std::uint8_t least = Never;
    for (int others = t.stat_low; others <= t.stat_high; ++others) {
      const int moved = sum - others - t.all_low;
      if (moved >= 0 && moved < std::ssize(t.fewest_all))
        least = std::min(least, t.fewest_all[moved]);
    }
    t.fewest_all_at.push_back(least);
  }
  return t;
}

const Tables& TheTables() {
  static const Tables tables = MakeTables();
  return tables;
}

struct Window {
  int low, high;  // of a stat's DNA total, in percent
};

// The totals that give the stat its value: one run of them, since the formula never falls as the
// total grows.
std::optional<Window> TotalsGiving(int kind, Stat stat, int value, int lowest, int highest) {
  const auto at = [&](int total) {
    StatValues totals{};
    totals[stat] = total;
    return ArenaStatsWith(kind, totals)[stat];
  };
  const auto first_where = [&](auto above) {
    int low = lowest, high = highest + 1;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (above(at(middle))) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  };
  const int first = first_where([value](int got) { return got >= value; });
  const int last = first_where([value](int got) { return got > value; }) - 1;
  if (first > last) return std::nullopt;
  return Window{first, last};
}

struct Choice {
  int shared;  // index into the stat span
  int count;
};

// Whether the traits that raise single stats, with own sums in these windows (own steps), and
// the traits moving all alike fit in the places, their shared parts adding up to `shared_sum`.
bool FitsAt(const Tables& t, int shared_sum, const Slots<Window, StatCount>& own_windows,
            const StatValues& fewest_each) {
  const int span = t.stat_span();
  std::vector<std::uint8_t> reached(span, Never);
  reached[-t.stat_low] = 0;
  int still_needed = 0;
  for (Stat stat : Stats) still_needed += fewest_each[stat];
  std::vector<Choice> choices;
  std::vector<std::uint8_t> next(span);
  for (Stat stat : Stats) {
    still_needed -= fewest_each[stat];
    choices.clear();
    for (int shared = 0; shared < span; ++shared) {
      int count = Never;
      for (int own = own_windows[stat].low; own <= own_windows[stat].high; ++own)
        count = std::min<int>(count, t.fewest[stat][own * span + shared]);
      if (count <= Places) choices.push_back({shared - (-t.stat_low), count});
    }
    std::ranges::fill(next, Never);
    bool any = false;
    for (int at = 0; at < span; ++at) {
      if (reached[at] > Places) continue;
      for (const Choice& choice : choices) {
        const int to = at + choice.shared;
        const int count = reached[at] + choice.count;
        if (to < 0 || to >= span || count + still_needed > Places) continue;
        Lower(next[to], count);
        any = true;
      }
    }
    if (!any) return false;
    reached.swap(next);
  }
  for (int at = 0; at < span; ++at) {
    if (reached[at] > Places) continue;
    const int alike = shared_sum - (at + t.stat_low) - t.all_low;
    if (alike >= 0 && alike < std::ssize(t.fewest_all) &&
        reached[at] + t.fewest_all[alike] <= Places)
      return true;
  }
  return false;
}

}  // namespace

bool IsArenaBuild(int kind, const StatValues& stats) {
  const Tables& t = TheTables();
  Slots<Window, StatCount> totals;
  for (Stat stat : Stats) {
    const std::optional<Window> window =
        TotalsGiving(kind, stat, stats[stat], t.lowest[stat], t.highest[stat]);
    if (!window) return false;
    totals[stat] = *window;
  }
  for (int shared_sum = t.stat_low + t.all_low; shared_sum <= t.stat_high + t.all_high;
       ++shared_sum) {
    const int shift = shared_sum * t.shared_step;
    Slots<Window, StatCount> own_windows;
    StatValues fewest_each{};
    int fewest = t.fewest_all_at[shared_sum - t.stat_low - t.all_low];
    for (Stat stat : Stats) {
      Window& own = own_windows[stat];
      own.low = std::max(CeilDiv(totals[stat].low - shift, t.own_step), 0);
      own.high = std::min(FloorDiv(totals[stat].high - shift, t.own_step), t.own_size - 1);
      fewest_each[stat] = Never;
      for (int at = own.low; at <= own.high; ++at)
        fewest_each[stat] = std::min<int>(fewest_each[stat], t.fewest_any[stat][at]);
      fewest += fewest_each[stat];
    }
    if (fewest <= Places && FitsAt(t, shared_sum, own_windows, fewest_each)) return true;
  }
  return false;
}

}  // namespace happo
