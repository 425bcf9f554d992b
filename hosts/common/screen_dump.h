// The visible widgets as JSON, for the scripts that play the game.
#pragma once

#include "hosts/common/json.h"
#include "hosts/common/sprite_index.h"

namespace happo {

class Engine;

// `scale` is the window's pixels to a canvas unit: a sprite tells the pixels of the picture that
// it is drawn from at its size on screen, and of its largest, and how many sizes it is baked at.
Json DumpScreen(Engine& engine, const SpriteIndex& sprites, float scale);

}  // namespace happo
