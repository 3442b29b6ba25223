/*
 * Draws one item's tile and keeps a copy of its next price and energy need, which Step compares
 * with the player's means to colour it. The copy is refreshed only by SetupNextLevel, so that must
 * follow each change of level.
 */
#include "ui/room/UIUpgradeItem.h"

#include "ui/PanelTools.h"
#include "ui/room/PanelRoomInfo.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIUpgradeItem);

void UIUpgradeItem::Bind(FieldReader& field) {
    field("ImgBg", ImgBg);
    field("SprBgs", SprBgs);
    field("ImgIcon", ImgIcon);
    field("colorIcons", colorIcons);
    field("TxtLevel", TxtLevel);
    field("ObjLevelInfo", ObjLevelInfo);
    field("ObjLock", ObjLock);
    field("imgUpLevel", imgUpLevel);
    field("imgBgLevel", imgBgLevel);
    field("colorBGLevel", colorBGLevel);
    field("imgLevelBar", imgLevelBar);
}

void UIUpgradeItem::OnCreate() {
    // Index is read at the tap, so a tile set up again for another item reports the new one.
    OnTap(node->Get<Button>(), SoundID::BUTTON_CLICK, this, [this] { PanelRoomInfo::instance->OnShowInfoItem(Index); });
}

void UIUpgradeItem::Setup(int index, const std::string& sprIcon, int level, int maxLevel) {
    Index = index;
    MaxLevel = maxLevel;
    ImgIcon->SetSprite(sprIcon);
    // Needs Index and MaxLevel from above, and sets the Level that OnSelect reads.
    SetupNextLevel(level);
    OnSelect(false);
}

void UIUpgradeItem::SetupNextLevel(int level) {
    Level = level;
    TxtLevel->SetText(ToText(level));
    SetShown(ObjLock, level <= 0);
    SetShown(ObjLevelInfo, level > 0);
    SetShown(imgUpLevel, level < MaxLevel);
    imgBgLevel->SetColor(colorBGLevel[level >= MaxLevel]);
    // Level 3 of 5 fills the bar to 0.6.
    imgLevelBar->SetAmount(static_cast<float>(level) / static_cast<float>(MaxLevel));

    // Prices come from the director's selected room, so the tile's room must be the selected one.
    const IRoomController& room = *GameManager::instance->selectedRoom;
    priceUpgrade = room.GetUpgradePriceItem(Index);
    energyRequire = room.GetEnergyRequireItem(Index) - room.GetEnergyRequirePreviorLevel(Index);
}

void UIUpgradeItem::OnSelect(bool IsSelect) {
    // Sprites and colours are stored in different orders, hence the two separate index choices.
    ImgBg->SetSprite(SprBgs[IsSelect ? 1 : Level > 0 ? 0 : 2]);
    ImgIcon->SetColor(colorIcons[IsSelect ? 0 : Level > 0 ? 1 : 2]);
}

bool UIUpgradeItem::IsEnoughConditionUpgrade() const {
    const GameManager& game = *GameManager::instance;
    return game.IsEnoughCash(static_cast<float>(priceUpgrade)) && game.IsEnoughEnergy(energyRequire);
}

void UIUpgradeItem::Step() {
    // A finished item counts as out of reach, whatever the player owns.
    const bool isWithinReach = Level < MaxLevel && IsEnoughConditionUpgrade();
    imgBgLevel->SetColor(colorBGLevel[!isWithinReach]);
    if (Level <= 0) ObjLock->SetColor(isWithinReach ? Color{} : colorBGLevel[1]);
}

}  // namespace velliora
