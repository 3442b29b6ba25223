/*
 * Renders models and animation clips into square, captioned cells and collects the cells into
 * numbered PNG pages. WriteContactSheets picks names by prefix and hands each to AddModel,
 * AddPoses or AddSceneryPoses, which choose a framing and pass props to one shared Studio. The
 * Studio keeps the current page, the count of cells used on it and the list of files. A full page
 * is saved when the next picture arrives, a partial one by BeginPages or Finish, so Finish has to
 * come last or the remaining cells are lost.
 */
#include "drive/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/NodeRig.h"
#include "engine/animation/Playback.h"
#include "engine/data/Assets.h"
#include "engine/gfx/ModelView.h"
#include "engine/gfx/Target.h"
#include "engine/gfx/WorldPainter.h"
#include "engine/model/Models.h"
#include "engine/scene/Scripting.h"
#include "engine/text/Fonts.h"

namespace velliora {
namespace {

constexpr int kLevels = 5;
// Equal to kCells.x, and the pose pages begin at cell 0, so each clip fills one row although
// AddPoses never calls BeginRow. With 4 moments, the second clip would start in the last column of
// the first clip's row.
constexpr int kMomentsOfClip = 5;
constexpr glm::ivec2 kCells{5, 5};
constexpr int kCellSide = 280;
constexpr float kCaptionSize = 17;
constexpr float kMargin = 1.2f;
constexpr Vec3 kCameraTurn{40, 45, 0};
constexpr Vec3 kModelTurn{0, 195, 0};
constexpr Vec3 kSpot{Tiles::kSide / 2, 0.02f, Tiles::kSide / 2};  // the middle of a tile, so that only one is baked
constexpr Vec4 kBackdrop{0.525f, 0.588f, 0.714f, 1};

std::shared_ptr<const Model> MakeFloor() {
    // Stops 0.01 short of the tile's edges, so that the floor, centred on kSpot, does not reach
    // into a neighbouring tile.
    constexpr float kHalf = Tiles::kSide / 2 - 0.01f;
    Model floor;
    // This order of corners makes both triangles below, 0-1-2 and 0-2-3, wind counter-clockwise
    // seen from above, in agreement with the normal kUp.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 position(corner.x * kHalf, -0.13f, corner.y * kHalf);
        floor.mesh.vertices.push_back({position, kUp, {132, 150, 180}, Surface::Ground});
        floor.bounds.Include(position);
    }
    floor.mesh.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<const Model>(std::move(floor));
}

/// A long name is set smaller, so that the count of triangles at its end still shows.
void WriteCaption(Bitmap& picture, std::string_view caption) {
    Fonts& fonts = Fonts::Get();
    // Widens the caption byte by byte, so names have to be ASCII to come out as written.
    const std::vector<ShapedGlyph> glyphs =
        fonts.Shape(Typeface::Latin, std::u32string(caption.begin(), caption.end()));
    float width = 0;
    for (const ShapedGlyph& shaped : glyphs) width += shaped.advance;
    // Advances are in units of the font size. A width of 20 gives min(17, 263 / 20) = 13.15, which
    // leaves 8.5 pixels free on either side; the max keeps an empty caption from dividing by zero.
    const float size = std::min(kCaptionSize, (kCellSide - kCaptionSize) / std::max(width, 1.0f));
    float pen = kCaptionSize / 2;
    for (const ShapedGlyph& shaped : glyphs) {
        // The fraction of the pen goes into the rasterized glyph, because the whole-pixel position
        // below drops it.
        const GlyphBitmap glyph = fonts.Rasterize(Typeface::Latin, shaped.index, size, glm::fract(pen));
        picture.Blend(glyph.bitmap, glm::ivec2(pen, kCellSide - kCaptionSize / 2) + glyph.corner * glm::ivec2(1, -1));
        pen += shaped.advance * size;
    }
}

/// Takes the pictures and lays them out on numbered pages.
class Studio {
public:
    View Framing(const Model& model) const {
        View view{.rotation = FromEuler(kCameraTurn)};
        view.Fit(model.mesh, StandFor(model));
        view.size *= kMargin;
        return view;
    }
    /// For parts that are placed as in their scene.
    View Framing(const Mesh& parts) const {
        View view{.rotation = FromEuler(kCameraTurn)};
        view.Fit(parts, stand);
        view.size *= kMargin * kMargin;
        return view;
    }

    void BeginPages(std::filesystem::path stem) {
        // Saves what is left of the previous set while pageStem and pageNumber still belong to it.
        EndPage();
        pageStem = std::move(stem);
        pageNumber = 0;
    }
    // Rounds up to the start of a row: 7 becomes 10, while 5 stays 5. The result can be 25, one
    // past the last cell, which AddAll handles.
    void BeginRow() { cell = (cell + kCells.x - 1) / kCells.x * kCells.x; }

