#pragma once

#include <string>

namespace mx {

// A content holder that the version list can queue: its file's name, and Download, which adds the
// holder's loader to the download queue.
class ILoadedJson {
public:
    virtual ~ILoadedJson() = default;
    virtual std::string LoaderName() const = 0;
    virtual void Download() = 0;
};

}  // namespace mx
