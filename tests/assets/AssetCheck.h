#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velliora {

class Data;

using TextVisitor = std::function<void(const std::string& key, const Data& text)>;
/// Visits every text with the key that it stands under, alone or in a list.
void ForEachText(const Data& value, const TextVisitor& visit, const std::string& key = "");
/// A key whose text names a template that is made by itself.
bool IsTemplateKey(const std::string& key);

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

/// Scenes, panels and whatever else is made by itself. The rest are pieces, which are built as part of these.
std::vector<std::string> WholeTemplates();

}  // namespace velliora