    void Add(Prop prop, const View& view, std::string_view caption) {
        prop.matrix = StandFor(*prop.model);
        AddAll({prop}, view, caption);
    }
    /// Several models, each placed as in its scene.
    void AddScene(std::vector<Prop> props, const View& view, std::string_view caption) {
        // Multiplied from the left, so the parts keep their places relative to each other while
        // the whole is turned and moved to kSpot.
        for (Prop& prop : props) prop.matrix = stand * prop.matrix;
        AddAll(std::move(props), view, caption);
    }

    std::vector<std::string> Finish() {
        EndPage();
        return files;
    }

private:
    void AddAll(std::vector<Prop> props, const View& view, std::string_view caption) {
        if (cell == kCells.x * kCells.y) EndPage();
        props.insert(props.begin(), Prop{.model = floor, .matrix = glm::translate(Mat4(1), kSpot)});
        gl::DrawCount count;
        const Frame frame{.view = view, .background = kBackdrop, .props = std::move(props)};
        painter.Update(frame, Scenery::Pace::Wait);
        painter.Draw(frame, target.Begin(glm::ivec2(kCellSide), true), count);

        Bitmap picture = target.Resolve().Read();
        WriteCaption(picture, caption);
        // Cell 7 is column 2, row 1, and lands at pixel (560, 280).
        page.Blend(picture, glm::ivec2(cell % kCells.x, cell / kCells.x) * kCellSide);
        ++cell;
    }

    void EndPage() {
        // An empty page yields no file, so the first BeginPages writes nothing while pageStem is
        // still unset.
        if (cell == 0) return;
        // Counts a started row as whole: with 7 cells used, cell becomes 10 and the page is cut to
        // two rows, 560 pixels high.
        BeginRow();
        page.size.y = cell / kCells.x * kCellSide;
        page.SavePng(files.emplace_back(fmt::format("{}-{:02}.png", pageStem.string(), ++pageNumber)));
        // Also brings back the full height that was cut above.
        page = BlankPage();
        cell = 0;
    }
    /// What is modelled round its middle, such as a hat, is lifted out of the floor.
    Mat4 StandFor(const Model& model) const { return glm::translate(stand, kUp * std::max(-model.bounds.min.y, 0.0f)); }
    // Filled with the backdrop's colour, so that unused cells match the background of the
    // pictures.
    static Bitmap BlankPage() { return Bitmap(kCells * kCellSide, Pixel(kBackdrop * 255.0f)); }

    const Mat4 stand = glm::translate(Mat4(1), kSpot) * glm::mat4_cast(FromEuler(kModelTurn));
    const std::shared_ptr<const Model> floor = MakeFloor();
    WorldPainter painter;
    Target target;
    Bitmap page = BlankPage();
    std::filesystem::path pageStem;
    int pageNumber = 0;
    int cell = 0;
    std::vector<std::string> files;
};

/// The levels of a model share a row and a scale. Captions end with the number of triangles.
void AddModel(Studio& studio, const std::string& name) {
    const bool hasLevels = Assets::Models().HasParameter(name, "level");
    std::vector<std::shared_ptr<const Model>> levels;
    for (int level = 1; level <= (hasLevels ? kLevels : 1); ++level) {
        levels.push_back(Models::Load(hasLevels ? ModelKey{name}.With("level", level) : ModelKey{name}));
    }
    // Takes the framing of the largest level for all of them, so that differences in size between
    // levels stay visible.
    View view{.size = 0};
    for (const auto& model : levels) view = std::ranges::max(view, studio.Framing(*model), {}, &View::size);

    // Up to five levels fit one row of five cells, so starting at a row's beginning also keeps
    // them on one page.
    if (hasLevels) studio.BeginRow();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int triangles = levels[i]->mesh.TriangleCount();
        if (triangles == 0) continue;
        // Numbered by level, not by cell: if level 2 has no triangles and is skipped, the next
        // caption still says 3.
        const std::string title = hasLevels ? fmt::format("{} {}", name, i + 1) : name;
        studio.Add({.model = levels[i]}, view, fmt::format("{} ({})", title, triangles));
    }
}

// The first template along the `use` chain that has a Figure decides, and it must hold the
// Animator itself; one further along does not count. A name without a template ends the search
// with false.
bool IsAnimatedFigure(const std::string& name) {
    if (!HasTemplate(name)) return false;
    const Data& definition = Assets::Templates().Definition(name);
    if (definition.Has("Figure")) return definition.Has("Animator");
    return definition.Has("use") && IsAnimatedFigure(definition["use"].AsString());
}

// A parameter given as the string "!" counts as required. AddPoses instantiates by name alone and
// could not supply it.
bool NeedsArguments(const std::string& name) {
    const std::optional<Data> parameters = Assets::Templates().Definition(name).Find("params");
    const auto isRequired = [](const auto& entry) { return entry.second.IsString() && entry.second.AsString() == "!"; };
    return parameters && std::ranges::any_of(parameters->Members(), isRequired);
}

