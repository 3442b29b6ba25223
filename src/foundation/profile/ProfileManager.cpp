/*
 * Loads the game's tables, then the player's state and the language, and passes each step, pause
 * and quit on to that state. The music and sound switches bypass it and go straight to the
 * settings. After a wipe, a non-null `wipedData` turns these hooks off, so that only the fresh
 * state is left in the settings.
 */
#include "foundation/profile/ProfileManager.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace velliora {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kOn = 0;
constexpr int kOff = 1;

}  // namespace

bool ProfileManager::IsMusicOn() {
    // A switch that was never stored falls back to `kOn`, so music counts as on in a first run; a
    // stored 1 reads as off.
    return Settings::GetInt(key_Music, kOn) == kOn;
}

void ProfileManager::ChangeMusicState(bool isOn) {
    Settings::SetInt(key_Music, isOn ? kOn : kOff);
    Log::Info("ChangeMusicState_{}", isOn ? "True" : "False");
}

bool ProfileManager::IsSoundOn() {
    return Settings::GetInt(key_Sound, kOn) == kOn;
}

void ProfileManager::ChangeSoundState(bool isOn) {
    Settings::SetInt(key_Sound, isOn ? kOn : kOff);
}

void ProfileManager::ClearData() {
    if (wipedData) return;
    Settings::DeleteAll();
    wipedData = std::exchange(playerData, std::make_unique<velliora::PlayerData>());
    playerData->SaveData();
    Device::RequestQuit();
}

void ProfileManager::OnCreate() {
    Singleton::OnCreate();
    // `QuestSave::LoadData` takes its quest lists from `Config()`, so the tables must be loaded
    // before any quest record.
    dataConfig.Load();
    playerData = std::make_unique<velliora::PlayerData>();
    playerData->LoadData();
    Settings::BeforeCommit().Connect(this, [this] {
        if (!wipedData) playerData->WriteChanged();
    });
    _LanguageManager.OnLoadLangugage();
    Device::SetTargetFrameRate(kFramesPerSecond);
    Log::Info("The profile was created");
}

void ProfileManager::Step() {
    if (!wipedData) playerData->Update();
}

void ProfileManager::OnPause(bool paused) {
    if (wipedData) return;
    // Ahead of the scene's own objects, which take the time away that the profile measures as it comes back.
    paused ? playerData->SaveData() : playerData->CountTimeAway();
}

void ProfileManager::OnQuit() {
    if (!wipedData) playerData->SaveData();
}

}  // namespace velliora
