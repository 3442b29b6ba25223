#include "engine/gfx/passes/Particles.h"
#include "engine/model/Models.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

struct Budget {
    std::string_view prefix;
    int triangles;
};

constexpr int kTable = 1150, kChair = 650, kPiece = 1240;

// A model has the first budget that its name begins with. Sets of furniture have the sum of their pieces'.
constexpr Budget kBudgets[] = {
    {"Dish/", 190},
    {"Car/", 1100},
    {"Fit/Chairs", 2 * kChair},
    {"Fit/Chair", kChair},
    {"Fit/Table", kTable},
    {"Fit/Cabinet", 400},
    {"Item/BigTable_Chair", 4 * kChair},
    {"Item/VIPRoom_Chair", 4 * kChair},
    {"Item/Coffee_GuestTable", kTable + kChair},
    {"Item/Manager_Table", kTable + kChair},
    {"Item/", kPiece},
};

using BudgetTest = EngineTest;

TEST_F(BudgetTest, ItemsDishesAndCarsCanBeDrawnWithinTheirTriangles) {
    for (const std::string& name : Assets::Models().Names()) {
        const auto budget =
            std::ranges::find_if(kBudgets, [&](const Budget& it) { return name.starts_with(it.prefix); });
        if (budget == std::end(kBudgets)) continue;
        const int levels = Assets::Models().HasParameter(name, "level") ? 5 : 1;
        for (int level = 1; level <= levels; ++level) {
            const ModelKey key = levels > 1 ? ModelKey{name}.With("level", level) : ModelKey{name};
            const Model model = Models::Build(key);
            EXPECT_LE(model.mesh.TriangleCount(), budget->triangles) << name << " at level " << level;
            // An unknown kind would otherwise fail only once the item is bought and in view.
            std::vector<Speck> specks;
            for (const Emitter& emitter : model.emitters)
                EXPECT_NO_THROW(AddParticles(emitter, Mat4(1), 0, specks)) << name;
        }
    }
}

}  // namespace
}  // namespace velliora
