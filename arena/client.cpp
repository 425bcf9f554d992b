/*
 * Turns the game's calls into requests to the arena service and lets an answer through only after
 * checking its fields. Most calls add the saved token with Authorised and pass a reader to Ask,
 * which runs it on status 200; a reader that returns false is treated like a failed request. Fail
 * then clears a refused log-in and tells the failure handler, and the call's own failed callback
 * comes last. The log-in lives in the backend's save, not in the client, so clients on the same
 * engine see one another's changes.
 */
#include "arena/client.h"

#include "arena/rules/nickname.h"
#include "arena/rules/record_keys.h"
#include "arena/rules/record_rules.h"
#include "arena/rules/records.h"
#include "platform/engine.h"
#include "platform/rules/strings.h"
#include "platform/settings.h"

namespace happo {
namespace {

using enum Request::Method;

constexpr int NoAnswer = 0, Ok = 200, Unauthorised = 401;
constexpr std::string_view LoginPath = "/v1/login";

// Percent-encodes text for a path or a query, byte by byte, keeping the characters that a nickname
// may hold. A space, 0x20, becomes %20: 32 / 16 is 2 and 32 % 16 is 0.
std::string Escaped(std::string_view text) {
  constexpr std::string_view Hex = "0123456789ABCDEF";
  std::string escaped;
  for (const char& c : text) {
    // Where char is signed, a byte above 0x7F would be negative and index outside Hex; as
    // unsigned, 0xE3 is 227 and gives E and 3.
    const auto byte = static_cast<unsigned char>(c);
    escaped += NameVaridation({&c, 1}) ? Cat(c) : Cat('%', Hex[byte / 16], Hex[byte % 16]);
  }
  return escaped;
}

// The token goes into a header, and the user name between commas.
bool IsWord(std::string_view text) {
  // Only visible ASCII without commas passes. Empty text, spaces, line breaks and bytes above 0x7E
  // all fail, whether char is signed or not.
  return !text.empty() &&
         std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ','; });
}

// Checks both a fresh answer and the saved log-in. An empty record has no token and so reads as
// nobody logged in. A missing nickname is allowed, but one that breaks the rules voids the whole
// log-in.
std::optional<ArenaUser> ReadUser(const Record& login) {
  const ArenaUser user{.token = TextOf(login, "token").value_or(""),
                       .userName = TextOf(login, UserNameKey.name).value_or(""),
                       .NickName = TextOf(login, NickNameKey.name)};
  const bool sound = IsWord(user.token) && IsWord(user.userName) &&
                     (!user.NickName || IsArenaName(*user.NickName));
  return sound ? std::optional(user) : std::nullopt;
}

using Outcomes = Slots<ArenaOutcome, ArenaBattleCount>;

// "1,2,3": the outcomes of the battles that began, in turn. None when nothing began.
std::optional<Outcomes> ReadOutcomes(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // Slots start at zero and keep it for battles that never began: 1,3 fills the first two and
  // leaves the rest.
  Outcomes outcomes{};
  if (text->empty()) return outcomes;
  const std::vector<std::string_view> fields = Split(*text, ',');
  // More fields than slots would write past the end of outcomes.
  if (fields.size() > outcomes.size()) return std::nullopt;
  for (std::size_t battle = 0; battle < fields.size(); ++battle) {
    const int outcome = ParseInt(fields[battle]).value_or(0);
    if (outcome < Code(ArenaOutcome::Win) || outcome > Code(ArenaOutcome::Draw))
      return std::nullopt;
    outcomes[battle] = ArenaOutcome{outcome};
  }
  return outcomes;
}

Record LoginRecord(const ArenaUser& user) {
  Record login{{"token", user.token}, {Cat(UserNameKey.name), user.userName}};
  // Left out when there is none, so that ReadUser gives back a user without a nickname.
  if (user.NickName) login.emplace(NickNameKey.name, *user.NickName);
  return login;
}

// Picks the text to show: no answer speaks of the connection, then the service's own error text is
// used if it sent one. The last text also covers a 200 whose content a reader turned down.
std::string Reason(const Answer& answer) {
  if (answer.status == NoAnswer) {
    return "サーバーに接続できませんでした\n通信環境を確かめて、もう一度お試しください";
  }
  const std::string error = TextOf(answer.record, "error").value_or("");
  if (!error.empty()) return error;
  return "サーバーから正しい応答がありませんでした\nしばらくしてから、もう一度お試しください";
}

}  // namespace

ArenaClient::ArenaClient(Engine& engine, Got<Failure> on_failure)
    : engine_(engine), on_failure_(std::move(on_failure)) {}

