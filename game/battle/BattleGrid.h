#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The battlefield grid: 10 columns by 15 rows laid over the window, rows counted up from the bottom
// edge. Every spawn point and walking route of a battle is written on it as text: a cell is its row, a
// hyphen and its column ("16-5"), a path is cells separated by commas. The window size is read afresh
// at every conversion.

// The point of the cell in the given column and row (note the order: column first, the reverse of the
// text): ((column - 1.5) * W/10, (row - 1.5) * H/15).
engine::Vec2 gridCellToPoint(int column, int row);

// Splits text at every separator: k separators give k + 1 pieces, empty ones included, each taken
// literally ("" gives one empty piece, "a,,b" gives "a", "" and "b").
std::vector<std::string> splitText(const std::string& text, char separator);

// A cell text read as row and column with the leading-integer rule; a missing part reads as 0, so "5-"
// and "5" are row 5, column 0.
struct GridCell {
    int row = 0;
    int column = 0;
};
GridCell parseGridCell(const std::string& cellText);

// Whether a point lies within [W/20, W - W/20] x [H/30, H - H/30], bounds included: true for the points
// of columns 2 to 11 and rows 2 to 16, whatever the window size.
bool isGridPointOnScreen(const engine::Vec2& point);

// The top of the weapon strip along the bottom edge: 2.5 grid rows, H/6.
float weaponStripTop();

// A node's box: the axis-aligned rectangle centred on its position, its content size times its scale.
engine::Rect nodeBox(const engine::Node* node);
