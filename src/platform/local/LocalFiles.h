#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace velliora::platform {

/// A stand-in's state: one JSON object in a file of the data folder, or in memory when there is no folder.
class StateFile {
public:
    /// On a first run, creates the file with an empty object. Throws, naming the file, when it or its draft is no plain
    /// file.
    StateFile(const std::string& folder, std::string_view name);

    /// None, with a line in the log, when the file is missing or broken. The caller must not write over it then.
    std::optional<Data> Read() const;
    template <class State>
    std::optional<State> ReadAs() const {
        try {
            const auto data = Read();
            return data ? std::optional(data->As<State>()) : std::nullopt;
        } catch (const DataError& error) {
            Complain(error.what());
            return std::nullopt;
        }
    }

    /// Replaces the whole file or none of it. False, with a line in the log, when that fails.
    bool Write(const Data& data);
    template <class State>
    bool WriteAs(const State& state) {
        return Write(Data::Parse(ToJson(state), path));
    }

private:
    void Complain(std::string_view reason) const;

    std::string path;
    std::string textInMemory = "{}";
};

/// A file of events, one JSON object on each line. When full it becomes the ".old" file, so two bound the whole.
class EventLog {
public:
    static constexpr std::uintmax_t kLargestBytes = 1 << 20;

    /// With no folder, nothing is kept. Throws, naming the file, when it is no plain file.
    EventLog(const std::string& folder, std::string_view name);

    /// A writer inside a new line's object, which already has the time.
    static JsonWriter BeginLine();
    /// False, with a line in the game's log, when it cannot be written.
    bool Append(JsonWriter line) const;

private:
    std::string path;
};

}  // namespace velliora::platform
