#pragma once

#include <memory>

namespace mx {

class IUtcClock;

// What the composition root takes from the social side: the popup templates, the clock of the league
// week and of the news ages, and the menu's social objects.
class SocialInstall {
public:
    SocialInstall() = delete;

    static void UseClock(std::shared_ptr<const IUtcClock> clock);
    // The templates of every social popup, where nothing else registered one.
    static void RegisterTemplates();
    // The menu's social objects: the league keeper (so it hears a sign-in from the start).
    static void BuildMenu();
};

}  // namespace mx
