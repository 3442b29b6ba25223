/*
 * Keeps the recipes a player has researched, runs the timed research that adds to them, and picks
 * the dishes and drinks that customers order. Research value comes in through AddResearchValue and
 * leaves when a research starts or a recipe is upgraded. A started research waits in
 * currentResearchs until Update finds its end time reached and hands it to ClaimResearch, which
 * raises the level in researchSave. LoadData has to come before the rest, as it removes entries
 * that the catalogue lacks and works out onResearch and maxResearchCount.
 */
#include "progression/research/ResearchManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "services/ads/WatchVideoRewardType.h"
#include "ui/AdPayment.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr const char* kKey = "ResearchManager";
constexpr double kSkipSeconds = 15 * 60;
/// The share of orders placed without a look at what has been researched.
constexpr int kBlindOrderPercent = 20;
/// The share of orders for the first restaurant's dishes in the later ones.
constexpr int kHomeDishPercent = 30;
/// Only this many of the oldest recipes must be unlocked to count for stars.
constexpr std::size_t kRecipesTestedForStars = 10;

const ResearchData& Catalogue() {
    return *ProfileManager::Config().researchDataConfig;
}

bool Chance(int percent) {
    return Random::Range(0, 100) < percent;
}

const Research* PickFrom(const std::vector<const Research*>& pool) {
    return pool.empty() ? nullptr : Random::Pick(pool);
}

// World 3 is tested first, so a recipe that matches both tests needs the later world: JapanFood
// that depends on World3 gives 3.
int WorldNeededFor(const Research& recipe) {
    if (recipe.researchType == ResearchType::MexicoFood || recipe.researchDependWorld == ResearchDependWorld::World3)
        return 3;
    if (recipe.researchType == ResearchType::JapanFood || recipe.researchDependWorld == ResearchDependWorld::World2)
        return 2;
    return 1;
}

// Only the two drink families need a room, and without a GameManager instance they count as having
// none.
bool HasRoomFor(const Research& recipe) {
    GameManager* game = GameManager::instance;
    if (recipe.researchType == ResearchType::DrinkBar) return game && game->IsUnlockBarRoom();
    if (recipe.researchType == ResearchType::DrinkCoffee) return game && game->IsUnlockCoffeeRoom();
    return true;
}

}  // namespace

void ResearchManager::LoadData() {
    Log::Info("Load Research data.");
    // Must come before the record is read, or it would overwrite the claim counts that the record
    // restores.
    ResetFreeAdsCustomer();
    LoadRecord(kKey, *this);
    DropUnknownRecipes();
    // Both values are in the record too, but are worked out again from the list and the pack flags
    // just loaded, so a stale stored value has no effect. With one pack the count is 1 + 1 = 2.
    onResearch = !currentResearchs.empty();
    maxResearchCount = 1 + PackCount();
    UnlockForOldUser();
    UnlockDefaultResearch();
}

void ResearchManager::TakeLeast() {
    // No free claim left and all five paid ones used make IsHasFreeCustomerCanWatched false until
    // ResetFreeAdsCustomer runs.
    Free_Customer_NonAds = 0;
    Free_Customer_Ads_Watched = kPaidClaimsPerDay;
}

void ResearchManager::SaveData() {
    SaveRecord(kKey, *this);
}

void ResearchManager::DropUnknownRecipes() {
    // GetResearchPoint relies on finding the recipe of a saved entry, so entries without one must
    // go before points are counted.
    const auto isUnknown = [](const auto& entry) { return !Catalogue().GetResearch(entry.researchName); };
    std::erase_if(researchSave, isUnknown);
    std::erase_if(currentResearchs, isUnknown);
}

// Whoever had reached a second world before there was research keeps the menu that they were serving.
void ResearchManager::UnlockForOldUser() {
    using enum ResearchName;
    // The exchange returns the old flag and sets it in the same step, so a second call stops here
    // at once.
    if (std::exchange(IsCheckOldUser, true) || ProfileManager::PlayerData().unlockedWorld <= 1) return;
    for (const auto name : {Hamburger, Sushi, Ramen, Martini, Mojito, Cosmopolitan, Coffee, Tea, HotChocolate})
        Grant(name);
    SaveData();
}

void ResearchManager::UnlockDefaultResearch() {
    using enum ResearchName;
    for (const auto name : {Hamburger, Tacos, Sushi, Martini, Coffee}) Grant(name);
}

void ResearchManager::Grant(ResearchName name) {
    // A recipe already known keeps its level, so the default grants can run on each load without
    // setting a level 7 back to 1.
    if (!GetResearchInSaver(name)) researchSave.push_back({name, 1});
}

void ResearchManager::Update() {
    // Walks from the back because ClaimResearch erases the entry, which shifts only entries
    // already visited. While onResearch is false the loop does not run, so the first research
    // started is looked at one call after the flag is set below.
    for (std::size_t i = onResearch ? currentResearchs.size() : 0; i-- > 0;) {
        if (SecondsUntil(currentResearchs[i].timeEnd) <= 0) ClaimResearch(currentResearchs[i]);
    }
    onResearch = !currentResearchs.empty();
}

