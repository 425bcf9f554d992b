#include "arena/profile.h"

#include "arena/rating.h"
#include "savedata/user_data.h"

namespace happo {

void StartProfile(UserData& userData, std::string_view NickName) {
  userData.ArenaNickName = NickName;
  userData.ArenaIcon = 0;
  AdoptRating(userData, std::nullopt);
}

void AdoptAccount(UserData& userData, const ArenaUser& user) {
  if (user.NickName) userData.ArenaNickName = *user.NickName;
  if (userData.ArenauserName != user.userName) userData.ArenauserName.clear();
  userData.ArenaDeck_SAVE();
}

void AdoptRating(UserData& userData, std::optional<int> stored_rate) {
  userData.ArenaRating = stored_rate.value_or(StartingRating);
  userData.ArenaDeck_SAVE();
}

bool RatingIsUnsent(const UserData& userData, std::optional<int> stored_rate) {
  const int change = userData.ArenaRateChangeAmount;
  return !userData.ArenauserName.empty() && change != 0 &&
         stored_rate == userData.ArenaRating - change;
}

void SettleRating(UserData& userData, const ArenaUser& user, std::optional<int> stored_rate) {
  if (!stored_rate || userData.ArenauserName != user.userName) AdoptRating(userData, stored_rate);
  userData.ArenauserName = user.userName;
  AdoptAccount(userData, user);
}

}  // namespace happo
