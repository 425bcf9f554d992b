// The computer's wall clock, in its own time zone.
#pragma once

#include <ctime>

#include "platform/rules/clock.h"

namespace happo {

class LocalClock : public Clock {
 public:
  DateTime Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromSeconds(now + local.tm_gmtoff);
  }
};

}  // namespace happo