const ResearchSave* ResearchManager::GetResearchInSaver(ResearchName name) const {
    return FindBy(researchSave, &ResearchSave::researchName, name);
}

int ResearchManager::GetLevelByName(ResearchName name) const {
    const ResearchSave* save = GetResearchInSaver(name);
    return save ? save->level : 0;
}

bool ResearchManager::IsMaxLevel(ResearchName name) const {
    return GetLevelByName(name) >= kMaxLevel;
}

bool ResearchManager::CheckCurrentResearch(ResearchName name) const {
    return onResearch && FindBy(currentResearchs, &CurrentResearch::researchName, name);
}

float ResearchManager::GetTimeCoolDown(ResearchName name) const {
    const CurrentResearch* running = FindBy(currentResearchs, &CurrentResearch::researchName, name);
    return running ? static_cast<float>(SecondsUntil(running->timeEnd)) : 0;
}

bool ResearchManager::IsUnlockResearch(ResearchName name) const {
    const Recipe* recipe = Catalogue().GetResearch(name);
    if (!recipe) return false;
    const int unlockedWorld = ProfileManager::PlayerData().unlockedWorld;
    // From the second world on, only the world counts; before that, drinks also need their room.
    // With unlockedWorld 2, a World3 recipe stays locked, as 2 >= 3 fails.
    if (unlockedWorld >= 2) return unlockedWorld >= WorldNeededFor(*recipe);
    return WorldNeededFor(*recipe) == 1 && HasRoomFor(*recipe);
}

bool ResearchManager::IsEnoughResearchValue(ResearchName name) const {
    const Recipe* recipe = Catalogue().GetResearch(name);
    // Level 0 gives the price of a first research, so one test serves both new recipes and
    // upgrades.
    return recipe && !IsMaxLevel(name) && researchValue >= recipe->CalulateReseachPrice(GetLevelByName(name));
}

bool ResearchManager::IsMaxResearcherWorking() const {
    return std::ssize(currentResearchs) >= maxResearchCount;
}

int ResearchManager::GetResearchPoint() const {
    int points = 0;
    for (std::size_t i = 0; i < researchSave.size(); ++i) {
        const auto [name, level] = researchSave[i];
        // Entries 0 to 9 give points only while their recipe is unlocked; from index 10 on they
        // count untested. The order of researchSave therefore affects the total.
        if (i >= kRecipesTestedForStars || IsUnlockResearch(name))
            points += Catalogue().GetResearch(name)->CalculatePoint(level);
    }
    return points;
}

void ResearchManager::Research(const Recipe& researchData) {
    // This only queues the work; the level comes when the research is claimed. Entry and payment
    // are both in place before the save, so the record never holds one without the other.
    currentResearchs.push_back({researchData.researchName, researchData.researchType, DateIn(researchData.timeBlock)});
    ConsumeResearchValue(researchData.CalulateReseachPrice(0));
    SaveData();
}

void ResearchManager::UpgradeResearch(ResearchName name) {
    const Recipe* recipe = Catalogue().GetResearch(name);
    if (!recipe || IsMaxLevel(name)) return;
    // The price depends on the current level, so it is paid before RaiseLevel changes that. An
    // upgrade takes effect at once, without a timer or a researcher.
    ConsumeResearchValue(recipe->CalulateReseachPrice(GetLevelByName(name)));
    RaiseLevel(name);
}

// Taken by value because Update passes an element of the very list that is erased from, and the
// name is still needed afterwards. An entry that is no longer listed is ignored, so it cannot
// raise the level twice.
void ResearchManager::ClaimResearch(CurrentResearch current) {
    const auto running = std::ranges::find(currentResearchs, current);
    if (running == currentResearchs.end()) return;
    currentResearchs.erase(running);
    RaiseLevel(current.researchName);
}

void ResearchManager::RaiseLevel(ResearchName name) {
    if (ResearchSave* save = FindBy(researchSave, &ResearchSave::researchName, name)) {
        // The cap keeps the level within the range that the record accepts: 9 becomes 10, and 10
        // stays 10.
        save->level = std::min(save->level + 1, kMaxLevel);
    } else {
        Grant(name);
    }
    SaveData();
    if (GameManager::instance) GameManager::instance->UpdateStarUpgrade();
}

void ResearchManager::SkipNow(ResearchName name) {
    for (CurrentResearch& running : currentResearchs) {
        // Ending it now only makes the entry due; Update then claims it.
        if (running.researchName == name) running.timeEnd = DateNow();
    }
    SaveData();
}

void ResearchManager::SkipByWatchVideo(ResearchName name) {
    // The ad's callback carries no name, so the recipe is left here for SkipFifteenMinutes to
    // find.
    researchOnShowDetail = name;
    AdPayment::ByAd(WatchVideoRewardType::SkipResearch,
                    {[] { ProfileManager::PlayerData().researchManager->SkipFifteenMinutes(); }});
}

