// Read-only tables keyed by number, built at compile time from rows. A lookup costs a few
// comparisons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <span>
#include <type_traits>

namespace happo {

// A plain number or any of the codes.
struct TableKey {
  constexpr TableKey(int number) : value(number) {}
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr TableKey(Enum code) : value(static_cast<int>(code)) {}

  int value;
};

// The keys of a table in row order. They form at most three runs of consecutive numbers.
class TableKeys {
 public:
  constexpr explicit TableKeys(std::span<const int> keys) : keys_(keys) {
    std::size_t run = 0;
    for (int key : keys) {
      if (runs_[run].count > 0 && key != runs_[run].first + runs_[run].count) ++run;
      if (runs_[run].count++ == 0) runs_[run].first = key;
    }
  }

  constexpr auto begin() const { return keys_.begin(); }
  constexpr auto end() const { return keys_.end(); }
  constexpr int size() const { return static_cast<int>(keys_.size()); }
  constexpr bool contains(TableKey key) const { return Find(key.value) < size(); }

  // A key outside the table is a bug in the caller: stop rather than read something else.
  constexpr int RowOf(TableKey key) const {
    const int row = Find(key.value);
    if (row == size()) std::abort();
    return row;
  }

 private:
  struct Run {
    int first = 0;
    int count = 0;
  };

  constexpr int Find(int key) const {
    int row = 0;
    for (const Run& run : runs_) {
      if (key >= run.first && key - run.first < run.count) return row + key - run.first;
      row += run.count;
    }
    return row;
  }

  std::span<const int> keys_;
  std::array<Run, 3> runs_{};
};

// A view of static data, cheap to copy.
template <class Value>
class Table {
 public:
  constexpr Table(std::span<const int> keys, std::span<const Value> values)
      : keys_(keys), values_(values) {}

  constexpr Value operator[](TableKey key) const { return values_[keys_.RowOf(key)]; }
  constexpr bool contains(TableKey key) const { return keys_.contains(key); }
  constexpr int size() const { return keys_.size(); }
  constexpr const TableKeys& keys() const { return keys_; }
  constexpr std::span<const Value> values() const { return values_; }

 private:
  TableKeys keys_;
  std::span<const Value> values_;
};

namespace table_storage {

template <const auto& Rows, auto Member>
inline constexpr auto Cells = [] {
  std::array<std::remove_cvref_t<decltype(Rows[0].*Member)>, std::size(Rows)> cells{};
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = Rows[i].*Member;
  return cells;
}();

template <const auto& Rows>
inline constexpr auto Keys = [] {
  std::array<int, std::size(Rows)> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if constexpr (requires { Rows[i].id; }) {
      keys[i] = TableKey(Rows[i].id).value;
    } else {
      keys[i] = static_cast<int>(i);
    }
  }
  return keys;
}();

}  // namespace table_storage

// One member of the first Count rows, keyed by each row's `id`, or by its position where rows have
// none.
template <const auto& Rows, auto Member, std::size_t Count = std::size(Rows)>
constexpr auto Column() {
  const auto& cells = table_storage::Cells<Rows, Member>;
  using Value = std::remove_cvref_t<decltype(cells[0])>;
  return Table<Value>(std::span(table_storage::Keys<Rows>).first(Count),
                      std::span(cells).first(Count));
}

// A list of values, keyed by position.
template <const auto& Values>
constexpr auto Numbered() {
  return Table<std::remove_cvref_t<decltype(Values[0])>>(table_storage::Keys<Values>, Values);
}

}  // namespace happo
