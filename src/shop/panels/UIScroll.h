#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Curve.h"
#include "shop/OfferData.h"

namespace velliora {

class Rect;
class ScrollView;

/// One page of the scroll.
struct UIShopPagePosY {
    Ref<Rect> shopPageRect;
    TabName shopPageName = TabName::None;
};

/// Ties the shop's scroll view to its tabs: a tab glides to its page, and a page scrolled to by hand selects its tab.
/// Distances are canvas units down from the top of the content.
class UIScroll : public Behaviour {
public:
    void ChangeTarget(TabName tabName);
    /// Back to the top, at once.
    void ResetScroll();
    /// The page's index, or 0 when there is no such page.
    int GetIShopPagePosY(TabName tabName) const;
    int GetIndexSelected(TabName tabName) const { return GetIShopPagePosY(tabName); }
    /// Whether the content has ever moved.
    bool CheckCanScroll() const { return canScroll; }

    TabName shopNameTarget = TabName::None;

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    static constexpr Vec2 kNoTarget{0, -1};

    /// How far the content is scrolled when the last page takes over.
    float LastPageStart() const;
    bool IsInView(const UIShopPagePosY& page) const;
    void OnScrolled();
    void FitFooter();
    void SetGliding(bool isGliding);

    Ref<ScrollView> scrollRect;
    std::vector<UIShopPagePosY> shopPagePosY;
    Ref<Rect> footer;
    Ref<Node> blockScroll;
    float spacecingLayout = 0;
    float spacingTop = 0;
    float leastFooterHeight = 0;
    bool canScroll = false;

    Curve moveCurve;
    bool tabScroll = false;
    float timeMove = 0;
    Vec2 currentPosition{0};
    Vec2 targetPos = kNoTarget;
};

}  // namespace velliora
