#pragma once

namespace mx {

// The templates of the login popups (wait, link accounts in the menu and in the rider setup, link
// conflict, returned login, Facebook login) and of the change-name popup, where nothing else has one.
struct LoginTemplates {
    LoginTemplates() = delete;
    static void Register();
};

}  // namespace mx
