#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace velliora {

NAMED_ENUM(CardIAPType, OFFLINE_TIME, FINANCIAL_MANAGER);
NAMED_ENUM(CardIapProductType, OFFLINE_TIME_1, OFFLINE_TIME_2, OFFLINE_TIME_3, OFFLINE_TIME_4, FINANCIAL_MANAGER_50,
           FINANCIAL_MANAGER_100);

/// A card sold in the shop: more hours of offline earnings, or a lasting income bonus.
struct CardIAP {
    std::string name;
    int NameLocalizeID = 0;
    int id = 0;
    std::string icon;
    CardIAPType type = CardIAPType::OFFLINE_TIME;
    CardIapProductType productType = CardIapProductType::OFFLINE_TIME_1;
    std::string description;
    int DesLocalizeID = 0;
    int extraValue = 0;  ///< Hours for OFFLINE_TIME, per cent for FINANCIAL_MANAGER.
    std::string price;
    std::string productID;

    std::string GetName() const;
    std::string GetDes() const;
};

}  // namespace velliora
