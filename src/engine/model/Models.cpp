#include "engine/model/Models.h"

#include <nlohmann/json.hpp>

#include "engine/model/ModelBuilder.h"

namespace velliora {

ModelKey& ModelKey::With(const std::string& parameter, double value) {
    args[parameter] = (value == std::trunc(value) ? Json(static_cast<std::int64_t>(value)) : Json(value)).dump();
    return *this;
}

ModelKey& ModelKey::With(const std::string& parameter, std::string_view text) {
    args[parameter] = Json(text).dump();
    return *this;
}

Models::Models() : worldPalettes(Assets::Load("world_palettes.json")) {}

std::shared_ptr<const Model> Models::Load(const ModelKey& key) {
    ModelKey fullKey = key;
    if (fullKey.palette.empty()) fullKey.palette = Get().currentPalette;
    std::shared_ptr<const Model>& model = Get().cache[fullKey];
    if (!model) model = std::make_shared<const Model>(Build(fullKey));
    return model;
}

Model Models::Build(const ModelKey& key) {
    const std::string& paletteName = key.palette.empty() ? Get().currentPalette : key.palette;
    Assets::Palette palette;
    if (const auto world = Get().worldPalettes.Find(paletteName)) palette = Recolored(std::move(palette), *world);
    if (!key.colors.empty()) palette = Recolored(std::move(palette), Data(Json(key.colors), "colours of " + key.name));

    Json arguments = Json::object();
    for (const auto& [parameter, text] : key.args) arguments[parameter] = Json::parse(text);
    const std::string localName = paletteName + "/" + key.name;
    const std::string& name = Has(localName) ? localName : key.name;
    const Data definition = Assets::Models().Expand(name, Data(std::move(arguments), "arguments of " + name));
    return BuildModel(definition, palette, key.detail);
}

bool Models::Has(std::string_view name) {
    return Assets::Models().Has(name);
}

void Models::UsePalette(std::string_view name) {
    Get().currentPalette = name;
}

}  // namespace velliora
