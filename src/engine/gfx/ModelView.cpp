#include "engine/gfx/ModelView.h"

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(ModelView);

void ModelView::SetModel(ModelKey newKey) {
    key = std::move(newKey);
    model = nullptr;
}

const std::shared_ptr<const Model>& ModelView::GetModel() {
    if (!model && !key.name.empty()) model = Models::Load(key);
    return model;
}

void ModelView::Bind(FieldReader& field) {
    std::map<std::string, Data> args;
    field("model", key.name);
    field("args", args);
    field("colors", key.colors);
    field("palette", key.palette);
    field("moving", moving);
    field("blobShadow", blobShadow);
    field("indoors", indoors);

    if (!key.name.empty() && !Models::Has(key.name)) field.Source().Fail("there is no model \"" + key.name + "\"");
    for (const auto& [parameter, value] : args) {
        // One that the model does not take would be laid over it, and fail there, far from where it is written.
        if (!key.name.empty() && !Assets::Models().HasParameter(key.name, parameter)) {
            value.FailKey(fmt::format("\"{}\" takes no \"{}\"", key.name, parameter));
        }
        key.args[parameter] = value.ToJson();
    }
}

}  // namespace velliora
