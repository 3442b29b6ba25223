#pragma once

#include <string>
#include <vector>

namespace velliora::sounds {

struct Note {
    double start = 0;  ///< Seconds.
    double end = 0;
    int key = 60;
    int velocity = 90;
};

/// One General MIDI instrument and all that it plays.
struct Track {
    int program = 0;
    bool isDrums = false;
    int volume = 100;
    int pan = 0;  ///< -64 to 63.
    std::vector<Note> notes;
};

/// A band of noise that swells and ebbs: a sizzle, a murmur, a hum.
struct Noise {
    double hertz = 1000;
    double sharpness = 1;
    double level = 0;
    int swells = 1;  ///< In one pass of the loop.
    double depth = 0;
};

/// A piece of music, an ambience or an effect. docs/sound.md describes the notation.
struct Score {
    std::string name;
    double seconds = 0;
    bool loops = false;
    double loudness = -20;  ///< Decibels below full scale, RMS.
    std::vector<Track> tracks;
    std::vector<Noise> noises;
};

/// Throws with the file, the score's name and the reason.
std::vector<Score> ReadScores(const std::string& path);

}  // namespace velliora::sounds
