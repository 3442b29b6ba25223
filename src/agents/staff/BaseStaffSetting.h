#pragma once

#include <memory>
#include <vector>

#include "agents/staff/BaseStaffData.h"
#include "agents/staff/StaffConfig.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// A room's workers of one kind: puts one on each post that is hired, and another with every hire.
///
///     "BaseStaffSetting": {"config": {"staffID": "Waiter", "totalStaffCurrent": 1}, "staffData": {"TotalStaff": 4}}
///
/// The posts are the children of the node "staffPositions". "staffData" overlays the kind's entry in data/staff.json.
class BaseStaffSetting : public Behaviour {
public:
    void LoadStaffFromSave();
    /// Replaces the workers with as many as are hired.
    virtual void LoadStaff();
    /// The caller takes the price and stores `config`.
    virtual void OnHireStaff();
    virtual int GetTotalStaff() const { return staffData.TotalStaff; }
    /// The most that may be hired as things stand.
    virtual int GetTotalStaffAvaiableHire() const { return staffData.TotalStaff; }
    virtual int GetTotalStaffCurrent() const { return config->totalStaffCurrent; }
    virtual int GetSalaryPerHour() const { return staffData.salaryPerStaff; }
    void TriggerUpdateStaff() const;

    /// For laying a room out: a worker on every post, whatever is hired, and none.
    void LoadStaffEditor();
    void ClearStaffEditor();

    void Bind(FieldReader& field) override;

    const std::shared_ptr<StaffConfig> config = std::make_shared<StaffConfig>();  ///< Shared with the room record.
    BaseStaffData staffData;
    std::vector<Ref<Node>> listStaffTrans;  ///< The workers, in placing order.

protected:
    virtual bool IsPostReady(int /*post*/) const { return true; }
    int PostCount() const { return static_cast<int>(config->staffPositions.size()); }

private:
    void SetHiredCount(int count);
    void FillPosts();
};

}  // namespace velliora
