#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace velliora {

class Text;

/// A button that shows one of several options, and opens their list when tapped.
class Dropdown : public Button {
public:
    /// With the index that the player chose, if it is a new one.
    Signal<int> changed;

    void SetOptions(std::vector<std::string> names, int selected = 0);
    int Value() const { return value; }
    void SetValue(int index);

    bool IsOpen() const;
    void SetOpen(bool open);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnHidden() override;
    void Step() override;

private:
    void Choose(int index);

    std::vector<std::string> optionNames;
    int value = 0;
    std::string option;
    Ref<Text> label;
    Ref<Node> list;
    Ref<Node> options;
};

}  // namespace velliora
