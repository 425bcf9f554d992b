// Typed-out text.
#pragma once

#include <string>

#include "platform/label.h"

namespace happo {

// Types `text` into `label` a character at a time, in 0.4 seconds whatever its length.
// The caller plays the starting sound, and stops the text before: `typing_.Restart(Novel(…))`.
Routine Novel(std::string text, Label& label);

}  // namespace happo
