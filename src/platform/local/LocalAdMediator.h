/*
 * Keeps the state behind the test mediator: the key it starts with, the full-screen units that are
 * loaded, and the slots for banners and rectangles. Both collections are keyed by format and unit
 * id together, so one id used under two formats makes two separate units.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/AdMediator.h"
#include "platform/local/AdSource.h"

namespace velliora::platform {

/// Serves test ads by unit id. It takes any key but an empty one.
class LocalAdMediator : public AdMediator, public AdSource {
public:
    explicit LocalAdMediator(Responder& responder) : AdSource(responder) {}

    // Not checked until Initialize, so the key must be set before that call.
    void SetSdkKey(std::string key) override { sdkKey = std::move(key); }
    void Initialize() override;
    void LoadAd(AdFormat format, const std::string& unitID) override;
    bool IsAdReady(AdFormat format, const std::string& unitID) const override;
    void ShowAd(AdFormat format, const std::string& unitID) override;
    void CreateView(AdFormat format, const std::string& unitID, AdPosition position) override;
    void SetViewBackground(AdFormat format, const std::string& unitID, Color color) override;
    void ShowView(AdFormat format, const std::string& unitID) override;
    void HideView(AdFormat format, const std::string& unitID) override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    void Present(AdFormat format, const std::string& unitID);
    AdSlot* FindView(AdFormat format, const std::string& unitID);

    std::string sdkKey;
    std::set<Unit> ready;
    // Owns the slots. No method removes one, so a hidden view keeps its loaded ad and can be shown
    // again.
    std::map<Unit, std::unique_ptr<AdSlot>> views;
};

}  // namespace velliora::platform
