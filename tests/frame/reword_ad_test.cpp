/*
 * Drives a RewordAd from outside and watches the stage and the reward callbacks.
 * ScriptedAdvertising keeps the callback of each video it creates, so a test can raise one event
 * at a time on the newest video. HouseAdvertising needs no script: its videos move on as frames
 * pass and as their Close button is tapped. Both are declared before the ad that refers to them,
 * so they outlive it.
 */
#include "frame/reword_ad.h"

#include <gmock/gmock.h>

#include "frame/house_advertising.h"
#include "tests/platform/stage_fixture.h"

namespace happo {
namespace {

using enum AdEvent;
using RewordAdTest = StageTest;

// A service whose videos are always ready and raise only what the test tells them to.
struct ScriptedAdvertising : Advertising {
  struct Video : RewardedVideo {
    void Load(std::string_view) override {}
    bool IsLoaded() const override { return true; }
    void Show() override {}
  };

  void Initialise(std::string_view) override {}
  std::unique_ptr<RewardedVideo> CreateVideo(std::string_view, Node&,
                                             std::function<void(AdEvent)> on_event) override {
    videos.push_back(std::move(on_event));
    return std::make_unique<Video>();
  }
  // The callback is copied before it runs, because handling an event may ask for another video,
  // and the push_back could then move the vector's elements during the call.
  void Raise(AdEvent event) { std::function(videos.back())(event); }

  std::vector<std::function<void(AdEvent)>> videos;
};

TEST_F(RewordAdTest, EveryEventOfEveryVideoTakesTheCoverDown) {
  ScriptedAdvertising service;
  int rewards = 0;
  RewordAd ad(service, *root, {.AdReward = [&] { ++rewards; }});
  // EarnedReward comes last so that the check for no rewards holds at the start of every round.
  for (AdEvent event : {Closed, FailedToShow, FailedToLoad, Opening, Loaded, EarnedReward}) {
    ad.UserChoseToWatchAd();
    EXPECT_TRUE(Find("LoadingAd"));
    EXPECT_EQ(rewards, 0);
    service.Raise(event);
    EXPECT_FALSE(Find("LoadingAd"));
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(service.videos.size(), 2u);
}

TEST_F(RewordAdTest, WithNoVideoLoadedTheConsolationIsPaidAtOnce) {
  HouseAdvertising service;
  int consolations = 0;
  RewordAd ad(service, *root, {.AdRewardFalse = [&] { ++consolations; }});
  ad.UserChoseToWatchAd();
  EXPECT_EQ(consolations, 1);
  EXPECT_FALSE(Find("LoadingAd") || Find("Video"));
}

TEST_F(RewordAdTest, TheHouseVideoRaisesAllSixEvents) {
  HouseAdvertising service;
  service.Initialise("app");
  std::vector<AdEvent> events;
  const auto note = [&](AdEvent event) { events.push_back(event); };
  const auto nameless = service.CreateVideo("", *root, note);
  const auto video = service.CreateVideo("unit", *root, note);
  nameless->Load("");
  video->Load("");
  Frames(1);
  video->Show();
  Frames(600);
  Tap("Video/Close");
  // Nothing has been loaded since the first showing, so this second one ends in FailedToShow.
  video->Show();
  EXPECT_THAT(events, testing::ElementsAre(FailedToLoad, Loaded, Opening, EarnedReward, Closed,
                                           FailedToShow));
}

}  // namespace
}  // namespace happo
