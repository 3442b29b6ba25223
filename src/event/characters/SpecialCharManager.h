#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class SpecialCharSetting;
class Table;
class Wanderer;

/// Keeps a world's special characters together: tells them of the tables, pairs partners and starts the dancers.
class SpecialCharManager : public Behaviour {
public:
    static inline Ref<SpecialCharManager> instance;

    /// Only the characters already on the floor learn of it.
    void SetTable(Table& table);
    void AddCharacter(Wanderer& character);
    void RemoveCharacter(Wanderer& character);
    /// The meeting points, in turn.
    Node* GetPartnerPos();
    /// The first other partner, or else `host` itself.
    Node* GetOtherPartnerPos(const Wanderer& host) const;
    bool CheckAllDancerInReady() const;
    /// Places the character whose card has just been won, if it belongs to this world.
    void UnlockNewStaff(int id);

    void Bind(FieldReader& field) override;
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    bool onPartner = false;  ///< Two or more partners are on the floor.
    std::vector<Ref<Wanderer>> dancers;

private:
    void CountPartners();

    Ref<SpecialCharSetting> specialCharSetting;
    std::vector<Ref<Wanderer>> specialCharacters;
    std::vector<Ref<Table>> tables;
    std::vector<Ref<Node>> partnerPositions;
    std::size_t partnerCount = 0;
};

}  // namespace velliora
