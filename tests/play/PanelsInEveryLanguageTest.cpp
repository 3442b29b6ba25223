/*
 * Opens the restaurant's panels in every language and gathers the labels that are blank, overflow
 * or still show a language chosen earlier. Visits lists the ways into the panels with the taps
 * that follow, Choose switches the language through the settings, and ReadLabels inspects whatever
 * is on screen. Choose has to come before ReadLabels, as it also maintains the set of texts that
 * must no longer appear. Faults are collected and reported at the end, so one bad label does not
 * hide the rest.
 */
#include <functional>
#include <set>

#include "agents/staff/StaffID.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "event/ChristmasEventManager.h"
#include "foundation/text/GameText.h"
#include "foundation/text/GetGameText.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/chests/BoxManager.h"
#include "shop/OfferID.h"
#include "support/PanelTest.h"

namespace velliora {
namespace {

/// A way into a panel, and the taps that lead on to its other views.
struct Visit {
    // Takes a UIManager method, a free function or a lambda alike, since std::function calls each
    // of them with the manager.
    std::function<void(UIManager&)> open;
    // Names are tapped in this order, and a later one may exist only once an earlier tap has
    // opened its view. Empty means that opening the panel is enough.
    std::vector<std::string> taps = {};
};

void OpenRoom(UIManager& ui, RoomID room) {
    GameManager::instance->selectedRoom = GameManager::instance->GetRoom(room);
    ui.ShowPanelRoomInfo(GameManager::instance->selectedRoom);
}

void OpenOutfits(UIManager& ui) {
    OpenRoom(ui, RoomID::Clean);
    // Emits the click directly and so skips the touch. at(0) throws if the room panel shows no
    // staff tab, so the room has to be opened first.
    Hand::FindShown("btnTabStaff").at(0)->Get<Button>()->clicked.Emit();
    ui.ShowPanelSkin(StaffID::Cleaner);
}

void OpenChest(UIManager& ui) {
    BoxManager& chests = *ProfileManager::PlayerData().boxManager;
    // Replaces the earned cards by 30 copies of one, so the reward panel has a known card to
    // reveal. This has to happen before the panel is shown.
    chests.GetEarnedCardList() = {{ProfileManager::Config().cardData->GetCard(1), 30}};
    chests.AddToCardManager();
    ui.ShowPanelReward(ItemType::FreeChest);
}

std::vector<Visit> Visits() {
    std::vector<Visit> visits = {
        {&UIManager::ShowPanelFreeCashAds},
        {&UIManager::ShowPanelFreeGemAds},
        {&UIManager::ShowPanelTipProfit},
        {&UIManager::ShowPanelDailyReward},
        {&UIManager::ShowPanelAdBoost},
        {&UIManager::ShowPanelAdBoostX2Speed},
        {&UIManager::ShowPanelMarketingCampaign},
        {&UIManager::ShowPanelManagerStaff},
        {&UIManager::ShowPanelQuest},
        {&UIManager::ShowPanelBalanceOffline},
        {&UIManager::ShowPanelNegotiation},
        {&UIManager::ShowPanelNegotiationBook},
        {&UIManager::ShowPanelStatistic},
        {&UIManager::ShowPanelWorldSelect},
        {&UIManager::ShowPanelRate},
        {&UIManager::ShowPanelSkipSleepAds},
        {&UIManager::ShowPanelChristmasPack},
        {&UIManager::ShowPanelPremiumResearcherPack},
        {&UIManager::ShowEventPanel},
        {&UIManager::ShowPanelViewProcess},
        {&UIManager::ShowPanelShop, {"priceText"}},
        {&UIManager::ShowPanelCardCollection, {"btnDetail", "cardDetailPanel/closeButton"}},
        {&UIManager::ShowPanelTech,
         {"FrenchFries", "btnCloseDetail", "tabDrink", "tabFood", "btnResearchValues", "btnClosePanelCustomerPack"}},
        {&UIManager::ShowPanelWareHouse, {"tabCandy", "btnShowOpenChestPanel", "btnExit", "btnAddEnergy", "btnClose"}},
        {OpenOutfits},
        {[](UIManager& ui) { ui.ShowPanelManagerBuild(RoomID::VIPRoom, 0); }},
        {[](UIManager& ui) { ui.ShowPanelManagerBuild(RoomID::Clean, 0); }},
        {[](UIManager& ui) {
            ui.ShowUIPanelReward({{.type = ItemType::OfflineTime, .spr = "timer", .amount = 3}}, false);
        }},
        {OpenChest, {"skipBtn"}},
    };
    for (const OfferID pack : {OfferID::Vip2Pack, OfferID::Vip3Pack, OfferID::AdvancedChestPack}) {
        // The pack is captured by value, because the visit runs long after this loop variable is
        // gone.
        visits.push_back({[pack](UIManager& ui) { ui.ShowPanelIAPPackage(pack); }});
    }
    for (const RoomID room : {RoomID::Kitchen, RoomID::Clean, RoomID::CoffeeRoom}) {
        visits.push_back({[room](UIManager& ui) { OpenRoom(ui, room); }, {"btnTabStaff"}});
    }
    return visits;
}

class PanelsInEveryLanguage : public PanelTest {
protected:
    /// Long enough for a chest to show its first card.
    static constexpr double kRevealSeconds = 2;

