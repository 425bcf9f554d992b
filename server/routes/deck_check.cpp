#include "server/routes/deck_check.h"

#include <mutex>
#include <unordered_set>
#include <utility>

#include "arena/rules/deck_rules.h"
#include "arena/rules/record_rules.h"
#include "platform/rules/strings.h"
#include "server/model/records.h"
#include "server/support/log.h"

namespace happo {
namespace {

struct FieldCheck {
  RecordField field;
  const Refusal& refusal;
  std::string_view reason;
};

// clang-format off
constexpr FieldCheck FieldChecks[] = {
    {RecordField::Operator,   refusal::UnknownOperator, "deck with an unknown operator"},
    {RecordField::Icon,       refusal::UnknownIcon,     "deck with an unknown icon"},
    {RecordField::Monster,    refusal::UnknownMonster,  "deck with an unknown monster"},
    {RecordField::Tactics,    refusal::UnknownTactic,   "deck with an unknown tactic"},
    {RecordField::SkillCount, refusal::TooManySkills,   "deck with more skills than a monster holds"},
    {RecordField::Skill,      refusal::UnknownSkill,    "deck with an unknown skill"},
    {RecordField::Stat,       refusal::NoBuild,         "deck with stats that no DNA gives together"},
};

struct MonsterCheck {
  DeckFault fault;
  const Refusal& refusal;
  std::string_view reason;
  std::string_view field;  // after the place's "m0_"; none names the five stats, "Skill_" the skills
};

constexpr MonsterCheck MonsterChecks[] = {
    {DeckFault::NoSkill,       refusal::NoSkill,       "deck with a monster without a skill", "SkillCount"},
    {DeckFault::ForeignSkill,  refusal::ForeignSkill,  "deck with another kind's skill first", "Skill_0"},
    {DeckFault::TooManySkills, refusal::TooManySkills, "deck with more skills than a monster holds", "SkillCount"},
    {DeckFault::UnheldSkill,   refusal::UnheldSkill,   "deck with a skill past a monster's count",   "Skill_"},
    {DeckFault::NoBuild,       refusal::NoBuild,       "deck with stats that no DNA gives together", ""},
};
// clang-format on

// "m1_HP 15648 m1_ATK 1957 …": the fields that the refusal is about, as they came.
std::string FieldsOf(const Json& body, int place, std::string_view field) {
  std::string named;
  const std::string stem = Cat("m", place, "_");
  for (const RecordKey& key : DeckKeys) {
    const std::string_view own = std::string_view(key.name).substr(stem.size());
    const bool about = key.name.starts_with(stem) &&
                       (field.empty()          ? key.field == RecordField::Stat
                        : field.ends_with('_') ? own.starts_with(field) || own == "SkillCount"
                                               : own == field);
    if (about) named += Cat(named.empty() ? "" : " ", key.name, " ", body[key.name].get<int>());
  }
  return named;
}

// The decks that passed lately. A game sends its deck again with every run, and the search for a
// build is the dearest part of taking one; what passed once passes again, so a deck found here is
// taken without it. Forgotten all at once when full, which costs a search each, now and then.
class TakenDecks {
 public:
  bool Holds(const std::string& deck) {
    const std::scoped_lock lock(mutex_);
    return decks_.contains(deck);
  }

  void Add(std::string deck) {
    const std::scoped_lock lock(mutex_);
    if (decks_.size() >= Most) decks_.clear();
    decks_.insert(std::move(deck));
  }

 private:
  static constexpr std::size_t Most = 4096;
  std::mutex mutex_;
  std::unordered_set<std::string> decks_;
};

TakenDecks taken_decks;

const FieldCheck& CheckOf(RecordField field) {
  for (const FieldCheck& check : FieldChecks) {
    if (check.field == field) return check;
  }
  throw refusal::BadRecord;
}

int LegalMember(const Call& call, const Json& body, const RecordKey& key) {
  const auto member = body.find(key.name);
  if (member == body.end() || !member->is_number_integer()) throw refusal::BadRecord;
  const bool fits = member->is_number_unsigned() ? std::in_range<int>(member->get<std::uint64_t>())
                                                 : std::in_range<int>(member->get<std::int64_t>());
  if (!fits) throw refusal::BadRecord;
  const int value = member->get<int>();
  if (IsLegalValue(key.field, value)) return value;
  // Too low is no game's record either, but a broken one rather than a boast.
  const bool low = (key.field == RecordField::Stat && value < 1) ||
                   (key.field == RecordField::SkillCount && value < 0);
  if (low) throw refusal::BadRecord;
  const FieldCheck& check = CheckOf(key.field);
  RefuseAndLog(call, check.refusal, Cat(check.reason, ": ", key.name, " ", value));
}

}  // namespace

void RefuseAndLog(const Call& call, const Refusal& refusal, std::string_view reason) {
  LogRefusal(call.client, call.user_name, reason);
  throw refusal;
}

std::string CheckedDeck(const Call& call, const Json& body, std::size_t also) {
  if (body.contains(RateKey.name))
    RefuseAndLog(call, refusal::RatingFromGame, "rating sent by a game");
  const std::size_t names = body.count(UserNameKey.name) + body.count(NickNameKey.name);
  if (body.size() != names + also + DeckKeys.size()) throw refusal::BadRecord;
  std::vector<int> values;
  for (const RecordKey& key : DeckKeys) values.push_back(LegalMember(call, body, key));
  std::string deck = JoinDeckValues(values);
  if (taken_decks.Holds(deck)) return deck;

  const ClassMatchUserData fighters = ParseOpponent(Cat("0,,,", deck)).value();
  if (const std::optional<DeckFaultAt> fault = FindDeckFault(fighters)) {
    for (const MonsterCheck& check : MonsterChecks) {
      if (check.fault == fault->fault)
        RefuseAndLog(call, check.refusal,
                     Cat(check.reason, ": ", FieldsOf(body, fault->place, check.field)));
    }
  }
  taken_decks.Add(deck);
  return deck;
}

}  // namespace happo
