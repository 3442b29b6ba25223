#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "shop/GiftCode.h"

namespace velliora {

NAMED_ENUM(RequestStatus, WAIT, FAIL, SUCCESS);

/// Redeems gift codes from the cloud database, and writes new ones for the developers.
class GiftCodeManager : public Behaviour {
    static inline Ref<GiftCodeManager> m_Instance;

public:
    using StatusAnswer = std::function<void(RequestStatus)>;
    using RecordAnswer = std::function<void(const std::optional<GiftCode>&)>;

    static inline const Ref<GiftCodeManager>& Instance = m_Instance;

    std::vector<ItemFromGift> gifts;

    /// Grants and shows the code's rewards, and then answers.
    void ClaimGiftCode(const std::string& code, StatusAnswer answer);
    /// Answers nothing for a record that is absent, out of reach or unsound.
    void GetGiftCodeFromServer(const std::string& code, RecordAnswer answer);
    void RemoveGiftCode(const std::string& code, StatusAnswer answer);

    void PushGiftCodeToServerAsync(const GiftCode& giftCode, StatusAnswer answer);
    void GenerateNewGiftCodeAsync(std::vector<ItemPackage> rewards, RecordAnswer answer = {});
    /// Writes a new code for each of `gifts`.
    void GenerateGiftCodeList();

    /// Called once the database is set up. Gift codes need no preparation.
    void Test() {}

    void OnCreate() override { m_Instance = this; }
    void OnFirstFrame() override;

private:
    static void ShowReward(const GiftCode& giftCode);
    /// Deletes a code that has paid. The ledger refuses it for as long as that has not succeeded.
    void Retire(const std::string& code);

    /// Codes that are being read.
    std::set<std::string> claiming;
};

}  // namespace velliora
