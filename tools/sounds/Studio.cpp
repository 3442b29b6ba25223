/*
 * Renders a score to stereo samples, measures them and writes them as a wave file. Record has
 * PlayTracks run the notes through FluidSynth, folds a loop's tail back onto its start, adds the
 * noises, fades out what does not loop, and last sets the gain from what Measure finds. The order
 * matters, since the gain must see the finished mix. Samples lie left, right, left, right
 * throughout, so a frame is two floats and sizes are halved or doubled accordingly.
 */
#include "sounds/Studio.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>

namespace velliora::sounds {
namespace {

constexpr double kEchoSeconds = 3;
constexpr double kHighestPeakDecibels = -4;
constexpr int kDrumBank = 128;
constexpr double kTurn = 2 * std::numbers::pi;

enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

// The order of the members is the order of sorting: time first, then velocity. When a key ends and
// starts again in the same frame, the release therefore comes before the strike.
struct Event {
    std::size_t frame;
    int velocity;  ///< 0 ends the note, and so sorts first.
    int channel;
    int key;

    auto operator<=>(const Event&) const = default;
};

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double Decibels(double amplitude) {
    // The floor turns digital silence into -120 dB instead of minus infinity.
    return 20 * std::log10(std::max(amplitude, 1e-6));
}

Samples PlayTracks(const std::vector<Track>& tracks, std::size_t frames, const std::string& soundFont) {
    // The settings are declared before the synth that is built from them, and so are deleted after
    // it.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Loads only the samples of the presets that are selected, not those of the whole sound font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw std::runtime_error("Cannot read " + soundFont);

    std::vector<Event> events;
    for (int channel = 0; const Track& track : tracks) {
        // A track's place in the list is its channel, so tracks do not share a program, volume or
        // pan.
        fluid_synth_program_select(synth.get(), channel, font, track.isDrums ? kDrumBank : 0, track.program);
        fluid_synth_cc(synth.get(), channel, kVolume, track.volume);
        // Moves -64 to 63 into the controller's range of 0 to 127, with 64 in the middle.
        fluid_synth_cc(synth.get(), channel, kPan, 64 + track.pan);
        fluid_synth_cc(synth.get(), channel, kReverb, 50);
        for (const Note& note : track.notes) {
            events.push_back({Frames(note.start), note.velocity, channel, note.key});
            events.push_back({Frames(note.end), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);

    Samples samples(frames * 2);
    std::size_t played = 0;
    const auto playUntil = [&](std::size_t frame) {
        float* out = samples.data() + played * 2;
        // Both channels go to the same buffer, the left from offset 0 and the right from offset 1,
        // in strides of 2. Frames must not run backwards, which the sorting of the events ensures.
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - played), out, 0, 2, out, 1, 2);
        played = frame;
    };
    for (const Event& event : events) {
        // The sound up to an event is rendered before the event takes effect. Events past the end
        // are held to the last frame, so nothing is written beyond the buffer.
        playUntil(std::min(event.frame, frames));
        // A velocity of 0 releases the key.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(frames);
    return samples;
}

/// The same noise goes through the filter twice, so that the pass that is kept ends as it begins.
void AddNoise(const Noise& noise, Samples& samples) {
    const std::size_t frames = samples.size() / 2;
    const double tuning = 2 * std::sin(kTurn / 2 * noise.hertz / kSampleRate);
    for (std::size_t side = 0; side < 2; ++side) {
        // The filter's state is set up outside the loop over the passes: the second pass starts
        // from where the first one ended, as a repeat of the loop would.
        double low = 0;
        double band = 0;
        for (const bool isKept : {false, true}) {
            // Seeding anew for both passes repeats the same noise, and makes a render repeatable.
            // Adding the side gives left and right different noise.
            std::mt19937 source(static_cast<unsigned>(noise.hertz) + side);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                low += tuning * band;
                // The 32-bit number is scaled to between -1 and 1. A greater sharpness damps the
                // band less, which makes it narrower and louder around its pitch.
                band += tuning * (std::ldexp(source(), -31) - 1 - low - band / noise.sharpness);
                // Whole swells in a pass bring the sine back to 0 at the end, so the level meets
                // its beginning.
                const double swell = std::sin(kTurn * noise.swells * static_cast<double>(frame) / frames);
                if (isKept)
                    samples[frame * 2 + side] += static_cast<float>(band * noise.level * (1 + noise.depth * swell));
            }
        }
    }
}

/// One second-order filter, run along one channel.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Takes one sample and remembers the last two inputs and outputs, so a filter must see its
    // channel in order and cannot be shared between channels. The coefficients are expected to be
    // divided by a0 already.
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values move first; otherwise the newest would overwrite both.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The ear's weighting for loudness: a shelf that lifts the highs by 4 dB, and a cut below about 38 Hz.
Biquad HighShelf() {
    constexpr double kGain = 3.999843853973347, kFrequency = 1681.974450955533, kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kFrequency / kSampleRate);
    const double vh = std::pow(10, kGain / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}
Biquad LowCut() {
    constexpr double kFrequency = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kFrequency / kSampleRate);
    const double a0 = 1 + k / kQ + k * k;
    // The first three add up to 0, so a constant offset is removed entirely.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

/// Loudness as the ear weighs it: the mean power of 0.4 s blocks, a tenth of a second apart, leaving out silence
/// and the blocks more than 10 dB under the rest. A sound shorter than a block is one block.
double Loudness(const Samples& samples) {
    constexpr double kBlockSeconds = 0.4, kStepSeconds = 0.1, kSilence = -70, kRelativeGate = -10, kOffset = -0.691;
    const std::size_t frames = samples.size() / 2;
    std::vector<double> power(frames + 1, 0);  // running sum over both channels of the weighted square
    // Left and right need filters of their own, since these carry state.
    Biquad shelf[2] = {HighShelf(), HighShelf()}, cut[2] = {LowCut(), LowCut()};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double sum = 0;
        for (int channel = 0; channel < 2; ++channel) {
            const double weighted = cut[channel](shelf[channel](samples[frame * 2 + channel]));
            sum += weighted * weighted;
        }
        power[frame + 1] = power[frame] + sum;
    }
    // A block is 17640 frames and a step 4410, so one second holds 7 overlapping blocks. With no
    // frames the loop below is skipped, and the result is the floor of about -120.7.
    const std::size_t block = std::min(frames, static_cast<std::size_t>(kBlockSeconds * kSampleRate));
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(kStepSeconds * kSampleRate));
    const auto level = [](double meanPower) { return kOffset + 10 * std::log10(std::max(meanPower, 1e-12)); };
    std::vector<double> blocks;
    for (std::size_t start = 0; block > 0 && start + block <= frames; start += step) {
        // The running sum gives a block's power by one subtraction, however much the blocks
        // overlap.
        const double mean = (power[start + block] - power[start]) / static_cast<double>(block);
        if (level(mean) > kSilence) blocks.push_back(mean);
    }
    const auto meanOver = [&blocks](double gate) {
        double sum = 0;
        int count = 0;
        for (const double mean : blocks) {
            if (mean >= gate) sum += mean, ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double ungated = meanOver(0);
    // Turns the level back into a power, undoing the offset: 10 dB under is a tenth of the mean.
    // Blocks of 0.02, 0.02 and 0.001 average 0.0137, so the gate is 0.00137, the last block drops
    // out and the mean becomes 0.02, or about -17.7 LUFS.
    const double gate = std::pow(10, (level(ungated) + kRelativeGate - kOffset) / 10);
    return level(meanOver(gate));
}

void FadeOut(Samples& samples) {
    const std::size_t length = samples.size() / 3;
    // Runs backwards from the very last sample, which is multiplied by 0, over the final third of
    // the sound.
    for (std::size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / length;
}

}  // namespace

Samples Record(const Score& score, const std::string& soundFont) {
    const std::size_t length = Frames(score.seconds) * 2;
    // A loop is rendered 3 seconds too long, to catch the notes and reverb that still ring at its
    // end.
    Samples samples = PlayTracks(score.tracks, Frames(score.seconds + (score.loops ? kEchoSeconds : 0)), soundFont);
    // Lays that tail over the beginning, going round more than once if the loop is shorter than
    // the tail. Without a loop there is no tail, and nothing is added.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    // Noise comes after the folding, because AddNoise closes its own seam over the final length,
    // and before the fade, so that it fades too.
    for (const Noise& noise : score.noises) AddNoise(noise, samples);
    if (!score.loops) FadeOut(samples);

    const Levels levels = Measure(samples);
    // The smaller gain wins. With a loudness of -20, an RMS of -30 and a peak of -12, the score
    // asks for 10 dB but the peak allows only 8, so the sound ends up at -22 dB RMS with its peak
    // at -4.
    const double gain = std::pow(10, std::min(score.loudness - levels.rms, kHighestPeakDecibels - levels.peak) / 20);
    for (float& sample : samples) sample *= static_cast<float>(gain);
    return samples;
}

// Needs at least one frame, because it divides by the size and reads the first and last samples.
Levels Measure(const Samples& samples) {
    double energy = 0;
    float peak = 0;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    return {Decibels(std::sqrt(energy / static_cast<double>(samples.size()))), Decibels(peak),
            Decibels(std::abs(samples.back() - samples[1])), Loudness(samples)};
}

void SaveWave(const Samples& samples, const std::string& path) {
    std::string bytes;
    const auto add = [&bytes](std::size_t value, int size) {
        // Lowest byte first, as the wave format wants it.
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    bytes += "RIFF";
    // The size of what follows this field: 36 bytes of header and 2 for a sample. One second of
    // stereo has 176400 bytes of samples, which makes 176436.
    add(36 + samples.size() * 2, 4);
    bytes += "WAVEfmt ";
    add(16, 4);               // The length of the format.
    add(1, 2);                // Plain samples,
    add(2, 2);                // in stereo.
    add(kSampleRate, 4);      // Frames a second,
    add(kSampleRate * 4, 4);  // bytes a second,
    add(4, 2);                // bytes a frame,
    add(16, 2);               // bits a sample.
    bytes += "data";
    add(samples.size() * 2, 4);
    // Negative values keep their two's complement bits in the cast. Samples must stay within -1
    // and 1, since larger ones would wrap around rather than clip.
    for (const float sample : samples) add(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);

    std::ofstream file(path, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise appear only when the file
    // closes, where they would go unnoticed.
    if (!(file << bytes).flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace velliora::sounds
