#include "engine/gfx/Frame.h"

#include <typeinfo>

#include "engine/animation/Figure.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Lighting.h"
#include "engine/gfx/ModelView.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace velliora {
namespace {

/// Much faster than a dynamic cast, which matters when every behaviour of a world is asked.
template <class T>
T* Exactly(Behaviour& behaviour) {
    return typeid(behaviour) == typeid(T) ? static_cast<T*>(&behaviour) : nullptr;
}

bool IsVisible(const std::shared_ptr<const Model>& model, const Mat4& matrix) {
    return model && std::abs(glm::determinant(glm::mat3(matrix))) > 1e-9f;
}

void Collect(const Node& node, bool carried, Frame& frame) {
    if (!node.IsShown()) return;
    for (const auto& behaviour : node.Behaviours()) {
        if (!behaviour->IsShown()) continue;
        if (auto* view = Exactly<ModelView>(*behaviour)) {
            carried = carried || view->moving;
            if (!IsVisible(view->GetModel(), node.WorldMatrix())) continue;
            frame.props.push_back({.identity = view,
                                   .model = view->GetModel(),
                                   .matrix = node.WorldMatrix(),
                                   .emission = view->emission,
                                   .moving = carried,
                                   .blobShadow = view->blobShadow,
                                   .indoors = view->indoors});
        } else if (auto* figure = Exactly<Figure>(*behaviour)) {
            carried = true;
            if (!IsVisible(figure->GetModel(), node.WorldMatrix())) continue;
            frame.props.push_back({.identity = figure,
                                   .model = figure->GetModel(),
                                   .matrix = node.WorldMatrix(),
                                   .pose = figure->Pose(-frame.view.Forward()),
                                   .moving = true,
                                   .blobShadow = true});
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), carried, frame);
}

}  // namespace

Frame CaptureScene() {
    Frame frame;
    const Camera* camera = Camera::Main();
    if (!camera) return frame;

    frame.view = camera->GetView();
    frame.seconds = Time::Now();
    if (const Lighting* lighting = Lighting::instance) {
        frame.daylight = lighting->Daylight();
        frame.lamplight = lighting->Lamplight();
    }
    Collect(*Scenes::Persistent(), false, frame);
    Collect(*Scenes::Root(), false, frame);
    return frame;
}

}  // namespace velliora
