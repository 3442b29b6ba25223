#pragma once

#include <string>
#include <vector>

#include "agents/staff/BaseStaff.h"

namespace velliora {

class Table;
enum class SpecialMove;

/// A special character. By its role it patrols, visits tables, holds a spot, meets a partner or stands as an ornament.
class Wanderer : public BaseStaff {
public:
    /// The model of its human form.
    void SetLook(const std::string& mesh);
    void SetThingMesh(const std::string& mesh);
    /// The model that it changes into on reaching a table.
    void SetWorkAvatar(std::string avatar) { workAvatar = std::move(avatar); }
    void SetPatrolPos(std::vector<Ref<Node>> points) { patrolPositions = std::move(points); }
    void SetStandPos(Node* point);
    void Wander();
    /// Sets off for the next table that has a guest; false when there is none.
    bool OnDoWorkFlag();

    void OnCreated(int index) override;
    void ForceOutRestaurant(bool isImmediately) override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnDoWorkStart() override;
    void OnDoWorkExecute() override;
    void OnDoWorkEnd() override;

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

    bool goToTable = false;
    bool holdPosition = false;
    bool hasPartner = false;
    bool thing = false;
    SpecialMove specialMove{};
    std::vector<Ref<Table>> tables;

private:
    void HoldSpot();
    void Patrol();
    void Perform();
    void GetSpecialMove();
    void ResetSpecialMove();
    void MeetPartner();
    void ReachedPartner();
    void UpdateSpeed();

    Ref<Node> thingObj;
    Ref<Node> standPos;
    std::vector<Ref<Node>> patrolPositions;
    std::string workAvatar;
    Ref<Table> servingTable;
    std::size_t servingCounter = 0;  ///< Where the next search for a table starts.
    float deltaTime = 0;
    bool onPartner = false;
};

/// Marks a prop as a special character's own.
class SpecialItem : public Behaviour {};

}  // namespace velliora
