#pragma once

namespace mx {

// Which root a content path is resolved under.
enum class PathType {
    persistent = 0,  // the app's persistent data folder, where downloads land
    streaming = 1,   // the shipped-data folder with the read-only copies packed with the app
};

}  // namespace mx
