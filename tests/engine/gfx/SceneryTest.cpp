/*
 * Exercises Scenery, which bakes the light of props into ground tiles and reports as loose the
 * props that no bake covers yet. A test fills the frame, calls Update and looks at the changes it
 * returns. Scenery remembers earlier calls, so their order matters. Pace::Wait brings the finished
 * bakes back from the same call, while Live and Ahead can return before they are done.
 */
#include "engine/gfx/bake/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>
#include <thread>

#include "engine/model/Models.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

using Pace = Scenery::Pace;

class SceneryTest : public EngineTest {
protected:
    SceneryTest() {
        Assets::Models().Add(Data::Parse(
            R"({"Test/Tower": {"box": [2, 4, 2]}, "Test/Lamp": {"parts": [{"ball": 0.1, "lamp": [3, 1], "y": 2}]}})",
            "test"));
        frame.view.rotation = FromEuler({40, 45, 0});
    }

    // The reference points into frame.props, so use it only until the list grows again or is
    // cleared.
    Prop& Place(const std::string& model, Vec3 place) {
        return frame.props.emplace_back(Prop{Models::Load({model}), glm::translate(Mat4(1), place)});
    }

    /// (sun, ambient, lamps) at a place on the ground.
    static Pixel LightAt(const std::vector<BakedTile>& tiles, Vec2 point) {
        const auto tile = std::ranges::find(tiles, Tiles::At(point), &BakedTile::tile);
        // Without this a tile missing from the bake would be read past the end of the list.
        if (tile == tiles.end()) throw std::out_of_range("that tile was not baked");
        const glm::ivec2 texel = (point - Tiles{tile->tile, tile->tile}.Extent().min) * float{Tiles::kTexelsPerUnit};
        return tile->groundLight.At(texel.x, texel.y);
    }

    Frame frame;
    Scenery scenery;
};

TEST_F(SceneryTest, ShadowsFallAwayFromTheSunAndAcrossTilesAndLampsMakePools) {
    Place("Test/Tower", {14.5f, 0, 8});
    Place("Test/Lamp", {4, 0, 8});
    const auto tiles = scenery.Update(frame, Pace::Wait).bakes.back().tiles;

    // The tower covers x from 13.5 to 15.5. 17 lies behind it as the sun shines, 12.5 on the lit
    // side, and 13.3 just 0.2 from its wall.
    EXPECT_EQ(LightAt(tiles, {17, 7.5f}).r, 0);
    EXPECT_GT(LightAt(tiles, {12.5f, 8}).r, 200);
    EXPECT_LT(LightAt(tiles, {13.3f, 8}).g, LightAt(tiles, {8, 2}).g - 30) << "the foot of a wall sees less sky";
    EXPECT_GT(LightAt(tiles, {4.5f, 8}).b, 150);
    EXPECT_EQ(LightAt(tiles, {8, 8}).b, 0);
}

TEST_F(SceneryTest, AMovedPropLeavesTheBakeAtOnceAndOnlyItsSurroundingsAreBakedAgain) {
    // This tower stands far off, so that baking its tile again would show in the check of the
    // tiles below.
    Place("Test/Tower", {-56, 0, -56});
    Prop& tower = Place("Test/Tower", {8, 0, 8});
    EXPECT_TRUE(scenery.Update(frame, Pace::Live).loose.empty()) << "a new scene is baked before it is first seen";

    tower.emission = 0.5f;
    EXPECT_TRUE(scenery.Update(frame, Pace::Wait).bakes.empty());
    // A change of glow needs no new bake; it is read by the prop's index in the frame.
    EXPECT_EQ(scenery.EmissionOf(1), 0.5f);

    tower.matrix = glm::translate(tower.matrix, {0, 0, 2});
    const Scenery::Changes moved = scenery.Update(frame, Pace::Live);
    EXPECT_EQ(moved.loose, std::vector<const Prop*>{&tower});
    // A loose prop has no baked emission, while prop 0 still has one although its glow was never
    // set.
    EXPECT_FALSE(scenery.EmissionOf(1));
    EXPECT_TRUE(scenery.EmissionOf(0));

    const Scenery::Changes settled = scenery.Update(frame, Pace::Wait);
    EXPECT_TRUE(settled.loose.empty());
    ASSERT_FALSE(settled.bakes.empty());
    for (const BakedTile& tile : settled.bakes.back().tiles) EXPECT_EQ(tile.tile, Tiles::At({8, 8}));

    frame.props.clear();
    EXPECT_TRUE(scenery.Update(frame, Pace::Live).cleared);
}

TEST_F(SceneryTest, WhatWasBakedAheadServesForEqualProps) {
    Place("Test/Tower", {8, 0, 8});
    while (scenery.Update(frame, Pace::Ahead).bakes.empty()) std::this_thread::yield();

    // The new tower is another object with the same model and matrix, and that is enough to find
    // its bake. The bake was handed out by the Ahead call, so it is not returned again.
    frame.props.clear();
    Place("Test/Tower", {8, 0, 8});
    const Prop& unforeseen = Place("Test/Lamp", {4, 0, 8});
    const Scenery::Changes first = scenery.Update(frame, Pace::Live);
    EXPECT_TRUE(first.bakes.empty());
    EXPECT_EQ(first.loose, std::vector<const Prop*>{&unforeseen});
}

TEST_F(SceneryTest, APartialBakeMatchesAWholeOne) {
    Place("Test/Tower", {14, 0, 15});
    scenery.Update(frame, Pace::Wait);
    Place("Test/Tower", {24, 0, 8});
    const auto partial = scenery.Update(frame, Pace::Wait).bakes.back().tiles;
    // A new Scenery has nothing to build on and bakes both towers together. The point at x 16.02
    // lies close to the first tower, whose effect on the partly baked tile must not be lost.
    const auto whole = Scenery().Update(frame, Pace::Wait).bakes.back().tiles;

    ASSERT_EQ(partial.size(), 1u);
    for (const Vec2 point : {Vec2(16.02f, 15.9f), Vec2(17, 14), Vec2(26, 8)}) {
        EXPECT_EQ(LightAt(partial, point), LightAt(whole, point));
    }
}

}  // namespace
}  // namespace velliora
