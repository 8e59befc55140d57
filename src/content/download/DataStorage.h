#pragma once

namespace mx {

// Where a download comes from: the cloud file store or the CDN.
enum class DataStorage {
    None = 0,
    Dropbox = 1,
    CDN = 2,
};

}  // namespace mx
