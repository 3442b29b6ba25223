#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Animator;
class Image;

/// A chest on a panel (the template "ChestGraphic"): pictures of its model with the lid at a few angles, which its
/// clips show in turn.
class ChestGraphic : public Behaviour {
public:
    static constexpr std::string_view ANIM_OPEN = "open";
    static constexpr std::string_view ANIM_OPEN_IDLE = "idle-open";
    static constexpr std::string_view FREECHEST_SKIN = "vali1";
    static constexpr std::string_view NORMALCHEST_SKIN = "vali2";
    static constexpr std::string_view ADVANCEDCHEST_SKIN = "vali3";
    static constexpr float kOpenSeconds = 1;

    /// Any model with the parameters "lid" and "staged".
    void SetSkin(std::string_view model);
    void Play(std::string_view clip);

    void Bind(FieldReader& field) override;

private:
    Ref<Animator> animator;
    std::vector<Ref<Image>> frames;
    std::vector<int> lidDegrees;  ///< One for each frame.
};

}  // namespace velliora
