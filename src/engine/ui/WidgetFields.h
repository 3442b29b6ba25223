#pragma once

#include <cctype>

#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"

/// `REGISTER_BEHAVIOUR` for a widget, whose node then needs no "Rect" in its layout.
#define REGISTER_WIDGET(Type) static const bool kRegistered##Type = ::velliora::RegisterWidget<Type>(#Type)

namespace velliora {

/// The node's Rect, attached first if need be.
Behaviour* AttachRect(Node& node);

template <class T>
bool RegisterWidget(const char* name) {
    return RegisterBehaviour(name, [](Node& node) -> Behaviour* {
        AttachRect(node);
        return node.Attach<T>();
    });
}

/// "top-left" and its like, or [x, y].
void ReadAnchor(FieldReader& field, std::string_view name, Vec2& anchor);
/// A number, [x, y] or [left, top, right, bottom].
void ReadEdges(FieldReader& field, std::string_view name, Vec4& edges);

/// The name of one of an enum's values, in lower case.
template <NamedEnum E>
void ReadChoice(FieldReader& field, std::string_view name, E& choice) {
    std::string word;
    field(name, word);
    if (word.empty()) return;
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    const std::optional<E> known = ParseEnum<E>(word);
    if (!known) field.Source()[name].Fail("there is no such choice");
    choice = *known;
}

}  // namespace velliora
