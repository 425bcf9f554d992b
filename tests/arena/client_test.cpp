#include "arena/client.h"

#include <gmock/gmock.h>

#include "tests/platform/test_host.h"

namespace happo {
namespace {

// A service that answers whatever the test says.
struct ScriptedHost : TestHost {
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
      [&] { client.CountAbove(1000, Count(successes)); },
      [&] { client.FetchRecords(0, 40, Count(successes)); },
  };
  const Answer answers[] = {
      {},
      {502},
      {503, {{"error", ""}, {"count", 3}}, std::vector<Record>{}},
      {200},
      {200, {{"token", "a\r\nb"}, {"userName", "u"}, {"count", -1}, {"maintenanceFlag", "no"}}},
  };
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
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(host.login, login);
}

TEST_F(Client, AnUnreadableOwnRecordIsNotTakenForNone) {
  client.FetchOwnRate(Count(successes));
  EXPECT_EQ(host.requests.back().path, "/v1/arenaData?userName=a%26b");
  Reply({200, {}, std::vector<Record>{{{"Rate", "high"}}}});
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(Client, ARefusedTokenIsForgottenButAWrongPasswordIsNoLogOut) {
  const Answer refusal{401, {{"error", "だめです"}}};
  client.LogIn("a@b.example", "wrong", Count(successes));
  Reply(refusal);
  EXPECT_TRUE(client.CurrentUser());

  client.CountAbove(1000, Count(successes));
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
  EXPECT_TRUE(host.login.empty());
}

}  // namespace
}  // namespace happo
