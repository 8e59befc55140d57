#pragma once

namespace mx {

// Which network's message the return-or-link popup shows.
enum class LoginPoppupType {
    FBLinkAuth = 0,
    AppleLinkAuth = 1,
    GoogleLinkAuth = 2,
};

}  // namespace mx
