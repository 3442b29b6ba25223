/*
 * Dresses a figure in one head and one body, each picked at random, and then shuffles its colours.
 */
#include "agents/customer/RandomMeshCus.h"

#include "engine/animation/Figure.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(RandomMeshCus);

void RandomMeshCus::Bind(FieldReader& field) {
    field("Heads", Heads);
    field("Bodys", Bodys);
    // Checked once here, because RandomMesh picks from both lists and uses the Figure without
    // testing them.
    if (Heads.empty() || Bodys.empty() || !node->Get<Figure>()) {
        field.Source().Fail("needs a head, a body, and a Figure to wear them");
    }
}

void RandomMeshCus::Hide() {
    Figure& figure = *node->Get<Figure>();
    figure.Wear("head", "");
    figure.Wear("body", "");
}

void RandomMeshCus::RandomMesh() {
    Figure& figure = *node->Get<Figure>();
    figure.Wear("head", Random::Pick(Heads));
    figure.Wear("body", Random::Pick(Bodys));
    figure.ShuffleColors();
}

}  // namespace velliora
