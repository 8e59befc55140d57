#pragma once

namespace engine::json {

struct JsonReadOptions {
    // Match every record's keys regardless of letter case (an exact match still wins). Records
    // declared with MX_JSON_RECORD_ANYCASE always do.
    bool anyCaseKeys = false;
    // A value of the wrong type leaves its member at the default instead of failing the whole
    // document (the fallback reader's tolerance).
    bool skipWrongTypes = false;
};

}  // namespace engine::json
