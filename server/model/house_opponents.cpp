#include "server/model/house_opponents.h"

#include <algorithm>
#include <cmath>

#include "arena/nickname.h"
#include "arena/record_rules.h"
#include "platform/strings.h"
#include "server/model/accounts.h"

namespace happo {
namespace {

constexpr int LowestRating = 800;
constexpr int RatingSpan = 1200;

// clang-format off
constexpr std::string_view Names[] = {
    "Aoi",    "Akane",  "Anko",   "Azuki",  "Botan",  "Chacha", "Daifuku", "Dango",  "Fubuki", "Gen",
    "Goma",   "Hachi",  "Haru",   "Hayate", "Hibiki", "Hinata", "Hotaru",  "Ibuki",  "Jin",    "Kaede",
    "Kai",    "Kinako", "Kohaku", "Kotaro", "Kuro",   "Maru",   "Mikan",   "Minato", "Mochi",  "Momo",
    "Mugi",   "Nagi",   "Natsu",  "Neko",   "Nori",   "Ponzu",  "Raiden",  "Ren",    "Riku",   "Rin",
    "Sakura", "Shiro",  "Sora",   "Subaru", "Suzu",   "Taiga",  "Tama",    "Tanuki", "Tora",   "Tsubaki",
    "Tsuki",  "Umi",    "Wasabi", "Yamato", "Yomogi", "Yuki",   "Yuzu",    "Zen",
};
constexpr std::string_view Endings[] = {"", "", "", "_jp", "-X", "chan", "kun", "maru", "_RPG", "P"};
// clang-format on

template <class Choices>
auto Pick(Random& random, const Choices& choices) {
  return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace

HouseOpponents::HouseOpponents(std::uint32_t seed) : random_(seed) {}

int HouseOpponents::DrawRating() {
  const float first = random_.Value();
  const float second = random_.Value();
  const float third = random_.Value();
  return LowestRating + static_cast<int>(RatingSpan * first * (second + third) / 2);
}

StoredRecord HouseOpponents::Make(int rating) {
  const float experience = static_cast<float>(rating - LowestRating) / RatingSpan;
  std::vector<int> deck;
  deck.push_back(random_.Range(0, OperatorCount));
  deck.push_back(random_.Range(0, ArenaIconCount));
  while (deck.size() < DeckKeys.size()) AddMonster(experience, deck);
  return {rating, NewUserName(), DrawNickName(), DeckText(deck)};
}

std::string HouseOpponents::DrawNickName() {
  const std::string_view name = Pick(random_, Names);
  const bool numbered = random_.Range(0, 3) == 0;
  const std::string longer =
      numbered ? Cat(name, random_.Range(1, 100)) : Cat(name, Pick(random_, Endings));
  return IsNickName(longer) ? longer : std::string(name);
}

void HouseOpponents::AddMonster(float experience, std::vector<int>& deck) {
  const bool fusion_only = random_.Value() < experience / 2;
  const int kind = fusion_only ? FirstFusionOnlyID + random_.Range(0, FusionOnlyCount)
                               : catalogue_.MonsterLottery(random_);
  deck.push_back(kind);
  deck.push_back(random_.Range(0, TacticsCount));
  AddSkills(kind, experience, deck);
  AddStats(kind, experience, deck);
}

void HouseOpponents::AddSkills(int kind, float experience, std::vector<int>& deck) {
  std::array<int, RecordSkillPlaces> skills;
  skills.fill(EmptyMarker);
  int count = 0;
  skills[count++] = kind;
  for (int slot = 0; slot < DB::MonsterSkillSlot[kind]; ++slot) {
    const bool inherited = random_.Value() < 2 * experience;
    const int skill = random_.Range(0, CatalogueMonsterCount);
    if (inherited && std::ranges::count(skills, skill) == 0) skills[count++] = skill;
  }
  deck.push_back(count);
  deck.insert(deck.end(), skills.begin(), skills.end());
}

void HouseOpponents::AddStats(int kind, float experience, std::vector<int>& deck) {
  std::array<int, 16> dna;
  for (int& place : dna)
    place = random_.Value() < 2 * experience ? catalogue_.DNALottery(random_) : EmptyMarker;
  for (const Stat stat : Stats) {
    int percent = 100;
    for (const int place : dna) percent += DB::DNAPercent(place, stat);
    const int value = 2 * percent * DB::MonsterStatusRank[Code(stat)][kind];
    deck.push_back(std::max(1, stat == Stat::HP ? value : value / 10 + 1));
  }
}

}  // namespace happo
