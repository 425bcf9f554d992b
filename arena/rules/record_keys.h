// The keys of an "arenaData" record, shared by the game and the arena service.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace happo {

// What a key holds. Names are texts; all others are ints.
enum class RecordField { Rating, Name, Operator, Icon, Monster, Tactics, SkillCount, Skill, Stat };

struct RecordKey {
  std::string_view name;
  RecordField field;
};

// In the field order of the opponent record text.
inline constexpr auto RecordKeys = [] {
  using enum RecordField;
  // clang-format off
  return std::to_array<RecordKey>({
      {"Rate", Rating}, {"NickName", Name}, {"userName", Name}, {"Operatoer", Operator}, {"Icon", Icon},

      {"m0_ID", Monster},    {"m0_Tactics", Tactics}, {"m0_SkillCount", SkillCount},
      {"m0_Skill_0", Skill}, {"m0_Skill_1", Skill},   {"m0_Skill_2", Skill}, {"m0_Skill_3", Skill}, {"m0_Skill_4", Skill},
      {"m0_HP", Stat},       {"m0_ATK", Stat},        {"m0_DEF", Stat},      {"m0_POW", Stat},      {"m0_SPD", Stat},

      {"m1_ID", Monster},    {"m1_Tactics", Tactics}, {"m1_SkillCount", SkillCount},
      {"m1_Skill_0", Skill}, {"m1_Skill_1", Skill},   {"m1_Skill_2", Skill}, {"m1_Skill_3", Skill}, {"m1_Skill_4", Skill},
      {"m1_HP", Stat},       {"m1_ATK", Stat},        {"m1_DEF", Stat},      {"m1_POW", Stat},      {"m1_SPD", Stat},

      {"m2_ID", Monster},    {"m2_Tactics", Tactics}, {"m2_SkillCount", SkillCount},
      {"m2_Skill_0", Skill}, {"m2_Skill_1", Skill},   {"m2_Skill_2", Skill}, {"m2_Skill_3", Skill}, {"m2_Skill_4", Skill},
      {"m2_HP", Stat},       {"m2_ATK", Stat},        {"m2_DEF", Stat},      {"m2_POW", Stat},      {"m2_SPD", Stat},
  });
  // clang-format on
}();

inline constexpr RecordKey RateKey = RecordKeys[0];
inline constexpr RecordKey NickNameKey = RecordKeys[1];
inline constexpr RecordKey UserNameKey = RecordKeys[2];
inline constexpr RecordKey IconKey = RecordKeys[4];

// The rest: the operator, the profile icon and the three monsters.
inline constexpr auto DeckKeys = std::span(RecordKeys).subspan<3>();

}  // namespace happo
