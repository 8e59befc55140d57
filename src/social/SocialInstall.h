#pragma once

namespace mx {

// What the composition root takes from the social side: the popup templates and the menu's social
// objects.
class SocialInstall {
public:
    SocialInstall() = delete;

    // The templates of every social popup, where nothing else registered one.
    static void RegisterTemplates();
    // The menu's social objects: the sign-in wrappers (Apple set up once here), the login button and
    // overlay, the wait popup's opener, the league keeper, the top bar and the news button.
    static void BuildMenu();
};

}  // namespace mx
