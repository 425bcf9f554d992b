/*
 * Fills the opponent places at random from neighbouring records, leaving out the player's own and
 * those that cannot be read.
 */
#include "arena/matching.h"

#include "platform/random.h"

namespace happo {

std::optional<Opponents> CreateMachList(std::span<const Record> neighbours,
                                        std::string_view own_userName, Random& random) {
  std::vector<ClassMatchUserData> MachUserDataList;
  for (const Record& record : neighbours) {
    const std::optional<ClassMatchUserData> player = ReadOpponent(record);
    if (player && player->userName != own_userName) MachUserDataList.push_back(*player);
  }
  // The draw below needs at least one candidate.
  if (MachUserDataList.empty()) return std::nullopt;

  Opponents opponents;
  // Each draw is made from the full list, so a player can appear more than once, and a lone
  // candidate fills every place.
  for (ClassMatchUserData& opponent : opponents) {
    opponent = MachUserDataList[random.Range(0, static_cast<int>(MachUserDataList.size()))];
  }
  return opponents;
}

}  // namespace happo
