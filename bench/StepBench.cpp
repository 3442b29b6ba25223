// A step without drawing, and the memory that steps and travels leave behind.

#include "Rig.h"
#include "drive/Furnish.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora::bench {
namespace {

Timings TimeSteps(Rig& rig, int seconds) {
    Timings steps;
    // Each frame is a sample of its own, so that a single slow one shows up in the high quantiles.
    for (int i = 0; i < seconds * Driver::kFramesPerSecond; ++i) steps.Time([&] { rig.driver.Frame(); });
    return steps;
}

void Step(benchmark::State& state) {
    Rig rig;
    rig.Fill();
    state.counters["people"] = CountPeople();
    const Timings steps = TimeSteps(rig, 300);
    steps.ReportMean(state);
    steps.Report(state, "p999", 0.999);
}

void StepInCrowd(benchmark::State& state, int passersBy) {
    Rig rig;
    rig.Fill();
    for (int i = 0; i < passersBy; ++i) GameManager::instance->SpawnDefaultCustomer();
    // Left untimed, so that the first frame after the spawning does not weigh on the mean.
    rig.driver.Frame();
    TimeSteps(rig, 5).ReportMean(state);
    state.counters["people"] = CountPeople();
}

// Checks the day only every ten seconds of waiting, so it may return a little after the day has
// begun, and at once if the day is already reached.
void WaitForDay(Rig& rig, int day) {
    while (ProfileManager::PlayerData().timeManager->dayInGame < day) rig.driver.Wait(10);
}

void MemoryOverDays(benchmark::State& state) {
    Rig rig;
    rig.Fill();
    // The pools have reached their size after two days.
    WaitForDay(rig, 3);
    state.counters["before_mb"] = ResidentMegabytes();
    // Thirty days lie between the two readings.
    WaitForDay(rig, 33);
    state.counters["after_mb"] = ResidentMegabytes();
}

void MemoryOverTravels(benchmark::State& state, bool draws) {
    constexpr int kFramesForEachDrawn = 20;
    Rig rig;
    // All three worlds are furnished before the first reading, so that this does not count as
    // growth.
    for (const int world : {1, 2, 3}) Furnish(rig.driver, world);
    int frames = 0, travels = 0;
    // Without drawing the counter is never touched and every frame is only stepped; with it, each
    // twentieth is drawn too.
    const auto frame = [&] { draws && ++frames % kFramesForEachDrawn == 0 ? void(rig.Show()) : rig.driver.Frame(); };
    const auto travel = [&](int count) {
        while (count-- > 0) rig.Travel(travels++ % 3 + 1, frame);
    };
    // The count runs on from one call to the next: seven travels visit 1, 2, 3, 1, 2, 3, 1, and
    // the next 51 start at 2 and end at 1 again. Both readings are thus taken in world 1 and can
    // be compared.
    travel(7);
    state.counters["before_mb"] = ResidentMegabytes();
    travel(51);
    state.counters["after_mb"] = ResidentMegabytes();
}

const bool kRegistered = [] {
    Register("Step", Step);
    for (const int passersBy : {0, 100, 200, 400, 800}) {
        // The number is captured by value, since the benchmark runs long after this loop has
        // ended.
        Register("Crowd/" + std::to_string(passersBy), [=](benchmark::State& state) { StepInCrowd(state, passersBy); });
    }
    Register("Memory/Days", MemoryOverDays);
    Register("Memory/Travels", [](benchmark::State& state) { MemoryOverTravels(state, false); });
    return Register("Memory/DrawnTravels", [](benchmark::State& state) { MemoryOverTravels(state, true); });
}();

}  // namespace
}  // namespace velliora::bench
