#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// The kinds of popup panel. Each names its template, "UI/" and the name, but for the few that UIManager lists.
NAMED_ENUM(UIPanelType, PanelRoomInfo, PanelConfirmOpenChest, PanelFreeCashAds, PanelTipProfit, PanelDailyReward,
           PanelAdBoost, PanelMarketingCampaign, PanelManagerStaff, PanelManagerBuild, PanelQuest, PanelBalanceOffline,
           PanelCard, PanelShop, PanelReward, CardOpenGetAnimation, PanelNegotiation, PanelNegotiationBook,
           PanelFreeGemAds, PanelStatistic, PanelAdBoostSpeed, PanelSetting, PanelWorldSelect, PanelIAPPackage,
           PanelTechnology, PanelRewardItem, PanelEvent, PanelRate, PanelViewProcessEvent, PanelSkin, PanelRewardSkin,
           PanelConfirmGacha, PanelSkipSleepAds, PanelStarReward, PanelChristmasPack, PanelWareHouse,
           PanelPremiumResearcherPack);

}  // namespace velliora
