#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/Ambient.h"
#include "engine/data/Data.h"
#include "engine/scene/Node.h"

namespace velliora {

/// Gets the scene that `Scenes::Prepare` names ready, over several frames, without running any of its hooks.
/// Paths and light are baked from a dressed copy. A copy that turns out to differ from the scene only costs time.
class Rehearsal : public Ambient<Rehearsal>, public Object {
public:
    void Begin(const std::string& scene);
    /// Ends the rehearsal. If it was of that scene, returns the scene, asleep.
    std::unique_ptr<Node> Finish(const std::string& scene);

    /// The copy, once it is dressed.
    static Node* Dressed() { return Get().isDressed ? Get().copy.get() : nullptr; }

    /// The palette that the scene's models will have; for a `Dresser` to set.
    std::string palette;

private:
    Routine Run();
    std::unique_ptr<Node> Build() const;

    std::string name;
    std::shared_future<Data> description;
    std::unique_ptr<Node> copy, original;
    bool isDressed = false;
    Job job;
};

}  // namespace velliora
