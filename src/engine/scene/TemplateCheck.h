#pragma once

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/data/Data.h"

namespace velliora {

/// Builds each template that it is given once, asleep, with every behaviour bound to its fields, and destroys it
/// again: so that a mistake in any layout or world stops the game before play, told where it is written, rather than
/// when that panel first opens or that world first loads. Working the templates out takes most of the time, and
/// starts at once on worker threads, while the game starts.
class TemplateCheck : public Ambient<TemplateCheck> {
public:
    explicit TemplateCheck(std::vector<std::string> names);
    ~TemplateCheck();

    /// Builds the next one, waiting if it is still being worked out: one a frame keeps each frame short. Nothing once
    /// all are built, or with no check. Throws `DataError` at a mistake.
    static void BuildNext();
    /// Builds all that are left.
    static void Finish();

private:
    void Expand();
    void Stop();

    std::vector<std::string> names;
    std::vector<std::promise<Data>> expansions;
    std::vector<std::future<Data>> expanded;
    std::atomic<std::size_t> next = 0;
    std::size_t built = 0;
    std::vector<std::jthread> workers;
};

}  // namespace velliora
