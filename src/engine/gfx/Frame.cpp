/*
 * Gathers what a picture is made from by walking node trees from the top down. The live path takes
 * the models along as it goes and leaves out figures that are out of view. The path for a sleeping
 * scene notes only keys beside the props, and loads the models on another thread. On both,
 * whatever hangs under something moving counts as moving too, and props flattened to no volume are
 * dropped.
 */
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
    // Matches the exact class only: an object of a class derived from T gives null.
    return typeid(behaviour) == typeid(T) ? static_cast<T*>(&behaviour) : nullptr;
}

constexpr Vec3 kFigureReach{3, 4, 3};  // units from its node, with its shadow and whatever it holds

bool HasVolume(const Mat4& matrix) {
    // A scale of 0 on any axis gives 0 and fails, while an even scale of 0.01 gives 0.000001 and
    // passes.
    return std::abs(glm::determinant(glm::mat3(matrix))) > 1e-9f;
}

/// All but the model.
Prop PropOf(const ModelView& view, bool carried) {
    return {.matrix = view.node->WorldMatrix(),
            .emission = view.emission,
            .moving = carried,
            .blobShadow = view.blobShadow,
            .indoors = view.indoors};
}

void Collect(const Node& node, bool carried, const Mat4& viewMatrix, Frame& frame) {
    if (!node.IsShown()) return;
    for (const auto& behaviour : node.Behaviours()) {
        if (!behaviour->IsShown()) continue;
        if (auto* view = Exactly<ModelView>(*behaviour)) {
            // Set before the model is looked at, so that children of an empty moving view are
            // still marked. The flag is this call's own copy, so siblings of the node are not
            // touched.
            carried = carried || view->moving;
            if (!view->GetModel() || !HasVolume(node.WorldMatrix())) continue;
            frame.props.emplace_back(PropOf(*view, carried)).model = view->GetModel();
        } else if (auto* figure = Exactly<Figure>(*behaviour)) {
            const Mat4& matrix = node.WorldMatrix();
            // Returning here skips the whole subtree, so what a figure carries has to stay within
            // its reach or it vanishes with it.
            if (!HasVolume(matrix) || !MayShow(viewMatrix, Transformed({-kFigureReach, kFigureReach}, matrix))) return;
            carried = true;
            // The pose is only a span, so the matrices behind it must outlive the frame.
            frame.props.push_back({.model = figure->GetModel(),
                                   .matrix = matrix,
                                   .pose = figure->Pose(-frame.view.Forward()),
                                   .moving = true,
                                   .blobShadow = true});
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), carried, viewMatrix, frame);
}

void CollectAsleep(const Node& node, bool carried, std::vector<ModelKey>& keys, Frame& frame) {
    if (!node.IsShown() || node.Get<Figure>()) return;
    // Reads the key instead of asking for the model, which would build it on this thread.
    if (const ModelView* view = node.Get<ModelView>(); view && !view->Key().name.empty()) {
        carried = carried || view->moving;
        // Key and prop are pushed together because the loader pairs them by index: keys[2] fills
        // props[2].
        keys.push_back(view->Key());
        frame.props.push_back(PropOf(*view, carried));
    }
    for (int i = 0; i < node.ChildCount(); ++i) CollectAsleep(*node.Child(i), carried, keys, frame);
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
    // The view must be set by now, since the walk culls and poses figures by it.
    for (const Node* top : {Scenes::Persistent(), Scenes::Root()}) Collect(*top, false, frame.view.Matrix(), frame);
    return frame;
}

std::future<Frame> CaptureAhead(const Node& scene, const std::string& palette) {
    Frame frame;
    std::vector<ModelKey> keys;
    if (const Camera* camera = scene.GetInChildren<Camera>()) {
        frame.view = camera->GetView();
        CollectAsleep(scene, false, keys, frame);
    }
    // The task owns its frame, keys and palette, so it never reads the scene while that goes on
    // changing.
    return std::async(std::launch::async, [frame = std::move(frame), keys = std::move(keys), palette]() mutable {
        for (std::size_t i = 0; i < keys.size(); ++i) frame.props[i].model = Models::Load(keys[i], palette);
        // Erasing before the loop has ended would shift the props away from their keys.
        std::erase_if(frame.props, [](const Prop& prop) { return !HasVolume(prop.matrix); });
        return std::move(frame);
    });
}

}  // namespace velliora
