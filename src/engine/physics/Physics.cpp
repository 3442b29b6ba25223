/*
 * Checks the shown colliders one by one, with no spatial index. Raycast and OverlapSphere answer
 * at once, while FindContacts compares each trigger's visitors with those of the call before and
 * emits entered for newcomers only.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cfloat>

#include "engine/scene/Node.h"

namespace velliora {

Collider* Physics::Raycast(const Ray& ray) {
    Collider* first = nullptr;
    float nearest = FLT_MAX;
    for (Collider* collider : Get().colliders) {
        const float distance = collider->Intersect(ray).value_or(FLT_MAX);
        // A miss counts as FLT_MAX and so is skipped here; in a tie the collider listed first
        // stays.
        if (distance >= nearest) continue;
        nearest = distance;
        first = collider;
    }
    return first;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius) {
    const auto distance = [centre](const Collider* collider) { return collider->DistanceTo(centre); };
    std::vector<Collider*> found = Get().colliders;
    std::erase_if(found, [&](const Collider* collider) { return distance(collider) > radius; });
    std::ranges::stable_sort(found, {}, distance);
    return found;
}

void Physics::FindContacts() {
    if (triggers.empty()) return;
    std::vector<Vec3> centres(colliders.size());
    std::ranges::transform(colliders, centres.begin(), &Collider::WorldCentre);

    // Listeners may show and hide things, so they are told only when every contact is known.
    std::vector<std::pair<Ref<Trigger>, Ref<Collider>>> arrivals;
    for (Trigger* trigger : triggers) {
        const Vec3 middle = trigger->WorldCentre();
        // Half the diagonal of the box, about 1.73 for an unscaled size of 2, 2, 2. It gives a
        // sphere that rules out distant colliders before the tag and box tests.
        const float reach = glm::distance(middle, trigger->node->ToWorld(trigger->centre + trigger->size / 2.0f));
        // The list is rebuilt each time, so a collider that left drops out silently and arrives
        // anew when it returns.
        const auto before = std::exchange(trigger->visitors, {});
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            const Vec3 offset = centres[i] - middle;
            if (glm::dot(offset, offset) > reach * reach) continue;
            Collider* collider = colliders[i];
            if (std::ranges::count(trigger->tags, collider->node->tag) == 0) continue;
            if (trigger->DistanceTo(centres[i]) > 0) continue;
            trigger->visitors.emplace_back(collider);
            if (std::ranges::count(before, collider, &Ref<Collider>::Get) == 0)
                arrivals.emplace_back(trigger, collider);
        }
    }
    for (const auto& [trigger, collider] : arrivals) {
        // A listener called earlier in this loop may have destroyed either one.
        if (trigger && collider) trigger->entered.Emit(*collider);
    }
}

}  // namespace velliora
