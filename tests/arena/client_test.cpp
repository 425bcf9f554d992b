/*
 * Runs ArenaClient against a scripted host and checks what it sends, which answers it accepts and
 * when it touches the stored login. A test calls the client, looks at the last recorded request,
 * then passes an answer to Reply, which runs the callback of the latest request. Failures collect
 * in `failures` through the handler given to the client, and successes are counted or captured by
 * the callbacks. Reply reaches the latest request only, so a test answers one call before making
 * the next that needs an answer.
 */
#include "arena/client.h"

#include <gmock/gmock.h>

#include "tests/arena/players.h"
#include "tests/platform/test_host.h"

namespace happo {
namespace {

// A service that answers whatever the test says.
struct ScriptedHost : TestHost {
  // The request is kept here for the tests to inspect, and the base gets an empty one along with
  // the callback, which Reply later takes from the end of `sent`.
  void Send(Request request, OnAnswer on_answer) override {
    requests.push_back(std::move(request));
    TestHost::Send({}, std::move(on_answer));
  }
  Record LoadLogin() override { return login; }
  void SaveLogin(const Record& record) override { login = record; }

  std::vector<Request> requests;
  Record login{{"token", "secret"}, {"userName", "a&b"}};
};

struct Client : testing::Test {
  Client() {
    engine.AddScene("Empty", [](Node&) { return std::make_unique<Scene>(); });
    engine.LoadScene("Empty");
    engine.Frame(0);
  }
  void Reply(const Answer& answer) { host.sent.back()(answer); }

  // Members are built in this order and destroyed in reverse: the engine needs the host, the
  // client needs the engine, and `failures` must exist for as long as the client can write to it.
  ScriptedHost host;
  Engine engine{host.host(), 0};
  std::vector<ArenaClient::Failure> failures;
  ArenaClient client{engine, [this](const auto& failure) { failures.push_back(failure); }};
  int successes = 0;
  std::function<void()> done = [this] { ++successes; };
  static constexpr auto Count(int& count) {
    return [&count](const auto&) { ++count; };
  }
};

TEST_F(Client, SilenceRefusalsAndNonsenseAllEndInOneFailureWithAReason) {
  const std::function<void()> calls[] = {
      [&] { client.LogIn("a@b.example", "password", Count(successes)); },
      [&] { client.FetchOperationData(Count(successes)); },
      [&] { client.FetchOwnRate(Count(successes)); },
      [&] { client.FetchRecords(0, 40, Count(successes)); },
      [&] { client.BeginRateRun({}, Element::Fire, Count(successes)); },
      [&] { client.BeginRateBattle("run", 2, Count(successes)); },
      [&] { client.CloseRateRun("run", Count(successes), done); },
  };
  // The last four carry status 200, so only a check of the body can turn them down.
  const Answer answers[] = {
      {},
      {502},
      {503, {{"error", ""}, {"count", 3}}, std::vector<Record>{}},
      {200},
      {200, {{"token", "a\r\nb"}, {"userName", "u"}, {"count", -1}, {"maintenanceFlag", "no"}}},
      {200,
       {{"run", "a b"}, {"Rate", 2'000'000}, {"battle", 1}, {"seed", -5}, {"opponent", "1,x"}}},
      {200, {{"Rate", 1000}, {"RateChange", 0}, {"outcomes", "1,4"}, {"reward", 150}}},
  };
  // Copied first, because a LogIn that accepted a bad answer could overwrite the stored login. No
  // answer above is a 401, which does change it.
  const Record login = host.login;
  for (const auto& call : calls) {
    for (const Answer& answer : answers) {
      failures.clear();
      call();
      Reply(answer);
      ASSERT_EQ(failures.size(), 1u) << host.requests.back().path << " " << answer.status;
      EXPECT_NE(failures[0].message, "");
    }
  }
  // Seven calls with seven answers make 49 failures, but CloseRateRun alone is given `done` to run
  // on failure, so 7 is expected.
  EXPECT_EQ(successes, std::ssize(answers));  // `failed` alone, once for each failure
  EXPECT_EQ(host.login, login);
}

TEST_F(Client, ARateRunSendsItsDeckAndTakesTheServicesWord) {
  // The rating of 5000 differs from the 1180 answered below, so the final check shows whose figure
  // is used.
  ClassMatchUserData own{.Rate = 5000, .NickName = "Taro", .userName = "a&b", .Icon = 3};
  own.m[1].ID = 7;
  own.m[1].stats = {900, 50, 40, 30, 20};
  std::optional<RunStart> start;
  client.BeginRateRun(own, Element::Water, [&](const RunStart& got) { start = got; });
  const Request& begun = host.requests.back();
  EXPECT_EQ(begun.path, "/v1/rateRuns");
  EXPECT_EQ(begun.body.size(), 1 + 41u);  // the deck's keys and the floor, and no rating or names
  EXPECT_FALSE(begun.body.contains("Rate"));
  EXPECT_EQ(begun.body.at("FloorElement"), Field{2});
  EXPECT_EQ(begun.body.at("m1_HP"), Field{900});
  Reply({200, {{"run", "r1"}, {"Rate", 1180}}});
  EXPECT_THAT(start, testing::Optional(testing::FieldsAre("r1", 1180)));

  std::optional<BattleDeal> deal;
  client.BeginRateBattle("r1", 3, [&](const BattleDeal& got) { deal = got; });
  EXPECT_THAT(host.requests.back().body,
              testing::UnorderedElementsAre(testing::Pair("run", Field{"r1"}),
                                            testing::Pair("battle", Field{3})));
  const std::string opponent = OpponentText(Player("Hana", 1200));
  Reply({200, {{"battle", 2}, {"seed", 77}, {"opponent", opponent}}});  // another battle's
  EXPECT_EQ(deal, std::nullopt);
  // The answer for battle 2 used up the first request, so battle 3 must be asked for again.
  client.BeginRateBattle("r1", 3, [&](const BattleDeal& got) { deal = got; });
  Reply({200, {{"battle", 3}, {"seed", 77}, {"opponent", opponent}}});
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->seed, 77u);
  EXPECT_EQ(deal->opponent.NickName, "Hana");

