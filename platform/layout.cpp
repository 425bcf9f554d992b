/*
 * Gives a node and its descendants their frames. Measuring works upwards from the children and
 * stores nothing; widths come first, because a height depends on the width it is given. Placing
 * works downwards: LayOut stores a frame, arranges the children by the node's flow, and reaches
 * each child's own LayOut through PlaceIn. Both directions share the same helpers for padding, row
 * widths and grid rows, so that what was measured agrees with what is placed. The y axis points
 * up, so columns and grids count down from the top.
 */
#include "platform/layout.h"

#include <numeric>

#include "platform/node.h"
#include "platform/stage.h"

namespace happo {
namespace {

using Nodes = std::vector<Node*>;
using Lengths = std::vector<float>;

float NaturalWidth(const Node& node);
float NaturalHeight(const Node& node, float width);

// Hidden children take neither room nor a gap. Floating ones are left for LayOut to place
// separately.
Nodes InFlow(const Node& node) {
  Nodes nodes;
  nodes.reserve(node.children().size());
  for (const auto& child : node.children()) {
    if (child->shown() && !child->layout().floating) nodes.push_back(child.get());
  }
  return nodes;
}

Insets Padding(const Node& node) {
  const Insets own = node.layout().padding;
  if (!node.layout().safe) return own;
  const Insets unsafe = node.stage().canvas().unsafe;
  return {own.top + unsafe.top, own.right + unsafe.right, own.bottom + unsafe.bottom,
          own.left + unsafe.left};
}

// The room that `lengths` take, end to end with gaps between.
float Span(const Lengths& lengths, float gap) {
  // size() is unsigned, so for an empty list size() - 1 would wrap round to a huge number of gaps.
  if (lengths.empty()) return 0;
  return std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

float Largest(const Lengths& lengths) { return lengths.empty() ? 0 : std::ranges::max(lengths); }

Lengths Each(const Nodes& nodes, auto measure) {
  Lengths lengths(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) lengths[i] = measure(*nodes[i], i);
  return lengths;
}

// How far from the start something goes that leaves `spare` room.
float Lead(Align align, float spare) {
  return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

float WidthIn(const Node& node, float room) {
  const LayoutTraits& rules = node.layout();
  if (rules.width) return *rules.width;
  const float width = rules.across == Align::Fill ? room : std::min(room, NaturalWidth(node));
  // The minimum wins over the room: with a room of 100, a natural width of 140 and a minimum of
  // 120, the node gets 120 and overhangs its cell.
  return std::max(width, rules.minimum.x);
}

float HeightIn(const Node& node, float width, float room) {
  const LayoutTraits& rules = node.layout();
  // A fixed height or an aspect holds even when it exceeds the room.
  if (rules.height || rules.aspect) return NaturalHeight(node, width);
  const float height =
      rules.down == Align::Fill ? room : std::min(room, NaturalHeight(node, width));
  return std::max(height, rules.minimum.y);
}

// Shares what `lengths` leave of `room` among the growing nodes, whose lengths are still 0.
void Share(const Nodes& nodes, Lengths& lengths, float room, float gap, float Vec2::*axis) {
  float weights = 0;
  for (const Node* node : nodes) weights += node->layout().grow;
  // The growing nodes count as 0 here, but the gaps beside them are already taken off. With a room
  // of 400, a gap of 10 and lengths 80, 0, 0, the spare room is 300; weights of 1 and 2 turn it
  // into 100 and 200.
  const float spare = room - Span(lengths, gap);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const LayoutTraits& rules = nodes[i]->layout();
    // A node raised to its minimum takes nothing back from the others, so the total can exceed the
    // room. RowWidths squeezes afterwards for that reason; a column does not.
    if (rules.grow > 0) lengths[i] = std::max(spare * rules.grow / weights, rules.minimum.*axis);
  }
}

// When a row is too long, its children of no fixed width give way in proportion.
void Squeeze(const Nodes& nodes, Lengths& widths, float excess) {
  // Each node can give only what it has above its minimum. Widths of 120 and 80 without minimums,
  // 50 too long together, lose a quarter each and become 90 and 60.
  const Lengths give = Each(nodes, [&](const Node& node, std::size_t i) {
    return node.layout().width ? 0 : widths[i] - node.layout().minimum.x;
  });
  const float total = Span(give, 0);
  if (excess <= 0 || total <= 0) return;
  // The cap of 1 stops every node at its minimum, even if the row is then still too long.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    widths[i] -= give[i] * std::min(1.f, excess / total);
}

Lengths RowWidths(const Nodes& nodes, float room, float gap) {
  Lengths widths = Each(nodes, [](const Node& node, std::size_t) {
    return node.layout().grow > 0 ? 0 : NaturalWidth(node);
  });
  Share(nodes, widths, room, gap, &Vec2::x);
  Squeeze(nodes, widths, Span(widths, gap) - room);
  return widths;
}

// Three columns with a gap of 10 in a room of 320 are 100 wide each. There must be at least one
// column.
float CellWidth(const LayoutTraits& grid, float room) {
  return (room - grid.gap * (grid.columns - 1)) / grid.columns;
}

Lengths HeightsIn(const Nodes& nodes, float room) {
  return Each(nodes, [room](const Node& node, std::size_t) {
    return NaturalHeight(node, WidthIn(node, room));
  });
}

Lengths GridRows(const LayoutTraits& grid, const Nodes& nodes, float room) {
  const Lengths heights = HeightsIn(nodes, CellWidth(grid, room));
  // Rounds up, so that a last row that is not full still counts: 7 nodes in 3 columns make 3 rows.
  Lengths rows((nodes.size() + grid.columns - 1) / grid.columns);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    rows[i / grid.columns] = std::max(rows[i / grid.columns], heights[i]);
  }
  return rows;
}

float ChildrenHeight(const LayoutTraits& rules, const Nodes& nodes, float room) {
  switch (rules.flow) {
    case Flow::Stack:
      return Largest(HeightsIn(nodes, room));
    case Flow::Column:
      return Span(HeightsIn(nodes, room), rules.gap);
    case Flow::Grid:
      return Span(GridRows(rules, nodes, room), rules.gap);
    case Flow::Row:
      // A child's height depends on its width after sharing and squeezing, so the row's widths are
      // settled first.
      const Lengths widths = RowWidths(nodes, room, rules.gap);
      return Largest(Each(nodes, [&](const Node& node, std::size_t i) {
        return NaturalHeight(node, WidthIn(node, widths[i]));
      }));
  }
}

float NaturalWidth(const Node& node) {
  const LayoutTraits& rules = node.layout();
  if (rules.width) return *rules.width;
  Lengths widths =
      Each(InFlow(node), [](const Node& child, std::size_t) { return NaturalWidth(child); });
  // All columns are equally wide, so each counts as the widest child, even where there are fewer
  // children than columns.
  if (rules.flow == Flow::Grid) widths.assign(rules.columns, Largest(widths));
  const bool side_by_side = rules.flow == Flow::Row || rules.flow == Flow::Grid;
  const float children = side_by_side ? Span(widths, rules.gap) : Largest(widths);
  const Insets padding = Padding(node);
  return std::max(std::max(children, node.ContentWidth()) + padding.left + padding.right,
                  rules.minimum.x);
}

float NaturalHeight(const Node& node, float width) {
  const LayoutTraits& rules = node.layout();
  if (rules.height) return *rules.height;
  // The aspect is width over height, and applies to the whole frame, padding included.
  if (rules.aspect) return width / *rules.aspect;
  const Insets padding = Padding(node);
  const float room = width - padding.left - padding.right;
  const float content =
      std::max(ChildrenHeight(rules, InFlow(node), room), node.ContentHeight(room));
  return std::max(content + padding.top + padding.bottom, rules.minimum.y);
}

// Start means the top when aligning down. In a cell from 0 to 100, a node 40 high gets y = 60 at
// Start, 30 at Centre and 0 at End. One that is larger than its cell has negative spare room, so
// centred it overhangs both sides equally.
void PlaceIn(Node& node, Rect cell) {
  const float width = WidthIn(node, cell.width);
  const float height = HeightIn(node, width, cell.height);
  LayOut(node,
         {cell.x + Lead(node.layout().across, cell.width - width),
          cell.top() - Lead(node.layout().down, cell.height - height) - height, width, height});
}

void ArrangeRow(const LayoutTraits& row, const Nodes& nodes, Rect area) {
  const Lengths widths = RowWidths(nodes, area.width, row.gap);
  float x = area.x + Lead(row.justify, area.width - Span(widths, row.gap));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    PlaceIn(*nodes[i], {x, area.y, widths[i], area.height});
    x += widths[i] + row.gap;
  }
}

void ArrangeColumn(const LayoutTraits& column, const Nodes& nodes, Rect area) {
  Lengths heights = Each(nodes, [&](const Node& node, std::size_t) {
    return node.layout().grow > 0 ? 0 : NaturalHeight(node, WidthIn(node, area.width));
  });
  Share(nodes, heights, area.height, column.gap, &Vec2::y);
  // Nothing shrinks when the heights exceed the area: the spare room turns negative, and at Start
  // the column runs past the bottom.
  float top = area.top() - Lead(column.justify, area.height - Span(heights, column.gap));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    PlaceIn(*nodes[i], {area.x, top - heights[i], area.width, heights[i]});
    top -= heights[i] + column.gap;
  }
}

