#pragma once

#include <memory>

#include "foundation/objects/Singleton.h"
#include "foundation/profile/DataConfig.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/text/LanguageManager.h"

namespace velliora {

/// Owns the player's state, the game's tables and the language for the whole run.
class ProfileManager : public Singleton<ProfileManager> {
public:
    static constexpr const char* kNodeName = "ProfileManager";
    /// Both switches store 1 for off.
    static constexpr const char* key_Music = "MusicOn";
    static constexpr const char* key_Sound = "SoundOn";

    static velliora::PlayerData& PlayerData() { return *Instance().playerData; }
    static DataConfig& Config() { return Instance().dataConfig; }

    static bool IsMusicOn();
    static void ChangeMusicState(bool isOn);
    static bool IsSoundOn();
    static void ChangeSoundState(bool isOn);

    /// The developers' wipe: deletes every stored setting and quits.
    void ClearData();

    void OnCreate() override;
    void Step() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    DataConfig dataConfig;
    LanguageManager _LanguageManager;

private:
    std::unique_ptr<velliora::PlayerData> playerData;
    /// What a wipe replaced. The scene holds on to its managers until the game has quit.
    std::unique_ptr<velliora::PlayerData> wipedData;
};

}  // namespace velliora
