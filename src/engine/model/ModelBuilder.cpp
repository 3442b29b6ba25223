/*
 * Builds a `Model` from a data definition in two passes. `ReadPart` first reads the whole tree
 * into `Part`s; `ModelBuilder` then walks it, with `Add` settling what all copies of a part share
 * and `AddCopy` what differs between them. `Context` is handed down by value, so a part's changes
 * to place, colour, surface and joint reach the parts inside it but not its siblings. Bounds and
 * icon are filled in once the walk is done.
 */
#include "engine/model/ModelBuilder.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/model/PartCopy.h"
#include "engine/model/Shape.h"

namespace velliora {
namespace {

/// One entry of a model's tree, read once however many copies are made of it.
struct Part {
    Data source;
    Shape shape;
    std::vector<PartCopy> copies;
    // Kept as data because colours depend on the palette in force where the part is drawn. A null
    // colour or look means that the outer one carries on.
    Data color, secondColor, recolors, look, lamp;
    std::string joint, marker, emitter;
    bool hidden = false;
    IconView icon;
    std::vector<Part> parts;
};

/// What a part hands down to those that it holds.
struct Context {
    Mat4 place{1};
    // May point at a palette local to an `Add` call further up, so a context must not outlive the
    // walk.
    const Assets::Palette* palette = nullptr;
    Vec3 color{1};
    Surface surface = Surface::Lit;
    int joint = 0;
    bool mirrored = false;

