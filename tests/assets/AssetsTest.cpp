// Every asset is read at once as the game reads it, and a mistake anywhere is told where it is written.

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "assets/AssetCheck.h"
#include "engine/data/Assets.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

constexpr std::size_t kMistakesInEachFolder = 12;

enum class Mistake { Misspelt, WronglyTyped };

/// A field of one file, and what is done to it.
struct Site {
    std::string file;
    Json::json_pointer object;
    std::string key;
    Mistake mistake;
};

// Read only by the objects that a launch makes first, so that a mistake there stops every launch of the tests.
const std::set<std::string> kReadAtLaunch{"data/ads.json", "data/sounds.json", "data/store.json"};

/// Keys that give names, which a misspelling takes away from where they are used.
bool GivesNames(const Site& site) {
    static const std::set<std::string> kDirectives{"params", "let", "each", "repeat", "as", "if", "use", "into"};
    return site.mistake == Mistake::Misspelt && kDirectives.contains(site.key);
}

bool IsLibrary(const std::string& folder) {
    return folder != "data" && folder != "text" && folder != "";
}

/// Each member of an object is a field, except the names that a definition gives: of the definitions themselves, of its
/// parameters and of its named values.
void FindSites(const Json& value, const Json::json_pointer& at, bool isField, const std::string& file,
               std::vector<Site>& sites) {
    if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index)
            FindSites(value[index], at / index, true, file, sites);
    }
    if (!value.is_object()) return;
    for (const auto& [key, member] : value.items()) {
        // The names of colours are not fields: one that is misspelt is missed where it is used.
        const bool isColourName = file == "palette.json" && at.empty();
        if (isField) {
            const bool isScalar = member.is_string() || member.is_number() || member.is_boolean();
            const bool isWronglyTyped = isScalar && (isColourName || sites.size() % 2);
            sites.push_back({file, at, key, isWronglyTyped ? Mistake::WronglyTyped : Mistake::Misspelt});
        }
        FindSites(member, at / key, key != "params" && key != "let", file, sites);
    }
}

/// The file with the mistake made, written out a member to a line; empty where it cannot be made.
std::string Break(const Json& file, const Site& site, std::string& wrongKey) {
    Json broken = file;
    Json& object = broken[site.object];
    wrongKey = site.key;
    if (site.mistake == Mistake::WronglyTyped) {
        Json& value = object[site.key];
        value = value.is_string() ? Json::object() : value.is_number() ? Json("seven") : Json("yes");
    } else {
        wrongKey += "x";
        if (object.contains(wrongKey)) return "";
        Json renamed = Json::object();
        for (auto& [key, member] : object.items()) renamed[key == site.key ? wrongKey : key] = std::move(member);
        object = std::move(renamed);
    }
    return broken.dump(2);
}

std::vector<std::string> StepsOf(const Json::json_pointer& pointer) {
    std::vector<std::string> steps;
    for (Json::json_pointer at = pointer; !at.empty(); at = at.parent_pointer()) steps.insert(steps.begin(), at.back());
    return steps;
}

/// The name of the definition that holds the field.
std::string FirstStep(const Json::json_pointer& pointer) {
    return StepsOf(pointer).front();
}

Data Follow(Data data, const Json::json_pointer& pointer) {
    for (const std::string& step : StepsOf(pointer)) data = data.IsList() ? data[std::stoi(step)] : data[step];
    return data;
}

struct Tally {
    int tried = 0;
    int caught = 0;
    int atField = 0;
    int atObject = 0;
    int inDefinition = 0;
    std::map<Mistake, std::string> examples;
};

class AssetsTest : public GameTest {
protected:
    void SetUp() override { Launch(kNoWorld); }
};

TEST_F(AssetsTest, EveryFileReadsAsTheGameReadsIt) {
    EXPECT_NO_THROW(AssetCheck());
}

