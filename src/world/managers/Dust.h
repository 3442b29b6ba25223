#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// A spot that gets dirty now and then, and stays so until a cleaner has wiped it.
class Dust : public Behaviour {
public:
    Ref<Node> spr;
    bool IsActive = false;  ///< It is dirty.
    bool isUpdate = false;  ///< Its timer runs.

    void Init();
    Vec3 GetDustPoint() const;
    void OnFinishClean();

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    void WaitToShow(int seconds);
    void Show();

    float timeWaitToShow = 0;
};

/// Puts a `Dust` on each dust point, and starts their timers once the cleaners' room is built.
class DustCreater : public Behaviour {
public:
    std::vector<Ref<Node>> DustPoints;
    std::string DustTemplate = "Dust";
    std::vector<Ref<Dust>> listDust;

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    void StartTimers();
};

}  // namespace velliora
