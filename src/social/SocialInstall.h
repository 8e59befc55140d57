#pragma once

#include <memory>

namespace mx {

class IUtcClock;

// What the composition root takes from the social side: the clock of the league week and the news
// ages, the popup templates, and the menu's social objects.
class SocialInstall {
public:
    SocialInstall() = delete;

    static void UseClock(std::shared_ptr<const IUtcClock> clock);
    // The templates of every social popup, where nothing else registered one.
    static void RegisterTemplates();
    // The menu's social objects: the sign-in wrappers (Apple set up once here), the login button and
    // overlay, the wait popup's opener, the league keeper, the top bar and the news button.
    static void BuildMenu();
};

}  // namespace mx
