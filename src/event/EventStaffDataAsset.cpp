/*
 * Builds the cast of special characters from a constant table and looks entries up by id. The
 * constructor passes each row to AddNewChar, so the list is filled as soon as the object exists.
 * The static functions work on art names, such as those stored in the entries, and need no
 * instance.
 */
#include "event/EventStaffDataAsset.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/art/Art.h"

namespace velliora {
namespace {

// Text id of the description, the same for each row of the table.
constexpr int kDescriptionText = 32;
/// The figure that everybody shares; any other avatar is a model.
constexpr const char* kBaseAvatar = "base";

struct CharacterRow {
    int id;  ///< Also the text id of the name.
    const char* name;
    // Used twice by the constructor, as the icon name and as the mesh name.
    const char* art;
    // SpecialCharSetting::GetStaff keeps an entry only where this equals the player's selected
    // world.
    int world;
    NormalMove role;
    SpecialMove signature;
    // Rows that leave out the two avatars get empty names; the last row sets both.
    const char* avatar = "";
    const char* workAvatar = "";
};

// Row order becomes the order of eventStaffs, and so the order in which owned characters of a
// world take their spawn points.
constexpr CharacterRow kCharacters[] = {
    {1, "Corvin Hale", "Corvin_Hale", 0, NormalMove::GoToTable, SpecialMove::Salt},
    {2, "Dario Pell", "Dario_Pell", 0, NormalMove::HasPartner, SpecialMove::FootBall},
    {3, "Lenno Voss", "Lenno_Voss", 0, NormalMove::HasPartner, SpecialMove::FootBall},
    {4, "Baxter Quill", "Baxter_Quill", 0, NormalMove::Wanderer, SpecialMove::Talk},
    {5, "Rumi Kestrel", "Rumi_Kestrel", 0, NormalMove::HoldPosition, SpecialMove::Dance},
    {6, "Silas Moorcroft", "Silas_Moorcroft", 0, NormalMove::HoldPosition, SpecialMove::Dance},
    {7, "Jax Tamber", "Jax_Tamber", 0, NormalMove::HoldPosition, SpecialMove::Dance},
    {8, "Unit Pebble", "Unit_Pebble", 0, NormalMove::Wanderer, SpecialMove::Talk},
    {9, "Sentry Gray", "Sentry_Gray", 0, NormalMove::Wanderer, SpecialMove::Guard},
    {10, "Orrin Pike", "Iron_Bellows", 0, NormalMove::Thing, SpecialMove::Dance},
    {11, "Santa", "Santa Claus", -1, NormalMove::GoToTable, SpecialMove::Gift, kBaseAvatar, "Santa Claus"},
};

}  // namespace

EventStaffDataAsset::EventStaffDataAsset() {
    for (const CharacterRow& row : kCharacters) {
        // The id is passed a second time as the text id of the name.
        AddNewChar(row.id, row.id, row.name, row.art, row.art, row.world, row.role, row.signature, kDescriptionText,
                   row.avatar, row.workAvatar, SkinType::Default);
    }
}

const SpecialCharacterInfo* EventStaffDataAsset::GetEventStaffById(int id) const {
    return FindBy(eventStaffs, &SpecialCharacterInfo::id, id);
}

void EventStaffDataAsset::AddNewChar(int id, int localizeId, std::string name, std::string iconName,
                                     std::string meshName, int world, NormalMove nMove, SpecialMove move, int desId,
                                     std::string bAvtName, std::string wAvtName, SkinType type) {
    // The designated initialisers must follow the order of the fields in SpecialCharacterInfo.
    // Growing the vector can move its entries, so pointers taken earlier, like those
    // SpecialCharSetting keeps, do not survive a later call.
    eventStaffs.push_back({.staffName = std::move(name),
                           .id = id,
                           .localizeId = localizeId,
                           .skinIcon = std::move(iconName),
                           .workMesh = std::move(meshName),
                           .avatar = std::move(bAvtName),
                           .workAvatar = std::move(wAvtName),
                           .skinType = type,
                           .selectedWorld = world,
                           .normalMove = nMove,
                           .specialMove = move,
                           .description = {},
                           .desLocalId = desId});
}

std::string EventStaffDataAsset::GetSpriteOnByName(std::string_view name) {
    return FindSprite(name);
}

std::string EventStaffDataAsset::GetSpriteOffByName(std::string_view name) {
    // A card that is not owned shows the same picture, as a silhouette.
    return FindSprite(name);
}

std::string EventStaffDataAsset::GetMeshByName(std::string_view name) {
    const std::string model = FindModel(name);
    // A miss is only logged; the caller still receives the empty string and has to handle it.
    if (model.empty()) Log::Info("Not Found");
    return model;
}

std::string EventStaffDataAsset::GetAvatarByName(std::string_view name) {
    // The shared figure's name is returned unchanged, without a model search; other names go
    // through FindModel.
    return name == kBaseAvatar ? kBaseAvatar : FindModel(name);
}

}  // namespace velliora
