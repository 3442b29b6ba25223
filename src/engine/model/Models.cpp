/*
 * Turns a model key into a finished model and keeps the results in a cache that later requests
 * share. A build gathers the colours first, the world palette's and then the key's own, next turns
 * the key's stored JSON text back into arguments, and hands the expanded definition to the
 * builder. The cache is touched only under its lock, while building itself runs without it.
 */
#include "engine/model/Models.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/model/ModelBuilder.h"

namespace velliora {

ModelKey& ModelKey::With(const std::string& parameter, double value) {
    // A whole value is stored as an integer, so 2.0 becomes "2" while 2.5 stays "2.5". The text is
    // part of the key, so equal values must give equal text to find the same cached model.
    args[parameter] = (value == std::trunc(value) ? Json(static_cast<std::int64_t>(value)) : Json(value)).dump();
    return *this;
}

ModelKey& ModelKey::With(const std::string& parameter, std::string_view text) {
    args[parameter] = Json(text).dump();
    return *this;
}

namespace {

/// A world recolours only names of palette.json, each with a colour: a name that is misspelt would recolour nothing.
Data ReadWorldPalettes() {
    Data palettes = Assets::Load("world_palettes.json");
    for (const auto& [world, colors] : palettes.Members()) {
        for (const auto& [name, text] : colors.Members()) {
            if (!Assets::FindColor(name)) text.Fail("recolours no colour of palette.json");
            if (!Assets::FindColor(text.AsString())) text.Fail(fmt::format("\"{}\" is no colour", text.AsString()));
        }
    }
    return palettes;
}

}  // namespace

Models::Models() : worldPalettes(ReadWorldPalettes()) {}

std::shared_ptr<const Model> Models::Load(const ModelKey& key) {
    return Load(key, Get().currentPalette);
}

std::shared_ptr<const Model> Models::Load(ModelKey key, const std::string& palette) {
    Models& self = Get();
    // Filled in before the lookup, so that a key naming the palette and one leaving it empty share
    // an entry, and so that `DropUnused` can compare it.
    if (key.palette.empty()) key.palette = palette;
    std::unique_lock lock(self.cacheLock);
    if (const auto known = self.cache.find(key); known != self.cache.end()) return known->second;
    lock.unlock();
    // Built with the lock released, so two threads may build the same model at once. `try_emplace`
    // then keeps whichever came first, and both callers get that one.
    auto model = std::make_shared<const Model>(self.BuildIn(key, key.palette));
    lock.lock();
    return self.cache.try_emplace(std::move(key), std::move(model)).first->second;
}

Model Models::Build(const ModelKey& key) {
    return Get().BuildIn(key, key.palette.empty() ? Get().currentPalette : key.palette);
}

void Models::DropUnused(std::string_view keptPalette) {
    const std::scoped_lock lock(Get().cacheLock);
    // A use count of 1 means that only the cache still holds the model.
    std::erase_if(Get().cache, [&](const auto& entry) {
        return entry.first.palette != keptPalette && entry.second.use_count() == 1;
    });
}

Model Models::BuildIn(const ModelKey& key, std::string_view paletteName) const {
    Assets::Palette palette;
    if (const auto world = worldPalettes.Find(paletteName)) palette = Recolored(std::move(palette), *world);
    // Laid on after the world's colours, so the key's own win where both name the same one.
    if (!key.colors.empty()) palette = Recolored(std::move(palette), Data(Json(key.colors), "colours of " + key.name));

    Json arguments = Json::object();
    for (const auto& [parameter, text] : key.args) arguments[parameter] = Json::parse(text);
    const std::string localName = std::string(paletteName) + "/" + key.name;
    const std::string& name = Has(localName) ? localName : key.name;
    const Data definition = Assets::Models().Expand(name, Data(std::move(arguments), "arguments of " + name));
    return BuildModel(definition, palette, key.detail);
}

void Models::Reread() {
    Get().worldPalettes = ReadWorldPalettes();
    const std::scoped_lock lock(Get().cacheLock);
    Get().cache.clear();
}

bool Models::Has(std::string_view name) {
    return Assets::Models().Has(name);
}

void Models::UsePalette(std::string_view name) {
    Get().currentPalette = name;
}

}  // namespace velliora
