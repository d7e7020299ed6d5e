#pragma once

#include <functional>
#include <string>

namespace engine {

// The debug log: free text, one line per call, no levels. printf-style formatting.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go (stderr by default). Tests install a sink to read the lines back; pass an empty
// function to restore the default.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