// A growing grid makes its rows equal and fills its height with them, or with the gaps between
// them once its rows are as tall as they may be.
void ArrangeGrid(const LayoutTraits& grid, const Nodes& nodes, Rect area) {
  Lengths rows = GridRows(grid, nodes, area.width);
  const float width = CellWidth(grid, area.width);
  float gap = grid.gap;
  if (grid.grow > 0 && !rows.empty()) {
    const float count = rows.size();
    // Each row takes one gap with it, and one gap too many is added first to make up for it: 3
    // rows in 320 with a gap of 10 get 330 / 3 - 10 = 100.
    float row = (area.height + gap) / count - gap;
    // The limit is a multiple of the cell's width. If it holds those rows to 80, the two gaps
    // widen to (320 - 240) / 2 = 40. A single row has no gap to widen, so it fills the height
    // regardless of the limit.
    if (grid.tallest && row > width * *grid.tallest && count > 1) {
      row = width * *grid.tallest;
      gap = (area.height - row * count) / (count - 1);
    }
    rows.assign(rows.size(), row);
  }
  float top = area.top() - Lead(grid.justify, area.height - Span(rows, gap));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::size_t row = i / grid.columns, column = i % grid.columns;
    if (column == 0 && row > 0) top -= rows[row - 1] + gap;
    // Only the gaps between rows may have widened; columns keep the grid's own gap.
    PlaceIn(*nodes[i], {area.x + column * (width + grid.gap), top - rows[row], width, rows[row]});
  }
}

}  // namespace

