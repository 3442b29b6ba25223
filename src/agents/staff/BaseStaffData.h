#pragma once

#include <string>

#include "engine/data/Range.h"

namespace velliora {

enum class StaffID;

/// The places for one kind of staff in one room: more than any room has.
inline constexpr Range<int> kStaffPlaces{0, 50};
/// What one hire is paid each game hour. With every place of the six kinds that draw wages filled, an hour's wages stay
/// within a 32-bit whole number, where they would otherwise turn over into a payment to the player.
inline constexpr Range<int> kWages{0, 1'000'000};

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
        field("TotalStaff", TotalStaff, kStaffPlaces);
        field("salaryPerStaff", salaryPerStaff, kWages);
        field("costPerStaff", costPerStaff, kAuthoredAmount<int>);
        field("description", description);
        field("DesLocalizeID", DesLocalizeID);
    }
};

}  // namespace velliora
