/*
 * Converts decks and opponents to comma-joined texts and back. Each record has one Describe that
 * lists its fields in order; Write runs it with a FieldWriter and Read with a FieldReader, so both
 * directions share one layout. Reordering the fields there would make texts already saved
 * unreadable or wrong. A text is taken whole or refused.
 */
#include "savedata/arena_texts.h"

#include <limits>
#include <vector>

#include "savedata/kept_data.h"
#include "savedata/monster_keys.h"

namespace happo {
namespace {

constexpr int MaxNameUnits = 8;
constexpr char32_t LastSingleUnit = 0xFFFF;

constexpr Allowed AnyOperator = allowed::Below(OperatorCount);
constexpr Allowed FightingStat{
    .min = 1, .max = std::numeric_limits<int>::max(), .fallback = 1, .clamps = true};

class FieldWriter {
 public:
  void Text(std::string_view field) { text_ += Cat(field, ','); }
  void Number(TableKey field, const Allowed&) { Text(Cat(field.value)); }
  std::string joined() const { return text_.substr(0, text_.size() - 1); }

 private:
  std::string text_;
};

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : fields_(Split(text, ',')) {}

  void Text(std::string& field) { field = Next(); }

  template <class T>
  void Number(T& field, const Allowed& allowed) {
    const std::optional<int> number = ParseInt(Next());
    if (number && allowed.contains(*number)) {
      field = static_cast<T>(*number);
    } else {
      // Reading goes on after a bad number, so the failure is remembered here until read_it_all.
      sound_ = false;
    }
  }

  // Next counts even past the end, so a deck's 8 fields leave taken_ at 8 whether the text had 7
  // or 9, and neither matches.
  bool read_it_all() const { return sound_ && taken_ == fields_.size(); }

 private:
  std::string_view Next() { return taken_++ < fields_.size() ? fields_[taken_ - 1] : ""; }

  // Views into the caller's text, which must outlive the reader.
  std::vector<std::string_view> fields_;
  std::size_t taken_ = 0;
  bool sound_ = true;
};

// The deck is not const because a FieldReader writes to it; hence DeckText takes its deck by
// value.
void Describe(auto& fields, ArenaDeck& deck) {
  fields.Text(deck.name);
  fields.Number(deck.leader, AnyOperator);
  for (int& slot : deck.kept_slots) fields.Number(slot, allowed::Below(KeptSlots));
  for (int& tactic : deck.tactics) fields.Number(tactic, allowed::TacticsID);
}

void Describe(auto& fields, ClassMatchUserData& opponent) {
  fields.Number(opponent.Rate, allowed::Around(MaxRating));
  fields.Text(opponent.NickName);
  fields.Text(opponent.userName);
  fields.Number(opponent.Operatoer, AnyOperator);
  fields.Number(opponent.Icon, allowed::Below(ArenaIconCount));
  for (ClassMatchUserData::Fighter& fighter : opponent.m) {
    fields.Number(fighter.ID, allowed::MonsterID);
    fields.Number(fighter.Tactics, allowed::TacticsID);
    fields.Number(fighter.SkillCount, allowed::SkillCount);
    for (int& skill : fighter.Skill) fields.Number(skill, allowed::SkillID);
    for (int& stat : fighter.stats) fields.Number(stat, FightingStat);
  }
}

std::string Write(auto& record) {
  FieldWriter writer;
  Describe(writer, record);
  return writer.joined();
}

template <class Record>
std::optional<Record> Read(std::string_view text) {
  Record record;
  FieldReader reader(text);
  Describe(reader, record);
  return reader.read_it_all() ? std::optional(record) : std::nullopt;
}

}  // namespace

bool IsArenaName(std::string_view name) {
  int units = 0;
  while (!name.empty()) {
    const char32_t character = TakeCharacter(name);
    if (character == ',') return false;
    // Characters above U+FFFF take a surrogate pair in UTF-16: four of them fill the eight units,
    // as do eight kana.
    units += character > LastSingleUnit ? 2 : 1;
  }
  return units <= MaxNameUnits;
}

std::string DeckText(ArenaDeck deck) { return Write(deck); }

std::optional<ArenaDeck> ParseDeck(std::string_view text) {
  const std::optional<ArenaDeck> deck = Read<ArenaDeck>(text);
  // Split has already parted the text at its commas, so this check can only catch a name that is
  // too long.
  return deck && IsArenaName(deck->name) ? deck : std::nullopt;
}

// A comma in either name would make 45 fields, which ParseOpponent refuses.
std::string OpponentText(ClassMatchUserData opponent) { return Write(opponent); }

std::optional<ClassMatchUserData> ParseOpponent(std::string_view text) {
  return Read<ClassMatchUserData>(text);
}

}  // namespace happo