// Leaves out the node's own padding, content, fixed height and minimum, which NaturalHeight would
// count.
float HeightOfChildren(const Node& node, float width) {
  const Insets padding = Padding(node);
  return ChildrenHeight(node.layout(), InFlow(node), width - padding.left - padding.right);
}

void LayOut(Node& node, Rect frame) {
  node.frame_ = frame;
  const LayoutTraits& rules = node.layout();
  const Nodes nodes = InFlow(node);

  Rect area = frame.Inset(Padding(node));
  if (rules.scrolls) {
    const float height = std::max(area.height, ChildrenHeight(rules, nodes, area.width));
    // Scrolling content keeps its top edge and extends downwards: with the top at 500 and a height
    // of 800, it starts at y = -300. Content shorter than the view still gets the view's full
    // height.
    area = {area.x, area.top() - height, area.width, height};
  }
  switch (rules.flow) {
    case Flow::Stack:
      for (Node* child : nodes) PlaceIn(*child, area);
      break;
    case Flow::Row:
      ArrangeRow(rules, nodes, area);
      break;
    case Flow::Column:
      ArrangeColumn(rules, nodes, area);
      break;
    case Flow::Grid:
      ArrangeGrid(rules, nodes, area);
      break;
  }
  // Floating children get the whole frame, without padding and regardless of the scrolled height.
  for (const auto& child : node.children()) {
    if (child->shown() && child->layout().floating) PlaceIn(*child, frame);
  }
  // Comes last, when the node and its shown children have their frames. The height passed on is
  // that of the scrolled content, which may exceed the frame's.
  node.LaidOut(area.height);
}

}  // namespace happo