void ResearchManager::SkipByTicket(ResearchName name) {
    researchOnShowDetail = name;
    SkipFifteenMinutes();
}

void ResearchManager::SkipFifteenMinutes() {
    for (CurrentResearch& running : currentResearchs) {
        // With 1200 seconds left, 300 remain. With 600 left the result is -300, an end already
        // past, which the next Update treats as due.
        if (running.researchName == researchOnShowDetail)
            running.timeEnd = DateIn(SecondsUntil(running.timeEnd) - kSkipSeconds);
    }
    ProfileManager::PlayerData().SaveData();
}

void ResearchManager::AddResearchValue(int value) {
    researchValue = SaturatingAdd(researchValue, value);
}

void ResearchManager::AddResearchValueByCustomer(int value) {
    AddResearchValue(value);
    // Each pack adds the full value in thirds, and whole points are paid out below. With two packs
    // and a value of 5, rvs goes from 0 to 10, pays 10 / 3 = 3 and keeps 1 for the next customer.
    for (int pack = 0; pack < PackCount(); ++pack) rvs = SaturatingAdd(rvs, value);
    if (rvs < kPackBonusParts) return;
    AddResearchValue(rvs / kPackBonusParts);
    rvs %= kPackBonusParts;
}

void ResearchManager::ConsumeResearchValue(int value) {
    // Spending more than there is leaves 0, never a debt: 50 less 80 gives 0. Callers must check
    // the price themselves.
    researchValue = std::max(SaturatingAdd(researchValue, -value), 0);
}

void ResearchManager::AddResearchCount(int value, int max) {
    // The lower bound is applied last, so at least one researcher remains even if max is below 1.
    // A count of 1 raised by 5 with max 3 gives 3.
    maxResearchCount = std::max(std::min(SaturatingAdd(maxResearchCount, value), max), 1);
}

std::vector<const Research*> ResearchManager::GetResearched(ResearchType family) const {
    std::vector<const Recipe*> recipes = Catalogue().GetFamily(family);
    std::erase_if(recipes, [this](const Recipe* recipe) { return GetLevelByName(recipe->researchName) == 0; });
    return recipes;
}

const Research* ResearchManager::PickOrder(ResearchType family) const {
    // A blind order draws from the whole family, so it may still hit a researched recipe. Other
    // orders fall back to the whole family when nothing in it is researched. The result is null
    // when the family is empty.
    const Recipe* researched = Chance(kBlindOrderPercent) ? nullptr : PickFrom(GetResearched(family));
    return researched ? researched : PickFrom(Catalogue().GetFamily(family));
}

const Research* ResearchManager::GetRandomFood() const {
    const int world = ProfileManager::PlayerData().selectedWorld;
    if (!IsWorld(world)) return nullptr;
    if (world == kFirstWorld || world == kChristmasWorld) return PickOrder(ResearchType::DefaultFood);
    // Home dishes are drawn without regard to research. In world 2, of 100 orders about 30 are
    // home dishes, 14 are blind picks from JapanFood (20% of 70) and 56 are researched JapanFood,
    // if there is any.
    if (Chance(kHomeDishPercent)) return PickFrom(Catalogue().GetFamily(ResearchType::DefaultFood));
    return PickOrder(world == 2 ? ResearchType::JapanFood : ResearchType::MexicoFood);
}

const Research* ResearchManager::GetTutorialFood() const {
    // Has no blind share and no fallback, so the dish is always a researched one, or null when
    // there is none.
    return PickFrom(GetResearched(ResearchType::DefaultFood));
}

const Research* ResearchManager::GetRandomDrink_Bar() const {
    return PickOrder(ResearchType::DrinkBar);
}

const Research* ResearchManager::GetRandomDrink_Coffee() const {
    return PickOrder(ResearchType::DrinkCoffee);
}

void ResearchManager::ResetFreeAdsCustomer() {
    Free_Customer_Ads_Watched = 0;
    Free_Customer_NonAds = 1;
}

bool ResearchManager::IsHasFreeCustomerCanWatched() const {
    return Free_Customer_NonAds > 0 || Free_Customer_Ads_Watched < kPaidClaimsPerDay;
}

void ResearchManager::OnBoughtResearcherPack1() {
    Log::Info("OnBoughtResearcherPack1");
    GrantPack(IBRP1);
}

void ResearchManager::OnBoughtResearcherPack2() {
    Log::Info("OnBoughtResearcherPack2");
    GrantPack(IBRP2);
}

void ResearchManager::GrantPack(bool& isBought) {
    isBought = true;
    // Counted from the flags instead of incremented, so reporting a purchase twice adds no second
    // researcher. The flag must be set first, since PackCount reads it.
    maxResearchCount = 1 + PackCount();
    SaveData();
}

}  // namespace velliora