// Each folder in turn gets misspelt and wrongly typed fields, in memory, one at a time. Each must fail the check with
// the file, the line and the path where the mistake is written.
TEST_F(AssetsTest, AMistakeAnywhereIsCaughtWhereItIsWritten) {
    const AssetCheck check;
    std::map<std::string, Tally> tallies;
    for (const std::string folder : {"animation", "data", "models", "sprites", "text", "ui", "worlds", ""}) {
        std::vector<std::string> files =
            folder.empty() ? std::vector<std::string>{"palette.json", "world_palettes.json"} : Assets::List(folder);
        std::map<std::string, Json> parsed;
        std::vector<Site> sites;
        std::erase_if(files, [](const std::string& file) { return kReadAtLaunch.contains(file); });
        for (const std::string& file : files) {
            parsed[file] = Json::parse(Assets::ReadText(file), nullptr, true, true);
            FindSites(parsed[file], Json::json_pointer(), !IsLibrary(folder), file, sites);
        }
        std::shuffle(sites.begin(), sites.end(), std::mt19937(static_cast<unsigned>(std::hash<std::string>()(folder))));
        Tally& tally = tallies[folder.empty() ? "palettes" : folder];
        for (const Site& site : sites) {
            if (static_cast<std::size_t>(tally.tried) == kMistakesInEachFolder) break;
            std::string wrongKey;
            const std::string text = Break(parsed[site.file], site, wrongKey);
            if (text.empty()) continue;
            const Data written = Data::Parse(text, site.file);
            const std::string place = Follow(written, site.object / wrongKey).Where();
            const std::string holder = Follow(written, site.object).Where();
            const std::string definition = FirstStep(site.object / site.key);
            const auto tells = [](const std::string& message, const std::string& where) {
                return message.find(where + ":") != std::string::npos || message.find(where + ",") != std::string::npos;
            };
            ++tally.tried;
            try {
                Assets::Substitute(site.file, text);
                check.Recheck(site.file);
                ADD_FAILURE() << "passed unnoticed: " << place
                              << (site.mistake == Mistake::Misspelt ? " misspelt" : " wrongly typed");
            } catch (const DataError& error) {
                ++tally.caught;
                const std::string message = error.what();
                const bool isAtField = tells(message, place);
                const bool isAtObject = !isAtField && tells(message, holder);
                // Such as a misspelt argument, which leaves the piece to take its parameter's default.
                const bool isInDefinition = !isAtField && !isAtObject && message.starts_with(site.file + ":") &&
                                            (message.find(": " + definition + "/") != std::string::npos ||
                                             message.find(site.file + ": " + definition) != std::string::npos);
                tally.atField += isAtField;
                tally.atObject += isAtObject;
                tally.inDefinition += isInDefinition;
                if (isAtField) tally.examples.try_emplace(site.mistake, message);
                EXPECT_TRUE(isAtField || isAtObject || isInDefinition || GivesNames(site))
                    << "told elsewhere: " << place << "\n  " << message;
            } catch (const std::exception& error) {
                ADD_FAILURE() << "not told as a mistake in the data: " << place << "\n  " << error.what();
            }
            Assets::Substitute(site.file, std::nullopt);
            AssetCheck::Reread(site.file);
        }
    }
    for (const auto& [folder, tally] : tallies) {
        std::cout << fmt::format(
            "{:<10} {:>3} tried {:>3} caught, {:>3} at the field, {:>3} at its object, {:>3} in its "
            "definition\n",
            folder, tally.tried, tally.caught, tally.atField, tally.atObject, tally.inDefinition);
        for (const auto& [mistake, message] : tally.examples) std::cout << "    " << message.substr(0, 240) << "\n";
    }
}

