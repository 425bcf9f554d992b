// The game's own advertising service, which needs no network.
#pragma once

#include "platform/advertising.h"

namespace happo {

class HouseAdvertising : public Advertising {
 public:
  void Initialise(std::string_view) override {}
  std::unique_ptr<RewardedVideo> CreateVideo(std::string_view, Node&,
                                             std::function<void(AdEvent)>) override {
    return std::make_unique<NoVideo>();
  }

 private:
  struct NoVideo : RewardedVideo {
    void Load(std::string_view) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
  };
};

}  // namespace happo
