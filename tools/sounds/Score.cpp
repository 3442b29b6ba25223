/*
 * Turns a JSON file of scores into notes timed in seconds. ReadScores walks through the file's
 * entries; ReadScore gathers tempo, bars, swing and chords into one Metre and lends it to
 * ReadTrack. There the notation is split into steps, KeysOf turns a step's word into key numbers,
 * and the Metre places the step in time. Mistakes in the notation are thrown where they are found,
 * and ReadScores puts the file and the score in front of the message.
 */
#include "sounds/Score.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace velliora::sounds {
namespace {

using Json = nlohmann::json;

constexpr int kOctave = 12;

/// A text, or a list of texts that are read as one.
std::vector<std::string> Words(const Json& text) {
    std::vector<std::string> words;
    for (const Json& line : text.is_array() ? text : Json::array({text})) {
        std::istringstream stream(line.get<std::string>());
        for (std::string word; stream >> word;) words.push_back(word);
    }
    return words;
}

/// Takes a pitch's name off the front of `text`, and returns its semitones above C.
int TakePitch(std::string& text) {
    // The position in this string is the semitone: D is at 2, F at 5, B at 11. "Bb" thus gives 11
    // - 1 = 10, and "Cb" gives -1. An empty text throws in at().
    const auto letter = std::string_view("C D EF G A B").find(text.at(0));
    if (letter == std::string_view::npos) throw std::runtime_error("\"" + text + "\" is not a note");
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

/// Its tones in semitones above C, root first.
std::vector<int> ReadChord(std::string name) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
    };
    // TakePitch leaves only the kind behind: "Am7" becomes "m7", and adding 9 to 0, 3, 7, 10 gives
    // 9, 12, 16, 19. A kind that is not in the table throws.
    const int root = TakePitch(name);
    std::vector<int> tones = kKinds.at(name);
    for (int& tone : tones) tone += root;
    return tones;
}

/// What a score's tracks share.
struct Metre {
    double secondsPerBeat;
    double beatsPerBar;
    double bars;
    double swing;
    std::vector<std::string> chords;

    /// Swing delays the second half of every beat.
    double Seconds(double beat) const {
        // The delay grows up to the half beat and shrinks again after it, so whole beats stay put
        // and the order of notes holds. With a swing of 0.2, beat 2.25 sounds at 2.3 and beat 2.5
        // at 2.6.
        const double within = beat - std::floor(beat);
        return (beat + swing * (0.5 - std::abs(within - 0.5))) * secondsPerBeat;
    }
    std::vector<int> ChordAt(double beat) const {
        if (chords.empty()) throw std::runtime_error("a track follows the chords, but there are none");
        // One chord lasts a bar, and the list starts over when it runs out: with 4 beats to a bar
        // and 4 chords, beat 22 lies in bar 5, counted from 0, and takes chord 1. The small
        // addition keeps a beat that rounding left just under a bar line from taking the chord
        // before it.
        return ReadChord(chords[static_cast<std::size_t>(beat / beatsPerBar + 1e-6) % chords.size()]);
    }
};

std::vector<int> KeysOf(const std::string& word, const Metre& metre, double beat, int octave) {
    // Octave 4 starts at key 60.
    const int lowC = (octave + 1) * kOctave;
    std::vector<int> keys;
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '+');) {
        if (std::isdigit(part.at(0))) {
            // A bare number is the key itself, whatever the octave or chord.
            keys.push_back(std::stoi(part));
        } else if (std::isupper(part[0])) {
            const int pitch = TakePitch(part);
            // What follows the pitch is its octave, which must be there: "F#3" gives (3 + 1) * 12
            // + 6 = 54.
            keys.push_back((std::stoi(part) + 1) * kOctave + pitch);
        } else if (part == "c") {
            // The whole chord is folded into one octave: G, with tones 7, 11 and 14, gives 67, 71
            // and 62 in octave 4.
            for (const int tone : metre.ChordAt(beat)) keys.push_back(lowC + tone % kOctave);
        } else {
            const auto chord = metre.ChordAt(beat);
            // Single tones are not folded: over the same G, "f" gives 74 and "l" gives 62.
            const std::map<std::string, int> tones{{"r", chord[0]},
                                                   {"t", chord[1]},
                                                   {"f", chord[2]},
                                                   {"o", chord[0] + kOctave},
                                                   {"l", chord[2] - kOctave}};
            keys.push_back(lowC + tones.at(part));
        }
    }
    return keys;
}

