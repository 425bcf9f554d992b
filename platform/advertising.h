// Rewarded video advertisements.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace happo {

class Node;

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Closed, EarnedReward };

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void Load(std::string_view test_device) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual void Initialise(std::string_view app_id) = 0;

  // A video that will play over `screen`. Its events arrive on the main loop while it lives.
  virtual std::unique_ptr<RewardedVideo> CreateVideo(std::string_view unit_id, Node& screen,
                                                     std::function<void(AdEvent)> on_event) = 0;
};

}  // namespace happo
