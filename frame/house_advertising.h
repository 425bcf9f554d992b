// The game's own advertising service, for every host: a short film about its own monsters. It talks
// to no advertising network.
#pragma once

#include "platform/advertising.h"

namespace happo {

class HouseAdvertising : public Advertising {
 public:
  void Initialise(std::string_view app_id) override { switched_on_ = !app_id.empty(); }

  // A video fails to load when the build has no application or unit id, and fails to show unless it
  // is loaded and has not been shown yet.
  std::unique_ptr<RewardedVideo> CreateVideo(std::string_view unit_id, Node& screen,
                                             std::function<void(AdEvent)> on_event) override;

 private:
  bool switched_on_ = false;
};

}  // namespace happo
