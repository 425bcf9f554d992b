// Made-up players for a young arena. Their decks are ones that the game could build, and grow with
// their ratings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/db.h"
#include "platform/random.h"
#include "server/model/records.h"

namespace happo {

class HouseOpponents {
 public:
  explicit HouseOpponents(std::uint32_t seed);

  // Most are near a newcomer's 1000, and a few reach the top band.
  int DrawRating();
  StoredRecord Make(int rating);

 private:
  std::string DrawNickName();
  // `experience` runs from 0, a first kept monster, to 1, the end of long breeding.
  void AddMonster(float experience, std::vector<int>& deck);
  void AddSkills(int kind, float experience, std::vector<int>& deck);
  void AddStats(int kind, float experience, std::vector<int>& deck);

  Random random_;
  DB catalogue_;
};

}  // namespace happo
