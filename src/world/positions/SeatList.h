#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace velliora {

/// A manager's seats, stalls or dance spots, and the ways of handing a free one to a guest.
/// A seat is free while its `customer` is empty.
template <class Seat>
class SeatList {
public:
    using Handle = std::shared_ptr<Seat>;

    /// Reads a field that is a list of nodes, and makes a seat at each.
    void Bind(auto& field, std::string_view name) {
        std::vector<Ref<Node>> spots;
        field(name, spots);
        for (Node* spot : spots) seats.push_back(std::make_shared<Seat>(*spot));
    }

    void Add(const Handle& seat) {
        if (std::ranges::find(seats, seat) == seats.end()) seats.push_back(seat);
    }
    void Remove(const Handle& seat) { std::erase(seats, seat); }

    /// The seats that pass the test, in list order.
    SeatList Where(auto test) const {
        SeatList found;
        std::ranges::copy_if(seats, std::back_inserter(found.seats), [&](const Handle& seat) { return test(*seat); });
        return found;
    }
    SeatList Free() const {
        return Where([](const Seat& seat) { return !seat.customer; });
    }
    SeatList Taken() const {
        return Where([](const Seat& seat) { return static_cast<bool>(seat.customer); });
    }

    /// The first seat that the guest holds, or none.
    Handle HeldBy(const auto& guest) const {
        auto found = std::ranges::find_if(seats, [&](const Handle& seat) { return seat->customer.Get() == &guest; });
        return found == seats.end() ? nullptr : *found;
    }

    /// Claims any free seat for the guest; none when all are taken.
    Handle ClaimRandom(auto& guest) const {
        const SeatList free = Free();
        if (free.empty()) return nullptr;
        return Claim(free.seats[Random::Range(0, free.Count())], guest);
    }

    /// Claims the free seat nearest to the guest, the first listed among equals; none when all are taken.
    Handle ClaimNearest(auto& guest) const {
        const SeatList free = Free();
        if (free.empty()) return nullptr;
        const Vec3 from = guest.node->WorldPosition();
        const auto distance = [&](const Handle& seat) { return glm::distance(from, seat->Spot()); };
        return Claim(*std::ranges::min_element(free.seats, {}, distance), guest);
    }

    void Release(const auto& guest) const {
        if (const Handle seat = HeldBy(guest)) seat->customer = nullptr;
    }

    int Count() const { return static_cast<int>(seats.size()); }
    std::size_t size() const { return seats.size(); }
    bool empty() const { return seats.empty(); }
    auto begin() const { return seats.begin(); }
    auto end() const { return seats.end(); }

private:
    static Handle Claim(const Handle& seat, auto& guest) {
        seat->customer = &guest;
        return seat;
    }

    std::vector<Handle> seats;
};

}  // namespace velliora
