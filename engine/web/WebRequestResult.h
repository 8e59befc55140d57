#pragma once

namespace engine::web {

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,      // no answer came: refused, host not found, dropped, timed out, aborted, TLS
    ProtocolError,        // an HTTP answer with status 400 or above
    DataProcessingError,  // the answer came but could not be handled
};

}  // namespace engine::web
