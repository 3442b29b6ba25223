/*
 * Works out what a sprite's name stands for and paints it as a square bitmap. Resolve turns the
 * name into a recipe, and IsWhole and ShowsModel follow the recipe's layers by resolving their
 * names in turn. Paint draws a recipe through Subject, which calls Paint again for each layer,
 * then adds the outline. Answers about boxes and models are kept under the full name, arguments
 * included, until Reread replaces the table.
 */
#include "engine/ui/Sprites.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "engine/model/Models.h"
#include "engine/text/Fonts.h"
#include "engine/ui/paint/Filters.h"
#include "engine/ui/paint/Svg.h"

namespace velliora {
namespace {

constexpr int kDeepest = 8;             // names within names; any more is a circle
constexpr float kOutlineShare = 0.04f;  // of the side, between the two lengths below
constexpr float kThinnestOutline = 2, kThickestOutline = 4;
constexpr float kEmojiMargin = 136.0f / 128;  // the font leaves room beside each picture

// `at` is in hundredths of the side, from the centre with y upwards, and `scale` is a share of the
// side.
struct Layer {
    std::string sprite;
    Vec2 at{0};
    float scale = 1;
    float turn = 0;

    void Fields(auto& field) {
        field.Required("sprite", sprite);
        field("at", at);
        field("scale", scale);
        field("turn", turn);
    }
};

/// What a name comes to: one of these, or none if it is unknown.
struct Recipe {
    std::string emoji{};
    std::optional<ModelKey> model{};
    std::string svg{};
    std::vector<Layer> layers{};
    std::optional<Box> box{};
    std::optional<float> outline{};

