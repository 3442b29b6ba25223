/*
 * Decides whether a test ad loads, puts it on screen and reports how it ended. Full-screen ads go
 * through TryLoad and then TryPresent, which return an error or nothing. Banners and rectangles
 * live in an AdSlot, where loading and wanting each queue a Refresh that brings the view in line
 * with the two flags.
 */
#include "platform/local/AdSource.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "platform/local/AdScreen.h"

namespace velliora::platform {

double AdSource::RevenueOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return 0.012;
        case AdFormat::Interstitial: return 0.008;
        case AdFormat::AppOpen: return 0.005;
        default: return 0.0004;
    }
}

float AdSource::SecondsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? 5 : 3;
}

std::optional<AdError> AdSource::TryLoad(const std::string& unitID) const {
    // An empty id is reported as such even while `failing` is set.
    if (unitID.empty()) return AdError{AdErrorCode::InvalidUnit, "The unit id is empty"};
    if (failing) return AdError{AdErrorCode::NoFill, "No ad is available"};
    return std::nullopt;
}

std::optional<AdError> AdSource::TryPresent(AdFormat format, std::function<void(bool)> onClosed) {
    if (failingToShow) return AdError{AdErrorCode::DisplayFailed, "The ad could not be shown"};
    // The screens are children of the responder's node, so this lookup finds an ad shown through
    // either kind of source.
    if (responder->node->GetInChildren<AdScreen>()) return AdError{AdErrorCode::DisplayFailed, "Another ad is showing"};

    const bool isRewarded = format == AdFormat::Rewarded;
    // Only a rewarded ad can earn: an interstitial watched to its end still reports false. The
    // answer is deferred, so it comes after Close has finished.
    const auto report = [this, isRewarded, onClosed](bool watched) { Later([=] { onClosed(isRewarded && watched); }); };
    Instantiate<AdScreen>("Platform/AdScreen", responder->node)
        ->Play(SecondsOf(format), isRewarded, WhileAlive(this, report));
    return std::nullopt;
}

Node* AdSource::BuildView(AdFormat format, AdPosition position) {
    const std::map<std::string, std::string> arguments{{"position", EnumName(position)}};
    return Instantiate("Platform/" + EnumName(format), responder->node, Data::Parse(ToJson(arguments), "ad view"));
}

AdSlot::AdSlot(AdSource& source, AdFormat format, std::string unitID, AdPosition position)
    : source(source), format(format), unitID(std::move(unitID)), position(position) {}

AdSlot::~AdSlot() {
    if (view) view->Destroy();
}

void AdSlot::Load() {
    source.Later(WhileAlive(this, [this] {
        if (const auto error = source.TryLoad(unitID)) return loadFailed.Emit(*error);
        isLoaded = true;
        // Queued rather than called, so listeners hear `loaded` before `appeared`.
        source.Later(WhileAlive(this, [this] { Refresh(); }));
        loaded.Emit();
    }));
}

void AdSlot::SetWanted(bool isWanted) {
    wanted = isWanted;
    // Refresh reads the flag when it runs, so a show followed at once by a hide never builds a
    // view.
    source.Later(WhileAlive(this, [this] { Refresh(); }));
}

void AdSlot::Refresh() {
    const bool shouldShow = isLoaded && wanted;
    if (shouldShow && !view) {
        view = source.BuildView(format, position);
        // The colour is applied only here, so one set while the view is up waits for the next
        // view.
        if (background) view->GetInChildren<Image>()->SetColor(*background);
        appeared.Emit();
    } else if (!shouldShow && view) {
        view->Destroy();
        disappeared.Emit();
    }
}

}  // namespace velliora::platform
