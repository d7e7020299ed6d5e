#include "game/battle/BattleGrid.h"

#include <cmath>

#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using engine::Vec2;

engine::Vec2 gridCellToPoint(int column, int row) {
    const engine::Size win = engine::Director::shared().getWinSize();
    const float cellWidth = win.width / 10;
    const float cellHeight = win.height / 15;
    return {static_cast<float>(column - 1) * cellWidth - cellWidth / 2,
            static_cast<float>(row - 1) * cellHeight - cellHeight / 2};
}

std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    pieces.push_back(current);
    return pieces;
}

GridCell parseGridCell(const std::string& cellText) {
    const std::vector<std::string> parts = splitText(cellText, '-');
    GridCell cell;
    cell.row = engine::parseLeadingInt(parts[0]);
    cell.column = parts.size() > 1 ? engine::parseLeadingInt(parts[1]) : 0;
    return cell;
}

bool isGridPointOnScreen(const engine::Vec2& p) {
    const engine::Size win = engine::Director::shared().getWinSize();
    // The bounds are the points of the outermost cells themselves, which float rounding can put a hair
    // outside them (row 16 on a 965-point-high window). A slack of a hundred-thousandth of the window
    // keeps those cells in and stays far inside the half cell beyond which the next cells lie.
    const float slackX = win.width * 1e-5f;
    const float slackY = win.height * 1e-5f;
    return p.x >= win.width / 20 - slackX && p.x <= win.width - win.width / 20 + slackX &&
           p.y >= win.height / 30 - slackY && p.y <= win.height - win.height / 30 + slackY;
}

float weaponStripTop() {
    const float row = engine::Director::shared().getWinSize().height / 15;
    return 3 * row - row / 2;
}

engine::Rect nodeBox(const engine::Node* node) {
    if (!node) return {};
    const engine::Size size = node->getContentSize();
    const float w = size.width * std::fabs(node->getScaleX());
    const float h = size.height * std::fabs(node->getScaleY());
    const Vec2 p = node->getPosition();
    return {p.x - w / 2, p.y - h / 2, w, h};
}
