/*
 * Sends requests to a small service run as a child process and checks what comes back, then checks
 * that a login is kept on disk. An answer takes two steps to arrive: AwaitAnswers waits for it,
 * and Deliver hands it to the callback. Ask does both and returns the answers in the order in
 * which they were delivered. The login test needs no service, since it only saves and loads.
 */
#include "hosts/native/http_backend.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "hosts/native/owned.h"
#include "tests/hosts/scratch_folder.h"

namespace happo {
namespace {

using namespace std::chrono_literals;

struct HttpBackendTest : testing::Test {
  // The service prints its plain and secure addresses first, and reading them holds each test back
  // until it has done so. The width of 63 leaves room for the closing zero.
  void SetUp() override { ASSERT_EQ(fscanf(service.get(), "%63s %63s", plain_url, secure_url), 2); }

  static std::vector<Answer> Ask(HttpBackend& backend, const std::vector<Request>& requests) {
    std::vector<Answer> answers;
    for (const Request& request : requests) {
      backend.Send(request, [&](const Answer& answer) { answers.push_back(answer); });
    }
    backend.AwaitAnswers(std::chrono::steady_clock::now() + 60s);
    EXPECT_TRUE(answers.empty()) << "answers wait for Deliver";
    backend.Deliver();
    EXPECT_EQ(answers.size(), requests.size());
    // A wrong count does not stop the test, so the list is brought to the expected length to keep
    // the callers' indexing in range.
    answers.resize(requests.size());
    return answers;
  }

  Owned<FILE, pclose> service{
      popen("/usr/bin/python3 -B '" HAPPO_TESTS "/hosts/odd_service.py'", "r")};
  char plain_url[64], secure_url[64];
};

TEST_F(HttpBackendTest, SendsRequestsInOrderAsJson) {
  HttpBackend backend(plain_url, {});
  // The slow request goes first: the second answer lists "/slow /me" as finished, which shows that
  // the later request did not overtake it.
  const auto answers =
      Ask(backend, {{.path = "/slow"},
                    {Request::Method::Put, "/me", "secret", {{"名", "竜"}, {"Rate", 7}}},
                    {.path = "/records"}});
  EXPECT_EQ(answers[1].record, (Record{{"method", "PUT"},
                                       {"bearer", "Bearer secret"},
                                       {"body", R"({"Rate":7,"名":"竜"})"},
                                       {"finished", "/slow /me"}}));
  EXPECT_EQ(answers[2].record, (Record{{"open", 1}}));
  EXPECT_EQ(answers[2].results, (std::vector<Record>{{{"Rate", -5}}, {}}));
}

TEST_F(HttpBackendTest, NeverTakesABadAnswerForASuccess) {
  HttpBackend backend(plain_url, {});
  const auto answers = Ask(backend, {{.path = "/portal"}, {.path = "/deep"}, {.path = "/gateway"}});
  EXPECT_EQ(answers[0].status, 0);
  EXPECT_EQ(answers[1].status, 0);
  EXPECT_EQ(answers[2].status, 502);

  // The cast gives the list one element type, as a char array and string literals would not agree
  // on one.
  for (const char* url : {static_cast<const char*>(secure_url), "", "file:///etc"}) {
    HttpBackend untrusted(url, {});
    EXPECT_EQ(Ask(untrusted, {{.path = "/me"}})[0].status, 0) << url;
  }
}

TEST_F(HttpBackendTest, GivesUpOnSilenceAndGoesOn) {
  HttpBackend backend(plain_url, {}, 2s);
  // Once abandoned, this request must never call back, even while the later ones are awaited and
  // delivered.
  backend.Send({.path = "/silent"}, [](const Answer&) { ADD_FAILURE() << "it was abandoned"; });
  backend.Deliver();
  backend.Abandon();

  const auto answers = Ask(backend, {{.path = "/silent"}, {.path = "/me"}});
  EXPECT_EQ(answers[0].status, 0);
  EXPECT_EQ(answers[1].status, 200);
}

TEST(Login, IsKeptBetweenLaunchesForItsOwnerAlone) {
  using enum std::filesystem::perms;
  const ScratchFolder folder;
  const Path save = folder / "save.db", file = folder / "save.db.login";
  const Record login{{"token", "secret"}};
  HttpBackend("", save).SaveLogin(login);
  // A new backend loads the login, so it can only have come from the file.
  EXPECT_EQ(HttpBackend("", save).LoadLogin(), login);
  EXPECT_EQ(status(file).permissions(), owner_read | owner_write);

  // Saving an empty login deletes the file and does not leave an empty one behind.
  HttpBackend("", save).SaveLogin({});
  EXPECT_FALSE(exists(file));
}

}  // namespace
}  // namespace happo
