#pragma once

#include <memory>
#include <string>

#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/holders/GameContentDTO.h"

namespace mx::ServerLoaders {

// The content file "mx_content". Its local read is not a file: the bundle catalogue and the levels
// catalogue each keep their own stored copy ("mx_bundles", "mx_levels"), and the root is put together
// from those, the levels falling back to the local content copy. A downloaded file reads as a whole.
class JsonContentLoaderStrategy : public JsonLoaderStrategyOf<GameContentDTO> {
public:
    // Never null while the levels can be found; null when neither a stored levels copy nor the local
    // content copy exists.
    std::unique_ptr<IServerLoadable> LoadLocal(const std::string& loaderName, const std::string& resourcePath) override;
};

}  // namespace mx::ServerLoaders
