#pragma once

namespace velliora {

/// Whether the active scene still sets itself up over its first frames, as a world does while it looks for the view in
/// which the player first sees it: the last picture stays on screen meanwhile, for a few frames at most, and no press
/// is a tap. A new scene starts with none under way.
class SettingUp {
public:
    static bool IsUnderWay() { return isUnderWay; }
    static void Begin() { isUnderWay = true; }
    static void End() { isUnderWay = false; }

private:
    static inline bool isUnderWay = false;
};

}  // namespace velliora
