// The visible widgets as JSON, for the scripts that play the game.
#pragma once

#include "hosts/common/json.h"

namespace happo {

class Engine;

Json DumpScreen(Engine& engine);

}  // namespace happo
