#pragma once

#include <string>

#include "services/ads/AdsType.h"

namespace velliora {

/// Running totals of impressions are reported at each multiple of this.
inline constexpr int kImpressionsPerReport = 5;

/// What one shown ad paid.
struct ImpressionData {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;  ///< "REWARDED" and "INTER" are the ones that are counted.
    double ad_revenue = 0;  ///< In US dollars.
    std::string ad_currency;
    AdsType ad_type = AdsType::BANNER;
};

}  // namespace velliora
