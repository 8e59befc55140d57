#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// The second in-level ad network's application keys, as a track scene carries them. Settings only: the
// network is never called.
class AnzuAppData : public engine::MonoBehaviour {
public:
    AnzuAppData() = default;
    AnzuAppData(const AnzuAppData&) = default;

    std::string AppId;
    std::string AppKey;
};

}  // namespace mx
