// The arena service, as the game speaks to it. Every call ends in exactly one of two ways: its own
// callback with an answer that makes sense, or the failure handler.
#pragma once

#include <optional>

#include "arena/rules/run_answers.h"
#include "catalogue/codes.h"
#include "platform/backend.h"

namespace happo {

class Engine;

// The account that this device is logged in to.
struct ArenaUser {
  std::string token;
  std::string userName;
  std::optional<std::string> NickName;
};

// What the service's operator asks of the game.
struct OperationData {
  bool maintenanceFlag = false;
  std::string maintenanceText;
  std::string AppVer;
};

class ArenaClient {
 public:
  struct Failure {
    std::string message;      // fit to show
    bool logged_out = false;  // the service no longer knows the log-in, which is now forgotten
  };

  using Done = std::function<void()>;
  template <class T>
  using Got = std::function<void(const T&)>;

  explicit ArenaClient(Engine& engine, Got<Failure> on_failure = {});

  bool IsReachable() const;
  std::optional<ArenaUser> CurrentUser() const;
  // Empty when nobody is logged in.
  std::string userName() const;

  void RequestAuthenticationMail(std::string mail, Done done);
  void LogIn(std::string mail, std::string password, Got<ArenaUser> got);
  // `failed` follows the failure handler.
  void SaveNickName(std::string name, Done done, Done failed = {});
  // The nickname that the service holds, which a kill may have kept from the save; it is then
  // kept with the log-in too. Nothing when none is registered.
  void FetchNickName(Got<std::optional<std::string>> got, Done failed = {});

  void FetchOperationData(Got<OperationData> got);
  // Nothing for a player who has no record yet.
  void FetchOwnRate(Got<std::optional<int>> got);
  // A stretch of the ranking.
  void FetchRecords(int skip, int limit, Got<std::vector<Record>> got);

  // A rate run: the service publishes the deck, draws the opponents, deals each battle when it
  // begins and counts every battle that has begun.
  void BeginRateRun(const ClassMatchUserData& own, Element floor_element, Got<RunStart> got);
  void BeginRateBattle(std::string run, int battle, Got<BattleDeal> got);
  // `failed` follows the failure handler.
  void CloseRateRun(std::string run, Got<RunSummary> got, Done failed = {});

  // Nobody waits for this, and it goes out even if the scene ends first.
  void LogOut();

 private:
  // Takes a successful answer, and says whether it made sense.
  using Reader = std::function<bool(const Answer&)>;
  using RecordsReader = std::function<bool(const std::vector<Record>&)>;

  bool KeepNickName(const std::string& name);
  Request Authorised(Request request) const;
  void Ask(Request request, Reader read, Done failed = {});
  void AskForRecords(std::string query, RecordsReader read);
  void Fail(const Answer& answer, bool needed_login);
  Backend& backend() const;

  Engine& engine_;
  Got<Failure> on_failure_;
};

}  // namespace happo
