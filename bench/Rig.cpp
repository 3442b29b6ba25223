/*
 * Supplies what the benchmarks share: a game to furnish, step and draw, stopwatches whose samples
 * become counters, and the registration of a run. A benchmark builds a Rig, may fill it, and hands
 * the work to be measured to Timings::Time, which adds one sample to each of two parallel lists.
 * Nothing is summarised until Report or ReportMean is called, and both need at least one sample by
 * then.
 */
#include "Rig.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

#include "drive/Furnish.h"
#include "drive/Screen.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "foundation/profile/WorldID.h"
#include "world/director/GameManager.h"

namespace velliora::bench {
namespace {

// Long enough for every seat to be taken, and over before the first assistant brings an offer.
constexpr double kFillingSeconds = 120;

Options OptionsFor(const TempFolder& folder, const std::function<void(Options&)>& adjust) {
    Log::SetLevel(Log::Level::Error);
    Options options{.dataFolder = folder.Path(), .now = DateTime::Parse("2030-01-07T12:00:00")};
    // Runs last, so a benchmark can override the data folder and the fixed start date as well. The
    // default is an empty function, which is skipped.
    if (adjust) adjust(options);
    return options;
}

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts a copy, so the samples keep their order. The index is cut down to a whole number: of 300
// samples, 0.99 picks 0.99 * 299 = 296.01, so index 296, and 1 picks the longest.
double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

}  // namespace

// The folder is declared before the driver, so it exists when its path is read here and outlives
// the driver.
Rig::Rig(const std::function<void(Options&)>& adjust) : driver(OptionsFor(folder, adjust)) {}

void Rig::Fill(int world) {
    Furnish(driver, world);
    driver.Wait(kFillingSeconds);
}

gl::DrawCount Rig::Show() {
    driver.Frame();
    return driver.GetScreen().renderer.Draw();
}

void Rig::Show(int frames) {
    while (frames-- > 0) Show();
}

void Rig::Travel(int world, const std::function<void()>& frame) {
    GameManager::instance->LoadScene(world);
    do {
        frame();
    } while (Scenes::ActiveName() != WorldSceneName(world));
    for (int i = 0; i < Driver::kFramesPerSecond; ++i) frame();
}

void Timings::Time(const std::function<void()>& work) {
    const double clockAtStart = Milliseconds(CLOCK_MONOTONIC);
    const double processorAtStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    // Read before the wall clock, so that the processor's span lies within the clock's.
    processor.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - processorAtStart);
    clock.push_back(Milliseconds(CLOCK_MONOTONIC) - clockAtStart);
}

void Timings::Add(const Timings& other) {
    clock.insert(clock.end(), other.clock.begin(), other.clock.end());
    processor.insert(processor.end(), other.processor.begin(), other.processor.end());
}

void Timings::ReportMean(benchmark::State& state) const {
    state.counters["mean_ms"] = Mean(clock);
    state.counters["mean_cpu_ms"] = Mean(processor);
}

void Timings::Report(benchmark::State& state, const std::string& name, double share) const {
    // Each list is ranked on its own, so the two counters may come from different runs.
    state.counters[name + "_ms"] = Quantile(clock, share);
    state.counters[name + "_cpu_ms"] = Quantile(processor, share);
}

int CountPeople() {
    return static_cast<int>(std::ranges::count_if(Scenes::Root()->GetAllInChildren<Figure>(), &Figure::IsShown));
}

double ResidentMegabytes() {
    double whole = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> whole >> resident;
    // The file counts in pages: 50,000 resident pages of 4,096 bytes make 204.8 MB.
    return resident * static_cast<double>(getpagesize()) / 1e6;
}

bool Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    const auto once = [run = std::move(run)](benchmark::State& state) {
        while (state.KeepRunning()) run(state);
    };
    return benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kSecond) != nullptr;
}

}  // namespace velliora::bench
