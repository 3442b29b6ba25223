/*
 * Makes spots dirty after a random wait and reports them to CleanManager. DustCreater places one
 * Dust per point with its countdown set but halted, and releases the countdowns when the clean
 * room is unlocked. Step counts down to Show, and OnFinishClean hides the spot and begins the next
 * wait.
 */
#include "world/managers/Dust.h"

#include "engine/scene/Scripting.h"
#include "foundation/events/EventManager.h"
#include "world/director/GameManager.h"
#include "world/managers/CleanManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Dust);
REGISTER_BEHAVIOUR(DustCreater);

namespace {

constexpr float kScatter = 1;  // How far from its point a spot may show, along x and z.

}  // namespace

void Dust::Bind(FieldReader& field) {
    field("spr", spr);
}

void Dust::Init() {
    WaitToShow(Random::Range(60, 150));
}

void Dust::OnFinishClean() {
    WaitToShow(Random::Range(30, 50));
}

void Dust::WaitToShow(int seconds) {
    spr->SetActive(false);
    IsActive = false;
    timeWaitToShow = static_cast<float>(seconds);
}

Vec3 Dust::GetDustPoint() const {
    return spr->WorldPosition();
}

void Dust::Step() {
    // The wait stays at 0 while the spot is showing, so this check keeps it from being added to
    // CleanManager again before it has been cleaned.
    if (!isUpdate || timeWaitToShow <= 0) return;
    timeWaitToShow -= Time::Delta();
    if (timeWaitToShow <= 0) Show();
}

void Dust::Show() {
    timeWaitToShow = 0;
    spr->SetEuler({0, Random::Range(0, 360), 0});
    // Only x and z are scattered; y is kept so that the spot stays at its height.
    spr->SetPosition({Random::Range(-kScatter, kScatter), spr->Position().y, Random::Range(-kScatter, kScatter)});
    spr->SetActive(true);
    IsActive = true;
    CleanManager::instance->AddDust(*this);
}

void DustCreater::Bind(FieldReader& field) {
    field("DustPoints", DustPoints);
    field("DustTemplate", DustTemplate);
}

void DustCreater::OnFirstFrame() {
    for (Node* point : DustPoints) {
        listDust.push_back(Instantiate<Dust>(DustTemplate, point));
        listDust.back()->Init();
    }
    // This covers a room unlocked before this frame, and the listener below covers a later unlock.
    if (GameManager::instance->IsUnlockCleanRoom()) StartTimers();
    EventManager::AddListener(EventName::UnlockCleanRoom, this, &DustCreater::StartTimers);
}

void DustCreater::StartTimers() {
    for (Dust* dust : listDust) dust->isUpdate = true;
}

}  // namespace velliora
