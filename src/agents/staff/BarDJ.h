#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// Plays in the bar all day. It is part of the room's scene: no setting hires it.
class BarDJ : public BaseStaff {
public:
    void OnFirstFrame() override;
};

}  // namespace velliora
