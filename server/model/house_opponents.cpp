/*
 * Makes opponents out of random draws: `Make` turns a rating, such as one from `DrawRating`, into
 * an experience that sways each monster's kind, skills and DNA. The deck is one flat list of
 * numbers, so the order in which values are appended is its format. The draws share one generator,
 * so adding or reordering one changes those after it for the same seed. User names do not follow
 * the seed, as their stem comes from `NewUserName`.
 */
#include "server/model/house_opponents.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "arena/rules/nickname.h"
#include "catalogue/sprites.h"
#include "platform/rules/strings.h"
#include "savedata/stat_formulas.h"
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
  // Relies on `Range` leaving out its upper bound, since an index equal to the size would read
  // past the end.
  return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace

HouseOpponents::HouseOpponents(std::uint32_t seed)
    : random_(seed), user_name_stem_(NewUserName()) {}

// The product pulls ratings down: three draws of 0.5 give 1200 * 0.5 * 1.0 / 2 = 300, so 1100, and
// only draws that are all near 1 come near 2000.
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
  for (int place = 0; place < PartySize; ++place) {
    const Monster monster = DrawMonster(experience);
    deck.insert(deck.end(), {monster.ID, random_.Range(0, TacticsCount), monster.SkillCount});
    std::ranges::copy(monster.SKILL, std::back_inserter(deck));
    std::ranges::copy(ArenaStats(monster), std::back_inserter(deck));
  }
  return {rating, Cat(user_name_stem_, made_++), DrawNickName(), JoinDeckValues(deck)};
}

std::string HouseOpponents::DrawNickName() {
  const std::string_view name = Pick(random_, Names);
  const bool numbered = random_.Range(0, 3) == 0;
  const std::string longer =
      numbered ? Cat(name, random_.Range(1, 100)) : Cat(name, Pick(random_, Endings));
  return IsNickName(longer) ? longer : std::string(name);
}

Monster HouseOpponents::DrawMonster(float experience) {
  const bool fusion_only = random_.Value() < experience / 2;
  const int kind = fusion_only ? FirstFusionOnlyID + random_.Range(0, FusionOnlyCount)
                               : catalogue_.MonsterLottery(random_);
  Monster monster = NewMonster(kind, ArenaLevel);

  // At a rating of 1100 the experience is 0.25 and a try succeeds about half the time; from 1400
  // on nearly every one does.
  const auto inherits = [&] { return random_.Value() < 2 * experience; };
  for (int slot = 0; slot < DB::MonsterSkillSlot[kind]; ++slot) {
    const int skill = random_.Range(0, CatalogueMonsterCount);
    // A skill that the monster already has is dropped without another draw, so a slot may go
    // unused. `SkillCount` moves only on a write, which leaves no gaps.
    if (inherits() && std::ranges::count(monster.SKILL, skill) == 0)
      monster.SKILL[monster.SkillCount++] = skill;
  }
  for (int place = 0; place < ActiveDNAPlaces; ++place) {
    if (inherits()) monster.DNA[place] = catalogue_.DNALottery(random_);
  }
  return monster;
}

}  // namespace happo