/// The words without their bar lines, each of which must fall where a bar ends.
std::vector<std::string> Steps(const Json& notes, double stepsPerBar) {
    std::vector<std::string> steps;
    for (const std::string& word : Words(notes)) {
        // Bars passed so far. At 8 steps a bar, a bar line after 16 steps gives 2 and passes, but
        // after 17 it gives 2.125 and throws. Bar lines are optional, so a bar without one goes
        // unchecked.
        const double bar = static_cast<double>(steps.size()) / stepsPerBar;
        if (word != "|") {
            steps.push_back(word);
        } else if (std::abs(bar - std::round(bar)) > 1e-6) {
            throw std::runtime_error("bar " + std::to_string(std::lround(bar)) + " has the wrong length");
        }
    }
    return steps;
}

Track ReadTrack(const Json& json, const Metre& metre, bool loops) {
    Track track{
        json.value("program", 0), json.value("drums", false), json.value("volume", 100), json.value("pan", 0), {}};
    const double stepsPerBeat = json.value("division", 2);
    const auto steps = Steps(json.at("notes"), stepsPerBeat * metre.beatsPerBar);
    const double firstBeat = json.value("from", 0) * metre.beatsPerBar;
    const double lastBeat = json.value("until", metre.bars) * metre.beatsPerBar;
    // In a loop the steps repeat until the range of bars is full: 8 steps over 4 bars of 4 beats,
    // at 2 steps a beat, are played 4 times. Otherwise they are played once, and "until" has no
    // effect.
    const auto count =
        loops ? static_cast<std::size_t>(std::lround((lastBeat - firstBeat) * stepsPerBeat)) : steps.size();

    for (std::size_t step = 0; step < count; ++step) {
        const std::string& word = steps.at(step % steps.size());
        if (word == "." || word == "-") continue;
        double length = 1;
        // Dashes hold the note. The search may run on into the next repeat of the steps, but not
        // past the end of the range.
        for (std::size_t next = step + 1; next < count && steps[next % steps.size()] == "-"; ++next) ++length;

        // Notes stop a tenth of a step early, so that a key is released before the next step can
        // strike it again.
        constexpr double kGap = 0.1;
        const double beat = firstBeat + static_cast<double>(step) / stepsPerBeat;
        const int velocity = beat == std::floor(beat) ? 96 : 82;
        for (const int key : KeysOf(word, metre, beat, json.value("octave", 4))) {
            track.notes.push_back(
                {metre.Seconds(beat), metre.Seconds(beat + (length - kGap) / stepsPerBeat), key, velocity});
        }
    }
    return track;
}

Score ReadScore(const std::string& name, const Json& json) {
    Metre metre{60.0 / json.at("tempo").get<double>(), json.value("beats", 4.0), json.value("bars", 1.0),
                json.value("swing", 0.0), Words(json.value("chords", Json("")))};
    Score score;
    score.name = name;
    // Giving "bars" is what makes a score loop, and its length then follows from the tempo;
    // without it, "seconds" is required.
    score.loops = json.contains("bars");
    score.seconds = score.loops ? metre.Seconds(metre.bars * metre.beatsPerBar) : json.at("seconds").get<double>();
    score.loudness = json.at("loudness");
    for (const Json& track : json.at("tracks")) {
        if (track.contains("noise")) {
            score.noises.push_back({track.at("noise"), track.value("sharpness", 1.0), track.at("level"),
                                    track.value("swells", 1), track.value("depth", 0.0)});
        } else {
            score.tracks.push_back(ReadTrack(track, metre, score.loops));
        }
    }
    return score;
}

}  // namespace

std::vector<Score> ReadScores(const std::string& path) {
    std::vector<Score> scores;
    std::string where = path;
    try {
        const Json file = Json::parse(std::ifstream(path), nullptr, true, /*ignore_comments=*/true);
        // Entries come in order of name, not of the file, because this JSON type sorts its keys.
        for (const auto& [name, score] : file.items()) {
            where = path + ": " + name;
            scores.push_back(ReadScore(name, score));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
    return scores;
}

}  // namespace velliora::sounds
