#pragma once

#include <string>

#include "engine/data/Range.h"

namespace velliora {

enum class StaffID;

/// The name, pictures, template and prices of one kind of staff.
struct BaseStaffData {
    std::string nameStaff;
    int NameLocalizeID = 0;
    std::string modelStaff;  ///< The worker's template.
    std::string sprUIStaff;
    std::string sprUIStaffBig;
    int TotalStaff = 1;
    int salaryPerStaff = 100;  ///< Per game hour.
    int costPerStaff = 500;
    std::string description;
    int DesLocalizeID = 0;

    /// The kind's entry in data/staff.json.
    static BaseStaffData Of(StaffID kind);

    std::string GetName() const;
    std::string GetDes() const;

    void Fields(auto& field) {
        field("nameStaff", nameStaff);
        field("NameLocalizeID", NameLocalizeID);
        field("modelStaff", modelStaff);
        field("sprUIStaff", sprUIStaff);
        field("sprUIStaffBig", sprUIStaffBig);
        field("TotalStaff", TotalStaff, kNotNegative<int>);
        field("salaryPerStaff", salaryPerStaff, kNotNegative<int>);
        field("costPerStaff", costPerStaff, kNotNegative<int>);
        field("description", description);
        field("DesLocalizeID", DesLocalizeID);
    }
};

}  // namespace velliora
