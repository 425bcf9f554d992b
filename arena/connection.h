// What the arena's screens share for dealing with the service: the client, the cover while it is
// waited for, the repeat-tap guard, the gate, and telling the player how it went.
#pragma once

#include "arena/client.h"
#include "arena/repeat_guard.h"
#include "arena/wait_cover.h"
#include "catalogue/messages.h"
#include "frame/services.h"

namespace happo {

struct ConnectionHooks {
  std::function<void(Message)> MassagePopUp;
  std::function<void(std::string_view)> MassagePopUpToString;
  std::function<void()> logged_out;  // the service has stopped accepting the log-in
};

class Connection {
 public:
  Connection(const Services& services, ConnectionHooks hooks);

  // A request that fails ends the wait and tells the player why, so callers handle only success.
  ArenaClient& client() { return client_; }
  RepeatGuard& guard() { return guard_; }

  void Wait(std::string_view text) { cover_.Show(text); }
  void EndWait() { cover_.Hide(); }
  // All three end the wait.
  void Tell(Message message);
  void TellText(std::string_view text);
  void Fail(std::string_view reason);

  // The gate: goes on, still waiting, only if the arena is open to this version of the game and the
  // player could pay `fee`. A refusal leaves the guard up.
  void MaintenanceVersionCheck(int fee, std::function<void()> callMethod);

 private:
  const UserData& userData_;
  ConnectionHooks hooks_;
  ArenaClient client_;
  WaitCover cover_;
  RepeatGuard guard_;
};

}  // namespace happo
