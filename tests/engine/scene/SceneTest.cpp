/*
 * Checks the life of nodes and scenes through the order in which their hooks run. Witness adds its
 * node's name and the hook to `story`. Tests compare the whole text through Told, which also
 * empties it, so that the next comparison sees only what came since.
 */
#include <gmock/gmock.h>

#include "engine/scene/Pool.h"
#include "engine/scene/Scripting.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

std::string story;

/// Tells `story` about its hooks.
class Witness : public Behaviour {
public:
    void Bind(FieldReader& field) override { field.Optional("partner", partner); }
    void OnCreate() override { Tell("create"); }
    void OnShown() override { Tell("shown"); }
    void OnFirstFrame() override { Tell("first"); }
    void Step() override { Tell("step"); }
    void OnHidden() override { Tell("hidden"); }
    void OnDestroy() override { Tell("destroy"); }

    Ref<Witness> partner;

private:
    void Tell(const char* hook) { story += node->name + ":" + hook + " "; }
};
REGISTER_BEHAVIOUR(Witness);

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Assets::Templates().Add(Data::Parse(R"({
            "Test/Scene": {"children": [{"name": "a", "Witness": {"partner": "../b"}},
                                        {"name": "b", "active": false, "Witness": {}}]},
            "Test/Walker": {"Witness": {}}})",
                                            "test.json"));
        // `story` outlives each test, so what the last one left must go.
        story.clear();
    }
    static std::string Told() { return std::exchange(story, ""); }
};

TEST_F(SceneTest, HooksRunInTheirOrder) {
    Scenes::Load("Test/Scene");
    Frames(2);
    // The scene is created and shown in the first frame, and `a` steps only in the second. `b` is
    // created too but, being inactive, is not shown.
    EXPECT_EQ(Told(), "a:create b:create a:shown a:first a:step ");

    Node* b = Scenes::Root()->Find("a")->Get<Witness>()->partner->node;
    b->SetActive(true);
    // The node is already active, so no second hook runs.
    b->SetActive(true);
    EXPECT_EQ(Told(), "b:shown ");
    Scenes::Keep(b);
    Frames(1);
    EXPECT_EQ(Told(), "b:first b:step a:step ");
}

TEST_F(SceneTest, APreparedSceneWaitsAndThenEndsTheOldOne) {
    const Ref<Node> old = Instantiate("Test/Walker");
    Scenes::Prepare("Test/Scene");
    Frames(60);
    EXPECT_TRUE(old);
    EXPECT_THAT(Told(), testing::Not(testing::HasSubstr("a:")));

    Scenes::Activate();
    Frames(1);
    EXPECT_FALSE(old);
    // The Ref knows that its node is gone and throws, where a plain pointer would dangle.
    EXPECT_THROW(old->SetActive(true), std::logic_error);
    // The switch comes after the steps of the frame, and the old scene ends before the new one is
    // created.
    EXPECT_EQ(Told(), "Walker:step Walker:hidden Walker:destroy a:create b:create a:shown ");
}

TEST_F(SceneTest, AListenerMayDestroyItsOwnerAndThoseAfterIt) {
    Node* row = Instantiate("Test/Walker");
    Signal<> pressed;
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        pressed.Connect(row, [&] {
            row->Destroy();
            // The node can still be read here, after Destroy. The second listener belongs to the
            // same node and is no longer called, so the count stays at 1.
            calls += static_cast<int>(row->name.starts_with("Walker"));
        });
    }
    pressed.Emit();
    Frames(1);
    pressed.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Scenes::Root()->ChildCount(), 0);
}

TEST_F(SceneTest, APoolReusesWhatCameBack) {
    Pool& pool = Pool::Named("Things");
    Node* first = pool.Spawn("Test/Walker");
    EXPECT_NE(pool.Spawn("Test/Walker"), first);
    pool.DespawnAll();
    Told();
    EXPECT_EQ(Pool::Named("Things").Spawn("Test/Walker", {1, 2, 3}), first);
    EXPECT_EQ(first->WorldPosition(), Vec3(1, 2, 3));
    // The pool had only hidden the node, so showing it is all that runs: there is no second
    // create.
    EXPECT_EQ(Told(), "Walker:shown ");
}

TEST_F(SceneTest, MisspeltNamesFailAtLoad) {
    // A component, a field and a node that do not exist: each message must name the culprit.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "x", "Witnes": {}}]})", "test/x/Witnes"},
        {R"({"Witness": {"partnr": "."}})", "Witness/partnr: there is no such field"},
        {R"({"Witness": {"partner": "nobody"}})", R"(there is no node "nobody")"},
    };
    for (const auto& it : cases) {
        EXPECT_THAT([&] { Build(it.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(it.second)));
    }
}

}  // namespace
}  // namespace velliora
