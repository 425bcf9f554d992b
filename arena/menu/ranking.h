// The best hundred players. They are fetched once a visit, and again at most once an hour.
#pragma once

#include "arena/connection.h"
#include "arena/rules/records.h"

namespace happo {

class Ranking {
 public:
  // `open` brings the screen up, once there is a list to show.
  Ranking(Node& screen, UserData& userData, Connection& connection, std::function<void()> open);

  void OpneArenaRatingRanking();

 private:
  void ReloadRanking();
  void GetArenaRatingRanking();
  void Show();
  void ShowPlaces();
  void ShowReloadGuard();

  UserData& userData_;
  Connection& connection_;
  std::function<void()> open_;
  ScrollList& list_;
  Button *own_place_, *reload_;
  Node* own_row_ = nullptr;
  std::optional<std::vector<ClassRate>> ArenaRankingList;
};

}  // namespace happo
