/*
 * Builds and runs the page of one research tab. InitData walks the group's recipes, finds or
 * creates the section of each recipe's family, and adds a slot to it; the page keeps its own flat
 * list of slots for lookups and reloads. Each section refreshes its title and its warning on every
 * step from the kSections table, so a warning disappears by itself once the world or room it names
 * is open.
 */
#include "progression_ui/research/ResearchGroup.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/ui/Group.h"
#include "progression_ui/research/PanelResearch.h"
#include "progression_ui/research/ResearchSlot.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"
#include "world/rooms/RoomID.h"

namespace velliora {

namespace {

constexpr float kUncoverSeconds = 1;

struct Section {
    ResearchType family;
    int titleText;
    int warningText = 0;
    int openFromWorld = 1;
    std::optional<RoomID> openWithRoom = {};  ///< Opens it before that world is reached.
};

// Columns follow Section: family, title text, warning text, world, and an optional room. The bar
// drinks, for example, open with world 2 or as soon as the Bar room is open, whichever comes
// first, while Japanese food has no room and waits for world 2.
constexpr Section kSections[] = {
    {ResearchType::DefaultFood, 445},
    {ResearchType::JapanFood, 446, 448, 2},
    {ResearchType::MexicoFood, 447, 449, 3},
    {ResearchType::DrinkBar, 451, 473, 2, RoomID::Bar},
    {ResearchType::DrinkCoffee, 452, 475, 2, RoomID::CoffeeRoom},
};

const Section& SectionOf(ResearchType family) {
    const auto found = std::ranges::find(kSections, family, &Section::family);
    // A new family needs a row in the table, or showing its title or warning ends in this
    // exception.
    if (found == std::end(kSections)) throw std::logic_error("This family of recipes has no section");
    return *found;
}

}  // namespace

REGISTER_BEHAVIOUR(ResearchWrap);
REGISTER_BEHAVIOUR(ResearchGroup);

void ResearchWrap::Bind(FieldReader& field) {
    field("txtTitleName", txtTitleName);
    field("txtWarning", txtWarning);
    field("slotParent", slotParent);
    field("objWarning", objWarning);
}

ResearchSlot* ResearchWrap::InitSlot(const Research& research, std::string_view slotTemplate) {
    ResearchSlot* slot = Instantiate<ResearchSlot>(slotTemplate, slotParent);
    slot->InitDataResearch(research.researchName);
    return slot;
}

std::string ResearchWrap::ResearchDependTitleToString() const {
    return GameText::GetTextByID(SectionOf(researchDepend).titleText);
}

std::string ResearchWrap::Warning(ResearchType family) {
    const Section& section = SectionOf(family);
    // The room is looked up only when the world is still closed and the row names a room, so the
    // optional is not dereferenced while empty.
    const bool isOpen = ProfileManager::PlayerData().IsWolrdUnlocked(section.openFromWorld) ||
                        (section.openWithRoom && GameManager::instance->IsOpen(*section.openWithRoom));
    return isOpen ? "" : GameText::GetTextByID(section.warningText);
}

void ResearchWrap::Step() {
    const std::string warning = Warning(researchDepend);
    txtTitleName->SetText(ResearchDependTitleToString());
    txtWarning->SetText(warning);
    // An empty string means open, so the warning box hides exactly when there is nothing to say.
    objWarning->SetActive(!warning.empty());
}

void ResearchGroup::Bind(FieldReader& field) {
    field("bgCanvas", bgCanvas);
    field("listSlotParent", listSlotParent);
    field.Required("researchSlotPref", researchSlotPref);
    field.Required("researchFoodWrap", researchFoodWrap);
}

// Sections appear in the order in which their families first occur in the data. Recipes of
// families A, B, A give two sections, with the third recipe joining the first section. Nothing is
// cleared beforehand, so a second call would append the slots again.
void ResearchGroup::InitData(const GroupResearchData& group) {
    researchGroupName = group.researchGroupName;
    for (const Research& research : group.researches) {
        int index = GetIndexOfFoodWrap(research.researchType);
        if (index < 0) index = CreateNewWrap(research.researchType);
        listTechSlots.push_back(researchFoodWraps[index]->InitSlot(research, researchSlotPref));
    }
}

int ResearchGroup::GetIndexOfFoodWrap(ResearchType family) const {
    const auto found = std::ranges::find(researchFoodWraps, family, &ResearchWrap::researchDepend);
    return found == researchFoodWraps.end() ? -1 : static_cast<int>(found - researchFoodWraps.begin());
}

int ResearchGroup::CreateNewWrap(ResearchType family) {
    researchFoodWraps.push_back(Instantiate<ResearchWrap>(researchFoodWrap, listSlotParent));
    // Must be set at once: GetIndexOfFoodWrap matches on it, and a new section otherwise counts as
    // DefaultFood.
    researchFoodWraps.back()->researchDepend = family;
    return static_cast<int>(researchFoodWraps.size()) - 1;
}

// Gives null when this page has no slot for the recipe, so callers must know that it belongs here
// or check the result.
Node* ResearchGroup::GetResearchSlotTran(ResearchName name) const {
    const auto found = std::ranges::find(listTechSlots, name, &ResearchSlot::researchName);
    return found == listTechSlots.end() ? nullptr : (*found)->node;
}

void ResearchGroup::ReloadData() {
    const ResearchName inDetail = PanelResearch::instance->GetCurrentResearchNameOnDetail();
    for (ResearchSlot* slot : listTechSlots) {
        slot->Reload();
        // Exactly the slots whose recipe is in the detail card get the selection mark; it is
        // cleared from the others in the same pass.
        slot->researchName == inDetail ? slot->OnSelect() : slot->OnDeSelect();
    }
}

void ResearchGroup::OnOpen() {
    node->SetActive(true);
    Tween(bgCanvas).Fade(0, kUncoverSeconds);
}

void ResearchGroup::OnClose() {
    node->SetActive(false);
    // A fade still running would go on lowering the alpha after the reset below. The cover has to
    // be back at 1 so that the next OnOpen has something to fade from.
    StopTweens(bgCanvas);
    bgCanvas->SetAlpha(1);
}

}  // namespace velliora
