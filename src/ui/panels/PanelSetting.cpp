/*
 * Runs the settings popup: switches for music and sound, a language dropdown and a gift code
 * field. OnCreate puts the stored states into the switches and wires the handlers, which store
 * each change through ProfileManager as it happens and pass it on to SoundManager. A gift code
 * claim is a small state machine around gettingRerward: RedeemCode starts it, Step counts down the
 * time left, and EndRedeem finishes it after an answer, a timeout or a new showing of the panel.
 */
#include "ui/panels/PanelSetting.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/SoundManager.h"
#include "shop/GiftCodeManager.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelSetting);

namespace {

constexpr int kTitleText = 342;
constexpr int kMusicText = 343;
constexpr int kSoundText = 344;
constexpr int kLanguageText = 345;
constexpr float kKnobSeconds = 0.2f;
// Counted in decoded characters, not bytes: four letters of two bytes each make 8 bytes but count
// as 4, which leaves the redeem button off.
constexpr std::size_t kShortestCode = 8;

LanguageManager& Languages() {
    return ProfileManager::Instance()._LanguageManager;
}

// The running tween is stopped first, so that two quick taps do not leave two tweens pulling the
// same knob towards opposite ends.
void Flip(const ToggleTransform& knob, bool isOn) {
    PlayEffect(SoundID::BUTTON_CLICK);
    StopTweens(knob.handle);
    Tween(knob.handle).Move(knob.PlaceFor(isOn), kKnobSeconds);
}

}  // namespace

void PanelSetting::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field("btnActivate", btnActivate);
    field("toggleMusic", toggleMusic);
    field("toggleSound", toggleSound);
    field("mussicToggle", mussicToggle);
    field("soundToggle", soundToggle);
    field("txtTitle", txtTitle);
    field("txtMusic", txtMusic);
    field("txtSound", txtSound);
    field("txtLanguage", txtLanguage);
    field("_DropdownLanguage", _DropdownLanguage);
    field("redeemBtn", redeemBtn);
    field("giftCodeInput", giftCodeInput);
    field("invalidAlert", invalidAlert);
    field("transparnetAlert", transparnetAlert);
    field("checkingLoad", checkingLoad);
    field("getRewardDelay", getRewardDelay);
}

void PanelSetting::OnCreate() {
    UIPanel::OnCreate();
    // Set before they are wired, so that nothing is stored or heard.
    toggleMusic->SetOn(ProfileManager::IsMusicOn());
    toggleSound->SetOn(ProfileManager::IsSoundOn());
    toggleMusic->changed.Connect(this, &PanelSetting::ChangeMusicState);
    toggleSound->changed.Connect(this, &PanelSetting::ChangeSoundState);
    _DropdownLanguage->changed.Connect(this, &PanelSetting::DropdownValueChanged);
    btnActivate->clicked.Connect(this, &PanelSetting::OnClick);
    redeemBtn->clicked.Connect(this, &PanelSetting::RedeemCode);
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelSetting::OnClose);
}

void PanelSetting::OnFirstFrame() {
    LoadLanguages();
}

// A dropdown index must equal the index in _LanguageInfoList, because DropdownValueChanged looks
// the language up by it. Leaving out or sorting entries here would make the player's choice store
// a different language. If the stored language is not in the list, the first entry is preselected.
void PanelSetting::LoadLanguages() {
    std::vector<std::string> names;
    int current = 0;
    for (const LanguageInfo& language : Languages()._LanguageInfoList) {
        // Read before the push_back below, so the size is this language's own index: for the third
        // language two names are stored and current becomes 2.
        if (language.languageID == Languages()._CurrentLanguageID) current = static_cast<int>(names.size());
        names.push_back(language.name);
    }
    _DropdownLanguage->SetOptions(std::move(names), current);
}

// The knobs are placed without a tween or a click sound, since nothing has been switched yet.
// EndRedeem clears whatever text, alert or loading sign the last showing left.
void PanelSetting::OnShown() {
    ShowTexts();
    EndRedeem(nullptr);
    mussicToggle.handle->SetPosition(mussicToggle.PlaceFor(toggleMusic->IsOn()));
    soundToggle.handle->SetPosition(soundToggle.PlaceFor(toggleSound->IsOn()));
}

void PanelSetting::ShowTexts() {
    txtTitle->SetText(GameText::GetUpperTextByID(kTitleText));
    txtMusic->SetText(GameText::GetTextByID(kMusicText));
    txtSound->SetText(GameText::GetTextByID(kSoundText));
    txtLanguage->SetText(GameText::GetTextByID(kLanguageText));
}

void PanelSetting::ChangeMusicState(bool isOn) {
    Flip(mussicToggle, isOn);
    ProfileManager::ChangeMusicState(isOn);
    isOn ? SoundManager::instance->PlayMusic() : SoundManager::instance->PauseMusic();
}

void PanelSetting::ChangeSoundState(bool isOn) {
    Flip(soundToggle, isOn);
    ProfileManager::ChangeSoundState(isOn);
    isOn ? SoundManager::instance->PlaySound() : SoundManager::instance->PauseSound();
}

void PanelSetting::OnClick() {
    _DropdownLanguage->SetOpen(!_DropdownLanguage->IsOpen());
}

// The labels are otherwise filled only when the panel is shown, so they are fetched again here to
// follow the new choice while it stays open. The at() throws on an index outside the list.
void PanelSetting::DropdownValueChanged(int index) {
    Languages().SaveLanguage(Languages()._LanguageInfoList.at(index).languageID);
    ShowTexts();
}

void PanelSetting::Step() {
    const std::string& code = giftCodeInput->Value();
    // While a claim is on its way, a second one would only be told that the code is taken.
    redeemBtn->SetInteractable(DecodeUtf8(code).size() >= kShortestCode && !gettingRerward);
    // EndRedeem empties the field just as it shows an alert, so this early return is what keeps
    // the alert on screen. Once the player types again, the lines below hide it.
    if (code.empty()) return;
    invalidAlert->SetActive(false);
    transparnetAlert->SetActive(false);
    checkingLoad->SetActive(gettingRerward);
    if (!gettingRerward) return;
    timeCounter -= Time::Delta();
    if (timeCounter <= 0) EndRedeem(transparnetAlert);
}

// The flag and the countdown are set before the request goes out, so that an answer arriving at
// once would not have its EndRedeem undone by them. The callback holds a bare this, hence the
// WhileAlive around it.
void PanelSetting::RedeemCode() {
    checkingLoad->SetActive(true);
    gettingRerward = true;
    timeCounter = getRewardDelay;
    GiftCodeManager::Instance->ClaimGiftCode(
        giftCodeInput->Value(), WhileAlive(this, [this](RequestStatus status) { OnRedeemAnswer(status); }));
}

void PanelSetting::OnRedeemAnswer(RequestStatus status) {
    Log::Info("{}", EnumName(status));
    // Every status other than SUCCESS ends in the same alert; the log line above is where the
    // exact one can be read.
    if (status != RequestStatus::SUCCESS) return EndRedeem(invalidAlert);
    EndRedeem(nullptr);
    OnClose();
}

void PanelSetting::EndRedeem(const Node* alert) {
    giftCodeInput->SetValue("");
    gettingRerward = false;
    // Nodes are compared by address, so one loop turns on the given alert and turns off the rest.
    // With nullptr none of them matches and all three go dark, the loading sign included.
    for (Node* each : {invalidAlert, transparnetAlert, checkingLoad}) each->SetActive(each == alert);
}

void PanelSetting::OnClose() {
    UIManager::instance->ClosePanelSetting();
}

}  // namespace velliora