    Vec3 Position() const { return Vec3(place[3]); }
};

IconView ReadIcon(const Data& data) {
    IconView icon;
    FieldReader field(data, {});
    field("centre", icon.centre);
    field("radius", icon.radius);
    field("turn", icon.turn);
    field("pitch", icon.pitch);
    field.Finish();
    return icon;
}

Part ReadPart(const Data& data) {
    Part part;
    part.source = data;
    FieldReader field(data, {});
    part.shape.Read(field);
    part.copies = ReadCopies(field);
    field("c", part.color);
    field("c2", part.secondColor);
    field("colors", part.recolors);
    field("look", part.look);
    field("lamp", part.lamp);
    field("joint", part.joint);
    field("hidden", part.hidden);
    field("marker", part.marker);
    field("emit", part.emitter);

    Data icon;
    std::vector<Data> parts;
    field("icon", icon);
    field("parts", parts);
    field.Finish();
    // Read for any part, though `Build` uses only the root's.
    if (!icon.IsNull()) part.icon = ReadIcon(icon);
    for (const Data& inner : parts) part.parts.push_back(ReadPart(inner));
    return part;
}

Color FindColor(const Data& text, const Assets::Palette& palette) {
    const std::optional<Color> color = Assets::FindColor(text.AsString(), palette);
    if (!color) text.Fail("\"" + text.AsString() + "\" is no colour");
    return *color;
}

/// A list of colours alternates over the copies.
Vec3 ColorOfCopy(const Data& colors, int copy, const Assets::Palette& palette) {
    // With 3 colours, copy 4 takes index 1. The lower limit of 1 avoids a remainder by zero for an
    // empty list.
    const Color color = FindColor(colors.IsList() ? colors[copy % std::max(1, colors.Size())] : colors, palette);
    return {color.r, color.g, color.b};
}

Surface ReadSurface(const Data& look) {
    constexpr std::pair<std::string_view, Surface> kLooks[] = {{"lit", Surface::Lit},
                                                               {"glow", Surface::Glow},
                                                               {"bulb", Surface::Bulb},
                                                               {"glass", Surface::Glass},
                                                               {"ground", Surface::Ground}};
    for (const auto& [name, surface] : kLooks) {
        if (name == look.AsString()) return surface;
    }
    // No value is returned after this, so `Fail` must not return.
    look.Fail("is not one of lit, glow, bulb, glass and ground");
}

std::string OtherSide(std::string name) {
    if (name.ends_with('R') || name.ends_with('L')) name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

class ModelBuilder {
public:
    explicit ModelBuilder(int detail) : detail(detail) {}

    // Callable only on an rvalue, because it moves the finished model out of the builder.
    Model Build(const Part& root, const Assets::Palette& palette) && {
        Add(root, {.palette = &palette});
        // Only vertices count: markers, lamps and emitters do not widen the bounds.
        for (const Vertex& vertex : model.mesh.vertices) model.bounds.Include(vertex.position);
        model.icon = root.icon;
        return std::move(model);
    }

private:
    void Add(const Part& part, Context outer) {
        Assets::Palette palette;
        if (!part.recolors.IsNull()) {
            // The palette lives in this call's frame, which lasts until the copies and the parts
            // inside them are drawn.
            palette = Recolored(*outer.palette, part.recolors);
            outer.palette = &palette;
        }
        if (!part.look.IsNull()) outer.surface = ReadSurface(part.look);
        for (const PartCopy& copy : part.copies) AddCopy(part, copy, outer);
    }

    void AddCopy(const Part& part, const PartCopy& copy, Context context) {
        context.place *= copy.matrix;
        // A mirrored copy inside a mirrored part is the right way round again.
        context.mirrored = context.mirrored != copy.mirrored;
        if (!part.color.IsNull()) context.color = ColorOfCopy(part.color, copy.number, *context.palette);
        // Must follow the change of place, which gives a new joint its pivot, and precede drawing,
        // which stamps the joint on the vertices.
        if (!part.joint.empty()) context.joint = JointFor(part, context);

        ShapeStyle style{.color = context.color, .secondColor = std::nullopt, .detail = detail};
        if (!part.secondColor.IsNull())
            style.secondColor = ColorOfCopy(part.secondColor, copy.number, *context.palette);
        part.shape.Draw(Brush(model.mesh, context.place, context.surface, context.joint), style);
        AddFixtures(part, context);
        for (const Part& inner : part.parts) Add(inner, context);
    }

    int JointFor(const Part& part, const Context& context) {
        // The mirrored copy of a joint named "ArmL" moves "ArmR", so the two sides can be animated
        // apart.
        const std::string name = context.mirrored ? OtherSide(part.joint) : part.joint;
        // Copies that share a name share one joint, with the pivot, parent and hidden flag of the
        // first to be drawn.
        if (const std::optional<int> known = model.FindJoint(name)) return *known;
        if (std::ssize(model.joints) == Model::kMaxJoints) part.source.Fail("is one joint too many");
        model.joints.push_back({name, context.joint, context.Position(), part.hidden});
        return static_cast<int>(model.joints.size() - 1);
    }

    void AddFixtures(const Part& part, const Context& context) {
        const Vec3 forward(context.place[2]);
        if (!part.marker.empty()) {
            // Built from two axes only, since a mirrored place is not a rotation and could not be
            // converted as it stands.
            const Quat rotation = glm::quatLookAtLH(Direction(forward), Direction(Vec3(context.place[1])));
            model.markers.push_back({part.marker, context.Position(), rotation, context.joint});
        }
        if (!part.lamp.IsNull()) {
            const Numbers n(part.lamp);
            // Radius and strength are used as written and do not follow the part's scale, unlike
            // the emitter's size below.
            model.lamps.push_back({context.Position(), n[0], n[1], n.Or(2, 0)});
        }
        if (!part.emitter.empty()) {
            // The length of the z axis is the scale along it, so a part at double scale emits at
            // size 2.
            model.emitters.push_back({part.emitter, context.Position(), ToBytes(context.color), glm::length(forward)});
        }
    }

    int detail;
    Model model;
};

}  // namespace

Model BuildModel(const Data& definition, const Assets::Palette& recolored, int detail) {
    return ModelBuilder(detail).Build(ReadPart(definition), recolored);
}

Assets::Palette Recolored(Assets::Palette palette, const Data& colors) {
    // Each colour is looked up in the palette as changed so far, so an entry can build on those
    // before it. The caller's palette is untouched, being passed by value.
    for (const auto& [name, text] : colors.Members()) palette.insert_or_assign(name, FindColor(text, palette));
    return palette;
}

}  // namespace velliora
