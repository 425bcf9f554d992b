// Stacks, rows, columns and grids. Widths are settled from the outside in, and heights then follow
// from the widths, which is what wrapped text needs.
#pragma once

#include "platform/geometry.h"

namespace happo {

class Node;

// Gives `node` its frame, and arranges all that is shown under it.
void LayOut(Node& node, Rect frame);

// The height that the children of `node` take, laid out across `width` inside its padding.
float HeightOfChildren(const Node& node, float width);

}  // namespace happo
