// What a player waits for: the first picture, a world, a panel.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "Rig.h"
#include "agents/staff/StaffID.h"
#include "drive/Furnish.h"
#include "engine/scene/Scenes.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/WorldID.h"
#include "foundation/rewards/ItemType.h"
#include "progression/chests/BoxManager.h"
#include "ui/UIManager.h"
#include "world/director/GameManager.h"

namespace velliora::bench {
namespace {

/// From starting the driver, which lies beside this program, to its report of a drawn frame.
void FirstPicture(benchmark::State& state) {
    // The five launches share this folder, so a later one finds whatever an earlier one left
    // there.
    const TempFolder folder;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velliora-drive");
    // The shell inherits both paths as variables and expands them within quotes, so that spaces in
    // them do no harm. They have to be set before popen starts it.
    setenv("BENCH_DRIVER", program.c_str(), 1);
    setenv("BENCH_FOLDER", folder.Path().c_str(), 1);
    std::vector<double> launches;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        FILE* answers = popen(R"(echo frames 1 | "$BENCH_DRIVER" --data-dir "$BENCH_FOLDER" 2>/dev/null)", "r");
        // Blocks until the first byte or the end of the output. The end is what tells of a failed
        // launch, since popen succeeds as soon as the shell itself has started.
        const bool answered = answers && std::fgetc(answers) != EOF;
        // Taken before pclose, which waits for the driver to exit, so that its shutdown is not
        // counted.
        launches.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (answers) pclose(answers);
        if (!answered) return state.SkipWithError("the driver drew nothing");
    }
    std::ranges::sort(launches);
    // The third of the five sorted launches.
    state.counters["median_ms"] = launches[launches.size() / 2];
}

/// With no bar to prepare it behind, and no drawing.
void Load(benchmark::State& state, int world) {
    Rig rig;
    Furnish(rig.driver, world);
    Timings load;
    // The furnishing stays outside the measured work. With a single sample, the share of 1 below
    // simply reports it.
    load.Time([&] { EnterWorld(rig.driver, world); });
    load.Report(state, "load", 1);
}

/// Behind the bar, at the pace of a real window, in a game that has not drawn any world yet.
void Travel(benchmark::State& state, int world) {
    Rig rig;
    Furnish(rig.driver, world);
    Timings bar, arrival;
    bool hasLeft = false;
    rig.Travel(world, [&] {
        // Fixed before the work, so that a frame sleeps only for what is left of its 16,666
        // microseconds. One that overruns does not sleep, and the next counts its time afresh
        // instead of catching up.
        const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
        Timings frame;
        frame.Time([&] { rig.Show(); });
        // The exchange yields the old value, so the first frame is left out of both lists. The
        // scene is asked for after the frame has run, so the frame in which the world becomes
        // active already counts as arrival, along with the second that follows it.
        if (std::exchange(hasLeft, true)) (Scenes::ActiveName() == WorldSceneName(world) ? arrival : bar).Add(frame);
        std::this_thread::sleep_until(due);
    });
    bar.Report(state, "longest_bar_frame", 1);
    arrival.Report(state, "longest_world_frame", 1);
}

struct Panel {
    const char* name;
    // Holds lambdas and pointers to UIManager's methods alike; either is called with the manager.
    std::function<void(UIManager&)> open;
};

const Panel kPanels[] = {
    {"Room", [](UIManager& ui) { ui.ShowPanelRoomInfo(GameManager::instance->GetRoom(RoomID::Kitchen)); }},
    {"Build", [](UIManager& ui) { ui.ShowPanelManagerBuild(RoomID::Bar, 0); }},
    {"Outfits",
     [](UIManager& ui) {
         // Both panels are opened within the same timed frame, the room's staff first and then the
         // chef's outfits.
         ui.ShowPanelRoomInfo_Staff(GameManager::instance->GetRoom(RoomID::Kitchen));
         ui.ShowPanelSkin(StaffID::Chef);
     }},
    // Opened as the shop opens one, so that it has cards to reveal.
    {"Chest", [](UIManager&) { ProfileManager::PlayerData().boxManager->OpenBox(ItemType::AdvancedChest); }},
    {"Shop", &UIManager::ShowPanelShop},
    {"Cards", &UIManager::ShowPanelCardCollection},
    {"Research", &UIManager::ShowPanelTech},
    {"Staff", &UIManager::ShowPanelManagerStaff},
    {"Quests", &UIManager::ShowPanelQuest},
    {"Worlds", &UIManager::ShowPanelWorldSelect},
    {"Warehouse", &UIManager::ShowPanelWareHouse},
    {"Contracts", &UIManager::ShowPanelNegotiationBook},
    {"Daily", &UIManager::ShowPanelDailyReward},
    {"Event", &UIManager::ShowEventPanel},
    {"Marketing", &UIManager::ShowPanelMarketingCampaign},
    {"Boost", &UIManager::ShowPanelAdBoost},
    {"Statistics", &UIManager::ShowPanelStatistic},
    {"Settings", &UIManager::ShowPanelSetting},
    {"Offline", &UIManager::ShowPanelBalanceOffline},
    {"Rate", &UIManager::ShowPanelRate},
};

/// The longest frame from the tap until the panel has come to rest.
void Open(benchmark::State& state, const Panel& panel) {
    Rig rig;
    rig.Fill();
    // Drawn ahead of the first sample, so that the cost of the scene's own first pictures is not
    // laid to the panel.
    rig.Show(20);
    Timings frames;
    for (int i = 0; i < 40; ++i) {
        frames.Time([&] {
            // Opening belongs to the timed work, so that building the panel and drawing it for the
            // first time make one sample, as the player feels it.
            if (i == 0) panel.open(*UIManager::instance);
            rig.Show();
        });
        // Without this, a panel that stayed shut would report the times of the bare scene.
        if (i == 0 && UIManager::instance->ShownPanels().empty()) return state.SkipWithError("it did not open");
    }
    frames.Report(state, "longest_frame", 1);
}

// Has to stand below kPanels, which is filled at start-up too, in the order of definition.
const bool kRegistered = [] {
    Register("FirstPicture", FirstPicture);
    for (const int world : {1, 2, 3, kChristmasWorld}) {
        const std::string scene = WorldSceneName(world);
        Register("Load/" + scene, [=](benchmark::State& state) { Load(state, world); });
        Register("Travel/" + scene, [=](benchmark::State& state) { Travel(state, world); });
    }
    for (const Panel& panel : kPanels) {
        // Captured by reference, which works because the panels live as long as the program,
        // unlike the world numbers above, which are copied.
        Register(std::string("Panel/") + panel.name, [&](benchmark::State& state) { Open(state, panel); });
    }
    return true;
}();

}  // namespace
}  // namespace velliora::bench
