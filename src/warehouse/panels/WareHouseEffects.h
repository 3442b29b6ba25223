#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Curve.h"

namespace velliora {

class Text;

/// The chest that two top-level items turn into, on its way to the chest button. Only for show.
class WareHouseMaterialCompletePanel : public Behaviour {
public:
    void PrepareAnim(Vec3 startPosition, Vec3 targetPosition);

    void Bind(FieldReader& field) override;

private:
    Routine Fly(Vec3 startPoint, Vec3 targetPoint);

    Curve movePositionCurve, moveNoiseCurve;
    Ref<Node> trsMove, trsIcon;
    float magnitude = 0;  ///< How far it swerves, as a share of the way.
};

/// The banner that says why nothing could be created.
class WareHouseFaildEffect : public Behaviour {
public:
    /// Ignored while a banner shows.
    void ChangeFail(const std::string& failWhat);

    void Bind(FieldReader& field) override;

private:
    Routine Show();

    Ref<Node> banner;
    Ref<Text> txtFail;
};

}  // namespace velliora
