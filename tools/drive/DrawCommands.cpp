/*
 * Defines the driver's commands `shot`, `frames` and `sheet`, and registers them during static
 * initialization. Each handler reads its words from Arguments, works through the driver's screen
 * and returns its reply, either JSON or an empty string; unusable input or an empty result is
 * raised as CommandError.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "drive/ContactSheet.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/data/Fields.h"

namespace velliora {
namespace {

/// `shot FILE [live]`; "live" takes the frame as the window would get it.
std::string Shot(Driver& driver, const Arguments& arguments) {
    Renderer& renderer = driver.GetScreen().renderer;
    const bool isLive = arguments.words.size() > 1 && arguments.Word(1) == "live";
    (isLive ? renderer.Snapshot() : renderer.Screenshot()).SavePng(arguments.Word(0));
    return {};
}

/// `frames N [FOLDER]`: steps and draws, and times both together; with a folder, it keeps each frame's picture there.
std::string Frames(Driver& driver, const Arguments& arguments) {
    const int frames = ToInt(arguments.Number(0));
    // Also guarantees that `milliseconds` is not empty when it is indexed below.
    if (frames < 1) throw CommandError("at least one frame is needed");
    if (arguments.words.size() > 1) {
        const std::filesystem::path folder = arguments.Word(1);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < frames; ++i) {
            driver.Frame();
            driver.GetScreen().renderer.Snapshot().SavePng((folder / fmt::format("{:03}.png", i)).string());
        }
        return {};
    }

    Renderer& renderer = driver.GetScreen().renderer;
    gl::DrawCount count = renderer.Draw();  // untimed: it may bake a whole world
    std::vector<double> milliseconds;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        driver.Frame();
        count = renderer.Draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The indices below pick ranks from the sorted times. Of 4 frames the median is the third
    // fastest; up to 100 frames, p99 is simply the slowest, and of 200 it is the second slowest.
    // Triangles and draws come from the last frame.
    std::ranges::sort(milliseconds);
    return fmt::format(R"({{"median_ms":{:.2f},"p99_ms":{:.2f},"triangles":{},"draws":{}}})",
                       milliseconds[milliseconds.size() / 2], milliseconds[milliseconds.size() * 99 / 100],
                       count.triangles, count.draws);
}

std::string Sheet(Driver& driver, const Arguments& arguments) {
    // Called first, with its result unused, because WriteContactSheets needs a GL context.
    driver.GetScreen();
    // Without a second word the prefix is empty and matches every name.
    const std::string prefix = arguments.words.size() > 1 ? arguments.Word(1) : "";
    const std::vector<std::string> files = WriteContactSheets(arguments.Word(0), prefix);
    if (files.empty()) throw CommandError(fmt::format("no model or figure has a name that begins \"{}\"", prefix));
    return fmt::format(R"({{"files":{}}})", ToJson(files));
}

// Exists for its initializer, which runs the registrations from left to right; a false result
// would stop those after it.
const bool kRegistered =
    Driver::Register("shot", Shot) && Driver::Register("frames", Frames) && Driver::Register("sheet", Sheet);

}  // namespace
}  // namespace velliora
