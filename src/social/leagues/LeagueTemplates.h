#pragma once

namespace mx {

// The league popups' templates (board 36 and its results variant 38, all leagues 37 and its results
// variant 39), registered where nothing else has.
struct LeagueTemplates {
    LeagueTemplates() = delete;
    static void Register();
};

}  // namespace mx
