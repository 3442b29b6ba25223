/*
 * Holds each table through an owning pointer that is null until Load has filled it. The table
 * types are only declared here, which keeps their headers out of everything that includes this
 * one; code that looks inside a table has to include that table's own header.
 */
#pragma once

#include <memory>

namespace velliora {

class GameText;
class ShopData;
struct BoxDataConfig;
struct CardDataConfig;
struct DailyRewardsData;
struct EventDataAsset;
struct EventStaffDataAsset;
struct FontDataAsset;
struct ItemPackagesData;
struct NegotiationConfig;
struct QuestData;
struct ResearchData;
struct SkinBoxDataAsset;
struct SkinItemData;
struct TutorialConfig;
struct WareHouseDataConfig;
struct WorldDataAsset;

/// The game's tables: those read from assets/data/ and those that build themselves in code.
struct DataConfig {
    // Both are defined in the source file, where the table types are complete: unique_ptr cannot
    // delete a type that is only declared.
    DataConfig();
    ~DataConfig();

    /// Throws `DataError` for a file that is missing or broken.
    void Load();

    std::unique_ptr<DailyRewardsData> dailyRewardConfig;
    std::unique_ptr<ShopData> shopConfig;
    std::unique_ptr<CardDataConfig> cardData;
    std::unique_ptr<QuestData> QuestDataConfig_W1;
    std::unique_ptr<QuestData> QuestDataConfig_W2;
    std::unique_ptr<QuestData> QuestDataConfig_NE;  ///< May be absent.
    std::unique_ptr<QuestData> QuestDataConfig_W3;
    std::unique_ptr<BoxDataConfig> boxData;
    // Guests and singers share one table type but are read from separate files.
    std::unique_ptr<NegotiationConfig> negotiationConfig;
    std::unique_ptr<NegotiationConfig> singerConfig;
    std::unique_ptr<EventDataAsset> eventDataConfig;
    std::unique_ptr<WorldDataAsset> worldDataAsset;
    std::unique_ptr<ResearchData> researchDataConfig;
    std::unique_ptr<SkinItemData> skinDataConfig;
    std::unique_ptr<SkinBoxDataAsset> skinBoxDataAsset;
    // The member has the same name as its type, so the type needs its namespace in front.
    std::unique_ptr<velliora::GameText> GameText;
    std::unique_ptr<ItemPackagesData> giftDatas;
    std::unique_ptr<EventStaffDataAsset> eventStaffData;
    std::unique_ptr<TutorialConfig> tutorialConfig;
    std::unique_ptr<FontDataAsset> fontDataAsset;
    std::unique_ptr<WareHouseDataConfig> wareHouseDataConfig;
};

}  // namespace velliora
