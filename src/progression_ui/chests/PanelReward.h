#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/chests/BoxManager.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class CardOpenGetAnimation;
class ChestGraphic;
class Grid;
class Image;
class Text;
enum class CardType;

/// One cell of the grid of won cards.
class CardInBox : public Behaviour {
public:
    void SetUp(const CardAmount& card);

    void Bind(FieldReader& field) override;

private:
    Ref<Image> frameImg, cardImg;
    Ref<Text> amountTxt, nameTxt;
};

/// A chest as it opens. It hands its cards to the reveal one by one, and then lays them all out, page by page.
class PanelReward : public UIPanel {
public:
    static inline Ref<PanelReward> instance;

    PanelReward() : UIPanel(UIPanelType::PanelReward) {}

    void ShowBoxReward(ItemType type);
    void SetChestSkin(std::string_view chestSkin);
    /// A kind that is no chest keeps the skin.
    void SetOpenBoxType(ItemType type);
    void PlayChestFirstOpen();
    void PlayChestIdle();
    void ShowCard();
    /// False when every card has been revealed.
    bool ContinueShowCard();
    void ShowAllCard();
    /// Shows the grid's next page, or closes after the last.
    void ContinueShowList();
    void FillListBackUp();
    void OnClose();
    static std::string GetFrameByRarity(Rarity r, CardType t);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnHidden() override;

private:
    Routine IdleOnceOpen();
    Routine FillPage();

    Ref<Node> shiningEffect, rewardPanel, listCardPanel;
    Ref<Button> btnClose, btnContinue;
    Ref<ChestGraphic> valiAnimUI;
    Ref<Grid> grid;
    std::vector<Ref<CardInBox>> cardInBoxes;
    std::vector<CardAmount> earnedListBackUp;  ///< The won cards that the grid has yet to show.
    int halfAmount = 0;                        ///< The highest cell that one page fills.
};

}  // namespace velliora
