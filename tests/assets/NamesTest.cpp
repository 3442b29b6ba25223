// The check over the assets: whatever the game asks for by name is there.

#include <regex>
#include <set>

#include "assets/AssetCheck.h"
#include "engine/animation/Controllers.h"
#include "engine/data/Assets.h"
#include "engine/gfx/ModelView.h"
#include "engine/model/Models.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"
#include "event/EventStaffDataAsset.h"
#include "foundation/profile/DataConfig.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/research/ResearchData.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/chests/ChestGraphic.h"
#include "shop/ItemPackage.h"
#include "shop/ShopData.h"
#include "support/GameTest.h"
#include "warehouse/WareHouseDataConfig.h"
#include "world/rooms/ModelTypes.h"

namespace velliora {
namespace {

// Highest level tried for items and for models that take a level; counting starts at 1.
constexpr int kLevels = 5;

// Decides from the key alone whether its text names a sprite. The key "icon" is not accepted here,
// because in a layout it names a node; the test over the data files checks it separately.
bool IsSpriteKey(const std::string& key) {
    static const std::set<std::string> kOthers{"avatar",    "background", "emoji_angry",   "emoji_funny", "emoji_sad",
                                               "badges",    "bg",         "bgDeselect",    "bgSelect",    "cashIcon",
                                               "eventIcon", "gemIcon",    "restaurantIcon"};
    return key.starts_with("spr") || key.starts_with("Spr") || kOthers.contains(key);
}

// Walks each text in the description and lets its key decide where the name must exist: among the
// sprites, the templates or the models. Empty texts are skipped. A missing name is added as a
// failure with its place, and the walk goes on to the next text.
void ExpectNamesExist(const Data& description) {
    ForEachText(description, [](const std::string& key, const Data& text) {
        static const std::regex kSpriteInText("<sprite=([^>]+)>");
        const std::string& name = text.AsString();
        if (name.empty()) return;
        bool exists = true;
        if (IsSpriteKey(key)) exists = Sprites::Has(name);
        if (IsTemplateKey(key)) exists = HasTemplate(name);
        if (key == "model" || key == "mesh") exists = Models::Has(name);
        // Sprite tags are looked for in any text, whatever its key. Each result is combined with
        // the earlier ones, so a good tag cannot hide a missing name: "<sprite=a> <sprite=b>"
        // passes only if both a and b exist.
        for (std::sregex_iterator tag(name.begin(), name.end(), kSpriteInText), end; tag != end; ++tag) {
            exists = exists && Sprites::Has((*tag)[1].str());
        }
        if (!exists) ADD_FAILURE() << text.Where() << ": there is no " << name;
    });
}

// Lists the model name of each value of the given enums, "Item/" followed by the value's name. The
// fold runs add once per enum, so a new kind of item is covered only after its enum is added to
// the caller's list.
template <class... Types>
std::vector<std::string> ItemModels() {
    std::vector<std::string> names;
    const auto add = [&](const auto& types) {
        for (const auto type : types) names.push_back("Item/" + EnumName(type));
    };
    (add(EnumValues<Types>()), ...);
    return names;
}

// Flattens the recipe groups into one list of copies, so callers can loop over the result without
// holding on to the config.
std::vector<Research> Recipes() {
    std::vector<Research> recipes;
    for (const GroupResearchData& group : ProfileManager::Config().researchDataConfig->groupResearches) {
        recipes.insert(recipes.end(), group.researches.begin(), group.researches.end());
    }
    return recipes;
}

class NamesTest : public GameTest {
protected:
    // The game is launched without a world, so the tests build whatever nodes they need by
    // themselves.
    void SetUp() override { Launch(kNoWorld); }

