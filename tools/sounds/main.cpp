// Renders a file of scores to wave files, and writes down the levels that it measured.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "sounds/Studio.h"

namespace velliora::sounds {
namespace {

// A score whose peaks hold it further under its loudness than this needs another mix.
constexpr double kLoudnessTolerance = 1.5;

void Render(const std::string& soundFont, const std::string& scores, const std::filesystem::path& folder,
            const std::string& reportPath) {
    std::string report;
    for (const Score& score : ReadScores(scores)) {
        const Samples samples = Record(score, soundFont);
        const Levels levels = Measure(samples);
        const std::string line =
            fmt::format("{:24} {:5.1f} s  RMS {:5.1f} dB  peak {:5.1f} dB  seam {:6.1f} dB  loudness {:5.1f} LUFS\n",
                        score.name, score.seconds, levels.rms, levels.peak, levels.seam, levels.loudness);
        if (levels.rms < score.loudness - kLoudnessTolerance) throw std::runtime_error("Too quiet: " + line);
        report += line;

        const auto path = folder / (score.name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        SaveWave(samples, path);
    }
    std::ofstream(reportPath) << report;
}

}  // namespace
}  // namespace velliora::sounds

int main(int argc, char** argv) {
    try {
        if (argc != 5) throw std::runtime_error("Usage: render-sounds SOUNDFONT SCORES.json FOLDER REPORT");
        velliora::sounds::Render(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
