#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
struct SkinItem;

/// One outfit in the outfit panel's list.
class UISkinItem : public Behaviour {
public:
    void SetupSkinItem(const SkinItem& s);
    void LoadLockState();
    void SetSelectedEffState(bool isShow);
    void OnPreviewSkin();

    // The view's first three children, in this order.
    void FindImgIcon();
    void FindSelectedObject();
    void FindLockObject();

    void OnCreate() override;

private:
    const SkinItem* skin = nullptr;  ///< In the catalogue, which outlives every scene.
    Ref<Image> imgIcon;
    Ref<Node> selectedObj, lockObj;
};

}  // namespace velliora
