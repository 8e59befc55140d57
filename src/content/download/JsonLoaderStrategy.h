#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/content/download/IServerLoadable.h"

namespace mx::ServerLoaders {

// Binds one data file to the record type of its holder: how its local copy and its downloaded copy
// are read. Results are owned by the caller; null means "could not be read".
class JsonLoaderStrategy {
public:
    virtual ~JsonLoaderStrategy() = default;

    // The copy kept in the preference store under the loader name, else the shipped copy at the
    // resource path.
    virtual std::unique_ptr<IServerLoadable> LoadLocal(const std::string& loaderName,
                                                       const std::string& resourcePath) = 0;
    // The file at the full path (a copy downloaded in an earlier run), else the shipped copy.
    virtual std::unique_ptr<IServerLoadable> LoadServer(const std::string& fullPath,
                                                        const std::string& resourcePath) = 0;

    // A fresh download is judged on its own, never replaced by the shipped copy: the text must read
    // as this file's record before it may replace the local file...
    virtual bool Accepts(std::string_view text) = 0;
    // ...and the file that was put in place is read without any fallback.
    virtual std::unique_ptr<IServerLoadable> LoadDownloaded(const std::string& fullPath) = 0;
};

}  // namespace mx::ServerLoaders
