#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Drops a newly built room into place, piece by piece; its staff appear once it stands.
class DropRoomEffect : public Behaviour {
public:
    std::vector<Ref<Node>> DropObjects;  ///< Each rests at local height 0.
    Ref<Node> StaffObject;

    void OnDrop();

    void Bind(FieldReader& field) override;

private:
    Routine Drop();
};

}  // namespace velliora
