#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
class Text;

/// The HUD's star rank, with the bar towards the next star and a dot while a rank's reward waits.
class UIStarUpgradeProcess : public Behaviour {
public:
    static inline Ref<UIStarUpgradeProcess> instance;

    void UpdateStarUpgrade();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    std::array<std::string, 3> sprsRanking;
    Ref<Image> imgRanking;
    Ref<Text> txtRanking;
    Ref<Image> imgProcessCurrentMap;
    Ref<Node> notifyRank;
    int lastStar = 0;
    int star = 0;
    float currentProcessPerStar = 0;
};

}  // namespace velliora
