/*
 * Moves the shop's content to the page of a tapped tab and, when the player scrolls, selects the
 * tab of the page in view. ChangeTarget records a start and a target, and Step then moves the
 * content along moveCurve until its time runs out. While tabScroll is set, OnScrolled leaves the
 * tabs alone, so the pages passed on the way don't steal the selection. A target with a negative y
 * means that no glide is pending.
 */
#include "shop/panels/UIScroll.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "shop/panels/UIShopManager.h"
#include "shop/panels/UIShopPage.h"
#include "shop/panels/UIShopTabGroup.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIScroll);

namespace {

/// What a glide leaves in view above its page, beyond the spacing: the page's heading hangs there.
constexpr float kHeadroom = 100;

float HeightOf(const UIShopPagePosY& page) {
    return page.shopPageRect->node->Get<UIShopPage>()->GetPageHeight();
}

// Y grows upwards in the layout, so the sign is flipped to give a distance down. With an origin of
// 0, a position of -500 and an upper bound of 200, the top is at 300.
float TopOf(const UIShopPagePosY& page) {
    const Rect& rect = *page.shopPageRect;
    // The content's pivot is at its top.
    return -(rect.node->Origin().y + rect.Position().y + rect.Bounds().max.y);
}

}  // namespace

void UIScroll::Bind(FieldReader& field) {
    field("scrollRect", scrollRect);
    field("footer", footer);
    field("blockScroll", blockScroll);
    field("moveCurve", moveCurve);
}

void UIScroll::OnCreate() {
    Node& content = *scrollRect->content->node;
    const Layout& layout = *content.Get<Layout>();
    spacecingLayout = layout.gap.y;
    spacingTop = layout.padding.y;
    // Measured before the first Step can resize the footer; FitFooter uses it as the lower limit.
    leastFooterHeight = footer->LengthIn(0, 1);
    // Order matters: the first page is scrolled to as the very top, and the last one has its own
    // rules in IsInView and FitFooter.
    for (const UIShopPage* page : content.GetAllInChildren<UIShopPage>()) {
        shopPagePosY.push_back({page->node->Get<Rect>(), page->shopName});
    }
    scrollRect->scrolled.Connect(this, &UIScroll::OnScrolled);
}

void UIScroll::Step() {
    FitFooter();
    if (targetPos.y < 0) return;
    // Once the curve's time is over this clears tabScroll, and the else branch lands exactly on
    // the target, wherever the last curve sample fell.
    SetGliding(timeMove <= moveCurve.End());
    if (tabScroll) {
        scrollRect->ScrollTo(Lerp(currentPosition, targetPos, std::clamp(moveCurve.Evaluate(timeMove), 0.0f, 1.0f)));
        timeMove += Time::Delta();
    } else {
        scrollRect->ScrollTo(targetPos);
        targetPos = kNoTarget;
    }
}

void UIScroll::ChangeTarget(TabName tabName) {
    if (shopPagePosY.empty()) return;
    shopNameTarget = tabName;
    const int index = GetIShopPagePosY(tabName);
    targetPos = Vec2(0);
    // Index 0, which also stands for an unknown tab, goes to the very top. With spacing 20, a page
    // at 1200 gives 1200 - 20 - 100 = 1080. A last page at 1820 and 600 high would give 1700, but
    // is capped at LastPageStart, 1820 - 600 - 20 = 1200.
    if (index > 0) targetPos.y = std::min(TopOf(shopPagePosY[index]) - spacecingLayout - kHeadroom, LastPageStart());
    const Vec2 position = scrollRect->content->Position();
    // Content pulled past its top has a negative y; the glide then starts from 0.
    currentPosition = position.y < 0 ? Vec2(0) : position;
    timeMove = 0;
    Log::Info("Current = ({:.2f}, {:.2f})----------Target = ({:.2f}, {:.2f})", currentPosition.x, currentPosition.y,
              targetPos.x, targetPos.y);
}

void UIScroll::ResetScroll() {
    targetPos = kNoTarget;
    scrollRect->ScrollTo(Vec2(0));
    // With the target cleared, Step returns before it reaches SetGliding, so a glide cut short
    // here must release blockScroll itself.
    SetGliding(false);
}

int UIScroll::GetIShopPagePosY(TabName tabName) const {
    const auto page = std::ranges::find(shopPagePosY, tabName, &UIShopPagePosY::shopPageName);
    return page == shopPagePosY.end() ? 0 : static_cast<int>(page - shopPagePosY.begin());
}

float UIScroll::LastPageStart() const {
    return TopOf(shopPagePosY.back()) - HeightOf(shopPagePosY.back()) - spacecingLayout;
}

bool UIScroll::IsInView(const UIShopPagePosY& page) const {
    const float scrolled = scrollRect->content->Position().y;
    if (&page == &shopPagePosY.back()) return scrolled >= LastPageStart();
    // With spacing 20 and top padding 30, a page at 1200 that is 600 high is in view from 1150 up
    // to, but not including, 1500.
    return scrolled >= TopOf(page) - spacecingLayout - spacingTop && scrolled < TopOf(page) + HeightOf(page) / 2;
}

void UIScroll::OnScrolled() {
    canScroll = true;
    if (tabScroll) return;
    UIShopTabGroup& tabs = *UIShopManager::instance->tabGroup;
    // The ranges can overlap near the end, and the loop doesn't stop at a match, so the later page
    // wins. Passing false keeps the selection from starting a glide.
    for (const UIShopPagePosY& page : shopPagePosY) {
        if (IsInView(page)) tabs.OnSelected(tabs.GetTabButton(page.shopPageName), false);
    }
}

// On a tall screen the pages alone would end before the last one's tab is reached.
void UIScroll::FitFooter() {
    if (shopPagePosY.empty()) return;
    const float view = scrollRect->GetRect().Size().y;
    // For a footer right below the last page, this lets the content scroll at least to that page's
    // top minus its height, which reaches LastPageStart. A view of 1900 and a page of 600 give
    // 1900 - 1200 = 700.
    const float height = std::max(leastFooterHeight, view - 2 * HeightOf(shopPagePosY.back()));
    if (height != footer->Size().y) footer->SetHeight(height);
}

void UIScroll::SetGliding(bool isGliding) {
    tabScroll = isGliding;
    blockScroll->SetActive(isGliding);
}

}  // namespace velliora
