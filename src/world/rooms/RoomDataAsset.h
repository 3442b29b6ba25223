#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Data.h"
#include "engine/data/Range.h"
#include "world/rooms/ModelTypes.h"

namespace velliora {

/// The models and the per-level values of one item type. A list of values repeats its last entry beyond its end.
template <class T>
struct BaseModelData {
    std::string name;  ///< Shown when the language has no name for the type.
    T type{};
    std::vector<Data> models3D;       ///< The node to build for level L, at L - 1.
    std::vector<float> reduceTimes;   ///< Seconds off the service time, at L.
    std::vector<int> upgradePrices;   ///< From L to L + 1, at L.
    std::vector<float> moneyEarns;    ///< Added to each service, at L.
    std::vector<int> energyRequires;  ///< All the energy it uses, at L - 1.
    std::vector<int> energyEarns;     ///< Energy made, at L.
    std::string sprUI;                ///< The model that its icon is a picture of.

    void Fields(auto& field) {
        field("name", name);
        field("type", type);
        field("models3D", models3D);
        field("reduceTimes", reduceTimes, kAuthoredAmount<float>);
        field("upgradePrices", upgradePrices, kAuthoredAmount<int>);
        field("moneyEarns", moneyEarns, kAuthoredAmount<float>);
        field("energyRequires", energyRequires, kAuthoredAmount<int>);
        field("energyEarns", energyEarns, kAuthoredAmount<int>);
        field("sprUI", sprUI);
    }
};

/// The item table of one room kind. A type that it lacks gives 0 or nothing.
template <class T>
struct RoomDataAsset {
    float timeService = 0;  ///< Seconds, before the items' reductions.
    float profitBase = 0;   ///< Money per service, before the items' earnings.
    std::vector<BaseModelData<T>> datas;

    /// Throws for a level that the type has no model of.
    const Data& GetModelByType(T type, int level) const { return Entry(type).models3D.at(level - 1); }
    std::string GetpriteModelByType(T type) const { return Entry(type).sprUI; }
    int GetLevelMaxByType(T type) const { return static_cast<int>(Entry(type).models3D.size()); }
    std::string GetNameByType(T type) const;
    std::string GetInfoByType(T) const { return {}; }
    float GetMoneyEarn(T type, int level) const { return level == 0 ? 0 : At(Entry(type).moneyEarns, level); }
    float GetTimeReduce(T type, int level) const { return At(Entry(type).reduceTimes, level); }
    int GetEnergyRequire(T type, int level) const { return At(Entry(type).energyRequires, level); }
    int GetUpgradePrice(T type, int level) const { return At(Entry(type).upgradePrices, level); }
    int GetEnergyEarn(T type, int level) const { return At(Entry(type).energyEarns, level); }

    void Fields(auto& field) {
        field("timeService", timeService, kAuthoredAmount<float>);
        field("profitBase", profitBase, kAuthoredAmount<float>);
        field("datas", datas);
    }

private:
    static inline const BaseModelData<T> kNoEntry{};

    const BaseModelData<T>& Entry(T type) const {
        const auto found = std::ranges::find(datas, type, &BaseModelData<T>::type);
        return found == datas.end() ? kNoEntry : *found;
    }

    template <class Value>
    static Value At(const std::vector<Value>& values, int level) {
        if (values.empty() || level < 0) return 0;
        return values[std::min<std::size_t>(level, values.size() - 1)];
    }
};

using LobbyRoomDataAsset = RoomDataAsset<LobbyModelType>;
using SmallTableRoomDataAsset = RoomDataAsset<SmallTableModelType>;
using BigTableRoomDataAsset = RoomDataAsset<BigTableModelType>;
using KitchenRoomDataAsset = RoomDataAsset<KitchenModelType>;
using CleanRoomDataAsset = RoomDataAsset<CleanModelType>;
using RestroomDataAsset = RoomDataAsset<RestroomModelType>;
using BarRoomDataAsset = RoomDataAsset<BarModelType>;
using CoffeeRoomDataAsset = RoomDataAsset<CoffeeModelType>;
using PowerRoomDataAsset = RoomDataAsset<PowerModelType>;
using ManagerRoomDataAsset = RoomDataAsset<ManagerModelType>;
using VIPRoomDataAsset = RoomDataAsset<VIPRoomModelType>;
using ConveyorRoomDataAsset = RoomDataAsset<ConveyorModelType>;
using ParkingRoomDataAsset = RoomDataAsset<ParkingModelType>;

}  // namespace velliora
