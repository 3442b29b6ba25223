#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "world/FirstView.h"

namespace velliora {

class Camera;

/// Moves the camera's rig: after the finger, after a person, or in a glide to a point; and zooms.
class CameraMove : public Behaviour {
public:
    static inline Ref<CameraMove> instance;

    Ref<Camera> camera;
    float BorderX_Left = 0;
    float BorderX_Right = 0;
    float BorderY_Top = 0;
    float BorderY_Bottom = 0;
    float BorderZ_Bottom = 0;
    float BorderZ_Top = 0;
    float DragSpeed = 1;  ///< At 1 the ground stays under the finger, whatever the zoom and the window.
    float smoothTime = 0.2f;
    Ref<Node> FollowTargetTrans;
    bool isFollowTarget = false;

    /// Takes the size at once and glides to `pos`, kept within the borders. The callback may be empty.
    void ChangePosition(Vec3 pos, std::function<void()> callback, int size);
    /// Glides to `pos`, kept within the borders, and leaves the size to the zoom.
    void GlideTo(Vec3 pos, std::function<void()> callback = {});
    /// Glides to where a room shows above its panel.
    void FocusRoom(const Node& room, std::function<void()> callback = {});
    bool IsGliding() const { return _IsChangeCameraPos; }

    /// Shrinks the size to `zoom`, which shows less; a size below it jumps there.
    void ZoomOutCamera(float zoom);
    /// Grows the size to `zoom`; a size above it jumps there.
    void ZoomInCamera(float zoom);
    /// The player's zoom, by pinch, wheel or keys: a positive increment shows less. It keeps the size from 10 to 30
    /// in any window, whatever the forced zooms have left.
    void Zoom(float increment);

    void SetTargetFollow(Node* target);
    void StopFollow();
    void StopFollowStory();
    /// The opening story's wide shot.
    void Story1();
    /// Where the world is first seen (FirstView). `glide` moves there as GlideTo does, for the size that the camera is
    /// zooming to; otherwise the camera takes the view's place and size at once.
    void ShowFirstView(bool glide);
    /// Looks for the first view over the next few frames, as the world's first frame does, and takes it.
    void FindFirstView();
    bool IsLookingForFirstView() const { return isLookingForFirstView; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;

private:
    Routine TakeFirstView();
    FirstView::Search LookForFirstView(bool glide);
    void TakeView(const FirstView& view);
    void ZoomCamera();
    /// Whether the player may drag and zoom: the camera follows nobody, glides nowhere, and no panel or tutorial step
    /// is shown.
    bool IsFreeToMove() const;
    void DragCamera();
    void Glide();
    void MoveSmoothlyTo(Vec3 target);
    Vec3 WithinBorders(Vec3 position) const;

    bool isLookingForFirstView = false;
    Vec2 DragOrigin{0};
    bool isDragging = false;
    Vec3 velocity{0};
    bool _IsChangeCameraPos = false;
    Vec3 _TargetChangeCameraPos{0};
    std::function<void()> _CallbackChangeCameraPos;
    bool _IsForceInZoom = false;
    bool _IsForceOutZoom = false;
    float _ForceZoomTarget = 0;
};

}  // namespace velliora
