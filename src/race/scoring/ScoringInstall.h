#pragma once

namespace mx {

// The scoring side's start-up registrations: the trick catalogue as the synced sets see it.
class ScoringInstall {
public:
    ScoringInstall() = delete;
    static void Install();
};

}  // namespace mx
