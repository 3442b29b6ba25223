/*
 * Lists what cash could buy in this world and picks the next purchase. ListPurchases goes through
 * the rooms and has AddBuild, AddUpgrades and AddHire append offers, each with an effort that
 * Offer derives from the price. PlanNextPurchase takes the offer of least effort, and turns to
 * power when energy falls short. Nothing is bought here, but a live GameManager is needed, as Game
 * dereferences its instance.
 */
#include "drive/play/Plan.h"

#include <algorithm>
#include <vector>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/quests/QuestManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

using enum Purchase::Kind;

// Effort for each unit of price; an ordinary upgrade is 1.
constexpr float kBuildEffort = 0.12f;
constexpr float kHireEffort = 0.15f;
constexpr float kQuestEffort = 0.35f;
constexpr float kSpareEnergyEffort = 1.5f;
/// The staff is complete once this share of the tables is built.
constexpr float kTablesForFullStaff = 0.7f;

GameManager& Game() {
    return *GameManager::instance;
}

Purchase Offer(Purchase::Kind kind, IRoomController& room, int item, int price, int energy, float effortRate) {
    // A room to build for 1000 feels like 120, and so goes before an ordinary upgrade for 200.
    return {kind, &room, item, price, energy, static_cast<float>(price) * effortRate};
}

std::vector<Quest> QuestsInView() {
    // A copy, because rewinding and stepping through the quests moves the manager's place in them,
    // and the player's own must stay put.
    QuestManager quests = ProfileManager::PlayerData().GetQuestManager();
    quests.RewindQuests();
    std::vector<Quest> inView;
    for (int i = 0; i < QuestManager::kQuestsInView; ++i) {
        const Quest* quest = quests.GetNextQuests();
        if (quest && !quests.IsQuestClaimable(*quest)) inView.push_back(*quest);
    }
    return inView;
}

bool Advances(const Quest& quest, const IRoomController& room, int item) {
    const std::string name = EnumName(room.GetRoomID());
    // The target may leave off a suffix: "Table" also means Table1.
    if (name != quest.roomTarget && name != quest.roomTarget + "1" && name != quest.roomTarget + "Room") return false;
    // A quest to buy is served by any item of the room still at level 0. Other quests ask for one
    // item, up to a given level.
    if (EnumName(quest.type).starts_with("Buy_")) return room.GetLevelItem(item) == 0;
    return item == room.GetFirstItemIndexByQuest(quest) && room.GetLevelItem(item) < quest.level;
}

void AddBuild(std::vector<Purchase>& offers, IRoomController& room) {
    const BuildDataSetting* entry = Game().buildData.GetData(room.GetRoomID());
    const Node* spot = room.node->Find("_ObjBuildRoom");
    if (!entry || !spot || !spot->IsShown() || entry->starRequire > ProfileManager::PlayerData().GetTotalStarEarned())
        return;
    // Nothing is earned before the first table and its waiter.
    const float effortRate = room.GetRoomID() == RoomID::Table1 ? 0 : kBuildEffort;
    offers.push_back(
        Offer(Build, room, 0, Game().buildData.GetBuildCashPrice(room.GetRoomID()), entry->energyRequire, effortRate));
}

void AddUpgrades(std::vector<Purchase>& offers, IRoomController& room, const std::vector<Quest>& quests) {
    const bool isPower = room.GetRoomID() == RoomID::Power;
    for (int item = 0; item < room.GetTotalModel(); ++item) {
        if (room.GetLevelItem(item) >= room.GetLevelMaxItem(item)) continue;
        const bool isAskedFor =
            std::ranges::any_of(quests, [&](const Quest& quest) { return Advances(quest, room, item); });
        // Energy is counted as the increase: a level that needs 8 after one that needed 5 asks for
        // 3 more. Power upgrades ask for none.
        const int energy = isPower ? 0 : room.GetEnergyRequireItem(item) - room.GetEnergyRequirePreviorLevel(item);
        // A quest comes before the reluctance to buy spare energy: a power upgrade that is asked
        // for counts 0.35 for each unit of price, not 1.5.
        const float effortRate = isAskedFor ? kQuestEffort : isPower ? kSpareEnergyEffort : 1;
        offers.push_back(Offer(Upgrade, room, item, room.GetUpgradePriceItem(item), energy, effortRate));
    }
}

void AddHire(std::vector<Purchase>& offers, IRoomController& room) {
    const BaseStaffSetting* staff = room.GetStaffSetting();
    if (!staff || std::ranges::count(Game().GetAllStaffSettingInRoom(), staff) == 0) return;
    const std::vector<IRoomController*> tables = Game().GetTables();
    const auto built = static_cast<float>(std::ranges::count_if(tables, &IRoomController::IsUnlocked));
    // With 7 of 20 tables built this is 7 / (20 * 0.7) = 0.5, so 2 of 4 staff are wanted. Past 14
    // tables it exceeds 1, and the number that can be hired caps the result below.
    const float growth = built / (static_cast<float>(tables.size()) * kTablesForFullStaff);
    const int wanted = std::max(1, ToInt(growth * static_cast<float>(staff->GetTotalStaff())));
    if (staff->GetTotalStaffCurrent() >= std::min(wanted, staff->GetTotalStaffAvaiableHire())) return;
    // The first of a staff takes no effort, so it goes before any offer that takes some.
    offers.push_back(Offer(Hire, room, 0, GameManager::GetSkinDefaultPrice(staff->GetTotalStaffCurrent()), 0,
                           staff->GetTotalStaffCurrent() == 0 ? 0 : kHireEffort));
}

std::optional<Purchase> Easiest(const std::vector<Purchase>& offers) {
    // Among equal efforts the first one listed wins, which makes the order of the rooms matter.
    const auto easiest = std::ranges::min_element(offers, {}, &Purchase::effort);
    return easiest == offers.end() ? std::nullopt : std::optional(*easiest);
}

}  // namespace

bool Purchase::IsAffordable() const {
    return Game().IsEnoughCash(static_cast<float>(price)) && Game().IsEnoughEnergy(energy);
}

std::string Purchase::Describe() const {
    const std::string name = EnumName(room->GetRoomID());
    if (kind == Upgrade)
        return FormatText("{0} {1} level {2}", name, room->GetNameItem(item), room->GetLevelItem(item) + 1);
    return (kind == Build ? "build " : "hire for ") + name;
}

std::vector<Purchase> ListPurchases() {
    const std::vector<Quest> quests = QuestsInView();
    std::vector<Purchase> offers;
    for (const RoomID id : EnumValues<RoomID>()) {
        IRoomController* room = Game().GetRoom(id);
        if (!room) continue;
        if (!Game().IsOpen(id)) {
            AddBuild(offers, *room);
            continue;
        }
        AddUpgrades(offers, *room, quests);
        AddHire(offers, *room);
    }
    return offers;
}

std::optional<Purchase> PlanNextPurchase() {
    std::vector<Purchase> offers = ListPurchases();
    const auto lacksEnergy = [](const Purchase& offer) { return !Game().IsEnoughEnergy(offer.energy); };
    std::optional<Purchase> wish = Easiest(offers);
    // Lack of cash is no obstacle here: the wish is returned all the same, for the player to save
    // up for.
    if (!wish || !lacksEnergy(*wish)) return wish;
    // More power comes first; where there is no more to be had, whatever needs none.
    std::vector<Purchase> power = offers;
    std::erase_if(power, [](const Purchase& offer) { return offer.room->GetRoomID() != RoomID::Power; });
    std::erase_if(offers, lacksEnergy);
    return Easiest(power.empty() ? offers : power);
}

}  // namespace velliora
