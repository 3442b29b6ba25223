#include "progression_ui/outfits/UISkinItem.h"

#include "progression/outfits/SkinItemData.h"
#include "progression/outfits/SkinManager.h"
#include "progression_ui/outfits/PanelSkin.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UISkinItem);

void UISkinItem::FindImgIcon() {
    imgIcon = node->Child(0)->Get<Image>();
}

void UISkinItem::FindSelectedObject() {
    selectedObj = node->Child(1);
}

void UISkinItem::FindLockObject() {
    lockObj = node->Child(2);
}

void UISkinItem::OnCreate() {
    FindImgIcon();
    FindSelectedObject();
    FindLockObject();
    OnTap(node->Get<Button>(), SoundID::BUTTON_CLICK, this, &UISkinItem::OnPreviewSkin);
}

void UISkinItem::SetupSkinItem(const SkinItem& s) {
    skin = &s;
    imgIcon->SetSprite(s.skinIcon);
    LoadLockState();
}

void UISkinItem::LoadLockState() {
    if (!skin) return;
    const bool isOwned = ProfileManager::PlayerData().skinManager->IsContainSkin(skin->id);
    lockObj->SetActive(!isOwned && skin->skinType != SkinType::Default);
}

void UISkinItem::SetSelectedEffState(bool isShow) {
    selectedObj->SetActive(isShow);
}

void UISkinItem::OnPreviewSkin() {
    PanelSkin::instance->OnPreviewSkin(*skin);
    SetSelectedEffState(true);
}

}  // namespace velliora
