/*
 * Writes the log to standard error through one shared spdlog logger.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace velliora::Log {
namespace {

spdlog::logger& Logger() {
    // Made on first use, so it is ready even for early statics.
    static spdlog::logger logger = [] {
        spdlog::logger made("velliora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T %^%l%$ %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translate(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    // The message is passed as finished text, so braces in it print as they stand.
    Logger().log(Translate(level), message);
}

void SetLevel(Level level) {
    Logger().set_level(Translate(level));
}

}  // namespace velliora::Log
