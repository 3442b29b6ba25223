/*
 * Fills the catalogue of staff outfits in code and finds art by name. SkinManager reads the rows
 * and refers to an outfit by its id alone, both in what it stores and in its lookups, so the id
 * ties a player's record to a row here. The staff kind decides whose outfit it is, and the source
 * decides how the price is read. Icons and models are held as plain names, and the two static
 * lookups work on such names without touching the catalogue.
 */
#include "progression/outfits/SkinItemData.h"

#include "foundation/art/Art.h"

namespace velliora {

// The values are matched to SkinItem's fields by position, so swapping two of the bonuses would
// still compile. Ids must be unique, because a search stops at the first match, and must keep
// their meaning, because stored records hold them. They follow no order within a group, so a new
// row takes any unused number. Row 16, for example, is a receptionist's outfit that takes 1
// rewarded ad and gives 10 per cent on each of the four bonuses. The suits have a price of 0
// because SkinManager grants them as a set, one outfit for each staff kind.
SkinItemData::SkinItemData() {
    using enum StaffID;
    using enum SkinType;
    using enum DiligenceWork;
    // Id, kind, name, icon, model, source, price, diligence, efficiency, double income, skill, reputation.
    AllSkins = {
        {105, Lobby_Receptioner, "Alexander", "Reception_0", "Reception_0", Default, 0, Normal, 0, 0, 0, 0},
        {16, Lobby_Receptioner, "Ericson", "Reception_1", "Reception_1", Video, 1, Normal, 10, 10, 10, 10},
        {26, Lobby_Receptioner, "Eiko", "Reception_2", "Reception_2", Video, 3, Hard, 30, 30, 20, 20},
        {36, Lobby_Receptioner, "Juan", "Reception_3", "Reception_3", Gem, 100, Hard, 30, 30, 30, 30},
        {37, Lobby_Receptioner, "Alesha", "Reception_4", "Reception_4", Gem, 300, Hard, 40, 40, 40, 40},
        {48, Lobby_Receptioner, "Champtoshi", "Reception_5", "Reception_5", Gem, 400, Hard, 50, 50, 50, 40},
        {8, Lobby_Receptioner, "Jones", "Receptionist VIP", "Receptionist VIP", PremiumSuit, 0, Crazy, 80, 80, 50, 50},
        {1, Lobby_Receptioner, "Robbie", "Receptionist SVIP", "Receptionist SVIP", GoldenSuit, 0, Crazy, 100, 100, 60,
         60},

        {104, Chef, "Dayton", "Chef_0", "Chef_0", Default, 0, Normal, 0, 0, 0, 0},
        {17, Chef, "Crispy Castus", "Chef_1", "Chef_1", Video, 1, Normal, 10, 10, 10, 10},
        {24, Chef, "Akihiko", "Chef_2", "Chef_2", Video, 3, Hard, 20, 20, 25, 20},
        {38, Chef, "Han", "Chef_3", "Chef_3", Video, 3, Crazy, 20, 20, 30, 20},
        {42, Chef, "Arturo", "Chef_4", "Chef_4", Video, 5, Normal, 30, 30, 20, 30},
        {107, Chef, "Keitha", "Chef_5", "Chef_5", Gem, 100, Hard, 20, 30, 30, 30},
        {108, Chef, "Kevin", "Chef_6", "Chef_6", Gem, 300, Hard, 30, 40, 30, 40},
        {109, Chef, "Dewayne", "Chef_7", "Chef_7", Gem, 300, Hard, 30, 40, 40, 40},
        {52, Chef, "Panacorn", "Chef_8", "Chef_8", Gem, 500, Crazy, 60, 60, 50, 40},
        {9, Chef, "Kendrick", "Chef_VIP", "Chef_VIP", PremiumSuit, 0, Crazy, 80, 80, 50, 50},
        {2, Chef, "Brynlee", "Chef_SVIP", "Chef_SVIP", GoldenSuit, 0, Crazy, 100, 100, 60, 60},

        {103, Waiter, "Delvane", "Waiter_0", "Waiter_0", Default, 0, Normal, 0, 0, 0, 0},
        {32, Waiter, "Sakae", "Waiter_1", "Waiter_1", Video, 1, Normal, 10, 10, 10, 10},
        {27, Waiter, "Daichi", "Waiter_2", "Waiter_2", Video, 3, Hard, 20, 20, 20, 20},
        {43, Waiter, "Eduardo", "Waiter_3", "Waiter_3", Video, 3, Hard, 20, 20, 20, 20},
        {50, Waiter, "Maruno", "Waiter_4", "Waiter_4", Gem, 100, Crazy, 20, 30, 20, 30},
        {110, Waiter, "Sakae Akat", "Waiter_5", "Waiter_5", Gem, 300, Hard, 30, 30, 35, 30},
        {18, Waiter, "Elodie", "Waiter_6", "Waiter_6", Gem, 300, Hard, 40, 40, 30, 30},
        {51, Waiter, "Claire", "Waiter_7", "Waiter_7", Gem, 400, Crazy, 40, 45, 35, 40},
        {111, Waiter, "Bambina", "Waiter_8", "Waiter_8", Gem, 400, Crazy, 40, 50, 40, 40},
        {10, Waiter, "Mick", "Waiter VIP", "Waiter VIP", PremiumSuit, 0, Crazy, 50, 80, 50, 50},
        {3, Waiter, "Jonny", "Waiter SVIP", "Waiter SVIP", GoldenSuit, 0, Crazy, 60, 100, 60, 60},

        {102, Cleaner, "Robert", "Cleaner_0", "Cleaner_0", Default, 0, Normal, 0, 0, 0, 0},
        {30, Cleaner, "Ryoichi", "Cleaner_1", "Cleaner_1", Video, 1, Normal, 10, 10, 15, 10},
        {45, Cleaner, "Angelica", "Cleaner_2", "Cleaner_2", Video, 3, Hard, 20, 20, 20, 15},
        {114, Cleaner, "Irenka", "Cleaner_3", "Cleaner_3", Video, 3, Hard, 30, 20, 30, 20},
        {106, Cleaner, "Daniels", "Cleaner_4", "Cleaner_4", Video, 5, Hard, 30, 40, 30, 30},
        {112, Cleaner, "Thomas", "Cleaner_5", "Cleaner_5", Gem, 100, Hard, 30, 30, 20, 20},
        {113, Cleaner, "Hornik", "Cleaner_6", "Cleaner_6", Gem, 300, Hard, 40, 40, 30, 30},
        {19, Cleaner, "Henderson", "Cleaner_7", "Cleaner_7", Gem, 400, Crazy, 45, 60, 40, 30},
        {11, Cleaner, "Jacob", "Cleaning Staff VIP", "Cleaning Staff VIP", PremiumSuit, 0, Crazy, 60, 80, 40, 40},
        {4, Cleaner, "Harland", "Cleaning Staff SVIP", "Cleaning Staff SVIP", GoldenSuit, 0, Crazy, 60, 100, 50, 50},

        {101, Bartender, "Vinicius", "Bartender_0", "Bartender_0", Default, 0, Normal, 0, 0, 0, 0},
        {20, Bartender, "Tsurumo", "Bartender_1", "Bartender_1", Video, 1, Normal, 10, 10, 10, 10},
        {28, Bartender, "Risako", "Bartender_2", "Bartender_2", Video, 3, Hard, 15, 20, 20, 20},
        {29, Bartender, "Dantenda", "Bartender_3", "Bartender_3", Video, 3, Hard, 20, 30, 25, 30},
        {39, Bartender, "Xiao", "Bartender_4", "Bartender_4", Gem, 300, Hard, 40, 40, 30, 40},
        {44, Bartender, "Mateo", "Bartender_5", "Bartender_5", Gem, 400, Hard, 50, 50, 40, 40},
        {12, Bartender, "Oliver", "Bar Staff VIP", "Bar Staff VIP", PremiumSuit, 0, Crazy, 80, 80, 50, 50},
        {5, Bartender, "Hornick", "Bar Staff SVIP", "Bar Staff SVIP", GoldenSuit, 0, Crazy, 100, 100, 60, 60},

        {100, Barista, "Donaldson", "Barista_0", "Barista_0", Default, 0, Normal, 0, 0, 0, 0},
        {21, Barista, "Convanan", "Barista_1", "Barista_1", Video, 1, Normal, 10, 10, 10, 10},
        {25, Barista, "Miku", "Barista_2", "Barista_2", Video, 3, Hard, 20, 20, 15, 20},
        {31, Barista, "Saburo", "Barista_3", "Barista_3", Video, 3, Hard, 25, 25, 20, 20},
        {40, Barista, "Shen", "Barista_4", "Barista_4", Gem, 300, Hard, 30, 30, 30, 30},
        {46, Barista, "Bruno", "Barista_5", "Barista_5", Gem, 400, Hard, 40, 40, 35, 40},
        {13, Barista, "Michal", "Barista_VIP", "Coffee_Staff_VIP", PremiumSuit, 0, Crazy, 80, 80, 50, 50},
        {6, Barista, "Simonis", "Barista_SVIP", "Coffee_Staff_SVIP", GoldenSuit, 0, Crazy, 100, 100, 60, 60},
    };
}

// Expects the name of a picture, as in skinIcon, and not the outfit's display name in skinName.
// The catalogue is not consulted, so the name need not belong to an outfit.
std::string SkinItemData::GetSpriteByName(std::string_view name) {
    return FindSprite(name);
}

// Expects a name as in workMesh. That is not always the icon's name: row 13 has the icon
// Barista_VIP but the model Coffee_Staff_VIP, so one cannot stand in for the other.
std::string SkinItemData::GetMeshByName(std::string_view name) {
    return FindModel(name);
}

}  // namespace velliora
