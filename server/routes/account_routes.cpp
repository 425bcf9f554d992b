#include "server/routes/account_routes.h"

#include "arena/nickname.h"
#include "arena/record_keys.h"
#include "server/mail/mail_address.h"
#include "server/model/accounts.h"
#include "server/model/throttle.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/support/log.h"
#include "server/support/secrets.h"

namespace happo {
namespace {

// The first is the tight one, so that a stranger's guesses from one place do not lock the owner
// out.
constexpr int FailuresPerPair = 10;
constexpr int FailuresPerAccount = 50;
constexpr int FailuresPerClient = 100;

std::optional<Account> Authenticate(Connection& db, const std::string& mail,
                                    const std::string& password) {
  std::optional<Account> account = FindAccount(db, mail);
  if (!account) {
    HashPassword(password);  // So that an unknown address takes as long as a wrong password.
    return std::nullopt;
  }
  if (!PasswordMatches(account->password_hash, password)) return std::nullopt;
  return account;
}

}  // namespace

HttpResponse PostLogin(const Call& call) {
  const Json body = BodyObject(call.request);
  const std::string& password = TextMember(body, "password");
  const std::optional<std::string> mail = ParseMailAddress(TextMember(body, "mail"));
  if (!mail) throw refusal::BadMail;

  // Counted before the check and forgiven after it, so that guesses sent all at once cannot slip
  // under the limit.
  const std::string& client = call.client;
  const Limit limits[] = {{"login to " + *mail + " from " + client, FailuresPerPair},
                          {"login to " + *mail, FailuresPerAccount},
                          {"login from " + client, FailuresPerClient}};
  if (!CountAttempt(call.db, limits)) {
    LogRefusal(client, UserNameOf(call.db, *mail), "log-in throttled");
    throw refusal::Throttled;
  }
  const std::optional<Account> account = Authenticate(call.db, *mail, password);
  const std::optional<std::string> token = account ? BeginLogin(call.db, *account) : std::nullopt;
  if (!token) throw refusal::WrongLogin;
  ForgiveAttempt(call.db, limits);

  Json answer = {{"token", *token}};
  answer[UserNameKey.name] = account->user_name;
  if (!account->nickname.empty()) answer[NickNameKey.name] = account->nickname;
  return JsonResponse(answer);
}

HttpResponse PostLogout(const Call& call) {
  EndLogin(call.db, call.token);
  return JsonResponse();
}

// The same name again succeeds, because the first answer may have been lost on its way.
HttpResponse PutMe(const Call& call) {
  const Json body = BodyObject(call.request);
  const std::string& nickname = TextMember(body, NickNameKey.name);
  if (!IsNickName(nickname)) throw refusal::BadNickName;
  if (RegisterNickName(call.db, call.user_name, nickname) != nickname) throw refusal::HasNickName;
  return JsonResponse();
}

}  // namespace happo
