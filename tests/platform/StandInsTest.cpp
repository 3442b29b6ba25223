/*
 * Exercises the local store, database, notifications, remote config, review and analytics services
 * against a temporary folder. Store callbacks and database events append to one list, heard, so a
 * test can check both what arrived and in which order. Services are rebuilt on the same folder to
 * imitate a restart, which shows what was really kept on disk. Requests are followed by a few
 * frames, because answers are awaited over frames and not read straight after the call.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "platform/local/LocalServices.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace velliora::platform {
namespace {

using testing::ElementsAre;

/// The stand-ins alone, with the test in the game's place as the store's listener.
class StandIns : public EngineTest, public Object, public StoreListener {
protected:
    void OnInitialized() override { heard.push_back("ready"); }
    void OnInitializeFailed(InitializationFailureReason reason) override { heard.push_back(EnumName(reason)); }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override { heard.push_back(EnumName(reason)); }
    // The result is taken from processing at the time of the call, so a test must set it before
    // the purchase or restart that it should affect.
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        heard.push_back(product.definition.id);
        return processing;
    }

    Store& Shop() { return services->GetStore(); }
    void RestartAndOpenStore() {
        // emplace destroys the old services before it builds new ones on the same folder, so only
        // what is on disk carries over. Clearing heard afterwards leaves just the events of the
        // new session.
        services.emplace(folder.Path());
        heard.clear();
        Shop().Initialize({{"gem1"}, {"unlisted"}, {"no_ads", ProductType::NonConsumable}}, this, *this);
        Frames(2);
    }
    void Buy(const std::string& id, std::string_view button = "btnConfirmPurchase") {
        // The product is dereferenced unchecked, so the id must be one that was passed to
        // Initialize; gem2, for example, would not be found.
        Shop().InitiatePurchase(*Shop().FindProduct(id));
        Frames(2);
        // A purchase can be refused without a dialog to confirm, so a missing button is passed
        // over.
        if (const Node* node = Scenes::Persistent()->Find(button)) node->Get<Button>()->clicked.Emit();
        Frames(2);
    }

    DatabaseReference Root() { return DatabaseReference(services->GetDatabase()); }
    std::string Read(const DatabaseReference& place) {
        // This text survives only if the callback has not run within the two frames below, which
        // keeps a lost answer apart from an error and from an empty place.
        std::string answer = "no answer";
        place.GetValue(
            [&](const DatabaseResult& result) { answer = result.error ? "error" : result.json.value_or("none"); });
        Frames(2);
        return answer;
    }

    // Declared before services because members are built in order and destroyed in reverse: the
    // folder must exist before the services and outlast them.
    TempFolder folder;
    std::optional<LocalServices> services{folder.Path()};
    std::vector<std::string> heard;
    PurchaseProcessingResult processing = PurchaseProcessingResult::Complete;
};

TEST_F(StandIns, TheStoreSellsANonConsumableOnceAndRestoresIt) {
    RestartAndOpenStore();
    EXPECT_EQ(Shop().FindProduct("gem1")->localizedPriceString, "$0.99");
    EXPECT_FALSE(Shop().FindProduct("gem2"));
    Buy("gem1", "btnCancelPurchase");
    // A consumable can be bought twice, so gem1 is heard twice, while the second no_ads ends as
    // DuplicateTransaction. The product unlisted can be found but not sold.
    for (const char* id : {"gem1", "gem1", "unlisted", "no_ads", "no_ads"}) Buy(id);
    EXPECT_THAT(heard, ElementsAre("ready", "UserCancelled", "gem1", "gem1", "ProductUnavailable", "no_ads",
                                   "DuplicateTransaction"));

    RestartAndOpenStore();
    EXPECT_TRUE(Shop().FindProduct("no_ads")->hasReceipt);
    EXPECT_FALSE(Shop().FindProduct("gem1")->hasReceipt);
    Shop().RestoreTransactions([this](bool success) { heard.push_back(success ? "restored" : "failed"); });
    Frames(2);
    // Restoring delivers no_ads through ProcessPurchase again, before the callback reports
    // success. The consumed gem1 does not return.
    EXPECT_THAT(heard, ElementsAre("ready", "no_ads", "restored"));
}

TEST_F(StandIns, AnUnfinishedPurchaseComesAgainUntilItIsComplete) {
    RestartAndOpenStore();
    processing = PurchaseProcessingResult::Pending;
    Buy("gem1");
    // Set before the restart, because the pending gem1 is delivered again while the store opens.
    // This time it is completed, so the third opening hears only ready.
    processing = PurchaseProcessingResult::Complete;
    RestartAndOpenStore();
    EXPECT_THAT(heard, ElementsAre("ready", "gem1"));
    RestartAndOpenStore();
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(StandIns, TheDatabaseKeepsATreeAndTellsOfChanges) {
    Database& database = services->GetDatabase();
    database.childAdded.Connect(this, [this](const DatabaseEvent& event) { heard.push_back("+" + event.childKey); });
    database.childChanged.Connect(this, [this](const DatabaseEvent& event) { heard.push_back("~" + event.childKey); });
    database.childRemoved.Connect(this, [this](const DatabaseEvent& event) { heard.push_back("-" + event.childKey); });

    const DatabaseReference codes = Root().Child("Codes");
    // Two dots are an ordinary key here and do not lead to the parent.
    codes.Child("..").SetRawJsonValue(R"({"b": 1, "a": []})");
    codes.Child("x").SetRawJsonValue("2");
    // An empty key, one with a slash and one that is not valid UTF-8 are refused: they change
    // nothing and raise no event.
    for (const char* refused : {"", "a/b", "\xFF"}) codes.Child(refused).SetRawJsonValue("3");
    codes.Child("y").SetRawJsonValue("not json");
    EXPECT_EQ(Read(codes), R"({"..":{"b":1,"a":[]},"x":2})");
    EXPECT_EQ(Read(codes.Child("X")), "none");
    EXPECT_EQ(Read(codes.Child("")), "error");

    codes.Child("..").RemoveValue();
    codes.Child("x").RemoveValue();
    EXPECT_EQ(Read(codes), "none");
    // Events name the top-level child, whatever the depth of the change. The first write adds
    // Codes, writing x and removing the dots each change it, and removing x empties it, so Codes
    // itself goes.
    EXPECT_THAT(heard, ElementsAre("+Codes", "~Codes", "~Codes", "-Codes"));
}

TEST_F(StandIns, ABrokenFileFailsRequestsAndIsLeftAlone) {
    const std::string files[] = {"database.json", "store.json", "notifications.json", "remote_config.json"};
    // Written while the first services still run; the restart below makes new ones that have to
    // read the broken text.
    for (const auto& name : files) folder.Write(name, "{broken");
    RestartAndOpenStore();
    Root().Child("a").SetRawJsonValue("1");
    services->GetNotifications().CancelAllScheduled();
    services->GetRemoteConfig().Fetch({}, [] {});

    EXPECT_EQ(Read(Root()), "error");
    EXPECT_THAT(heard, ElementsAre("PurchasingUnavailable"));
    EXPECT_EQ(services->GetRemoteConfig().LastFetchStatus(), FetchStatus::Failure);
    for (const auto& name : files) EXPECT_EQ(folder.Read(name), "{broken") << name;
}

// Each file is written in full as a draft that then takes its place. A draft is made afresh: a link that stands at its
// name is not written through, to a file outside the folder.
TEST_F(StandIns, ADraftIsNeverWrittenThroughALink) {
    const std::string files[] = {"database.json", "store.json", "notifications.json", "remote_config.json"};
    const TempFolder elsewhere;
    elsewhere.Write("file", "kept");
    // The running services must be gone before their files are removed, so that the next ones
    // start with none.
    services.reset();
    for (const auto& name : files) {
        std::filesystem::remove(folder.File(name));
        std::filesystem::create_symlink(elsewhere.File("file"), folder.File(name + ".new"));
    }
    // As on a first run, each file is written anew.
    services.emplace(folder.Path());
    EXPECT_EQ(elsewhere.Read("file"), "kept");
    for (const auto& name : files) {
        // Renaming a link moves the link itself, so this would catch a draft that was still a link
        // when it took the file's place.
        EXPECT_FALSE(std::filesystem::is_symlink(folder.File(name))) << name;
        EXPECT_EQ(folder.Read(name), "{}\n") << name;
    }
}

TEST_F(StandIns, AnAnswerCanBeDelayed) {
    services->GetReview().delaySeconds = 1;
    services->GetReview().RequestReviewFlow([this](auto) { heard.push_back("answer"); });
    Pass(0.9f);
    EXPECT_TRUE(heard.empty());
    Pass(0.2f);
    EXPECT_THAT(heard, ElementsAre("answer"));
}

TEST_F(StandIns, EventLogsStayBounded) {
    const std::string filler(EventLog::kLargestBytes / 10, 'x');
    // 45 events of about a tenth of the limit come to some 4.5 times the limit. The two files
    // together may hold less than 2.2 times, so the oldest events must have been dropped.
    for (int event = 0; event < 45; ++event) services->GetAnalytics().LogEvent("big", {{"filler", filler}});
    EXPECT_LT(folder.Read("analytics.jsonl").size(), EventLog::kLargestBytes);
    EXPECT_LT(folder.Read("analytics.jsonl.old").size(), EventLog::kLargestBytes * 1.2);
}

}  // namespace
}  // namespace velliora::platform
