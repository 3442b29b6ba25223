#include "engine/gfx/ModelView.h"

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

    for (const auto& [parameter, value] : args) key.args[parameter] = value.ToJson();
    if (!key.name.empty() && !Models::Has(key.name)) field.Source().Fail("there is no model \"" + key.name + "\"");
}

}  // namespace velliora
