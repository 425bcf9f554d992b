// Keeps a rewarded video ready, shows it when asked, and reports whether it earned its reward.
#pragma once

#include <functional>
#include <memory>

#include "platform/advertising.h"

namespace happo {

struct RewordAdHooks {
  std::function<void()> AdReward;       // a video was watched to its end
  std::function<void()> AdRewardFalse;  // there was no video to show
};

class RewordAd {
 public:
  // The video, and the cover that is up while it opens, lie over `screen`.
  RewordAd(Advertising& advertising, Node& screen, RewordAdHooks hooks);
  RewordAd(const RewordAd&) = delete;

  void UserChoseToWatchAd();

 private:
  void CreateAndLoadRewardedAd();
  void Handle(AdEvent event);

  Advertising& advertising_;
  Node& screen_;
  RewordAdHooks hooks_;
  Node& LoadingAd;
  std::unique_ptr<RewardedVideo> rewardedAd;
  std::unique_ptr<RewardedVideo> previous_;  // replaced from within its own event, so it lives on
};

}  // namespace happo
