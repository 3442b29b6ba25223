#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/gfx/gl/Geometry.h"
#include "support/TempFolder.h"

namespace velliora::bench {

/// The largest world, in which the targets hold.
inline constexpr int kWorld = 3;

/// The whole game on a data folder of its own, which saves as it does for a player.
class Rig {
public:
    /// `adjust` changes the options that the game starts with.
    explicit Rig(const std::function<void(Options&)>& adjust = {});

    /// Furnishes the world and lets it fill with guests.
    void Fill(int world = kWorld);
    /// Steps and draws one frame.
    gl::DrawCount Show();
    void Show(int frames);
    /// Goes to a world by way of the loading bar, running `frame` until the world has had its first second.
    void Travel(int world, const std::function<void()>& frame);

    const TempFolder folder;
    Driver driver;
};

/// How long some work took each time, in milliseconds: by the clock, and as the main thread's share of the processor,
/// which other programs on the machine disturb much less.
class Timings {
public:
    void Time(const std::function<void()>& work);
    void Add(const Timings& other);
    std::size_t Count() const { return clock.size(); }

    void ReportMean(benchmark::State& state) const;
    /// The time within which `share` of the runs ended, as the counters NAME_ms and NAME_cpu_ms.
    void Report(benchmark::State& state, const std::string& name, double share) const;

private:
    std::vector<double> clock, processor;
};

int CountPeople();
double ResidentMegabytes();

/// Registers a benchmark that is run once and speaks through its counters.
bool Register(const std::string& name, std::function<void(benchmark::State&)> run);

}  // namespace velliora::bench
