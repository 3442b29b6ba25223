#pragma once

#include "agents/staff/BaseStaffSetting.h"

namespace velliora {

class IRoomController;

/// The kitchen's chefs. Post i can be manned only once the kitchen's item i is bought.
class ChefBaseStaffSetting : public BaseStaffSetting {
public:
    int GetTotalStaffAvaiableHire() const override;

    void Bind(FieldReader& field) override;

private:
    bool IsPostReady(int post) const override;

    Ref<IRoomController> roomController;
};

}  // namespace velliora
