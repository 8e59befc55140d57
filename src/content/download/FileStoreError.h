#pragma once

#include <string>

namespace mx {

// Why a file-store request did not deliver. A cancellation (by the caller's token, the inactivity
// time-out included) is told by `canceled`; its message is the usual "The operation was canceled.".
struct FileStoreError {
    bool canceled = false;
    std::string message;

    static constexpr const char* CanceledMessage = "The operation was canceled.";
};

}  // namespace mx
