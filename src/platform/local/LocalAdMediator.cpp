/*
 * Turns the requests made by format and unit id into test ads and raises the results on that
 * format's events. Full-screen ads pass from LoadAd into `ready`, and ShowAd takes them out again
 * before Present puts them up. Banners and rectangles skip that set: CreateView makes a slot that
 * loads itself, and its signals are passed on as the format's events.
 */
#include "platform/local/LocalAdMediator.h"

#include "engine/core/Log.h"

namespace velliora::platform {
namespace {

// In the order of AdFormat.
constexpr const char* kFormatLabels[] = {"BANNER", "INTER", "REWARDED", "MREC", "APPOPEN"};

AdInfo InfoOf(AdFormat format, const std::string& unitID) {
    // The label is picked by the enum's number, so the table needs an entry for each AdFormat:
    // Rectangle is 3 and gives "MREC".
    return {unitID, kFormatLabels[static_cast<int>(format)], "Local", AdSource::RevenueOf(format)};
}

}  // namespace

void LocalAdMediator::Initialize() {
    if (sdkKey.empty()) return Log::Error("The ad mediator cannot start without a key");
    Later([this] { initialized.Emit(); });
}

void LocalAdMediator::LoadAd(AdFormat format, const std::string& unitID) {
    Later([this, format, unitID] {
        if (const auto error = TryLoad(unitID)) return Events(format).loadFailed.Emit(*error);
        // A set, so loading the same unit twice before showing it still leaves one ad ready.
        ready.emplace(format, unitID);
        Events(format).loaded.Emit();
    });
}

bool LocalAdMediator::IsAdReady(AdFormat format, const std::string& unitID) const {
    return ready.contains({format, unitID});
}

void LocalAdMediator::ShowAd(AdFormat format, const std::string& unitID) {
    // Taken out at once, not when the ad appears, so of two quick calls for one loaded ad the
    // second hears NotReady, and IsAdReady is false in between.
    const bool wasReady = ready.erase({format, unitID}) > 0;
    Later([this, format, unitID, wasReady] {
        wasReady ? Present(format, unitID)
                 : Events(format).displayFailed.Emit({AdErrorCode::NotReady, "No ad is loaded"});
    });
}

void LocalAdMediator::Present(AdFormat format, const std::string& unitID) {
    const auto error = TryPresent(format, [this, format](bool rewarded) {
        // The reward is raised before `hidden`, so a listener to `hidden` already knows whether
        // one was earned.
        if (rewarded) Events(format).receivedReward.Emit();
        Events(format).hidden.Emit();
    });
    if (error) {
        // ShowAd has already removed the unit, so it is put back for another try without a new
        // load.
        ready.emplace(format, unitID);
        return Events(format).displayFailed.Emit(*error);
    }
    Events(format).displayed.Emit();
    Events(format).revenuePaid.Emit(InfoOf(format, unitID));
}

void LocalAdMediator::CreateView(AdFormat format, const std::string& unitID, AdPosition position) {
    // A second call for the same unit changes nothing, so the first position stays.
    if (FindView(format, unitID)) return;
    AdSlot& slot = *(views[{format, unitID}] = std::make_unique<AdSlot>(*this, format, unitID, position));
    slot.loaded.Connect(this, [this, format] { Events(format).loaded.Emit(); });
    slot.loadFailed.Connect(this, [this, format](const AdError& error) { Events(format).loadFailed.Emit(error); });
    slot.appeared.Connect(this, [this, format, unitID] {
        Events(format).expanded.Emit();
        // Paid on each appearance: hiding a banner and showing it again counts as a new
        // impression.
        Events(format).revenuePaid.Emit(InfoOf(format, unitID));
    });
    slot.disappeared.Connect(this, [this, format] { Events(format).collapsed.Emit(); });
    // The view needs no LoadAd, but stays off screen until ShowView asks for it.
    slot.Load();
}

void LocalAdMediator::SetViewBackground(AdFormat format, const std::string& unitID, Color color) {
    if (AdSlot* slot = FindView(format, unitID)) slot->SetBackground(color);
}

void LocalAdMediator::ShowView(AdFormat format, const std::string& unitID) {
    if (AdSlot* slot = FindView(format, unitID)) slot->SetWanted(true);
}

void LocalAdMediator::HideView(AdFormat format, const std::string& unitID) {
    if (AdSlot* slot = FindView(format, unitID)) slot->SetWanted(false);
}

AdSlot* LocalAdMediator::FindView(AdFormat format, const std::string& unitID) {
    const auto found = views.find({format, unitID});
    return found == views.end() ? nullptr : found->second.get();
}

}  // namespace velliora::platform
