#include "engine/scene/TemplateCheck.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace velliora {
namespace {

/// A phone has a few cores to spare while the game starts.
constexpr unsigned kMostWorkers = 4;

void BuildOnce(const Data& description) {
    // The item table of a room is read by the room, and is no node.
    if (description.Has("datas")) return;
    // Built where the scene's own would be, for the paths from its root; buried at the frame's end.
    BuildNode(description, nullptr)->Destroy();
}

}  // namespace

TemplateCheck::TemplateCheck(std::vector<std::string> names) : names(std::move(names)), expansions(this->names.size()) {
    for (auto& expansion : expansions) expanded.push_back(expansion.get_future());
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back([this] { Expand(); });
}

TemplateCheck::~TemplateCheck() {
    Stop();
}

void TemplateCheck::Expand() {
    for (std::size_t at; (at = next++) < names.size();) {
        try {
            expansions[at].set_value(Assets::Templates().Expand(names[at]));
        } catch (...) {
            expansions[at].set_exception(std::current_exception());
        }
    }
}

void TemplateCheck::Stop() {
    next = names.size();
    workers.clear();
}

void TemplateCheck::BuildNext() {
    if (!Exists() || Get().built == Get().names.size()) return;
    TemplateCheck& check = Get();
    try {
        BuildOnce(check.expanded[check.built].get());
    } catch (...) {
        check.Stop();
        throw;
    }
    if (++check.built == check.names.size()) check.workers.clear();
}

void TemplateCheck::Finish() {
    while (Exists() && Get().built < Get().names.size()) BuildNext();
}

}  // namespace velliora
