#include "foundation/loading/SceneLoader.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "engine/scene/TemplateCheck.h"
#include "engine/ui/Text.h"

namespace velliora {
namespace {

/// A load that is held back gets no further.
constexpr float kHeldProgress = 0.9f;

}  // namespace

void SceneLoader::Bind(FieldReader& field) {
    field("m_SliderBar", m_SliderBar);
    field("loadedPercent", loadedPercent);
}

void SceneLoader::Step() {
    // While the bar fills, by when the workers have long worked every layout out.
    if (startLoad) TemplateCheck::BuildNext();
    if (startLoad && loadCounter < 100) loadCounter += Time::Delta() * 100 / loadTime;
    loadedPercent->SetText(ToText(ToInt(loadCounter)) + "%");
}

void SceneLoader::BeginLoading(std::string scene) {
    Start(Load(std::move(scene)));
}

Routine SceneLoader::Load(std::string scene) {
    m_SliderBar->SetScale(Vec3(0, 1, 1));
    startLoad = false;
    loadCounter = 0;

    Scenes::Prepare(scene);
    do {
        co_await EndOfFrame();
    } while (Scenes::Progress() < kHeldProgress);

    startLoad = true;
    Tween(m_SliderBar).Scale(1, loadTime).With(Ease::Linear);
    co_await Seconds(loadTime);
    // Before any play: a mistake in a panel would otherwise stop the game when that panel first opens.
    TemplateCheck::Finish();
    Scenes::Activate();
}

}  // namespace velliora
