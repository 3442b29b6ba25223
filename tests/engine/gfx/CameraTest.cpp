/*
 * Checks that a camera's screen points, rays, drawing matrix and visibility test agree with one
 * another, for an orthographic and a perspective lens.
 */
#include "engine/gfx/Camera.h"

#include "engine/model/Mesh.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, ScreenPointsRaysAndTheDrawnPictureAgree) {
    const Vec3 point(3, 1, 5);
    for (const bool orthographic : {true, false}) {
        Node* node = Build(R"({"at": [-10, 14, -10], "turn": [40, 45, 0], "Camera": {}})");
        Camera& camera = *Camera::Main();
        camera.orthographic = orthographic;

        const Vec3 screen = camera.WorldToScreenPoint(point);
        // Seen from the camera the point lies 13 along x and 15 along z, so it falls left of the
        // middle at 270.
        EXPECT_LT(screen.x, 270) << "+z lies to the left";
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen, screen.z), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-2f);

        const Mat4 matrix = camera.GetView().Matrix();
        const Vec4 clip = matrix * Vec4(point, 1);
        // Takes clip space from -1..1 to pixels: 0 becomes (270, 480), the middle of the screen.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), Vec2(screen)), 0.01f);
        EXPECT_TRUE(MayShow(matrix, {point - 1.0f, point + 1.0f}));
        EXPECT_FALSE(MayShow(matrix, {{40, 0, -40}, {42, 2, -38}}));

        node->Destroy();
        EXPECT_FALSE(Camera::Main());
    }
}

}  // namespace
}  // namespace velliora