    static const DataConfig& Config() { return ProfileManager::Config(); }
    static void ExpectSprite(const std::string& name) { EXPECT_TRUE(Sprites::Has(name)) << '"' << name << '"'; }
};

TEST_F(NamesTest, EveryTemplateIsBuiltFromThingsThatExist) {
    for (const std::string& name : WholeTemplates()) {
        // The try block sits inside the loop so that a DataError in one template is reported under
        // its name and the remaining templates are still checked.
        try {
            const Data description = Scenes::Get().Description(name);
            // Names are checked before the node is built, so a missing one is reported with its
            // place even if building then throws.
            ExpectNamesExist(description);
            // The item table of a room that no world has is not a node.
            if (description.Has("datas")) continue;
            // Has to come before the node and its models are built. A template without a
            // WorldPalette sets the empty name, or it would be built in the palette left by the
            // template before it.
            Models::UsePalette(description.Has("WorldPalette") ? description["WorldPalette"]["name"].AsString() : "");
            Node* node = InstantiateAsleep(name);
            // The returned model is not used; the call is made so that a view whose model cannot
            // be had throws here and is caught below.
            for (ModelView* view : node->GetAllInChildren<ModelView>()) view->GetModel();
            node->Destroy();
        } catch (const DataError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

TEST_F(NamesTest, EveryModelBuildsAtEveryLevel) {
    for (const std::string& name : Assets::Models().Names()) {
        const bool hasLevels = Assets::Models().HasParameter(name, "level");
        // A model without a "level" parameter is built once, with a plain key; the others are
        // built for levels 1 to 5.
        for (int level = 1; level <= (hasLevels ? kLevels : 1); ++level) {
            EXPECT_NO_THROW(Models::Build(hasLevels ? ModelKey{name}.With("level", level) : ModelKey{name})) << name;
        }
    }
}

// Each world has its own furniture in places, so items are told apart in every world's palette.
TEST_F(NamesTest, EveryItemLevelDishAndOutfitHasALookOfItsOwn) {
    // Maps the look of a model, flattened to a list of numbers, to the name of the first model
    // that had it.
    std::map<std::vector<float>, std::string> owners;
    const auto expectUnique = [&owners](const ModelKey& key) {
        std::vector<float> look;
        for (const Vertex& vertex : Models::Build(key).mesh.vertices) {
            // Each vertex adds six numbers, three for position and three for colour, so the same
            // shape in other colours counts as a different look. The comparison is exact and
            // follows vertex order.
            for (const Vec3 v : {vertex.position, Vec3(vertex.color)}) look.insert(look.end(), {v.x, v.y, v.z});
        }
        const std::string name = key.palette + " " + Sprites::OfModel(key);
        EXPECT_FALSE(look.empty()) << name;
        // emplace leaves an existing entry alone and returns it, so on a clash the earlier owner's
        // name is compared with this one and the failure shows both. The same name met again
        // passes, which lets two recipes share one dish model.
        EXPECT_EQ(owners.emplace(std::move(look), name).first->second, name);
    };
    for (const std::string palette : {"Japan", "Mexico", "Winter", ""}) {
        // Looks are compared within one palette only. Without this, an item that looks the same in
        // two palettes would clash with itself, since the palette is part of the name. The empty
        // palette comes last and its looks are kept, so the dishes and outfits below are compared
        // with those items as well as with each other.
        owners.clear();
        for (const std::string& item :
             ItemModels<LobbyModelType, SmallTableModelType, BigTableModelType, KitchenModelType, CleanModelType,
                        RestroomModelType, BarModelType, CoffeeModelType, PowerModelType, ManagerModelType,
                        VIPRoomModelType, ConveyorModelType, ParkingModelType>()) {
            for (int level = 1; level <= kLevels; ++level) {
                ModelKey key{item};
                key.palette = palette;
                expectUnique(key.With("level", level));
            }
        }
    }
    for (const Research& recipe : Recipes()) expectUnique({recipe.objFood});
    for (const SkinItem& outfit : Config().skinDataConfig->AllSkins) expectUnique({outfit.workMesh});
}

TEST_F(NamesTest, TheDataAndTheTextsNameOnlyWhatExists) {
    for (const std::string& file : Assets::List("text")) ExpectNamesExist(Assets::Read(file));
    for (const std::string& file : Assets::List("data")) {
        const Data data = Assets::Load(file);
        ExpectNamesExist(data);
        // In a layout this key names a node.
        ForEachText(data, [](const std::string& key, const Data& text) {
            // Unlike the check above, this one does not skip an empty text, so an empty icon in a
            // data file is looked up too.
            if (key == "icon") ExpectSprite(text.AsString());
        });
    }
}

TEST_F(NamesTest, TheTablesInCodeHaveTheirPictures) {
    const ShopData& shop = *Config().shopConfig;
    for (const auto& offers : {shop.chestOfferDatas, shop.gemOfferDatas, shop.IAPPackages, shop.adTicketDatas,
                               shop.timeTravelDatas, shop.skinBoxDatas, shop.researcherPackDatas}) {
        for (const OfferData& offer : offers) {
            // Offers and their rewards may go without a picture, so empty names are passed over;
            // the card icons further down get no such exception.
            if (!offer.icon.empty()) ExpectSprite(offer.icon);
            for (const ItemReward& reward : offer.itemRewards) {
                if (!reward.spr.empty()) ExpectSprite(reward.spr);
            }
        }
    }
    for (const CardIAP& card : shop.cardIAPList) ExpectSprite(card.icon);
    for (const ItemType type : EnumValues<ItemType>()) {
        // The picture may depend on the amount, so amounts are sampled with steps that grow by
        // about a quarter: 1, 2, 3, 4, 6, 8, 11, 14, 18 and so on up to 10000. Small amounts are
        // tried closely while the loop stays short.
        for (int amount = 1; amount <= 10000; amount += 1 + amount / 4) {
            const std::string picture = shop.GetItemRewardFromGift({type, amount}).spr;
            if (!picture.empty()) ExpectSprite(picture);
        }
    }
    for (const Research& recipe : Recipes()) ExpectSprite(recipe.icon);
    for (const SkinItem& outfit : Config().skinDataConfig->AllSkins) ExpectSprite(outfit.skinIcon);
    for (const SpecialCharacterInfo& character : Config().eventStaffData->eventStaffs) ExpectSprite(character.skinIcon);
    // The frame's name is not stored with the card but worked out from its rarity and type, so
    // this covers the combinations that occur in the card list.
    for (const CardInfo& card : Config().cardData->cardList)
        ExpectSprite(CardLook::Frame(card.cardRarity, card.cardType));
    for (const WareHouseMaterialType kind : EnumValues<WareHouseMaterialType>()) {
        for (int level = 1; level <= WareHouseDataConfig::kTopLevel; ++level) {
            // The result is dereferenced at once, so there must be an entry for each kind at each
            // level from 1 to kTopLevel.
            ExpectSprite(Config().wareHouseDataConfig->GetWareHouseMaterial(kind, level)->icon);
        }
    }
    for (const char* name : {"icon money", "Reputation_Icon", "CardFrame/Locked", "vali1", "vali2", "vali3"}) {
        ExpectSprite(name);
    }
}

// A parameter that no clip waits for is set in vain, and nothing else would tell.
TEST_F(NamesTest, EveryAnimationParameterPicksAClip) {
    // Controllers and the parameters expected of them, written out by hand; a parameter added
    // elsewhere is checked only once it is listed here.
    const std::map<std::string, std::vector<std::string>> kParameters{
        {"Guest", {"IsMove", "IsSit", "IsMale", "IsEat", "IsTalk", "IsDance", "DanceType", "IsWC", "UseFood"}},
        {"Famous", {"IsMove", "IsSit", "IsEat", "IsTalk", "IsSing"}},
        {"Staff/Chef", {"IsMove", "IsSleep", "IsCook", "IsWash", "Cook"}},
        {"Staff/ConveyorChef", {"IsMove", "IsCook"}},
        {"Staff/Waiter", {"IsMove", "IsSleep", "IsBringFood"}},
        {"Staff/Runner", {"IsMove", "IsBringOne", "IsBringTwo"}},
        {"Staff/Bartender", {"IsMove", "IsWork"}},
        {"Staff/Barista", {"IsMove", "IsWork"}},
        {"Staff/DJ", {"IsMove"}},
        {"Staff/Cleaner", {"IsMove", "IsSleep", "IsWipe"}},
        {"Staff/Reception", {"IsMove", "IsTalk"}},
        {"Staff/Manager", {"IsMove", "IsSit", "IsTalk", "IsWork"}},
        {"Staff/Special",
         {"IsMove", "BaseMove", "PartnerTalk", "Salt", "Gift", "Dance", "FootBall", "Talk", "Guard", "Thing"}},
        {"Door", {"IsOpen"}},
    };
    for (const auto& [controller, parameters] : kParameters) {
        // Superset means a controller may have further parameters, but a listed one that is absent
        // fails.
        EXPECT_THAT(Controllers::Load(controller)->parameters, testing::IsSupersetOf(parameters)) << controller;
    }
}

TEST_F(NamesTest, GuestsDanceTenDifferentDances) {
    constexpr int kDances = 10;
    const auto guest = Controllers::Load("Guest");
    // Conditions refer to a parameter by its position in the controller's list, so the name is
    // turned into an index first. If it were absent, the index would equal the list's size and
    // point at no parameter.
    const auto danceType = std::ranges::find(guest->parameters, "DanceType") - guest->parameters.begin();
    std::set<std::string> dances;
    for (int type = 0; type < kDances; ++type) {
        // Finds the first clip with a condition that asks for exactly this DanceType; its other
        // conditions are not looked at.
        const auto dance = std::ranges::find_if(guest->clips, [&](const Clip& clip) {
            return std::ranges::any_of(clip.conditions, [&](const Clip::Condition& condition) {
                return condition.parameter == danceType && condition.value == type;
            });
        });
        // Must be an ASSERT, because the next line dereferences the iterator and there is no clip
        // behind end().
        ASSERT_NE(dance, guest->clips.end()) << "no dance for DanceType " << type;
        dances.insert(dance->name);
    }
    // The set merges equal names, so if two types picked the same clip fewer than ten would
    // remain.
    EXPECT_EQ(dances.size(), kDances);
}

// A clip played by name that is missing only logs a warning, and the chest would stay shut.
TEST_F(NamesTest, TheChestsHaveTheClipsThatArePlayedByName) {
    for (const char* controller : {"Chest", "WareHouseChest"}) {
        std::vector<std::string> clips;
        for (const Clip& clip : Controllers::Load(controller)->clips) clips.push_back(clip.name);
        // The names come from the constants in ChestGraphic, so renaming a clip on one side only
        // makes this fail.
        EXPECT_THAT(clips, testing::IsSupersetOf(
                               {std::string(ChestGraphic::ANIM_OPEN), std::string(ChestGraphic::ANIM_OPEN_IDLE)}))
            << controller;
    }
}

TEST_F(NamesTest, EverySoundHasAScore) {
    // Each text in sounds.json must be the name of an entry in the audio library; its key only
    // serves to label a failure.
    const Library scores = Assets::ReadLibrary({"audio"});
    ForEachText(Assets::Load("data/sounds.json"), [&](const std::string& key, const Data& clip) {
        EXPECT_TRUE(scores.Has(clip.AsString())) << key << ": " << clip.AsString();
    });
}

}  // namespace
}  // namespace velliora
