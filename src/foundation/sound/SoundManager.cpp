/*
 * Loads the clip names once and plays them through three audio sources, for music, ambience and
 * effects. OnCreate must run first, since the other methods use the clips and sources it sets up;
 * OnFirstFrame then applies the player's music and sound settings. Muting is done by volume, and
 * PlayMusic raises both the music and the ambience volume, so methods that want either one silent
 * lower it after calling PlayMusic.
 */
#include "foundation/sound/SoundManager.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/profile/ProfileManager.h"
#include "world/rooms/RoomID.h"

namespace velliora {

/// The names of the clips, from assets/data/sounds.json.
struct SoundClips {
    // Defined further down, after kEffectFields, because the body uses that table by name.
    void Fields(auto& field);

    std::array<std::string, kLastWorld> s_BGs;
    std::string s_BGs_Christmas;
    std::string sub_music_kitchen, sub_music_table, sub_music_bar, sub_music_coffee, sub_music_power, sub_music_sleep;
    std::map<SoundID, std::string> effects;
};

namespace {

// An effect needs a row here to be loaded; PlaySoundEffect ignores an id that has none.
constexpr std::pair<SoundID, const char*> kEffectFields[] = {
    {SoundID::CHEST_OPEN, "s_chest_open"},     {SoundID::QUEST_CLAIM, "s_quest_claim"},
    {SoundID::BUTTON_CLICK, "s_button_click"}, {SoundID::UPGRADE, "s_upgrade"},
    {SoundID::CARD_COMMON, "s_card_common"},   {SoundID::CARD_RARE, "s_card_rare"},
    {SoundID::CARD_EPIC, "s_card_epic"},       {SoundID::CARD_LEGEND, "s_card_legend"},
    {SoundID::POPUP_SHOW, "s_popup_show"},     {SoundID::CASH_COLLECT, "s_cash_collect"},
    {SoundID::TAB_SWITCH, "s_tab_switch"},     {SoundID::IAP, "s_iap_success"},
};

/// Null for a room without an ambience of its own.
const std::string* AmbienceOf(RoomID roomID, const SoundClips& clips) {
    // Tables are whole series of rooms, so they are tested by predicate before the switch on
    // single rooms. The pointer refers into clips and lasts only as long as they do.
    if (IsSmallTable(roomID) || IsBigTable(roomID)) return &clips.sub_music_table;
    switch (roomID) {
        case RoomID::Kitchen: return &clips.sub_music_kitchen;
        case RoomID::Bar: return &clips.sub_music_bar;
        case RoomID::Power: return &clips.sub_music_power;
        case RoomID::CoffeeRoom: return &clips.sub_music_coffee;
        default: return nullptr;
    }
}

}  // namespace

void SoundClips::Fields(auto& field) {
    field.Required("s_BGs", s_BGs);
    field.Required("s_BGs_Christmas", s_BGs_Christmas);
    field.Required("sub_music_kitchen", sub_music_kitchen);
    field.Required("sub_music_table", sub_music_table);
    field.Required("sub_music_bar", sub_music_bar);
    field.Required("sub_music_coffee", sub_music_coffee);
    field.Required("sub_music_power", sub_music_power);
    field.Required("sub_music_sleep", sub_music_sleep);
    for (const auto& [id, name] : kEffectFields) field.Required(name, effects[id]);
}

// The constructor and destructor are defined here, where SoundClips is complete. The header only
// declares it, and unique_ptr cannot delete an incomplete type.
SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::OnCreate() {
    instance = this;
    Scenes::Keep(node);
    clips = std::make_unique<SoundClips>(Assets::Load("data/sounds.json").As<SoundClips>());
    _SourceBG = node->AddChild("Music")->Add<AudioSource>();
    _SourceSubBG = node->AddChild("Ambience")->Add<AudioSource>();
    _SourceEffect = node->AddChild("Effects")->Add<AudioSource>();
}

void SoundManager::OnFirstFrame() {
    ProfileManager::IsMusicOn() ? PlayMusic() : PauseMusic();
    ProfileManager::IsSoundOn() ? PlaySound() : PauseSound();
}

void SoundManager::PlayMusic() {
    const int world = ProfileManager::PlayerData().GetSelectedWorld();
    // World 3 takes s_BGs[2], the Christmas world its own clip, and an unknown number falls back
    // to s_BGs[0]. The clip is set even when music is off.
    _SourceBG->SetClip(ByWorld(world, clips->s_BGs[0], clips->s_BGs[1], clips->s_BGs[2], clips->s_BGs_Christmas));
    if (!ProfileManager::IsMusicOn()) return;
    _SourceBG->Play();
    _SourceBG->SetVolume(1);
    _SourceSubBG->SetVolume(1);
}

void SoundManager::PauseMusic() {
    _SourceBG->SetVolume(0);
    _SourceSubBG->SetVolume(0);
}

void SoundManager::PlaySound() {
    _SourceEffect->SetVolume(1);
}

void SoundManager::PauseSound() {
    _SourceEffect->SetVolume(0);
}

void SoundManager::PlaySubMusic(RoomID roomID) {
    PlayMusic();
    // The bar has music of its own.
    if (roomID == RoomID::Bar) _SourceBG->SetVolume(0);
    // Without an ambience the source keeps its earlier clip, which the next line may start again.
    if (const std::string* ambience = AmbienceOf(roomID, *clips)) _SourceSubBG->SetClip(*ambience);
    if (ProfileManager::IsMusicOn()) _SourceSubBG->Play();
}

void SoundManager::StopSubMusic() {
    // Brings back the music that the bar had silenced. It has to come first, because it also
    // raises the ambience volume that the next line sets to 0.
    PlayMusic();
    _SourceSubBG->SetVolume(0);
    _SourceSubBG->Stop();
}

void SoundManager::PlaySubMusicSleep() {
    _SourceSubBG->SetClip(clips->sub_music_sleep);
    _SourceSubBG->Play();
}

void SoundManager::PlaySoundEffect(SoundID id) {
    // The clips are const, so the map is read with at(), behind a check that keeps it from
    // throwing.
    if (clips->effects.contains(id)) _SourceEffect->PlayOneShot(clips->effects.at(id));
}

}  // namespace velliora
