#pragma once

#include <string>
#include <vector>

#include "sounds/Score.h"

namespace velliora::sounds {

inline constexpr int kSampleRate = 44100;

/// Stereo, left and right in turn, from -1 to 1.
using Samples = std::vector<float>;

/// In decibels below full scale, but for the loudness.
struct Levels {
    double rms = 0;
    double peak = 0;
    double seam = 0;      ///< The jump from the last sample to the first.
    double loudness = 0;  ///< As the ear weighs it, in LUFS, for comparing one sound with another.
};

/// Plays a score at its loudness, or as near as leaves headroom. A loop's last echoes sound under its beginning.
Samples Record(const Score& score, const std::string& soundFont);
Levels Measure(const Samples& samples);
void SaveWave(const Samples& samples, const std::string& path);

}  // namespace velliora::sounds
