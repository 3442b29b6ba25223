#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
class Text;

/// A pooled notice under the cash counter: a lump of profit, or the hour's salaries.
class UIMoneyNotify : public Behaviour {
public:
    void ShowSalaryCost(float cost);
    void ShowProfitEarn(float profit);
    /// Its animation ends with this.
    void Hide();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Image> imgBG;
    std::array<Color, 2> colorsBG;  ///< Profit, then cost.
    Ref<Text> txtMoney;
};

}  // namespace velliora
