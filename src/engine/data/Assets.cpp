#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace velliora {

Assets::Assets(std::string root) : root(std::move(root)) {
    RequireNeededFiles();
    ReadAll();
}

// Most files are read by listing their folder, where a missing one would only leave its definitions out: a panel that
// never opens, a label that stays blank. So the list of what the game needs is checked before anything is read.
void Assets::RequireNeededFiles() const {
    for (const Data& file : Read(kFileList)["needed"].Items()) {
        if (!Exists(file.AsString()))
            throw DataError(FullPath(file.AsString()) + ": the game needs this file, and it is missing");
    }
}

void Assets::ReadAll() {
    palette.clear();
    for (const auto& [name, value] : Read("palette.json").Members()) {
        const auto color = FindColor(value.AsString());
        if (!color) value.Fail("is not a colour");
        palette[name] = *color;
    }
    models = ReadLibrary({"models"});
    templates = ReadLibrary({"ui", "worlds"});
}

std::string Assets::FullPath(std::string_view path) {
    return (Get().root + "/").append(path);
}

bool Assets::Exists(std::string_view path) {
    return std::filesystem::exists(FullPath(path));
}

void Assets::Substitute(const std::string& path, std::optional<std::string> text) {
    Assets& self = Get();
    if (text) {
        self.substitutes[path] = *std::move(text);
    } else {
        self.substitutes.erase(path);
    }
    // Only what the file is part of is read again: the check breaks one file at a time, many times over.
    if (path == "palette.json") {
        self.ReadAll();
    } else if (path.starts_with("models/")) {
        self.models = ReadLibrary({"models"});
    } else if (path.starts_with("ui/") || path.starts_with("worlds/")) {
        self.templates = ReadLibrary({"ui", "worlds"});
    }
}

std::string Assets::ReadText(std::string_view path) {
    if (const auto substitute = Get().substitutes.find(path); substitute != Get().substitutes.end()) {
        return substitute->second;
    }
    // Only a plain file is read: reading a pipe would wait for ever, with nothing on the screen.
    std::error_code missing;
    const auto type = std::filesystem::status(FullPath(path), missing).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        throw DataError(FullPath(path) + ": it is not a file, and cannot be read");
    }
    std::ifstream file(FullPath(path), std::ios::binary);
    if (!file) throw DataError(FullPath(path) + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Data Assets::Read(std::string_view path) {
    return Data::Parse(ReadText(path), std::string(path));
}

Data Assets::Load(std::string_view path) {
    return Templates().ExpandValue(Read(path));
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> paths;
    if (!Exists(folder)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FullPath(folder))) {
        if (entry.path().extension() == ".json") paths.push_back(entry.path().lexically_relative(Get().root));
    }
    std::ranges::sort(paths);
    return paths;
}

Library Assets::ReadLibrary(const std::vector<std::string>& folders) {
    Library library;
    for (const std::string& folder : folders) {
        for (const std::string& path : List(folder)) library.Add(Read(path));
    }
    return library;
}

std::optional<Color> Assets::FindColor(std::string_view text, const Palette& overrides) {
    const auto space = text.rfind(' ');
    if (space == std::string_view::npos) {
        for (const Palette* colors : {&overrides, &std::as_const(Get().palette)}) {
            if (const auto entry = colors->find(text); entry != colors->end()) return entry->second;
        }
        return Color::FromHex(text);
    }

    const auto amount = ParseNumber(text.substr(space + 1));
    if (!amount) return std::nullopt;
    const std::string_view names = text.substr(0, space);
    const auto split = names.rfind(' ');
    const auto first = FindColor(names.substr(0, split), overrides);
    if (!first) return std::nullopt;
    if (split == std::string_view::npos) return first->WithAlpha(static_cast<float>(*amount));
    const auto second = FindColor(names.substr(split + 1), overrides);
    return second ? std::optional(Lerp(*first, *second, static_cast<float>(*amount))) : std::nullopt;
}

}  // namespace velliora
