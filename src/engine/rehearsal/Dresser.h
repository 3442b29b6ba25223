#pragma once

namespace velliora {

/// A behaviour whose creation hook changes how the scene looks, and that can show this in a `Rehearsal`.
class Dresser {
public:
    virtual ~Dresser() = default;

    /// Shows, hides and builds nodes as creation will. It runs on a sleeping copy of the scene, which is thrown away,
    /// and must change nothing outside that copy.
    virtual void Dress() = 0;
};

}  // namespace velliora
