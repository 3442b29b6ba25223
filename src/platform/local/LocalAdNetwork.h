#pragma once

#include "platform/AdNetwork.h"
#include "platform/local/AdSource.h"

namespace velliora::platform {

/// Hands out test ads. Every device is a test device, and none needs consent.
class LocalAdNetwork : public AdNetwork, public AdSource {
public:
    explicit LocalAdNetwork(Responder& responder);

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    void SetTestDevices(std::vector<std::string> /*deviceIDs*/) override {}
    void LoadAd(AdFormat format, const std::string& unitID, const AdRequest& request, Loaded done) override;
    std::shared_ptr<AdView> CreateView(AdFormat format, const std::string& unitID, AdPosition position) override;
    void UpdateConsentInformation(const ConsentRequest& request, ConsentDone done) override;
    void ShowConsentFormIfRequired(ConsentDone done) override;
    bool CanRequestAds() const override { return isConsentKnown; }

    /// What starting reports.
    std::vector<AdapterStatus> adapters{{"Local", true}};

private:
    bool isConsentKnown = false;
};

}  // namespace velliora::platform
