#pragma once

#include "src/frame/Singleton.h"

namespace mx {

// The second in-level ad network's application-wide manager. The network is not integrated: the
// component only marks its place, carries nothing and calls nothing.
class AnzuAdManager : public Singleton<AnzuAdManager> {
public:
    AnzuAdManager() = default;
    AnzuAdManager(const AnzuAdManager&) = default;
};

}  // namespace mx
