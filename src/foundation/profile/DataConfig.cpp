/*
 * Fills the tables in one pass: first those whose default constructor supplies the content, then
 * those parsed from JSON assets. Three small helpers do the work, and each puts a newly made
 * object into the owning pointer it is given. Loading again therefore replaces the tables, and
 * references into the old ones dangle.
 */
#include "foundation/profile/DataConfig.h"

#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "event/EventDataAsset.h"
#include "event/EventStaffDataAsset.h"
#include "foundation/text/FontConfig.h"
#include "foundation/text/GameText.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/chests/BoxDataConfig.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "progression/outfits/SkinBoxDataAsset.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/quests/QuestData.h"
#include "progression/research/ResearchData.h"
#include "progression/rewards/DailyRewardsData.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/worlds/WorldDataAsset.h"
#include "shop/ItemPackage.h"
#include "shop/ShopData.h"
#include "warehouse/WareHouseDataConfig.h"

namespace velliora {
namespace {

template <class T>
void Build(std::unique_ptr<T>& table) {
    table = std::make_unique<T>();
}

// The new table is complete before the pointer changes, so a load that throws leaves the old value
// in place.
template <class T>
void Read(std::unique_ptr<T>& table, std::string_view path) {
    table = std::make_unique<T>(Assets::Load(path).As<T>());
}

// A missing file leaves the pointer as it was, null on a first load, so users of such a table must
// test it. A file that exists but is broken still throws.
template <class T>
void ReadIfPresent(std::unique_ptr<T>& table, std::string_view path) {
    if (Assets::Exists(path)) Read(table, path);
}

}  // namespace

DataConfig::DataConfig() = default;
DataConfig::~DataConfig() = default;

// An exception stops the pass midway: the tables above the failing line are already replaced,
// those below are untouched.
void DataConfig::Load() {
    Build(GameText);
    Build(shopConfig);
    Build(boxData);
    Build(researchDataConfig);
    Build(skinDataConfig);
    Build(skinBoxDataAsset);
    Build(giftDatas);
    Build(eventStaffData);
    Build(fontDataAsset);

    Read(dailyRewardConfig, "data/daily_rewards.json");
    Read(cardData, "data/cards.json");
    Read(QuestDataConfig_W1, "data/quests/world1.json");
    Read(QuestDataConfig_W2, "data/quests/world2.json");
    Read(QuestDataConfig_W3, "data/quests/world3.json");
    ReadIfPresent(QuestDataConfig_NE, "data/quests/christmas.json");
    Read(negotiationConfig, "data/famous_guests.json");
    Read(singerConfig, "data/singers.json");
    Read(eventDataConfig, "data/events.json");
    Read(worldDataAsset, "data/worlds.json");
    Read(tutorialConfig, "data/tutorials.json");
    Read(wareHouseDataConfig, "data/warehouse.json");
}

}  // namespace velliora
