// Made-up players for a young arena. Their decks are ones that the game could build, and grow with
// their ratings.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/db.h"
#include "platform/rules/random.h"
#include "savedata/monster.h"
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
  Monster DrawMonster(float experience);

  Random random_;
  DB catalogue_;
  // Numbered names lie together in the index, where a million random ones would take far longer to
  // add.
  std::string user_name_stem_;
  int made_ = 0;
};

}  // namespace happo
