#pragma once

#include <vector>

namespace velliora {

class BaseStaffSetting;
class RoomDirectory;
struct CardRates;

/// The running restaurant's books: cash, salaries, the hour's income, stars and energy.
class Economy {
public:
    Economy(const RoomDirectory& rooms, const CardRates& rates) : rooms(rooms), rates(rates) {}

    int salaryPerHour = 0;
    int IncomePerHour = 0;  ///< So far in this game hour.

    /// The multiplier of every payment.
    float GetTotalIncomeRate() const;
    void AddCash(float amount);
    void ConsumeCash(float amount);
    float GetCash() const;
    bool IsEnoughCash(float amount) const { return amount <= GetCash(); }
    int GetGem() const;
    bool IsEnoughGem(int amount) const { return GetGem() >= amount; }
    int GetResearchValue() const;
    bool IsEnoughResearchValue(int value) const { return GetResearchValue() >= value; }
    static int GetSkinDefaultPrice(int index);

    int GetTotalChef() const;
    bool IsMaxChef() const;
    int GetTotalCleaner() const;
    int GetTotalWaiter() const;
    bool IsMaxWaiter() const;
    /// The settings whose staff draw a salary.
    std::vector<BaseStaffSetting*> GetAllStaffSettingInRoom() const;
    int GetSalaryForPerStaff(const BaseStaffSetting& staffSetting) const;
    int GetSalaryForStaff(const BaseStaffSetting& staffSetting) const;
    void CalculateSalaryPerHour();
    void PayCashPerHour();

    void AddIncomePerHour(int cash);
    void ResetIncomePerHour();
    /// The last hour that earned anything, until the running one has earned more.
    int GetIncomePerHour() const;

    void UpdateStarProcess();
    void UpdateStarUpgrade();

    int GetTotalEnergyUsed() const;
    int GetPowerRoomEnergy() const;
    bool IsEnoughEnergy(int amount) const;

private:
    const BaseStaffSetting& Chefs() const;
    const BaseStaffSetting& Waiters() const;

    const RoomDirectory& rooms;
    const CardRates& rates;
};

}  // namespace velliora
