#pragma once

#include <functional>

#include "src/account/profile/LoginPoppupType.h"

namespace mx {

// Options of the return-or-link popup, offered when a social account to link already belongs to another
// player: the left button links it here anyway (erasing the other player), the right one signs in as
// that player.
struct ReturnOrLinkToSocPopupData {
    LoginPoppupType MessageType = LoginPoppupType::FBLinkAuth;
    std::function<void()> LeftBtn;
    std::function<void()> RightBtn;
};

}  // namespace mx
