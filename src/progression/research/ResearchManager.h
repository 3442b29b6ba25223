#pragma once

#include <string>
#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/research/ResearchData.h"

namespace velliora {

/// What a stored entry holds when its recipe cannot be read, so that it is not taken for a real one.
inline constexpr ResearchName kNoRecipe{-1};

/// The level that the player has reached in a recipe.
struct ResearchSave {
    static constexpr int kMaxLevel = 10;

    ResearchName researchName = kNoRecipe;
    int level = 1;

    void Fields(auto& field) {
        field("researchName", researchName);
        field("level", level, Range<int>{1, kMaxLevel});
    }
};

/// A research under way.
struct CurrentResearch {
    ResearchName researchName = kNoRecipe;
    ResearchType researchDepend = ResearchType::DefaultFood;
    std::string timeEnd;

    bool operator==(const CurrentResearch&) const = default;

    void Fields(auto& field) {
        field("researchName", researchName);
        field("researchDepend", researchDepend);
        field("timeEnd", timeEnd);
    }
};

/// The player's recipes and the research value (shown as reputation) that buys them. Also picks what customers order.
class ResearchManager {
public:
    /// Inside this class `Research` is the action, so the recipe goes by this name.
    using Recipe = velliora::Research;

    static constexpr int kMaxLevel = ResearchSave::kMaxLevel;
    static constexpr int kPaidClaimsPerDay = 5;
    /// Each researcher pack adds one part in this many to what customers bring.
    static constexpr int kPackBonusParts = 3;
    /// One researcher, and one more with each researcher pack.
    static constexpr int kMostResearchers = 3;

    std::vector<ResearchSave> researchSave;  ///< In the order in which the player got them.
    std::vector<CurrentResearch> currentResearchs;
    int researchValue = 0;
    int rvs = 0;  ///< Thirds of research value that the researcher packs have earned and not yet paid.
    int maxResearchCount = 1;
    bool onResearch = false;
    int Free_Customer_Ads_Watched = 0;  ///< Today's reputation claims paid by an ad or a ticket.
    int Free_Customer_NonAds = 0;       ///< Today's reputation claims left that cost nothing.
    bool IsCheckOldUser = false;
    bool IBRP1 = false;  ///< Researcher pack 1 is bought.
    bool IBRP2 = false;

    void LoadData();
    /// A damaged record knows no recipe and no value, and the day's free claims count as taken.
    void TakeLeast();
    void SaveData();
    void Update();

    const ResearchSave* GetResearchInSaver(ResearchName name) const;
    int GetLevelByName(ResearchName name) const;
    bool IsMaxLevel(ResearchName name) const;
    bool CheckCurrentResearch(ResearchName name) const;
    /// Seconds until a running research ends, negative once it is due; 0 when it is not running.
    float GetTimeCoolDown(ResearchName name) const;
    bool IsUnlockResearch(ResearchName name) const;
    bool IsEnoughResearchValue(ResearchName name) const;
    bool IsMaxResearcherWorking() const;
    /// What the recipes add to the star progress.
    int GetResearchPoint() const;

    // The caller has checked the price, the unlock and that a researcher is free.
    void Research(const Recipe& researchData);
    void UpgradeResearch(ResearchName name);
    void ClaimResearch(CurrentResearch current);

    void SkipNow(ResearchName name);
    void SkipByWatchVideo(ResearchName name);
    void SkipByTicket(ResearchName name);
    void SkipFifteenMinutes();

    void AddResearchValue(int value);
    /// Adds `value`, and a third of it for each researcher pack.
    void AddResearchValueByCustomer(int value);
    void ConsumeResearchValue(int value);
    int GetResearchValue() const { return researchValue; }
    void AddResearchCount(int value, int max);

    // An order may name a recipe that is not researched yet, which disappoints the customer.
    const Recipe* GetRandomFood() const;
    const Recipe* GetTutorialFood() const;
    const Recipe* GetRandomDrink_Bar() const;
    const Recipe* GetRandomDrink_Coffee() const;

    void ResetFreeAdsCustomer();
    bool IsHasFreeCustomerCanWatched() const;

    void OnBoughtResearcherPack1();
    void OnBoughtResearcherPack2();
    bool IsBoughtResearcherPack1() const { return IBRP1; }
    bool IsBoughtResearcherPack2() const { return IBRP2; }

    void Fields(auto& field) {
        field("researchSave", researchSave);
        field("currentResearchs", currentResearchs);
        field("researchValue", researchValue, kCounts);
        field("rvs", rvs, Range<int>{0, kPackBonusParts - 1});
        field("maxResearchCount", maxResearchCount, Range<int>{1, kMostResearchers});
        field("onResearch", onResearch);
        field("Free_Customer_Ads_Watched", Free_Customer_Ads_Watched, Range<int>{0, kPaidClaimsPerDay});
        field("Free_Customer_NonAds", Free_Customer_NonAds, Range<int>{0, 1});
        field("IsCheckOldUser", IsCheckOldUser);
        field("IBRP1", IBRP1);
        field("IBRP2", IBRP2);
    }

private:
    void DropUnknownRecipes();
    void UnlockForOldUser();
    void UnlockDefaultResearch();
    void Grant(ResearchName name);
    void RaiseLevel(ResearchName name);
    void GrantPack(bool& isBought);
    int PackCount() const { return (IBRP1 ? 1 : 0) + (IBRP2 ? 1 : 0); }
    std::vector<const Recipe*> GetResearched(ResearchType family) const;
    const Recipe* PickOrder(ResearchType family) const;

    ResearchName researchOnShowDetail = kNoRecipe;
};

}  // namespace velliora
