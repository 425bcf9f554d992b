/*
 * Draws opponents from the neighbours, leaving out the player's own record by its userName.
 */
#include "arena/rules/matching.h"

#include "platform/rules/random.h"

namespace happo {

std::optional<Opponents> CreateMachList(std::span<const ClassMatchUserData> neighbours,
                                        std::string_view own_userName, Random& random) {
  std::vector<const ClassMatchUserData*> MachUserDataList;
  for (const ClassMatchUserData& player : neighbours) {
    if (player.userName != own_userName) MachUserDataList.push_back(&player);
  }
  if (MachUserDataList.empty()) return std::nullopt;

  Opponents opponents;
  for (ClassMatchUserData& opponent : opponents) {
    // Each draw is from the full list, so a player can come up twice, and a single neighbour fills
    // all five places.
    opponent = *MachUserDataList[random.Range(0, static_cast<int>(MachUserDataList.size()))];
  }
  return opponents;
}

}  // namespace happo
