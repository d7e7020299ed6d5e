#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// Reads an XML property list. The name is a full path or a bare asset name found through FileUtils.
// A missing or malformed file is logged with its name and read as an empty dictionary.
Value readPlistFile(const std::string& name);
// The same for text already in memory; `source` names it in log messages.
Value readPlistData(std::string_view xml, const std::string& source);

}  // namespace engine
