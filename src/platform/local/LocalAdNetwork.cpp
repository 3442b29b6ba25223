/*
 * Supplies test ads as objects that the caller holds, rather than by unit id. LoadAd hands over a
 * TestAd, which can be shown once and reports through its own signals, while CreateView wraps an
 * AdSlot and passes its signals on. Consent and start-up requests are answered later with fixed or
 * configured results, and pauses become app state changes.
 */
#include "platform/local/LocalAdNetwork.h"

#include <cmath>

namespace velliora::platform {
namespace {

AdValue ValueOf(AdFormat format) {
    // In millionths of a dollar: a rewarded ad's 0.012 becomes 12000. Rounding keeps a product
    // that falls just short of a whole number from losing one.
    return {"USD", std::llround(AdSource::RevenueOf(format) * 1e6)};
}

/// Whatever is about to raise its events holds a share of it, so a listener may drop its own.
class TestAd : public FullScreenAd, public std::enable_shared_from_this<TestAd> {
public:
    TestAd(AdSource& source, AdFormat format, std::string unitID)
        : source(source), format(format), unitID(std::move(unitID)) {}

    // Used ads cannot be shown again, so each further impression needs a new LoadAd.
    bool CanShowAd() const override { return !isUsed && !isDestroyed; }
    void Destroy() override { isDestroyed = true; }
    std::string ResponseInfo() const override { return "test ad for " + unitID; }

    void Show(std::function<void()> onReward) override {
        if (!CanShowAd()) return;
        // Set before the deferred call, so a second Show in the meantime does nothing.
        isUsed = true;
        // The queued call holds a share, so the ad outlives a caller that lets go of it right
        // after Show.
        source.Later([self = shared_from_this(), onReward] { self->Present(onReward); });
    }

private:
    void Present(const std::function<void()>& onReward) {
        // This share lasts until the screen closes, so `closed` can still be raised if the
        // listener dropped the ad while it was showing.
        const auto error = source.TryPresent(format, [self = shared_from_this(), onReward](bool rewarded) {
            if (rewarded && onReward) onReward();
            self->closed.Emit();
        });
        if (error) {
            // The ad was never seen, so it may be shown again.
            isUsed = false;
            return failedToPresent.Emit(*error);
        }
        opened.Emit();
        impressionRecorded.Emit();
        paid.Emit(ValueOf(format));
    }

    AdSource& source;
    AdFormat format;
    std::string unitID;
    bool isUsed = false;
    bool isDestroyed = false;
};

// Forwards to a slot until Destroy drops it; after that, loading, showing and hiding do nothing.
class TestView : public AdView {
public:
    TestView(AdSource& source, AdFormat format, const std::string& unitID, AdPosition position)
        : slot(std::make_unique<AdSlot>(source, format, unitID, position)) {
        // Tied to the slot itself, so the connections end with it.
        slot->loaded.Connect(slot.get(), [this] { loaded.Emit(); });
        slot->loadFailed.Connect(slot.get(), [this](const AdError& error) { loadFailed.Emit(error); });
        slot->appeared.Connect(slot.get(), [this] { opened.Emit(); });
        slot->appeared.Connect(slot.get(), [this, format] { paid.Emit(ValueOf(format)); });
        slot->disappeared.Connect(slot.get(), [this] { closed.Emit(); });
    }

    void LoadAd(const AdRequest& /*request*/) override {
        if (slot) slot->Load();
    }
    void Show() override {
        if (slot) slot->SetWanted(true);
    }
    void Hide() override {
        if (slot) slot->SetWanted(false);
    }
    void Destroy() override { slot.reset(); }

private:
    std::unique_ptr<AdSlot> slot;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Responder& responder) : AdSource(responder) {
    responder.pauseChanged.Connect(
        this, [this](bool paused) { appStateChanged.Emit(paused ? AppState::Background : AppState::Foreground); });
}

void LocalAdNetwork::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    // The list is read when the answer goes out, so a change made before then is reported.
    Later([this, done] { done(adapters); });
}

void LocalAdNetwork::LoadAd(AdFormat format, const std::string& unitID, const AdRequest& /*request*/, Loaded done) {
    Later([this, format, unitID, done] {
        const auto error = TryLoad(unitID);
        // The caller gets either an ad or an error, never both.
        done(error ? nullptr : std::make_shared<TestAd>(*this, format, unitID), error);
    });
}

std::shared_ptr<AdView> LocalAdNetwork::CreateView(AdFormat format, const std::string& unitID, AdPosition position) {
    return std::make_shared<TestView>(*this, format, unitID, position);
}

void LocalAdNetwork::UpdateConsentInformation(const ConsentRequest& /*request*/, ConsentDone done) {
    Later([this, done] {
        // A failure leaves isConsentKnown as it was, so consent obtained earlier still allows ad
        // requests.
        if (failing) return done("The consent service is unavailable");
        isConsentKnown = true;
        done(std::nullopt);
    });
}

void LocalAdNetwork::ShowConsentFormIfRequired(ConsentDone done) {
    // No form is ever required here, so this reports success without showing anything.
    Later([done] { done(std::nullopt); });
}

}  // namespace velliora::platform
