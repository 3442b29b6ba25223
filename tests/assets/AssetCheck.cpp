/*
 * Runs each reading of the assets once and keeps it as a function beside the set of files it draws
 * on, so that a changed file repeats only the readings that name it. The constructor works out
 * those sets, following the pieces of templates, models and controllers and taking whole folders
 * for sprites and tables. A mistake surfaces as an exception from a reading, so the first one ends
 * the check. Recheck relies on Reread to renew the shared libraries before any reading is
 * repeated.
 */
#include "assets/AssetCheck.h"

#include <map>

#include "agents/staff/BaseStaffData.h"
#include "agents/staff/StaffID.h"
#include "app/WholeTemplates.h"
#include "engine/animation/Controllers.h"
#include "engine/data/Assets.h"
#include "engine/gfx/ModelView.h"
#include "engine/model/Models.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"
#include "foundation/profile/DataConfig.h"

namespace velliora {
namespace {

constexpr int kLevels = 5;
constexpr const char* kEnglish = "text/english.json";

// Keeps what stands before the first colon: "a.json:b" gives "a.json". A path without a colon
// comes back whole, since substr stops at the end.
std::string FileOf(const Data& data) {
    const std::string path = data.Path();
    return path.substr(0, path.find(':'));
}

std::set<std::string> FilesIn(const std::string& folder) {
    const auto files = Assets::List(folder);
    return {files.begin(), files.end()};
}

/// The files whose definitions a definition draws on through its pieces; every file of the library where a piece is
/// named by an expression.
std::set<std::string> FilesOf(const Library& library, const std::string& name) {
    std::set<std::string> files, seen;
    std::vector<std::string> next{name};
    bool isComputed = false;
    while (!next.empty()) {
        const std::string piece = std::move(next.back());
        next.pop_back();
        // Skips names that the library lacks, which includes most expressions pushed below, and
        // names already visited, so pieces that use each other in a circle still end the walk.
        if (!library.Has(piece) || !seen.insert(piece).second) continue;
        const Data& definition = library.Definition(piece);
        files.insert(FileOf(definition));
        ForEachText(definition, [&](const std::string& key, const Data& text) {
            if (key != "use") return;
            // A "$" or "=" means the piece is known only once its parameters are, so no single
            // file can be singled out.
            isComputed = isComputed || text.AsString().find_first_of("$=") != std::string::npos;
            next.push_back(text.AsString());
        });
    }
    if (isComputed) {
        for (const std::string& other : library.Names()) files.insert(FileOf(library.Definition(other)));
    }
    return files;
}

void BuildTemplate(const std::string& name) {
    const Data description = Assets::Templates().Expand(name);
    // The item table of a room is read by the room, and is no node.
    if (description.Has("datas")) return;
    // Set before the build and for each template in turn, so that none is built with the palette
    // named by the one before it.
    Models::UsePalette(description.Has("WorldPalette") ? description["WorldPalette"]["name"].AsString() : "");
    Node* node = BuildNode(description, nullptr);
    try {
        // The models are asked for only so that a mistake in one of them throws here; the results
        // are dropped.
        for (ModelView* view : node->GetAllInChildren<ModelView>()) view->GetModel();
    } catch (...) {
        // The nodes belong to a running game, so a failed template is taken down before its error
        // travels on.
        node->Destroy();
        throw;
    }
    node->Destroy();
}

/// Every language has the texts that most of them have, and each text is a text.
void ReadLanguages() {
    // Counts the languages that hold each text. The count must be complete before the second pass,
    // which judges every file against it.
    std::map<std::string, int> holders;
    const auto languages = Assets::List("text");
    for (const std::string& file : languages) {
        for (const auto& [id, text] : Assets::Read(file).Members()) {
            // The value is unused; the call is there to throw where the entry is not a string.
            text.AsString();
            ++holders[id];
        }
    }
    const int most = static_cast<int>(languages.size());
    for (const std::string& file : languages) {
        const Data texts = Assets::Read(file);
        for (const auto& [id, text] : texts.Members()) {
            // Doubling avoids a fraction. Of 5 languages, a text held by 2 is too rare (4 < 5),
            // and one held by 3 is required of all (6 >= 5). Exactly half counts as most: 2 of 4
            // is enough to require it.
            if (holders[id] * 2 < most)
                text.Fail(fmt::format("only {} of {} languages have this text", holders[id], most));
        }
        for (const auto& [id, count] : holders) {
            if (count * 2 >= most && !texts.Has(id)) texts.Fail(fmt::format("lacks the text {}", id));
        }
    }
}

}  // namespace

AssetCheck::AssetCheck() {
    const std::set<std::string> palettes{"palette.json", "world_palettes.json"};
    for (const std::string& name : WholeTemplates()) {
        Add([name] { BuildTemplate(name); }, FilesOf(Assets::Templates(), name));
    }
    for (const std::string& name : Assets::Models().Names()) {
        std::set<std::string> files = FilesOf(Assets::Models(), name);
        // Every model is coloured from the palettes, so a change to either palette file repeats
        // all of them.
        files.insert(palettes.begin(), palettes.end());
        // A model without a level parameter is built once, with a key that has no level.
        const int levels = Assets::Models().HasParameter(name, "level") ? kLevels : 1;
        Add(
            [name, levels] {
                for (int level = 1; level <= levels; ++level) {
                    Models::Build(levels > 1 ? ModelKey{name}.With("level", level) : ModelKey{name});
                }
            },
            files);
    }
    // One model is enough to try each palette, since only the palette differs between these
    // readings.
    const std::string anyModel = Assets::Models().Names().front();
    for (const auto& [palette, colours] : Assets::Load("world_palettes.json").Members()) {
        Add(
            [palette, anyModel] {
                ModelKey key{anyModel};
                key.palette = palette;
                Models::Build(key);
            },
            palettes);
    }
    for (const std::string& name : Controllers::Definitions().Names()) {
        // Pieces of clips are read as part of the controllers that use them.
        const bool isController = Controllers::Definitions().Definition(name).Has("clips");
        if (isController) Add([name] { Controllers::Load(name); }, FilesOf(Controllers::Definitions(), name));
    }
    for (const std::string& name : Sprites::Names()) {
        Add(
            [name] {
                // A sprite may be made of others, so each of these readings depends on the whole
                // sprites folder.
                if (!Sprites::Has(name)) throw DataError(name + ": a sprite that it is made of is missing");
            },
            FilesIn("sprites"));
    }
    std::set<std::string> tables = FilesIn("data");
    const std::set<std::string> languages = FilesIn("text");
    // The languages count among the tables, so a changed text also repeats the loading of the
    // configuration.
    tables.insert(languages.begin(), languages.end());
    Add(
        [] {
            DataConfig config;
            config.Load();
            for (const auto& [kind, staff] : Assets::Load("data/staff.json").Members()) {
                // The game asks for each kind by name, and would never ask for a misspelt one.
                if (!TableOf(StaffID{}).ValueOf(kind)) staff.Fail("is no kind of staff");
                // Converted only for the errors that this raises.
                staff.As<BaseStaffData>();
            }
        },
        tables);
    Add(ReadLanguages, languages);
}

void AssetCheck::Add(std::function<void()> read, std::set<std::string> files) {
    // Runs before it is stored, so a reading that fails throws out of the constructor and is never
    // kept.
    read();
    readings.push_back({std::move(read), std::move(files)});
}

void AssetCheck::Reread(const std::string& file) {
    // Two endings are needed, as "world_palettes.json" does not end with "palette.json". Colours
    // are part of a built model, so a palette renews the models too.
    if (file.ends_with("palette.json") || file.ends_with("palettes.json") || file.starts_with("models/")) {
        Models::Reread();
    }
    if (file.starts_with("animation/")) Controllers::Reread();
    if (file.starts_with("sprites/")) Sprites::Reread();
}

void AssetCheck::Recheck(const std::string& file) const {
    // Comes first, or the readings could be answered from what was loaded before the change. A
    // file that no reading names then passes without a check.
    Reread(file);
    for (const Reading& reading : readings) {
        if (reading.files.contains(file)) reading.read();
    }
}

}  // namespace velliora
