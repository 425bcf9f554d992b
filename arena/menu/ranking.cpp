/*
 * Fetches the ranking through the connection's gate, keeps it in ArenaRankingList and draws it as
 * a podium with rows beneath. Opening reuses a list already held, while a reload drops it and asks
 * again. Both ways end in Show, which redraws everything, opens the screen and raises the guard.
 */
#include "arena/menu/ranking.h"

#include "arena/menu/ranking_list.h"
#include "frame/furniture.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

constexpr int RankingLength = 100;
constexpr int ReloadMinutes = 60;

}  // namespace

Ranking::Ranking(Node& screen, UserData& userData, Connection& connection,
                 std::function<void()> open)
    : userData_(userData),
      connection_(connection),
      open_(std::move(open)),
      list_(screen.ScrollList("List", theme::Tight)) {
  auto& foot = screen.Row("", theme::Gap);
  // Dereferences own_row_, which is null when the player is not listed; ShowPlaces disables the
  // button in that case.
  own_place_ = &foot.Button("OwnPlace", "", theme::Selected, [this] { list_.ScrollTo(*own_row_); });
  own_place_->Grow();
  reload_ = &foot.Button("Reload", "", theme::Secondary, [this] { ReloadRanking(); }).Width(340);
}

void Ranking::OpneArenaRatingRanking() {
  if (connection_.guard().IsUp()) return;
  if (ArenaRankingList) return Show();
  GetArenaRatingRanking();
}

void Ranking::ReloadRanking() {
  // Dropped before the request, so if that fails the next opening fetches again instead of showing
  // the old list.
  ArenaRankingList.reset();
  userData_.RankingGetTime_SAVE();
  ShowReloadGuard();
  GetArenaRatingRanking();
}

void Ranking::GetArenaRatingRanking() {
  connection_.MaintenanceVersionCheck(0, [this] {
    connection_.Wait("ランキングを取得しています");
    connection_.client().FetchRecords(0, RankingLength, [this](const std::vector<Record>& records) {
      ArenaRankingList = ReadRanking(records);
      connection_.EndWait();
      Show();
    });
  });
}

void Ranking::Show() {
  ShowReloadGuard();
  ShowPlaces();
  open_();
  connection_.guard().PreventionOfStrokes(RepeatGuard::AfterRequest);
}

void Ranking::ShowPlaces() {
  const std::vector<ClassRate>& players = *ArenaRankingList;
  const std::string own_name = connection_.client().userName();
  // The old row goes away with list_.Clear() below, so the pointer must not outlive it. It stays
  // null unless the player's own name turns up.
  own_row_ = nullptr;
  own_place_->SetText("あなたはランク外です");
  const auto add = [&](auto add_place, Node& parent, int place) {
    // Places count from 1 and the list from 0, so place 1 is players[0].
    const bool own = players[place - 1].userName == own_name;
    Node& row = add_place(parent, place, players[place - 1], own);
    if (!own) return;
    own_row_ = &row;
    own_place_->SetText(Cat("あなたは ", place, " 位"));
  };

  list_.Clear();
  list_.ScrollToTop();
  auto& podium = list_.Row("", theme::Gap).Pad(0, theme::Tight);
  // Left to right this puts the winner in the middle. Missing places get a spacer to hold the
  // layout: a single player still stands in the centre, with a blank on each side.
  for (int place : {2, 1, 3}) {
    if (place <= std::ssize(players)) {
      add(AddPodiumStep, podium, place);
    } else {
      podium.Spacer();
    }
  }
  for (int place = PodiumPlaces + 1; place <= std::ssize(players); ++place) {
    add(AddRankingRow, list_, place);
  }
  if (players.empty()) {
    AddEmptyNote(list_, "Empty", "Icon/trophy", "まだ誰も戦っていません\n最初の1人になりましょう");
  }
  own_place_->SetStyle(own_row_ ? theme::Selected : theme::Secondary).Enable(own_row_ != nullptr);
}

void Ranking::ShowReloadGuard() {
  // With 15 minutes gone, 45 are left and the button is disabled; from 60 on it can be used.
  // Subtracting in 64 bits keeps an extreme elapsed time from overflowing.
  const std::int64_t left = ReloadMinutes - std::int64_t{userData_.RankingGetTime()};
  reload_->SetText(left > 0 ? Cat(left, "分後可能") : "更新")
      .SetIcon(left > 0 ? "Icon/clock" : "Icon/reload")
      .Enable(left <= 0);
}

}  // namespace happo
