#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

struct Model;

/// A jointed model put together from swappable ones (a head, a body, an outfit) and posed by the node's `Animator`.
/// A child node named after one of its markers is a socket: it follows that marker, with whatever hangs under it.
///
///     "Figure": {"wear": {"head": "Head_M1", "body": "Body_M1"}, "colors": {"skin": ["skinLight", "skinTan"]}}
///
/// Nothing is built or posed until it is drawn, so a socket's place is for show and never for the rules.
class Figure : public Behaviour {
public:
    /// Puts a model in a slot in place of what was there; an empty name clears the slot.
    void Wear(const std::string& slot, const std::string& modelName);
    const std::string& Worn(const std::string& slot) const;

    /// Recolours a palette name in everything worn.
    void SetColor(const std::string& name, const std::string& color);
    /// Draws each of the template's "colors" anew from its list.
    void ShuffleColors();

    /// All that is worn, as one model; a new one after each change.
    const std::shared_ptr<const Model>& GetModel();
    /// For the renderer, before it reads the places of the child nodes: one matrix for each joint of `GetModel()`,
    /// from rest to the present pose. Moves the sockets, and turns the head a little towards the viewer.
    std::span<const Mat4> Pose(Vec3 towardsCamera);

    void Bind(FieldReader& field) override;

private:
    void MoveSockets();

    std::map<std::string, std::string> worn;
    std::map<std::string, std::vector<std::string>> colorChoices;
    std::map<std::string, std::string> colors;
    std::shared_ptr<const Model> model;
    std::vector<Mat4> pose;
};

}  // namespace velliora
