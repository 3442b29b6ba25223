#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/data/Library.h"
#include "engine/ui/Box.h"

namespace velliora {

struct Bitmap;
struct ModelKey;

/// What the names of sprites stand for: an emoji, a model ("Stove?level=3"), or an entry under assets/sprites.
class Sprites : public Ambient<Sprites> {
public:
    Sprites();

    static std::string OfModel(std::string_view model, int level);
    static std::string OfModel(const ModelKey& key);

    /// Whether the name, and every name that it is made of, stands for something.
    static bool Has(std::string_view name);
    /// Reads the files anew and forgets what was worked out.
    static void Reread();
    /// The entries of the tables.
    static std::vector<std::string> Names();
    /// Whether its picture holds a model in the current world's colours, and so changes with the palette.
    static bool ShowsModel(std::string_view name);
    /// Null unless the name is that of a box.
    static const Box* FindBox(std::string_view name);

    /// Gives a picture of a model, at least `side` pixels square.
    using Photographer = std::function<Bitmap(const ModelKey&, int side)>;
    /// A square picture that includes its outline. `density` is pixels for each canvas unit.
    static Bitmap Paint(std::string_view name, int side, float density, std::optional<float> outline,
                        Color outlineColor, const Photographer& photograph);

private:
    Library table;
    std::map<std::string, std::optional<Box>, std::less<>> boxes;
    std::map<std::string, bool, std::less<>> showsModel;
};

}  // namespace velliora
