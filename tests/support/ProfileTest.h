#pragma once

#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "support/EngineTest.h"

namespace velliora {

/// The player's profile on a bare engine, with no world scene. A restart replaces every manager and table.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() { ProfileManager::Instance(); }

    static PlayerData& Player() { return ProfileManager::PlayerData(); }
    static DataConfig& Config() { return ProfileManager::Config(); }

    /// Moves the wall clock alone.
    void Skip(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    /// Starts again from what is stored, as after a kill.
    void Reload() {
        ProfileManager::Instance().node->Destroy();
        ProfileManager::Instance();
    }
    /// Saves, stays away, and starts again.
    void Restart(double secondsAway = 0) {
        Player().SaveData();
        Skip(secondsAway);
        Reload();
    }
    void ReloadWith(std::string_view key, std::string record) {
        Settings::SetString(key, std::move(record));
        Reload();
    }
    /// The text under `key` after a save.
    static std::string Saved(std::string_view key) {
        Player().SaveData();
        return Settings::GetString(key);
    }
};

}  // namespace velliora
