/*
 * Builds the bodies of staff, famous guests, special characters and ordinary guests, dresses them
 * in the outfits from code and data, and keeps each dressed figure within one triangle budget.
 * Wearing a model changes the figure, and the count is then taken from the model that the figure
 * returns. A last test goes through the clips of each body's own controller and expects the joints
 * they move to be in that body's model.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/Playback.h"
#include "engine/model/Models.h"
#include "event/EventStaffDataAsset.h"
#include "progression/outfits/SkinItemData.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

// Upper limit for the figure's model after dressing, inclusive: 970 triangles pass and 971 fail.
constexpr int kPersonTriangleBudget = 970;

class PeopleTest : public EngineTest {
protected:
    // Puts the kind into a small description, so "Chef" builds {"use": "StaffBody", "kind":
    // "Chef"}. The kind is inserted unescaped and must not contain quotes.
    static Node* Staff(const std::string& kind) { return Build(R"({"use": "StaffBody", "kind": ")" + kind + "\"}"); }

    // The model stays on the body afterwards. The guest test depends on this: it puts on a head
    // once and then changes only the body slot.
    static int TrianglesWearing(Node* body, const std::string& slot, const std::string& model) {
        body->Get<Figure>()->Wear(slot, model);
        return body->Get<Figure>()->GetModel()->mesh.TriangleCount();
    }
};

TEST_F(PeopleTest, EveryOutfitExistsWithinBudget) {
    const std::map<StaffID, std::string> kinds{
        {StaffID::Chef, "Chef"},           {StaffID::Waiter, "Waiter"},   {StaffID::Cleaner, "Cleaner"},
        {StaffID::Bartender, "Bartender"}, {StaffID::Barista, "Barista"}, {StaffID::Lobby_Receptioner, "Reception"}};
    for (const SkinItem& outfit : SkinItemData().AllSkins) {
        // The icon of an outfit is looked up among the models here, not among the sprites.
        EXPECT_TRUE(Models::Has(outfit.skinIcon)) << outfit.skinIcon;
        // kinds.at throws for a staff type that is not in the map, so an outfit for a new type
        // fails this test until its kind is added.
        EXPECT_LE(TrianglesWearing(Staff(kinds.at(outfit.staffType)), "body", outfit.workMesh), kPersonTriangleBudget)
            << outfit.workMesh;
    }
}

TEST_F(PeopleTest, EveryGuestAndCharacterExistsWithinBudget) {
    for (const SpecialCharacterInfo& character : EventStaffDataAsset().eventStaffs) {
        EXPECT_LE(TrianglesWearing(Staff("Special"), "body", character.workMesh), kPersonTriangleBudget)
            << character.workMesh;
    }
    Node* famous = Instantiate("FamousBody");
    for (const char* file : {"data/famous_guests.json", "data/singers.json"}) {
        for (const Data& guest : Assets::Load(file)["negotiations"].Items()) {
            const std::string& model = guest["mesh"].AsString();
            EXPECT_LE(TrianglesWearing(famous, "body", model), kPersonTriangleBudget) << model;
        }
    }
    for (const std::string sex : {"M", "F"}) {
        const Data arguments = Data::Parse(R"({"sex": ")" + sex + "\"}", "test");
        // The template is expanded with the same arguments as the node below, so the heads and
        // bodies tried are those listed for that sex.
        const Data looks = Assets::Templates().Expand("GuestBody", arguments)["RandomMeshCus"];
        Node* guest = Instantiate("GuestBody", nullptr, arguments);
        for (const Data& head : looks["Heads"].Items()) {
            guest->Get<Figure>()->Wear("head", head.AsString());
            // Tries each head with each body, since the budget applies to the pair: 3 heads and 4
            // bodies would give 12 figures.
            for (const Data& body : looks["Bodys"].Items()) {
                EXPECT_LE(TrianglesWearing(guest, "body", body.AsString()), kPersonTriangleBudget)
                    << head.AsString() << " on " << body.AsString();
            }
        }
    }
}

// A misspelt joint would otherwise just stand still.
TEST_F(PeopleTest, ClipsMoveOnlyJointsThatTheirFigureHas) {
    std::vector<Node*> bodies{Instantiate("GuestBody"), Instantiate("FamousBody")};
    for (const std::string& name : Assets::Templates().Names()) {
        // Templates under "Body/" are picked up by name, so a new one is covered without a change
        // here.
        if (name.starts_with("Body/")) bodies.push_back(Instantiate(name));
    }
    for (Node* body : bodies) {
        const Model& model = *body->Get<Figure>()->GetModel();
        for (const Clip& clip : body->Get<Animator>()->GetPlayback().GetController().clips) {
            for (const Clip::Part& part : clip.parts) {
                EXPECT_TRUE(model.FindJoint(part.name)) << clip.name << " moves " << part.name;
            }
        }
    }
}

}  // namespace
}  // namespace velliora
