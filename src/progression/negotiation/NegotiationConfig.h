#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/Range.h"

namespace velliora {

NAMED_ENUM(JobType, KOL, SINGER);

/// A famous guest and the contract on offer, or a singer for the stage.
struct NegotiationID {
    std::string name;
    int ID = 0;
    JobType jobType = JobType::KOL;
    std::string job;
    int JobLocalizeID = 0;
    int cost = 0;  ///< Like `earn`, set anew each time the guest is drawn.
    int earn = 0;
    int time = 0;        ///< The contract's length in seconds.
    std::string avatar;  ///< The picture in the contract book.
    std::string icon;    ///< The picture in the offer.
    std::string mesh;

    std::string GetJob() const;

    void Fields(auto& field) {
        field("name", name);
        field("ID", ID);
        field("jobType", jobType);
        field("job", job);
        field("JobLocalizeID", JobLocalizeID);
        field("cost", cost, kAuthoredAmount<int>);
        field("earn", earn, kAuthoredAmount<int>);
        field("time", time, kAuthoredAmount<int>);
        field("avatar", avatar);
        field("icon", icon);
        field("mesh", mesh);
    }
};

/// A cast of famous guests, the tutorial's first, or of singers.
struct NegotiationConfig {
    std::vector<NegotiationID> negotiations;

    void Fields(auto& field) { field("negotiations", negotiations); }
};

}  // namespace velliora
