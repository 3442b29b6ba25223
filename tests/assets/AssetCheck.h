#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/WholeTemplates.h"

namespace velliora {

class Data;

/// Reads every asset as the game does, strictly: each scene, panel and piece built with its behaviours bound, each
/// model at every level, each controller and sprite, the tables, the palettes and every language. Needs a running game.
class AssetCheck {
public:
    /// Reads everything once, noting the files that each reading draws on. Throws `DataError` at a mistake.
    AssetCheck();
    /// Reads the files anew, and again whatever draws on this one. Throws `DataError` at a mistake.
    void Recheck(const std::string& file) const;

    /// Reads anew, as the game's readers would at a start, what this file is part of.
    static void Reread(const std::string& file);

private:
    struct Reading {
        std::function<void()> read;
        std::set<std::string> files;
    };
    void Add(std::function<void()> read, std::set<std::string> files);

    std::vector<Reading> readings;
};

}  // namespace velliora