  std::optional<RunSummary> summary;
  client.CloseRateRun("r1", [&](const RunSummary& got) { summary = got; });
  // Three outcomes are listed, 2 for a loss and 1 for a win; the summary holds five, and the two
  // left over read as NotFought.
  Reply({200, {{"Rate", 1165}, {"RateChange", -15}, {"outcomes", "2,2,1"}, {"reward", 150}}});
  ASSERT_TRUE(summary);
  EXPECT_THAT(summary->outcomes,
              testing::ElementsAre(ArenaOutcome::Loss, ArenaOutcome::Loss, ArenaOutcome::Win,
                                   ArenaOutcome::NotFought, ArenaOutcome::NotFought));
  EXPECT_EQ(summary->Rate, 1165);
}

TEST_F(Client, AnUnreadableOwnRecordIsNotTakenForNone) {
  client.FetchOwnRate(Count(successes));
  // The ampersand in the user name must be escaped; left bare it would end the parameter after
  // "a".
  EXPECT_EQ(host.requests.back().path, "/v1/arenaData?userName=a%26b");
  Reply({200, {}, std::vector<Record>{{{"Rate", "high"}}}});
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(Client, ARefusedTokenIsForgottenButAWrongPasswordIsNoLogOut) {
  const Answer refusal{401, {{"error", "だめです"}}};
  client.LogIn("a@b.example", "wrong", Count(successes));
  // The same 401 means different things: for LogIn it speaks of the password, so the stored user
  // stays, while for a call that relies on the token it ends the login. The flag in each failure,
  // false and then true, tells the two apart.
  Reply(refusal);
  EXPECT_TRUE(client.CurrentUser());

  client.FetchRecords(0, 40, Count(successes));
  Reply(refusal);
  EXPECT_FALSE(client.CurrentUser());
  EXPECT_THAT(failures, testing::ElementsAre(testing::FieldsAre("だめです", false),
                                             testing::FieldsAre("だめです", true)));
}

TEST_F(Client, TheNickNameIsKeptOnlyOnceConfirmed) {
  client.SaveNickName("Taro", done);
  Reply({});
  EXPECT_EQ(client.CurrentUser()->NickName, std::nullopt);
  client.SaveNickName("Taro", done);
  Reply({200});
  EXPECT_EQ(client.CurrentUser()->NickName, "Taro");
  EXPECT_EQ(successes, 1);
}

TEST_F(Client, LoggingOutEndsTheTokenAndDoesNotWaitToForgetIt) {
  client.LogOut();
  EXPECT_EQ(host.requests.back().path, "/v1/logout");
  EXPECT_EQ(host.requests.back().token, "secret");
  // No Reply was made, so the login is gone before any answer, yet the request still carried the
  // old token: it has to be read before the login is cleared.
  EXPECT_TRUE(host.login.empty());
}

}  // namespace
}  // namespace happo
