/*
 * Starts loading a video on construction, and another whenever one closes. A request to watch
 * either puts up the cover and shows the video, or, if none is loaded, reports that through the
 * hooks at once. The video's events come back to Handle, which takes the cover down and passes on
 * the reward.
 */
#include "frame/reword_ad.h"

#include "platform/settings.h"
#include "platform/widgets.h"

namespace happo {

RewordAd::RewordAd(Advertising& advertising, Node& screen, RewordAdHooks hooks)
    : advertising_(advertising),
      screen_(screen),
      hooks_(std::move(hooks)),
      LoadingAd(screen.Stack("LoadingAd").Box(theme::Scrim).Block().Hide()) {
  LoadingAd.Label("Text", theme::Heading.Centred(), "動画を準備しています…");
  advertising_.Initialise(settings::AdAppId);
  CreateAndLoadRewardedAd();
}

void RewordAd::UserChoseToWatchAd() {
  if (!rewardedAd->IsLoaded()) return hooks_.AdRewardFalse();
  LoadingAd.Show().BringToFront();
  rewardedAd->Show();
}

void RewordAd::CreateAndLoadRewardedAd() {
  // This can run inside the closing video's own callback, so that video moves to previous_; the
  // one destroyed here is the one before it.
  previous_ = std::move(rewardedAd);
  rewardedAd = advertising_.CreateVideo(settings::AdUnitId, screen_,
                                        [this](AdEvent event) { Handle(event); });
  rewardedAd->Load(settings::AdTestDevice);
}

void RewordAd::Handle(AdEvent event) {
  LoadingAd.Hide();
  if (event == AdEvent::EarnedReward) hooks_.AdReward();
  if (event == AdEvent::Closed) CreateAndLoadRewardedAd();
}

}  // namespace happo
