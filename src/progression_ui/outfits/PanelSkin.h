#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;
class UISkinItem;
struct SkinItem;
enum class DiligenceWork;
enum class SkinType;
enum class StaffID;

using OnClosePoup = std::function<void()>;

/// The outfits for one position of the staff tab: to look at, buy, unlock by ads, put on and take off.
/// While that tab is hiring, dressing the free position is what hires the worker.
class PanelSkin : public UIPanel {
public:
    static inline Ref<PanelSkin> instance;

    PanelSkin() : UIPanel(UIPanelType::PanelSkin) {}

    OnClosePoup _OnClosePopup;

    void LoadListSkin(StaffID staffType);
    void OnPreviewSkin(const SkinItem& selectSkin);
    void OnSelectSkin();
    void OnBuyGem();
    void OnBuyCash();
    void OnWatchVideoToUnlock();
    void OnRemoveSkin();
    void OnClose();
    /// Refreshes the padlocks.
    void ReloadUI();
    /// Takes the list's views from the children of `rootUISkin`.
    void LoadDefaultUIListSkin();

    // Both throw for a value that no outfit of the catalogue has.
    static std::string EnumDiliencyWorkToString(DiligenceWork diligence);
    static std::string SleepInfoBySkinType(SkinType type);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    void ShowBonuses(const SkinItem& skin);
    void OfferOwned(const SkinItem& skin);
    void OfferForSale(const SkinItem& skin);
    void OfferForCash(int price);
    void ShowAdsNeeded();
    void AnnounceOutfit();

    const SkinItem* _SelectedSkin = nullptr;  ///< In the catalogue, which outlives every scene.
    int _SelectedIndexStaff = 0;
    int _AdsNeedToUnlock = 0;
    float cashPrice = 0;
    bool isCheckPrice = false;
    bool isShowTut = false;  ///< The hiring tutorial points into this panel.
    float secondsShown = 0;

    Ref<Button> btnClose, btnBuyCash, btnBuyGem, btnUnlockVideo, btnSelect, btnRemove;
    Ref<Text> txtCash, txtGem, txtVideo, txtSkinName, txtSkinState;
    Ref<Text> txtDiligence, txtSkinWorkEfficiency, txtSkinIncome, txtSkinSpecialSkill, txtSkinReputation;
    Ref<Image> imgSkinIcon;
    Ref<Node> grReputation, rootUISkin;
    std::vector<Ref<UISkinItem>> _UISkinItems;
};

}  // namespace velliora
