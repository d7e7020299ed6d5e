#pragma once

#include <string>

#include "Dsp.h"

namespace assetgen {

// 16-bit PCM mono WAV at kSampleRate.
bool writeWav(const Samples& samples, const std::string& path, std::string& error);

// MPEG-1 Layer III, mono, constant bit rate, encoded with LAME; no tags, so the bytes depend only on
// the samples.
bool writeMp3(const Samples& samples, int kbps, const std::string& path, std::string& error);

}  // namespace assetgen