bool ArenaClient::IsReachable() const { return backend().IsReachable(); }

std::optional<ArenaUser> ArenaClient::CurrentUser() const {
  // Read from the save at each call, so a log-in cleared by one client is gone for the next caller
  // as well.
  return ReadUser(backend().LoadLogin());
}

std::string ArenaClient::userName() const { return CurrentUser().value_or(ArenaUser{}).userName; }

void ArenaClient::RequestAuthenticationMail(std::string mail, Done done) {
  Ask({.method = Post, .path = "/v1/signup", .body = {{"mail", mail}}}, [done](const Answer&) {
    done();
    return true;
  });
}

void ArenaClient::LogIn(std::string mail, std::string password, Got<ArenaUser> got) {
  const Record body{{"mail", mail}, {"password", password}};
  Ask({.method = Post, .path = Cat(LoginPath), .body = body}, [this, got](const Answer& answer) {
    const std::optional<ArenaUser> user = ReadUser(answer.record);
    if (!user) return false;
    // Saved before the callback runs, because Accounts goes on to read the log-in through
    // CurrentUser.
    backend().SaveLogin(LoginRecord(*user));
    got(*user);
    return true;
  });
}

void ArenaClient::SaveNickName(std::string name, Done done, Done failed) {
  const Record body{{Cat(NickNameKey.name), name}};
  Ask(
      Authorised({.method = Put, .path = "/v1/me", .body = body}),
      [=, this](const Answer&) {
        // The name joins the saved log-in before done is called. If the log-in has gone while the
        // request was under way, the call counts as failed.
        if (!KeepNickName(name)) return false;
        done();
        return true;
      },
      std::move(failed));
}

void ArenaClient::FetchNickName(Got<std::optional<std::string>> got, Done failed) {
  // Remembered when asking, so that an answer for another account, or one that names no account,
  // is turned down and its nickname is not stored.
  const std::string asked_for = userName();
  const auto read = [=, this](const Answer& answer) {
    const std::optional<std::string> name = TextOf(answer.record, NickNameKey.name);
    if (TextOf(answer.record, UserNameKey.name) != asked_for || (name && !IsArenaName(*name)))
      return false;
    if (name && !KeepNickName(*name)) return false;
    got(name);
    return true;
  };
  Ask(Authorised({.path = "/v1/me"}), read, std::move(failed));
}

bool ArenaClient::KeepNickName(const std::string& name) {
  std::optional<ArenaUser> user = CurrentUser();
  if (!user) return false;
  user->NickName = name;
  backend().SaveLogin(LoginRecord(*user));
  return true;
}

void ArenaClient::FetchOperationData(Got<OperationData> got) {
  Ask({.path = "/v1/operationData/" + Escaped(settings::OperationId)}, [got](const Answer& answer) {
    const std::optional<int> flag = IntOf(answer.record, "maintenanceFlag");
    const std::optional<std::string> version = TextOf(answer.record, "AppVer");
    // Flag and version are required; a missing maintenance text only becomes empty.
    if (!flag || !version) return false;
    got({*flag != 0, TextOf(answer.record, "maintenanceText").value_or(""), *version});
    return true;
  });
}

void ArenaClient::FetchOwnRate(Got<std::optional<int>> got) {
  AskForRecords("userName=" + Escaped(userName()), [got](const std::vector<Record>& records) {
    // An empty list means no record yet and gives nothing, while a record without a readable rate
    // is a failure. The two must stay apart, since the caller adopts what it is given.
    const std::optional<int> rate = records.empty() ? std::nullopt : RateOf(records.front());
    if (!records.empty() && !rate) return false;
    got(rate);
    return true;
  });
}

void ArenaClient::FetchRecords(int skip, int limit, Got<std::vector<Record>> got) {
  AskForRecords(Cat("skip=", skip, "&limit=", limit), [=](std::vector<Record> records) {
    // A longer list than asked for is cut, so the caller can rely on at most limit records; fewer
    // may come.
    if (std::ssize(records) > limit) records.resize(limit);
    got(records);
    return true;
  });
}

void ArenaClient::BeginRateRun(const ClassMatchUserData& own, Element floor_element,
                               Got<RunStart> got) {
  const Record record = ToArenaRecord(own);
  Record body{{"FloorElement", Code(floor_element)}};
  // Only the deck's fields are sent, not the whole record. ToArenaRecord must supply each key in
  // DeckKeys, as the result of find is used directly.
  for (const RecordKey& key : DeckKeys) body.emplace(key.name, record.find(key.name)->second);
  Ask(Authorised({.method = Post, .path = "/v1/rateRuns", .body = std::move(body)}),
      [got](const Answer& answer) {
        const RunStart start{TextOf(answer.record, "run").value_or(""),
                             IntOf(answer.record, Cat(RateKey.name)).value_or(MaxRating + 1)};
        if (!IsWord(start.run) || !IsLegalValue(RecordField::Rating, start.Rate)) return false;
        got(start);
        return true;
      });
}

