#include "server/routes/signup_routes.h"

#include "platform/rules/strings.h"
#include "server/http/form.h"
#include "server/mail/mail_address.h"
#include "server/model/accounts.h"
#include "server/model/throttle.h"
#include "server/routes/confirm_pages.h"
#include "server/routes/json.h"
#include "server/routes/refusal.h"
#include "server/routes/waiting.h"
#include "server/support/log.h"
#include "server/support/secrets.h"

namespace happo {
namespace {

using namespace std::chrono_literals;

// Each wait is short, so that a player whose mails someone else keeps asking for still gets one
// within minutes; and shorter than a link lasts, so that the last mail's link still works
// meanwhile.
constexpr Backoff MailsToAddress{.free = 5, .first = 1min, .longest = 10min, .forget_one = 10min};
constexpr Backoff MailsFromClient{.free = 60, .first = 10s, .longest = 5min, .forget_one = 1min};
static_assert(MailsToAddress.longest < LinkLifetime);

Mail LinkMail(const std::string& to, const std::string& link) {
  return {
      .to = to,
      .subject = "【八方迷宮】パスワードの設定",
      .text =
          "八方迷宮のアリーナへようこそ。\n次のリンクを開いて、パスワードを設定してください。\n\n" +
          link + "\n\nリンクは" + std::to_string(LinkLifetime.count()) +
          "分以内に、1回だけ使えます。\n"
          "登録済みの方は、パスワードが新しくなります。\n"
          "お心当たりがない場合は、このメールを破棄してください。\n"};
}

bool IsPassword(const std::string& password) {
  const int characters = CountCharacters(password);
  return characters >= ShortestPassword && characters <= LongestPassword && IsUtf8(password);
}

// A browser gets a page; any other caller gets the refusal as from every route.
HttpResponse RefuseWithPage(const Call& call, const Refusal& refusal, HttpResponse page) {
  if (call.request.headers["accept"].find("text/html") == std::string_view::npos) throw refusal;
  page.status = refusal.status;
  return page;
}

HttpResponse RefuseLink(const Call& call) {
  return RefuseWithPage(call, refusal::BadLink,
                        NoticePage("リンクが無効です", refusal::BadLink.message));
}

}  // namespace

// Looks at the accounts only to name one in the log, once a limit trips, so neither its answer nor
// its timing tells whether the address has one.
HttpResponse PostSignup(const Call& call) {
  const std::optional<std::string> mail =
      ParseMailAddress(TextMember(BodyObject(call.request), "mail"));
  if (!mail) throw refusal::BadMail;
  const Limit limits[] = {
      {"signup to " + *mail, "sign-up mails to one address", MailsToAddress},
      {"signup from " + call.client, "sign-up mails from this client", MailsFromClient}};
  const Count count = CountAttempt(call.db, limits);
  if (count.refused_by) {
    const bool to_address = count.refused_by == &limits[0];
    NoteWaiting(call, to_address ? UserNameOf(call.db, *mail) : "", *count.refused_by);
    throw(to_address ? refusal::MailJustSent : refusal::TooManyMails).After(count.wait);
  }
  try {
    call.send_mail(
        LinkMail(*mail, call.public_url + "/v1/confirm?token=" + IssueLink(call.db, *mail)));
  } catch (const MailError&) {
    // The address got nothing. The client's attempt still counts, so that nobody can try the
    // relay without limit.
    ForgiveAttempt(call.db, {&limits[0], 1});
    throw;
  }
  if (count.tripped) LogRefusal(call.client, UserNameOf(call.db, *mail), Tripped(count));
  return JsonResponse();
}

// Leaves the link valid: mail programs open links to preview them.
HttpResponse GetConfirm(const Call& call) {
  const std::string_view token = call.request.query["token"];
  return LinkIsValid(call.db, token) ? PasswordPage(token, "") : RefuseLink(call);
}

HttpResponse PostConfirm(const Call& call) {
  const HttpFields form = ParseForm(call.request.body);
  const std::string_view token = form["token"];
  const std::string password(form["password"]);
  if (!LinkIsValid(call.db, token)) return RefuseLink(call);
  if (!IsPassword(password)) {
    return RefuseWithPage(call, refusal::BadPassword,
                          PasswordPage(token, refusal::BadPassword.message));
  }
  if (!SetPassword(call.db, token, HashPassword(password))) return RefuseLink(call);
  return NoticePage("パスワードを設定しました",
                    "ゲームに戻って、メールアドレスとパスワードでログインしてください");
}

}  // namespace happo
