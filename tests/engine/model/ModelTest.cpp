/*
 * Builds models from short JSON descriptions and checks their meshes, markers, lamps, colours and
 * joints, then how Models tells its keys apart. Make calls BuildModel directly and so needs no
 * registered definition. The palette and cache tests go through Models::Load instead, which finds
 * definitions by name and shares what it has built.
 */
#include "engine/model/ModelBuilder.h"
#include "engine/model/Models.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class ModelTest : public EngineTest {
protected:
    static Model Make(std::string_view json) { return BuildModel(Data::Parse(json, "test")); }

    /// Comes out right only for a closed mesh whose every triangle faces outwards.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The shift moves the origin away from the model. A missing face in a plane through
            // the origin would add nothing to the sum and so go unnoticed.
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
            // This is the signed volume of the tetrahedron between the triangle and the origin,
            // negative for a triangle that faces the other way.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }

    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The tapered box shrinks from an area of 4 to 1 over a height of 3, which gives 3 / 3 * (4 +
    // 2 + 1) = 7. Mirroring on x and z makes four boxes of 6. The cone with four sides has a base
    // of area 2, so its volume is 2 * 3 / 3. The last two outlines run in opposite directions, and
    // both must come out facing outwards.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "split": 0.4})", 6},
        {R"({"box": [2, 2, 2, 0.1]})", 7.885f},
        {R"({"box": [2, 3, 2], "taper": 0.5})", 7},
        {R"({"box": [1, 2, 3], "x": 2, "mirror": "xz", "turn": [10, 20, 30]})", 24},
        {R"({"cyl": [1, 2], "closed": true, "sides": 64, "c2": "red"})", 2 * kPi},
        {R"({"cone": [1, 3], "closed": true, "sides": 4})", 2},
        {R"({"ball": [1, 2, 0.5], "sides": 64})", 4 * kPi / 3},
        {R"({"lathe": [0,0, 1,0, 1,1, 0,1], "stretch": [1, 0.5], "sides": 64})", kPi + 2 + 4 + 2},
        {R"({"rod": [1, 0,0,0, 0,0,2, 0,2,2], "sides": 64})", 4 * kPi},
        {R"({"shape": [0,0, 0,2, 1,2, 1,1, 2,1, 2,0], "depth": 2})", 6},
        {R"({"poly": [0,0, 2,0, 2,1, 1,1, 1,2, 0,2], "depth": 2})", 6},
    };
    // The tolerance is for round solids: a circle of 64 sides has about 0.16 percent less area
    // than a true one.
    for (const auto& [json, volume] : cases) EXPECT_NEAR(Volume(Make(json).mesh), volume, volume * 0.006f) << json;
}

TEST_F(ModelTest, PlacesAndCopiesParts) {
    const Model model = Make(R"({"y": 1, "parts": [
        {"marker": "seat", "z": -2, "ring": 4},
        {"marker": "peg", "x": 5, "row": [3, 1]},
        {"scale": 2, "turn": 90, "parts": [{"lamp": [3, 0.5], "z": 1}]}]})");

    const std::vector<Marker> seats = model.MarkersNamed("seat");
    ASSERT_EQ(seats.size(), 4u);
    // A ring of 4 turns each copy by a further 90 degrees, which takes z -2 to x -2 and turns its
    // forward to the right.
    ExpectNear(seats[1].position, {-2, 1, 0});
    ExpectNear(seats[1].rotation * kForward, kRight);
    // Three copies 1 apart are centred on 5, so the first stands at 4.
    ExpectNear(model.FindMarker("peg")->position, {4, 1, 0});
    // The lamp's z of 1 is doubled, then turned onto x, and the outermost part lifts it by 1.
    ExpectNear(model.lamps.at(0).position, {2, 1, 0});
}

