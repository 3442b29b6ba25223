#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace velliora {

enum class LANGUAGE_ID;
enum class RoomID;

struct Localizes {
    int ID = 0;
    std::string Text;
};

/// Every text that the player reads, by id, in one list for each file of assets/text/.
class GameText {
public:
    GameText();

    /// In the current language; empty when that language lacks it.
    static const std::string& GetTextByID(int id);
    /// The same in upper case.
    static std::string GetUpperTextByID(int id);
    static std::string GetTextOr(int id, const std::string& fallback) {
        const std::string& text = GetTextByID(id);
        return text.empty() ? fallback : text;
    }
    static std::string RoomIDToString(RoomID roomID);
    /// The name of a value of one of the rooms' item-type enumerations, or nothing.
    template <class T>
    static std::string ItemNameToString(T e) {
        return ItemName(typeid(T), static_cast<int>(e));
    }

    /// Sorted by id.
    const std::vector<Localizes>& ListOf(LANGUAGE_ID language) const;

    std::vector<Localizes> ens, frs, des, its, ess, pts, cns, kos, jps, vns;

private:
    static std::string ItemName(const std::type_info& enumeration, int value);
};

}  // namespace velliora
