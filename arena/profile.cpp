/*
 * Writes the account's name, icon and rating into the saved arena profile, with one save on each
 * path.
 */
#include "arena/profile.h"

#include "arena/rules/rating.h"
#include "savedata/user_data.h"

namespace happo {

void StartProfile(UserData& userData, std::string_view NickName) {
  userData.ArenaNickName = NickName;
  userData.ArenaIcon = 0;
  // AdoptRating does the saving, so the name and icon have to be set before it.
  AdoptRating(userData, std::nullopt);
}

void AdoptAccount(UserData& userData, const ArenaUser& user) {
  if (user.NickName) userData.ArenaNickName = *user.NickName;
  if (userData.ArenauserName != user.userName) {
    userData.ArenauserName.clear();
    userData.ArenaRunID.clear();  // another account's, which this one cannot close
  }
  userData.ArenaDeck_SAVE();
}

void AdoptRating(UserData& userData, std::optional<int> stored_rate) {
  userData.ArenaRating = stored_rate.value_or(StartingRating);
  userData.ArenaDeck_SAVE();
}

}  // namespace happo