TEST_F(ModelTest, ColoursAreInheritedAlternatedAndRedefined) {
    const Model model = Make(R"({"c": "FF0000", "look": "glow", "parts": [
        {"shape": [0,0, 1,0, 0,1]},
        {"shape": [0,0, 1,0, 0,1], "row": [2, 1], "colors": {"teal": "0000FF"}, "c": ["teal", "teal 000000 0.2"]}]})");

    EXPECT_EQ(model.mesh.vertices.at(0).color, glm::u8vec3(255, 0, 0));
    EXPECT_EQ(model.mesh.vertices.at(3).color, glm::u8vec3(0, 0, 255));
    // Each flat triangle has three vertices, so 6 begins the second copy of the row. Its colour is
    // teal, redefined as blue, with 0.2 of black mixed in: 255 * 0.8 = 204.
    EXPECT_EQ(model.mesh.vertices.at(6).color, glm::u8vec3(0, 0, 204));
    EXPECT_EQ(model.mesh.vertices.at(6).surface, Surface::Glow);
}

TEST_F(ModelTest, MergingJoinsJointsByName) {
    Model model = Make(R"({"joint": "body", "parts": [{"joint": "armR", "x": 1, "mirror": "x"}]})");
    model.Merge(Make(R"({"joint": "armL", "box": [1, 1, 1], "parts": [{"joint": "hand", "marker": "grip"}]})"));

    const int left = model.FindJoint("armL").value();
    // Mirroring armR made an armL at x -1. The merged armL has no place of its own, so it must
    // join that one and keep its pivot, and its hand must hang from the joint's index in this
    // model.
    ExpectNear(model.joints[left].pivot, {-1, 0, 0});
    EXPECT_EQ(model.mesh.vertices.at(0).joint, left);
    EXPECT_EQ(model.joints[model.FindMarker("grip")->joint].parent, left);
}

TEST_F(ModelTest, MistakesAreErrors) {
    // Besides unknown words these are numbers that do not fit the shape, two shapes in one part,
    // and sides with nothing to apply to.
    for (const char* json : {R"({"bocks": [1, 1, 1]})", R"({"box": [1, 1]})", R"({"box": [1, 1, 1], "ball": 1})",
                             R"({"ball": 1, "c": "mauvish"})", R"({"lathe": [1, 0, 1]})", R"({"ring": 0})",
                             R"({"mirror": "y"})", R"({"sides": 6})", R"({"look": "shiny"})"}) {
        EXPECT_THROW(Make(json), DataError) << json;
    }
}

TEST_F(ModelTest, APalettesOwnModelStandsInForThePlainOne) {
    const auto height = [](const ModelKey& key) { return Models::Load(key)->bounds.max.y; };
    const float plain = height({"Kit/Entrance"});
    const float bench = height({"Kit/Bench"});
    // If the two heights were equal, the checks after the change of palette would prove nothing.
    ASSERT_NE(height({"Winter/Kit/Entrance"}), plain);

    Models::UsePalette("Winter");
    EXPECT_EQ(height({"Kit/Entrance"}), height({"Winter/Kit/Entrance"}));
    EXPECT_EQ(height({"Kit/Bench"}), bench);
    // A palette named in the key goes before the one in use.
    EXPECT_EQ(height({.name = "Kit/Entrance", .palette = "Bistro"}), plain);
}

TEST_F(ModelTest, CacheTellsArgumentsAndColoursApart) {
    Assets::Models().Add(
        Data::Parse(R"({"Post": {"params": {"level": 1}, "box": [1, "$level", 1], "c": "teal"}})", "test"));
    const auto tall = Models::Load(ModelKey{"Post"}.With("level", 3));

    // An equal key gives back the same model, not a second one built alike.
    EXPECT_EQ(Models::Load(ModelKey{"Post"}.With("level", 3)), tall);
    EXPECT_EQ(tall->bounds.max.y, 3);
    EXPECT_EQ(Models::Load({"Post"})->bounds.max.y, 1);
    EXPECT_EQ(Models::Load({.name = "Post", .colors = {{"teal", "010203"}}})->mesh.vertices[0].color,
              glm::u8vec3(1, 2, 3));
}

}  // namespace
}  // namespace velliora
