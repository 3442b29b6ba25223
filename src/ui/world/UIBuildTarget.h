#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Text;
enum class RoomID;

/// The marker on a plot where a room can be built, with its price.
class UIBuildTarget : public Behaviour {
public:
    RoomID target{};
    int GroupID = 0;

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Text> txtPrice;
    bool IsGetPrice = true;
};

}  // namespace velliora