    void SetUp() override {
        // Written before the world is entered, so that the settings are there when the game reads
        // them.
        WriteFile("remote_config.json",
                  R"({"remote_interstital_rate_time": 100000, "remote_interstital_rate_time2": 100000})");
        EnterFurnished(1, 1);
        Director().IsPauseGame = true;
        Player().AddGem(1000);
        // Counted back from now, so that the event has begun whatever the day of the run.
        ChristmasEvent().strStartDate = (DateTime::Now() - TimeSpan::FromDays(1)).ToString();
        Wait(2);
    }

    static LanguageManager& Languages() { return ProfileManager::Instance()._LanguageManager; }

    void Choose(int language) {
        // Has to be read before the taps below change it.
        const LANGUAGE_ID former = Languages()._CurrentLanguageID;
        Ui().CloseAllPopup();
        Tap("btnSetting");
        Tap("btnActivate");
        // The options stand in the order of the language list, so one index serves both. The next
        // check fails if they ever drift apart.
        ASSERT_TRUE(Hand([this] { driver->Frame(); }).TryTap(Hand::FindShown("options").at(0)->Child(language)));
        ASSERT_EQ(Languages()._CurrentLanguageID, Languages()._LanguageInfoList.at(language).languageID);

        // English is left out, as names and a few fixed labels are English in every language.
        const GameText& texts = *ProfileManager::Config().GameText;
        // The set grows over the whole run and is not cleared, so in the third language the texts
        // of the first two are both looked for. Upper case on both sides makes a label match even
        // if it is shown in capitals.
        for (const Localizes& text : texts.ListOf(former)) formerTexts.insert(ToUpper(text.Text));
        // A word that the current language shares with an earlier one is no fault and is taken
        // out. It returns at the next switch, when the current language becomes the former one and
        // its list is inserted again.
        for (const LANGUAGE_ID allowed : {LANGUAGE_ID::EN, Languages()._CurrentLanguageID}) {
            for (const Localizes& text : texts.ListOf(allowed)) formerTexts.erase(ToUpper(text.Text));
        }
    }

    void ReadLabels() {
        // Panels fill and move for a while after they open, and reading earlier would report
        // labels that are merely not ready.
        Wait(kRevealSeconds);
        for (const PlacedWidget& widget : Widgets::Collect()) {
            const Text* label = widget.rect->node->Get<Text>();
            if (!label) continue;
            const std::string text = label->ShownText();
            const std::string where = EnumName(Languages()._CurrentLanguageID) + " " + label->node->Path();
            // The three checks are independent, so one label can be reported for several faults.
            // The set keeps a fault seen behind several panels only once per language.
            if (text.empty() && !MayBeBlank(*label->node)) faults.insert(where + " is blank");
            if (label->Overflows()) faults.insert(where + " overflows: " + text);
            if (formerTexts.contains(ToUpper(text))) faults.insert(where + " is in the former language: " + text);
        }
    }

    /// Code fills no label that has no name, and a few others only when there is something to say.
    static bool MayBeBlank(const Node& label) {
        // Comes first, so that a label filled from the game's texts gets no excuse, even if it has
        // no name.
        if (label.Get<GetGameText>()) return false;
        return label.name.empty() || label.name == "cardUpgaredTxt" || label.Parent()->name == "giftCodeInput" ||
               label.Parent()->name == "_FreeGemAdsNotify";
    }

    std::set<std::string> formerTexts;
    std::set<std::string> faults;
};

TEST_F(PanelsInEveryLanguage, NoLabelIsBlankOverflowsOrStaysInTheFormerLanguage) {
    // English comes last, so that a label which is filled only once is not filled in English.
    for (int language = static_cast<int>(Languages()._LanguageInfoList.size()) - 1; language >= 0; --language) {
        // A failed ASSERT leaves only Choose itself. The wrapper stops the test too, which would
        // otherwise go on reading labels in the wrong language.
        ASSERT_NO_FATAL_FAILURE(Choose(language));
        ReadLabels();
        for (const Visit& visit : Visits()) {
            Ui().CloseAllPopup();
            visit.open(Ui());
            // Without an open panel the labels of the screen behind it would be read, and the
            // visit would pass having checked nothing.
            ASSERT_THAT(Ui().ShownPanels(), testing::Not(testing::IsEmpty()));
            ReadLabels();
            for (const std::string& name : visit.taps) {
                // The target may appear only after an animation, so it gets up to 5 seconds to
                // become reachable.
                ASSERT_TRUE(WaitUntil([&] { return Hand::FindReachable(name) != nullptr; }, 5)) << name;
                Run("tap " + name);
                ReadLabels();
            }
        }
    }
    // Each fault is a failure of its own that does not stop the loop, so one run lists them all.
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace velliora