    void Fields(FieldReader& field) {
        ModelKey key;
        std::map<std::string, Data> args;
        field("model", key.name);
        field("args", args);
        field("colors", key.colors);
        field("palette", key.palette);
        // A key holds its arguments as JSON text, so values read from a file are written back to
        // that form.
        for (const auto& [parameter, value] : args) key.args[parameter] = value.ToJson();
        // Without a model's name, the arguments, colours and palette read above are dropped.
        if (!key.name.empty()) model = key;
        field("svg", svg);
        field("layers", layers);
        field("box", box);
        field("outline", outline);
    }
};

/// "Stove?level=3&cloth=red&@skin=peach": a name, its arguments and, marked with @, the colours that it changes.
ModelKey ParseName(std::string_view name) {
    const std::size_t mark = name.find('?');
    ModelKey key{std::string(name.substr(0, mark))};
    if (mark == name.npos) return key;
    for (const std::string& pair : Split(name.substr(mark + 1), '&')) {
        const std::string parameter = pair.substr(0, pair.find('='));
        const std::string value = pair.substr(pair.find('=') + 1);
        if (parameter.starts_with('@')) {
            key.colors[parameter.substr(1)] = value;
        } else {
            // Arguments are JSON text: 3 stays as it is, while red gains quotes. A value already
            // in quotes is kept, so that a name written by OfModel from a key reads back alike.
            const bool isJson = ParseNumber(value) || value == "true" || value == "false" || value.starts_with('"');
            key.args[parameter] = isJson ? value : ToJson(value);
        }
    }
    return key;
}

Data ArgumentsOf(const ModelKey& key) {
    JsonWriter json;
    json.Open('{');
    for (const auto& [parameter, value] : key.args) {
        json.Key(parameter);
        json.Literal(value);
    }
    json.Close('}');
    return Data::Parse(json.Text(), key.name);
}

// The table is asked first, so an entry hides a model or an emoji of the same name.
Recipe Resolve(const Library& table, std::string_view name, int depth) {
    const ModelKey key = ParseName(name);
    // A circle of names ends here in an empty recipe, which IsWhole takes for an unknown name.
    if (depth > kDeepest) return {};
    if (table.Has(key.name)) {
        const Data& written = table.Definition(key.name);
        // An entry that is a plain string is another name, followed with the arguments written in
        // that string.
        if (written.IsString()) return Resolve(table, written.AsString(), depth + 1);
        return table.Expand(key.name, ArgumentsOf(key)).As<Recipe>();
    }
    if (Assets::Models().Has(key.name)) return {.model = key};
    return Fonts::Get().IsEmoji(name) ? Recipe{.emoji = std::string(name)} : Recipe{};
}

// One unknown layer, however deep, makes the whole recipe unknown. A box alone is enough, though
// it has no picture of its own.
bool IsWhole(const Library& table, const Recipe& recipe, int depth) {
    if (recipe.model) return Assets::Models().Has(recipe.model->name);
    if (recipe.layers.empty()) return !recipe.emoji.empty() || !recipe.svg.empty() || recipe.box;
    return std::ranges::all_of(recipe.layers, [&](const Layer& layer) {
        return IsWhole(table, Resolve(table, layer.sprite, depth + 1), depth + 1);
    });
}

bool ShowsModel(const Library& table, const Recipe& recipe, int depth) {
    // A model with a palette of its own does not depend on the world's colours.
    if (recipe.model) return recipe.model->palette.empty();
    return depth <= kDeepest && std::ranges::any_of(recipe.layers, [&](const Layer& layer) {
               return ShowsModel(table, Resolve(table, layer.sprite, depth + 1), depth + 1);
           });
}

/// A picture with no outline, and how much wider than its subject it is.
std::pair<Bitmap, float> Subject(const Recipe& recipe, int side, float density,
                                 const Sprites::Photographer& photograph) {
    if (recipe.model) return {photograph(*recipe.model, side), 1};
    // Painted at twice the side, so that Stamp scales it down and not up.
    if (!recipe.svg.empty()) return {PaintSvg(recipe.svg, 2 * side), 1};
    if (!recipe.emoji.empty()) return {Fonts::Get().EmojiBitmap(recipe.emoji), kEmojiMargin};

    Bitmap page(glm::ivec2{side});
    const auto length = static_cast<float>(side);
    for (const Layer& layer : recipe.layers) {
        const int layerSide = std::max(static_cast<int>(length * layer.scale), 1);
        const Vec2 half(static_cast<float>(layerSide) / 2);
        // With a side of 100, a layer of scale 0.5 at (25, 10) has its centre at (75, 40) and its
        // corner at (50, 15); y is negated because rows run downwards. Rounding the corner, not
        // the centre, keeps layers with an odd side on whole pixels too.
        const Vec2 corner = glm::round(length * (0.5f + Vec2(layer.at.x, -layer.at.y) / 100.0f) - half);
        Stamp(page, Sprites::Paint(layer.sprite, layerSide, density, {}, kInk, photograph), corner + half, 2 * half.x,
              layer.turn);
    }
    return {page, 1};
}

}  // namespace

Sprites::Sprites() : table(Assets::ReadLibrary({"sprites"})) {}

std::string Sprites::OfModel(std::string_view model, int level) {
    return std::string(model) + "?level=" + std::to_string(level);
}

std::string Sprites::OfModel(const ModelKey& key) {
    std::string name = key.name;
    // The name is still bare only before the first pair, which therefore gets the '?'.
    const auto append = [&](const std::string& pair) { name += (name == key.name ? '?' : '&') + pair; };
    for (const auto& [parameter, value] : key.args) append(parameter + '=' + value);
    for (const auto& [color, value] : key.colors) append('@' + color + '=' + value);
    return name;
}

void Sprites::Reread() {
    Get().table = Assets::ReadLibrary({"sprites"});
    // Pointers that FindBox gave out point into this map, and end here.
    Get().boxes.clear();
    Get().showsModel.clear();
}

bool Sprites::Has(std::string_view name) {
    return IsWhole(Get().table, Resolve(Get().table, name, 0), 0);
}

std::vector<std::string> Sprites::Names() {
    return Get().table.Names();
}

bool Sprites::ShowsModel(std::string_view name) {
    Sprites& self = Get();
    auto known = self.showsModel.find(name);
    if (known == self.showsModel.end()) {
        // Qualified, because the member of the same name hides the free function.
        known = self.showsModel.emplace(name, velliora::ShowsModel(self.table, Resolve(self.table, name, 0), 0)).first;
    }
    return known->second;
}

const Box* Sprites::FindBox(std::string_view name) {
    Sprites& self = Get();
    // Names outside the table have no box, and are turned away before they can fill the map.
    if (!self.table.Has(name.substr(0, name.find('?')))) return nullptr;
    auto known = self.boxes.find(name);
    // An entry without a box is remembered as well, as an empty optional.
    if (known == self.boxes.end()) known = self.boxes.emplace(name, Resolve(self.table, name, 0).box).first;
    return known->second ? &*known->second : nullptr;
}

Bitmap Sprites::Paint(std::string_view name, int side, float density, std::optional<float> outline, Color outlineColor,
                      const Photographer& photograph) {
    Recipe recipe = Resolve(Get().table, name, 0);
    // Each layer is painted from depth 0 again, so it is this check that keeps a circle of layers
    // from recursing without end.
    if (!IsWhole(Get().table, recipe, 0)) {
        Log::Warning("There is no sprite \"{}\"", name);
        recipe = {.emoji = "❓"};
    }
    const auto length = static_cast<float>(side);
    // Layers bring outlines of their own.
    const float usual =
        recipe.layers.empty() ? std::clamp(length / density * kOutlineShare, kThinnestOutline, kThickestOutline) : 0;
    // The caller's width comes first, then the recipe's, then the usual one. A side of 128 at
    // density 2 is 64 units, so the usual outline is 2.56 units or 5.12 pixels.
    const float width = std::min(outline.value_or(recipe.outline.value_or(usual)) * density, length / 4);
    const float drop = width / 2;

    const auto [subject, margin] = Subject(recipe, side, density, photograph);
    Bitmap picture(glm::ivec2{side});
    // Leaves room for the outline on all sides and for its drop below: with a side of 128 and a
    // width of 5.12, the subject gets 115.2 pixels and its centre moves up by 1.28. The margin
    // enlarges an emoji to make up for its empty border.
    Stamp(picture, subject, Vec2(length, length - drop) / 2.0f, (length - 2 * width - drop) * margin);
    if (width <= 0) return picture;
    Bitmap outlined = Grown(picture, width, drop, outlineColor);
    // The picture goes on top, so the grown shape shows only around it and through its clear
    // parts.
    outlined.Blend(picture, {0, 0});
    return outlined;
}

}  // namespace velliora
