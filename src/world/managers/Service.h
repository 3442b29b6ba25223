#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/scene/Node.h"

namespace velliora {

// What the room managers do alike: take in workers, hand out work, show dishes and take payments.

/// Drops the workers who are gone and takes in those of the setting that the list lacks, in hire order.
template <class Worker>
void RefreshWorkers(std::vector<Ref<Worker>>& workers, const BaseStaffSetting& setting) {
    std::erase_if(workers, [](const Ref<Worker>& worker) { return !worker; });
    for (const Node* placed : setting.listStaffTrans) {
        Worker* worker = placed ? placed->Get<Worker>() : nullptr;
        if (worker && std::ranges::count(workers, worker, &Ref<Worker>::Get) == 0) workers.push_back(worker);
    }
}

/// The first worker who can start work, or null.
template <class Worker>
Worker* FirstReady(const std::vector<Ref<Worker>>& workers) {
    for (Worker* worker : workers) {
        if (worker && worker->IsEnableStartWork()) return worker;
    }
    return nullptr;
}

template <class Worker>
void SendHome(const std::vector<Ref<Worker>>& workers) {
    for (Worker* worker : workers) {
        if (worker) worker->ForceOutRestaurant(false);
    }
}

template <class Request>
Request PopFront(std::deque<Request>& queue) {
    Request head = std::move(queue.front());
    queue.pop_front();
    return head;
}

/// A dish's model under `parent`.
Node* CreateDish(const std::string& model, Node* parent);

/// What payments in dirty rooms are multiplied by.
float Cleanliness();

/// Adds a payment to the cash and to the hour's income, and shows it rising over `payer` when one is given.
void TakePayment(float amount, Node* payer = nullptr);

}  // namespace velliora
