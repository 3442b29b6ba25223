#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Ambient.h"
#include "engine/data/Data.h"
#include "engine/model/Model.h"

namespace velliora {

/// Everything that tells one built model from another.
struct ModelKey {
    std::string name;                             ///< A definition under assets/models.
    std::map<std::string, std::string> args{};    ///< Its parameters, each as JSON text; set them with `With`.
    std::map<std::string, std::string> colors{};  ///< Palette names that it recolours: {"skin", "skinTan"}.
    std::string palette{};                        ///< Empty for the current world's.
    int detail = 1;                               ///< 2 doubles the segments of round shapes, for icons.

    ModelKey& With(const std::string& parameter, double value);
    ModelKey& With(const std::string& parameter, std::string_view text);

    auto operator<=>(const ModelKey&) const = default;
};

/// Builds each model once, when it is first asked for, and shares it from then on.
class Models : public Ambient<Models> {
public:
    Models();

    /// An unknown name or a broken definition throws, with the file and the path in it.
    static std::shared_ptr<const Model> Load(const ModelKey& key);
    /// The same, as if `palette` were the current one. Safe to call from any thread.
    static std::shared_ptr<const Model> Load(ModelKey key, const std::string& palette);
    /// The same without the cache, for a model that is used once.
    static Model Build(const ModelKey& key);
    static bool Has(std::string_view name);
    /// Reads the world palettes anew and forgets the models built.
    static void Reread();

    /// Frees the models of other palettes that nothing shows any more.
    static void DropUnused(std::string_view keptPalette);

    /// Chooses the palette of the models loaded from now on; each world may have its own in assets/world_palettes.json.
    /// With the palette "Winter", a model named "Winter/Wall" also stands in for "Wall".
    static void UsePalette(std::string_view name);
    static const std::string& PaletteName() { return Get().currentPalette; }

private:
    Model BuildIn(const ModelKey& key, std::string_view palette) const;

    std::string currentPalette;
    Data worldPalettes;
    std::mutex cacheLock;
    std::map<ModelKey, std::shared_ptr<const Model>> cache;
};

}  // namespace velliora
