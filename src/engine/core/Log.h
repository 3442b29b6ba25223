/*
 * Formats a message with fmt in the wrapper for its level, then hands the finished text to
 * `Write`.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log, on standard error. Messages take fmt's "{}" fields.
namespace velliora::Log {

// The values index the table in `Translate`, so a new level needs an entry there at the same
// position.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Drops messages below `level`.
void SetLevel(Level level);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    // The text is built even when the level then drops it.
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

}  // namespace velliora::Log
