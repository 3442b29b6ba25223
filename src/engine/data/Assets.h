#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Color.h"
#include "engine/data/Library.h"

namespace velliora {

/// The files under assets/. Paths are relative to that folder; a missing or broken file throws `DataError`.
class Assets : public Ambient<Assets> {
public:
    /// Lists the files that the game needs, and those that it reads only if they are there.
    static constexpr const char* kFileList = "files.json";

    /// Throws `DataError`, naming the file, when one that the game needs is missing.
    explicit Assets(std::string root);

    static std::string FullPath(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string ReadText(std::string_view path);
    /// A JSON file as it stands.
    static Data Read(std::string_view path);
    /// A JSON file with its "let", "each", "repeat" and expressions worked out: `Load("data/cards.json").As<Cards>()`.
    static Data Load(std::string_view path);
    /// Reads `text` in place of the file at `path` from now on, or the file again for nothing, and reads the palette
    /// and the libraries anew: for checks that break the assets on purpose, in memory.
    static void Substitute(const std::string& path, std::optional<std::string> text);

    /// The JSON files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// The definitions in every file of these folders.
    static Library ReadLibrary(const std::vector<std::string>& folders);
    /// Everything under models/.
    static Library& Models() { return Get().models; }
    /// Everything under ui/ and worlds/: scenes, panels and their pieces.
    static Library& Templates() { return Get().templates; }

    using Palette = std::map<std::string, Color, std::less<>>;
    /// Reads "teal", "23B5A8", "ink 0.35" (with alpha) or "teal white 0.2" (a mix). Names are looked up in
    /// `overrides`, then in palette.json.
    static std::optional<Color> FindColor(std::string_view text, const Palette& overrides = {});

private:
    void RequireNeededFiles() const;
    void ReadAll();

    std::string root;
    std::map<std::string, std::string, std::less<>> substitutes;
    Palette palette;
    Library models;
    Library templates;
};

}  // namespace velliora
