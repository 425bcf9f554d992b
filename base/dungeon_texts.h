// The name and the records of each dungeon, as its card shows them.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/codes.h"

namespace happo {

struct ProgressData;

// The mode matters only to a time attack.
std::string DungeonHighScoreText(const ProgressData& records, DungeonKind kind,
                                 TimeAttackMode mode);

// In seconds, or `none` until there is a record.
std::string TimeText(float record, std::string_view none);

}  // namespace happo