/// Puts `broken` where `written` first stands, and returns its line; 0 if it is not there.
long Replace(std::string& text, std::string_view written, std::string_view broken) {
    const auto at = text.find(written);
    if (at == std::string::npos) return 0;
    text.replace(at, written.size(), broken);
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

// An amount that can only be paid, earned or needed is refused below 0 where it is written: in a field, in a list or
// in a row.
TEST_F(AssetsTest, ANegativeAmountIsCaughtWhereItIsWritten) {
    struct Case {
        const char* file;
        const char* written;
        const char* broken;
        const char* path;
    };
    const Case cases[] = {
        {"data/daily_rewards.json", R"({"day": 1, "reward": {"type": "Gem", "amount": 20)",
         R"({"day": 1, "reward": {"type": "Gem", "amount": -99999)", "rewards/0/reward/amount"},
        {"worlds/level1/level1.json", R"("buildTarget": "Table1", "cashRequire": 1000)",
         R"("buildTarget": "Table1", "cashRequire": -1000)", "cashRequire"},
        {"worlds/minigame/minigame.json", R"("MNTablePrice": [0, 0, 60,)", R"("MNTablePrice": [0, 0, -60,)",
         "MNTablePrice/2"},
        {"worlds/items/tables.json", R"("timeService": 5, "profitBase": 8,)", R"("timeService": 5, "profitBase": -8,)",
         "profitBase"},
        {"data/staff.json", R"("salaryPerStaff": 40,)", R"("salaryPerStaff": -40,)", "salaryPerStaff"},
        {"data/worlds.json", R"("starNeededToUnlock": 24,)", R"("starNeededToUnlock": -24,)", "starNeededToUnlock"},
        {"data/cards.json", R"("cardAmountLevel": [1, 10, 25,)", R"("cardAmountLevel": [1, -10, 25,)",
         "cardAmountLevel/1"},
        {"data/events.json", R"({"missionID": 1, "checkPoint": 10,)", R"({"missionID": 1, "checkPoint": -10,)",
         "checkPoint"},
        {"data/quests/world1.json", R"([1, "Build_Table", 0, "Gem", 5])", R"([1, "Build_Table", 0, "Gem", -5])", "0/4"},
        // The factors on a room's prices and money, and on one item's prices.
        {"worlds/level2/level2.json", R"("doors": [[], [-1.2], [], []], "rate": "$rate",)",
         R"("doors": [[], [-1.2], [], []], "rate": -2,)", "Rooms/0/rate"},
        {"worlds/rooms/service.json", R"("type": "Clean_Broom", "dearer": 3,)",
         R"("type": "Clean_Broom", "dearer": -3,)", "PowerRate"},
    };
    const AssetCheck check;
    for (const auto& [file, written, broken, path] : cases) {
        std::string text = Assets::ReadText(file);
        const long line = Replace(text, written, broken);
        ASSERT_NE(line, 0) << file << " no longer holds " << written;
        Assets::Substitute(file, text);
        EXPECT_THAT([&] { check.Recheck(file); },
                    ThrowsMessage<DataError>(AllOf(StartsWith(fmt::format("{}:{}: ", file, line)),
                                                   HasSubstr(fmt::format("{}: expected a number from 0 to ", path)))))
            << file;
        Assets::Substitute(file, std::nullopt);
        AssetCheck::Reread(file);
    }
}

/// A copy of the assets in a folder of its own, for a game that starts on them.
class AssetsCopy {
public:
    AssetsCopy() { std::filesystem::copy(FindAssetsFolder(), Root(), std::filesystem::copy_options::recursive); }

    /// Makes the edit, and returns the line where it is written.
    long Edit(const std::string& file, std::string_view written, std::string_view broken) {
        std::string text = Original(file);
        const long line = Replace(text, written, broken);
        Write(file, text);
        return line;
    }
    void Restore(const std::string& file) const { Write(file, Original(file)); }
    std::filesystem::path Root() const { return folder.Path(); }

private:
    static std::string Original(const std::string& file) {
        return (std::ostringstream() << std::ifstream(std::filesystem::path(FindAssetsFolder()) / file).rdbuf()).str();
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(Root() / file, std::ios::trunc) << text;
    }

    const TempFolder folder;
};

/// Starts the game on `assets` as a player would, through the boot's bar, and lets a second of play pass.
void Play(const std::filesystem::path& assets, const std::string& dataFolder, const std::string& commands = "") {
    Driver driver({.dataFolder = dataFolder, .assetsFolder = assets, .now = DateTime::Parse("2030-01-07T12:00:00")});
    driver.Wait(4);
    if (!commands.empty()) driver.Run(commands);
}

// Authored numbers that the game's sums cannot hold or that would pay the player, and mistakes in any layout or world:
// the game refuses each at its start, before any play, with the file and the line where it is written, rather than
// clamping it, or stopping in the middle of play when that panel opens or that world loads.
TEST(StartCheck, AMistakeThatPlayWouldMeetIsRefusedAtTheStart) {
    struct Case {
        const char* file;
        const char* written;
        const char* broken;
        const char* told;
        int line = 0;  ///< Where the mistake is told, when it is a piece's that works the value out; else the edit's.
    };
    const std::string staff = R"("TotalStaff": 5, "salaryPerStaff": 25,)";
    const std::string wages = "Level1/Rooms/2/staff/salaryPerStaff: expected a number from 0 to 1000000";
    const std::string settings = "ui/panels/settings.json";
    const Case cases[] = {
        // An hour's wages that turned over past the largest int would pay 1.79 billion in 45 seconds.
        {"worlds/level1/level1.json", staff.c_str(), R"("TotalStaff": 5, "salaryPerStaff": 500000000,)", wages.c_str()},
        {"worlds/level1/level1.json", staff.c_str(), R"("TotalStaff": 5, "salaryPerStaff": 1e30,)", wages.c_str()},
        {"data/daily_rewards.json", R"("type": "Gem", "amount": 20,)", R"("type": "Gem", "amount": 2147483648,)",
         "rewards/0/reward/amount: expected a number from 0 to 10000000"},
        // An int that fits, and that a few gems already owned would turn over past the largest.
        {"data/daily_rewards.json", R"("type": "Gem", "amount": 20,)", R"("type": "Gem", "amount": 2000000000,)",
         "rewards/0/reward/amount: expected a number from 0 to 10000000"},
        {"worlds/items/tables.json", R"("type": "Lobby_Desk", "price": "=70 * prices", "earn": 3,)",
         R"("type": "Lobby_Desk", "price": "=70 * prices", "earn": 1e39,)", "Lobby_Desk/moneyEarns/1: expected a", 10},
        {"worlds/items/tables.json", R"("type": "Lobby_Desk", "price": "=70 * prices",)",
         R"("type": "Lobby_Desk", "price": 1e39,)", "Lobby_Desk/upgradePrices/0: expected a", 9},
        {"data/worlds.json", R"("starNeededToUnlock": 24,)", R"("starNeededToUnlock": 1e12,)",
         "worldBaseDatas/1/starNeededToUnlock: expected a"},
        {"data/store.json", R"("price": 0.99})", R"("price": -0.99})", "gem1/price: expected a"},
        // The income card's per cent is added to the rate of every payment.
        {"data/cards.json",
         R"("cardValues": [10, 20, 30, 40, 50], "cardAmountLevel": [1, 4, 10, 20, 40], "sprOn": "Card/20")",
         R"("cardValues": [10, 20, 30, 40, 1e30], "cardAmountLevel": [1, 4, 10, 20, 40], "sprOn": "Card/20")",
         "cardValues/4: expected a number from 0 to 100"},
        // The minigame's takings buy its tables, on to the rewards of its checkpoints.
        {"worlds/minigame/minigame.json", R"("payPerDish": 10,)", R"("payPerDish": 1e20,)",
         "payPerDish: expected a number from 0 to 10000000"},
        {"ui/warehouse.json", R"("WareHouseWatchVideoPanel": {},)", R"("WareHouseWatchVideoPanel": {"GemPrice": -50},)",
         "WareHouse/Refill/WareHouseWatchVideoPanel/GemPrice: expected a"},
        // Each found only when Settings opened, or never.
        {settings.c_str(), R"("size": [920, 960])", R"("size": "big")", "UI/PanelSetting/size: expected 2 numbers"},
        {settings.c_str(), R"("soundToggle": {)", R"("colour": 1, "soundToggle": {)",
         "UI/PanelSetting/PanelSetting/colour: there is no such field"},
        {settings.c_str(), R"("size": [920, 960])", R"("size": [-920, -960])",
         "UI/PanelSetting/size/0: expected a number from 1 to 10000"},
    };
    AssetsCopy copy;
    for (const auto& [file, written, broken, told, toldLine] : cases) {
        const TempFolder data;
        const long line = copy.Edit(file, written, broken);
        ASSERT_NE(line, 0) << file << " no longer holds " << written;
        EXPECT_THAT([&] { Play(copy.Root(), data.Path()); },
                    ThrowsMessage<DataError>(
                        AllOf(StartsWith(fmt::format("{}:{}: ", file, toldLine ? toldLine : line)), HasSubstr(told))))
            << broken;
        copy.Restore(file);
    }

    // A mistake in world 1's file, while the save plays world 2.
    const TempFolder data;
    Play(copy.Root(), data.Path(), "furnish 2");
    const long line = copy.Edit("worlds/level1/level1.json", staff, R"("TotalStaff": 5, "salaryPerStaf": 25,)");
    EXPECT_THAT([&] { Play(copy.Root(), data.Path()); },
                ThrowsMessage<DataError>(AllOf(StartsWith(fmt::format("worlds/level1/level1.json:{}: ", line)),
                                               HasSubstr("salaryPerStaf: there is no such field"))));
}

std::set<std::string> Listed(const Data& files, const char* kind) {
    std::set<std::string> listed;
    for (const Data& file : files[kind].Items()) listed.insert(file.AsString());
    return listed;
}

TEST_F(AssetsTest, TheListOfNeededFilesHoldsEveryFile) {
    const Data files = Assets::Read(Assets::kFileList);
    std::set<std::string> listed = Listed(files, "needed");
    listed.merge(Listed(files, "optional"));
    for (const std::string folder : {"animation", "data", "models", "sprites", "text", "ui", "worlds"}) {
        for (const std::string& file : Assets::List(folder))
            EXPECT_TRUE(listed.erase(file)) << file << " is not listed";
    }
    for (const char* file : {"palette.json", "world_palettes.json"}) EXPECT_TRUE(listed.erase(file)) << file;
    EXPECT_THAT(listed, ::testing::IsEmpty()) << "listed, and not there";
}

// A file that the game needs and that is missing stops it before anything is read, named, where it would otherwise
// leave its labels blank or its panel's buttons dead. One that it reads only when it is there may be missing.
TEST(NeededFiles, AMissingOneStopsTheStartAndIsNamed) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path copy = folder.Path();
    fs::copy(FindAssetsFolder(), copy, fs::copy_options::recursive);
    const struct {
        const char* file;
        bool isNeeded;
    } cases[] = {
        {"text/english.json", true},       {"ui/shop/shop.json", true},           {"ui/panels/settings.json", true},
        {"data/daily_rewards.json", true}, {"data/quests/christmas.json", false},
    };
    for (const auto& [file, isNeeded] : cases) {
        const fs::path aside = copy / "aside.json";
        fs::rename(copy / file, aside);
        const auto start = [&] { const Assets assets{copy.string()}; };
        if (isNeeded) {
            EXPECT_THAT(start, ThrowsMessage<DataError>(HasSubstr(fmt::format(
                                   "{}: the game needs this file, and it is missing", (copy / file).string()))));
        } else {
            EXPECT_NO_THROW(start()) << file;
        }
        fs::rename(aside, copy / file);
    }
    // Nor one that is no file, such as a pipe, which would keep the start waiting for someone to write into it.
    const fs::path shop = copy / "ui/shop/shop.json";
    fs::remove(shop);
    ASSERT_EQ(mkfifo(shop.c_str(), 0600), 0);
    EXPECT_THAT([&] { const Assets assets{copy.string()}; },
                ThrowsMessage<DataError>(HasSubstr(shop.string() + ": it is not a file, and cannot be read")));
}

}  // namespace
}  // namespace velliora