void ArenaClient::BeginRateBattle(std::string run, int battle, Got<BattleDeal> got) {
  const Record body{{"run", run}, {"battle", battle}};
  Ask(Authorised({.method = Post, .path = "/v1/rateRuns/battle", .body = body}),
      [got, battle](const Answer& answer) {
        const std::optional<int> seed = IntOf(answer.record, "seed");
        const auto opponent = ParseOpponent(TextOf(answer.record, "opponent").value_or(""));
        // The answer must name the battle that was asked for, so a deal for another one is not
        // used. A negative seed is refused before the cast, which would turn -1 into 4294967295.
        if (IntOf(answer.record, "battle") != battle || !seed || *seed < 0 || !opponent)
          return false;
        got({static_cast<std::uint32_t>(*seed), *opponent});
        return true;
      });
}

void ArenaClient::CloseRateRun(std::string run, Got<RunSummary> got, Done failed) {
  const Record body{{"run", run}};
  const auto read = [got](const Answer& answer) {
    const auto number = [&](std::string_view key) {
      // Stands in for a missing number; for the reward it is just above the upper bound tested
      // below.
      return IntOf(answer.record, key).value_or(MaxRating + 1);
    };
    const std::optional<Outcomes> outcomes = ReadOutcomes(TextOf(answer.record, "outcomes"));
    const RunSummary summary{.Rate = number(RateKey.name),
                             .RateChange = number("RateChange"),
                             .outcomes = outcomes.value_or(Outcomes{}),
                             .reward = number("reward")};
    const bool sound = outcomes && IsLegalValue(RecordField::Rating, summary.Rate) &&
                       std::abs(summary.RateChange) <= 2 * RatingLimit && summary.reward >= 0 &&
                       summary.reward <= MaxRating;
    // The summary is handed over only after all its parts have been checked, so the caller never
    // gets half of one.
    if (sound) got(summary);
    return sound;
  };
  Ask(Authorised({.method = Post, .path = "/v1/rateRuns/end", .body = body}), read,
      std::move(failed));
}

void ArenaClient::LogOut() {
  if (!CurrentUser()) return;
  // Sent directly and not through Ask, so a failure is only logged and never reaches the failure
  // handler. The callback holds the host's system instead of this, as the client may be gone when
  // the answer comes.
  engine_.Send(Authorised({.method = Post, .path = "/v1/logout"}),
               [&system = engine_.host().system](const Answer& answer) {
                 if (answer.status != Ok) system.Log("エラー: " + Reason(answer));
               });
  // Must follow the request, which takes its token from the saved log-in.
  backend().SaveLogin({});
}

Request ArenaClient::Authorised(Request request) const {
  // Without a log-in the token is empty and the request still goes out, leaving the refusal to the
  // service.
  request.token = CurrentUser().value_or(ArenaUser{}).token;
  return request;
}

void ArenaClient::Ask(Request request, Reader read, Done failed) {
  const bool needs_login = request.path != LoginPath;  // where the same status is a wrong password
  engine_.Send(std::move(request), [this, read, failed, needs_login](const Answer& answer) {
    // A reader must call its callback only when it returns true; otherwise the caller would get
    // both a result and a failure.
    if (answer.status == Ok && read(answer)) return;
    Fail(answer, needs_login);
    // Comes after Fail, so the callback can ask CurrentUser whether the log-in survived, as
    // ReadBackNickName does.
    if (failed) failed();
  });
}

// A reply with no list at all must not pass for an empty one: that would reset the rating.
void ArenaClient::AskForRecords(std::string query, RecordsReader read) {
  Ask(Authorised({.path = "/v1/arenaData?" + query}),
      [read](const Answer& answer) { return answer.results && read(*answer.results); });
}

// Only a refused token ends the log-in; any other refusal leaves the player where they are.
void ArenaClient::Fail(const Answer& answer, bool needed_login) {
  const bool logged_out = needed_login && answer.status == Unauthorised;
  // Cleared before the handler runs, so the handler already finds nobody logged in. A 401 from the
  // log-in request itself does not get here and clears nothing.
  if (logged_out) backend().SaveLogin({});
  if (on_failure_) on_failure_({Reason(answer), logged_out});
}

Backend& ArenaClient::backend() const { return engine_.host().backend; }

}  // namespace happo
