/*
 * Runs a SoundManager under the scene root and checks what a player would hear from its background
 * and sub sources. Heard() reduces the two to one string, background clip first, so each
 * expectation covers both the clip that should sound and the one that should not.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "support/ProfileTest.h"
#include "world/rooms/RoomID.h"

namespace velliora {
namespace {

class Sound : public ProfileTest {
protected:
    static std::string Heard(const AudioSource* source) {
        // A source counts as silent at volume 0 even while it is playing.
        return source->IsPlaying() && source->Volume() > 0 ? source->Clip() : "";
    }
    std::string Heard() const { return Heard(sound._SourceBG) + "|" + Heard(sound._SourceSubBG); }

    SoundManager& sound = *Scenes::Root()->AddChild("Sound")->Add<SoundManager>();
};

TEST_F(Sound, FollowsTheWorldAndTheRoomBeingLookedAt) {
    Frames(1);
    EXPECT_EQ(Heard(), "music/world1|");
    sound.PlaySubMusic(RoomID::Bar);
    EXPECT_EQ(Heard(), "|ambience/bar");
    sound.PlaySubMusic(RoomID::Kitchen);
    sound.StopSubMusic();
    EXPECT_EQ(Heard(), "music/world1|");
    sound.PlaySubMusic(RoomID::Lobby);
    EXPECT_EQ(Heard(), "music/world1|ambience/kitchen");

    Player().ChangeSelectedWorld(kChristmasWorld);
    sound.StopSubMusic();
    EXPECT_EQ(Heard(), "music/christmas|");
}

TEST_F(Sound, StaysSilentWhenSwitchedOff) {
    ProfileManager::ChangeMusicState(false);
    ProfileManager::ChangeSoundState(false);
    // Switching music off leaves 1 under MusicOn, not 0.
    EXPECT_EQ(Settings::GetInt("MusicOn"), 1);
    Frames(1);
    sound.PlaySubMusic(RoomID::Table2);
    EXPECT_EQ(Heard(), "|");
    EXPECT_EQ(sound._SourceEffect->Volume(), 0);
}

}  // namespace
}  // namespace velliora
