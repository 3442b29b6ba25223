#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;

/// The mood bubble over a guest. The caller shows its node; it hides by itself after a moment.
class UIEmojiIcon : public Behaviour {
public:
    void ShowFunnyEmoji();
    void ShowSadEmoji();
    void ShowAngryEmoji();

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    void ShowOneOf(const std::vector<std::string>& sprites);

    Ref<Image> emoji_Icon;
    bool IsShow = false;
    float timeShow = 0;
};

}  // namespace velliora
