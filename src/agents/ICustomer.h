#pragma once

#include <memory>

#include "agents/Person.h"

namespace velliora {

struct TablePosition;

/// A guest, ordinary or famous, as seats and waiters see one.
class ICustomer : public Person {
public:
    /// The dish has arrived.
    virtual void OnStartUseFood() = 0;
    /// Where money labels and coins appear.
    virtual Node* GetTransform() const { return node; }
    virtual float GetVipRate() const { return 1; }
    /// What the ordered dish pays when it is served.
    virtual float GetOrderFoodValue() const { return 0; }
    virtual bool GetIsOnTable() const = 0;
    /// The table seat that the guest holds, or none. One that an upgrade took away is replaced first.
    virtual std::shared_ptr<TablePosition> ResolveSeat() = 0;
};

}  // namespace velliora
