#pragma once

#include <string>

#include "engine/scene/Node.h"

// Sets the text of a label node of either kind (bitmap font or TrueType); other nodes are left alone.
// Answers whether the node was a label.
bool setLabelText(engine::Node* label, const std::string& text);