void AddPoses(Studio& studio, const std::string& name) {
    Node* body = InstantiateAsleep(name);
    Figure& figure = *body->Get<Figure>();
    Animator& animator = *body->Get<Animator>();
    // The same turn that `stand` gives to the drawn model.
    body->SetEuler(kModelTurn);
    View view = studio.Framing(*figure.GetModel());
    view.size *= kMargin;

    for (const Clip& clip : animator.GetPlayback().GetController().clips) {
        animator.Restart();
        animator.Play(clip.name);
        // Runs on across the moments, so the clip is stepped forward once and never replayed.
        float time = 0;
        for (int moment = 0; moment < kMomentsOfClip; ++moment) {
            // Moments lie at 0, 1/5 to 4/5 of the clip; its end is not pictured. The first always
            // takes one step, since 0 <= 0. With a length of 1 and a delta of 0.25, moment 1 takes
            // no step, as 0.25 is already past 0.2, and repeats the picture.
            for (; time <= clip.length * static_cast<float>(moment) / kMomentsOfClip; time += Time::Delta()) {
                animator.Step();
            }
            studio.Add(
                {.model = figure.GetModel(), .pose = figure.Pose(-view.Forward()), .moving = true, .blobShadow = true},
                view, fmt::format("{} {}", name, clip.name));
        }
    }
    body->Destroy();
}

/// Scenery that moves by clips, such as a door, is pictured whole at moments of each clip of its first animator.
void AddSceneryPoses(Studio& studio, const std::string& name) {
    Node* root = InstantiateAsleep(name);
    const std::vector<Animator*> animators = root->GetAllInChildren<Animator>();
    const std::vector<ModelView*> views = root->GetAllInChildren<ModelView>();
    std::vector<NodeRig> rigs;
    // Parallel to `animators`: rigs[i] is driven by the playback of animators[i].
    for (Animator* animator : animators) rigs.emplace_back(*animator->node, animator->GetPlayback().GetController());

    struct Moment {
        std::string caption;
        std::vector<Prop> props;
    };
    std::vector<Moment> moments;
    Mesh outline;  // every place that the parts reach, for one framing of them all
    // Needs at least one animator under the root. All of them play the first one's clip names in
    // step.
    for (const Clip& clip : animators.front()->GetPlayback().GetController().clips) {
        for (Animator* animator : animators) {
            animator->Restart();
            animator->Play(clip.name);
        }
        float time = 0;
        for (int moment = 0; moment < kMomentsOfClip; ++moment) {
            for (; time <= clip.length * static_cast<float>(moment) / kMomentsOfClip; time += Time::Delta()) {
                for (Animator* animator : animators) animator->Step();
            }
            // Has to precede the reading of the world matrices below, which otherwise would still
            // show the previous moment.
            for (std::size_t i = 0; i < rigs.size(); ++i) rigs[i].Apply(animators[i]->GetPlayback());
            Moment& shown = moments.emplace_back(Moment{fmt::format("{} {}", name, clip.name), {}});
            for (ModelView* part : views) {
                if (!part->GetModel()) continue;
                const Mat4& matrix = part->node->WorldMatrix();
                shown.props.push_back({.model = part->GetModel(), .matrix = matrix, .moving = true});
                for (Vertex vertex : part->GetModel()->mesh.vertices) {
                    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
                    outline.vertices.push_back(vertex);
                }
            }
        }
    }
    // Pictures wait until every moment is collected, since only then does the outline cover the
    // full reach of the parts. One view for all keeps the scenery from jumping between cells.
    const View view = studio.Framing(outline);
    for (Moment& moment : moments) studio.AddScene(std::move(moment.props), view, moment.caption);
    root->Destroy();
}

}  // namespace

std::vector<std::string> WriteContactSheets(const std::filesystem::path& folder, std::string_view prefix) {
    std::filesystem::create_directories(folder);
    Studio studio;
    studio.BeginPages(folder / "models");
    for (const std::string& name : Assets::Models().Names()) {
        if (name.starts_with(prefix)) AddModel(studio, name);
    }

    // The stepping loops advance by this delta and would never end at zero. Models need no time
    // and are handled before.
    if (Time::Delta() <= 0) throw std::runtime_error("clips cannot be played while time stands still");
    studio.BeginPages(folder / "poses");
    for (const std::string& name : Assets::Templates().Names()) {
        if (name.starts_with(prefix) && IsAnimatedFigure(name) && !NeedsArguments(name)) AddPoses(studio, name);
    }
    for (const std::string name : {"Kit/Door", "CashFX"}) {
        if (name.starts_with(prefix)) AddSceneryPoses(studio, name);
    }
    return studio.Finish();
}

}  // namespace velliora
