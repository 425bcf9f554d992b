/*
 * Puts the arena's requests behind a wait cover and a repeat-tap guard. MaintenanceVersionCheck
 * raises both, fetches the operation data, then either calls on or refuses through Tell or
 * TellText, which hide the cover before the message appears. A failed request comes to Fail by way
 * of the client's callback.
 */
#include "arena/connection.h"

#include "platform/settings.h"
#include "savedata/user_data.h"

namespace happo {

Connection::Connection(const Services& services, ConnectionHooks hooks)
    : userData_(services.userData),
      hooks_(std::move(hooks)),
      client_(services.engine,
              [this](const ArenaClient::Failure& failure) {
                if (failure.logged_out) hooks_.logged_out();
                Fail(failure.message);
              }),
      cover_(services.front),
      guard_(services.front.scheduler()) {}

void Connection::Tell(Message message) {
  EndWait();
  hooks_.MassagePopUp(message);
}

void Connection::Fail(std::string_view reason) { TellText(Cat("失敗しました\n\n", reason)); }

void Connection::MaintenanceVersionCheck(int fee, std::function<void()> callMethod) {
  guard_.PreventionOfStrokes(RepeatGuard::AtGate);
  Wait("アリーナに接続しています");
  client_.FetchOperationData([=, this](const OperationData& operation) {
    if (operation.maintenanceFlag) {
      const std::string& text = operation.maintenanceText;
      return TellText(text.empty() ? "ただいまメンテナンス中です" : text);
    }
    if (operation.AppVer != settings::Version) return Tell(Message::UpdateRequired);
    // Only compares; nothing is deducted here. For a fee of 500, 499 is refused and 500 passes,
    // while a fee of 0 lets a balance of 0 through.
    if (userData_.UserDia < fee) return Tell(Message::NotEnoughDia);
    guard_.Clear();
    callMethod();
  });
}

void Connection::TellText(std::string_view text) {
  EndWait();
  hooks_.MassagePopUpToString(text);
}

}  // namespace happo
