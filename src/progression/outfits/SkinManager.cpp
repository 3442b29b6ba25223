/*
 * Records which outfits the player owns, who wears them and how many ads were watched towards one.
 * Ownership and wearing share the entries of skinDataSaves: AddSkin records an outfit, UpdateSkin
 * gives it a wearer, and lookups by staff member go through IsWornBy. Looks come from the
 * catalogue by id. LoadData relies on the purchase flags in the player's resources, so those must
 * be loaded before it runs.
 */
#include "progression/outfits/SkinManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"

namespace velliora {
namespace {

constexpr const char* kKey = "SkinManagerSave";

int SelectedWorld() {
    return ProfileManager::PlayerData().selectedWorld;
}

}  // namespace

// An outfit worn in one world does not count while another world is selected.
bool SkinDataSave::IsSkillUsing() const {
    return indexStaffUsing >= 0 && isUsing && world == SelectedWorld();
}

void SkinManager::LoadData() {
    Log::Info("SkinManager LoadData");
    LoadRecord(kKey, *this);
    // The sets bought come back with the flags that record them, whatever became of this record.
    const ResourceSave& resources = ProfileManager::PlayerData().ResourceSave;
    // Adds only what is missing, so a complete record is not marked as changed.
    if (resources.activePremiumSuit) RestoreSuits(SkinType::PremiumSuit);
    if (resources.activeGoldenSuit) RestoreSuits(SkinType::GoldenSuit);
}

void SkinManager::SaveData() {
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

const std::vector<SkinItem>& SkinManager::GetSkinList() const {
    return ProfileManager::Config().skinDataConfig->AllSkins;
}

const SkinItem* SkinManager::GetSkinConfigByID(int findID) const {
    return FindBy(GetSkinList(), &SkinItem::id, findID);
}

StaffID SkinManager::GetStaffTypeByID(int id) const {
    const SkinItem* skin = GetSkinConfigByID(id);
    // No outfit in the catalogue belongs to a Manager, so this kind can stand for an unknown id.
    return skin ? skin->staffType : StaffID::Manager;
}

// Keeps the catalogue's order, so the default outfit comes first. The pointers lead into the
// configuration.
std::vector<const SkinItem*> SkinManager::GetListSkinConfigByStaffType(StaffID type) const {
    std::vector<const SkinItem*> skins;
    for (const SkinItem& skin : GetSkinList()) {
        if (skin.staffType == type) skins.push_back(&skin);
    }
    return skins;
}

// An entry from any world counts, so an outfit is owned everywhere once it is owned in one.
bool SkinManager::IsContainSkin(int id) const {
    return FindBy(skinDataSaves, &SkinDataSave::id, id) != nullptr;
}

void SkinManager::AddSkin(int newID) {
    IsChangeData = true;
    if (!IsContainSkin(newID)) skinDataSaves.push_back({.id = newID, .world = SelectedWorld()});
}

void SkinManager::UpdateSkin(int skinID, int indexStaff) {
    IsChangeData = true;
    const SkinDataSave worn{.id = skinID, .indexStaffUsing = indexStaff, .isUsing = true, .world = SelectedWorld()};
    // There is one entry per outfit and world. An outfit recorded in world 1 and put on in world 2
    // gets a second entry, while giving it to someone else in the same world overwrites the
    // wearer. A different outfit that this staff member already wears stays marked until UnUseSkin
    // clears it.
    const auto known = std::ranges::find_if(
        skinDataSaves, [&](const SkinDataSave& save) { return save.id == worn.id && save.world == worn.world; });
    if (known == skinDataSaves.end()) {
        skinDataSaves.push_back(worn);
    } else {
        *known = worn;
    }
}

void SkinManager::UnUseSkin(int indexStaff, StaffID staffType) {
    IsChangeData = true;
    for (SkinDataSave& save : skinDataSaves) {
        if (!IsWornBy(save, indexStaff, staffType)) continue;
        // The entry itself stays, since it is also the proof of ownership.
        save.indexStaffUsing = SkinDataSave::kNobody;
        save.isUsing = false;
        return;
    }
}

bool SkinManager::IsSkinUsed(int id) const {
    return std::ranges::any_of(skinDataSaves,
                               [id](const SkinDataSave& save) { return save.id == id && save.IsSkillUsing(); });
}

// The index alone does not name a wearer, since a chef and a waiter can share one; the outfit's
// staff kind settles it.
bool SkinManager::IsWornBy(const SkinDataSave& save, int indexStaff, StaffID staffType) const {
    return save.indexStaffUsing == indexStaff && save.IsSkillUsing() && GetStaffTypeByID(save.id) == staffType;
}

int SkinManager::GetSkinIDInIndex(int indexStaff, StaffID staffType) const {
    for (const SkinDataSave& save : skinDataSaves) {
        if (IsWornBy(save, indexStaff, staffType)) return save.id;
    }
    return kNoSkin;
}

// Null when nothing is worn, which relies on no outfit having kNoSkin as its id.
const SkinItem* SkinManager::GetSkinConfig(int indexStaff, StaffID staffType) const {
    return GetSkinConfigByID(GetSkinIDInIndex(indexStaff, staffType));
}

std::string SkinManager::GetMesh(StaffID charaterType, int indexStaff) const {
    const SkinItem* skin = GetSkinConfig(indexStaff, charaterType);
    return skin ? skin->workMesh : "";
}

std::string SkinManager::GetSpriteIconFromSaver(StaffID staffType, int indexStaff) const {
    const SkinItem* skin = GetSkinConfig(indexStaff, staffType);
    return skin ? skin->skinIcon : "";
}

// Must run before the purchase sets its flag; with the flag already set, it grants nothing.
void SkinManager::OnPremiumSuitPurchased() {
    if (!ProfileManager::PlayerData().ResourceSave.activePremiumSuit) GrantSuits(SkinType::PremiumSuit);
}

void SkinManager::OnGoldenSuitPurchased() {
    if (!ProfileManager::PlayerData().ResourceSave.activeGoldenSuit) GrantSuits(SkinType::GoldenSuit);
}

void SkinManager::GrantSuits(SkinType type) {
    RestoreSuits(type);
    ProfileManager::PlayerData().SaveData();
}

void SkinManager::RestoreSuits(SkinType type) {
    for (const SkinItem& skin : GetSkinList()) {
        // AddSkin marks the record as changed even for an owned outfit, so the check is made here
        // first.
        if (skin.skinType == type && !IsContainSkin(skin.id)) AddSkin(skin.id);
    }
}

// An outfit with a price of 3 keeps its count through two ads; the third adds the outfit and drops
// the count. An id that is not in the catalogue is counted but never unlocked.
void SkinManager::WatchedAdsToGetSkin(int skinID) {
    IsChangeData = true;
    SkinDataSaveVideo* progress = FindBy(skinDataSavesVideo, &SkinDataSaveVideo::id, skinID);
    if (!progress) progress = &skinDataSavesVideo.emplace_back(SkinDataSaveVideo{.id = skinID});
    progress->adsCount = SaturatingAdd(progress->adsCount, 1);
    if (!IsEnoughAdsToUnlockSkin(skinID, progress->adsCount)) return;

    AddSkin(skinID);
    std::erase_if(skinDataSavesVideo, [skinID](const SkinDataSaveVideo& save) { return save.id == skinID; });
}

bool SkinManager::IsContainSkinVideo(int id) const {
    return FindBy(skinDataSavesVideo, &SkinDataSaveVideo::id, id) != nullptr;
}

int SkinManager::GetAdsNeedToUnlock(const SkinItem& skin) const {
    const SkinDataSaveVideo* progress = FindBy(skinDataSavesVideo, &SkinDataSaveVideo::id, skin.id);
    // A price of 3 with 1 ad watched leaves 2. A negative stored count is read as 0, so the need
    // never exceeds the price.
    return skin.skinPrice - (progress ? std::max(progress->adsCount, 0) : 0);
}

bool SkinManager::IsEnoughAdsToUnlockSkin(int skinID, int adsCount) const {
    const SkinItem* skin = GetSkinConfigByID(skinID);
    return skin && adsCount >= skin->skinPrice;
}

}  // namespace velliora
