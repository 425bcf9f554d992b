#include "server/routes/account_routes.h"

#include <array>

#include "arena/rules/nickname.h"
#include "arena/rules/record_keys.h"
#include "server/mail/mail_address.h"
#include "server/model/accounts.h"
#include "server/model/throttle.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/routes/waiting.h"
#include "server/support/log.h"
#include "server/support/secrets.h"

namespace happo {
namespace {

using namespace std::chrono_literals;

// Only failures count. The first limit keeps a stranger's guesses at one account slow, the second a
// client's guesses across many; neither ever counts another client's, so nobody can keep the
// owner out. Behind one address of a carrier's network, many players are one client: hence the
// second is loose.
constexpr Backoff FailuresAtAccount{
    .free = 10, .first = 1min, .longest = 15min, .forget_one = 15min};
constexpr Backoff FailuresFromClient{.free = 100, .first = 10s, .longest = 5min, .forget_one = 36s};

bool Authenticate(const std::optional<Account>& account, const std::string& password) {
  if (!account) {
    HashPassword(password);  // So that an unknown address takes as long as a wrong password.
    return false;
  }
  return PasswordMatches(account->password_hash, password);
}

struct LoginAsked {
  std::string mail;
  std::string password;
};

LoginAsked ReadLogin(const Call& call) {
  const Json body = BodyObject(call.request);
  const std::string& password = TextMember(body, "password");
  const std::optional<std::string> mail = ParseMailAddress(TextMember(body, "mail"));
  if (!mail) throw refusal::BadMail;
  return {*mail, password};
}

std::array<Limit, 2> LoginLimits(const Call& call, const std::string& mail) {
  return {
      Limit{"login to " + mail + " from " + call.client,
            "failed log-ins to one account from this client", FailuresAtAccount},
      Limit{"login from " + call.client, "failed log-ins from this client", FailuresFromClient}};
}

[[noreturn]] void RefuseWaiting(const Call& call, const std::string& mail,
                                std::span<const Limit> limits, const Limit* by,
                                std::chrono::seconds wait) {
  const bool at_account = by == &limits[0];
  NoteWaiting(call, at_account ? UserNameOf(call.db, mail) : "", *by);
  throw(at_account ? refusal::TooManyLogins : refusal::Throttled).After(wait);
}

}  // namespace

std::int64_t RankLogin(const Call& call) {
  const LoginAsked asked = ReadLogin(call);
  const std::array<Limit, 2> limits = LoginLimits(call, asked.mail);
  const Look look = LookAtAttempts(call.db, limits);
  if (look.refused_by) RefuseWaiting(call, asked.mail, limits, look.refused_by, look.wait);
  return look.attempts;
}

HttpResponse PostLogin(const Call& call) {
  const LoginAsked asked = ReadLogin(call);
  // Counted before the check and taken back after it when the password is right, so that guesses
  // sent all at once cannot slip under the limits.
  const std::array<Limit, 2> limits = LoginLimits(call, asked.mail);
  const Count count = CountAttempt(call.db, limits);
  if (count.refused_by) RefuseWaiting(call, asked.mail, limits, count.refused_by, count.wait);
  const std::optional<Account> account = FindAccount(call.db, asked.mail);
  const std::optional<std::string> token =
      Authenticate(account, asked.password) ? BeginLogin(call.db, *account) : std::nullopt;
  if (!token) {
    if (count.tripped) LogRefusal(call.client, account ? account->user_name : "", Tripped(count));
    throw refusal::WrongLogin;
  }
  ForgetAttempts(call.db, limits[0]);
  ForgiveAttempt(call.db, {&limits[1], 1});

  Json answer = {{"token", *token}};
  answer[UserNameKey.name] = account->user_name;
  if (!account->nickname.empty()) answer[NickNameKey.name] = account->nickname;
  return JsonResponse(answer);
}

HttpResponse PostLogout(const Call& call) {
  EndLogin(call.db, call.token);
  return JsonResponse();
}

HttpResponse GetMe(const Call& call) {
  Json answer;
  answer[UserNameKey.name] = call.user_name;
  const std::string nickname = NickNameOf(call.db, call.user_name);
  if (!nickname.empty()) answer[NickNameKey.name] = nickname;
  return JsonResponse(answer);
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
