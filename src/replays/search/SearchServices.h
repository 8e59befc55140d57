#pragma once
// The neighbours the search states use, each null when the run has none.
#include "src/frame/AllServices.h"
#include "src/replays/IOpponentAvatars.h"
#include "src/replays/ISearchSounds.h"

namespace mx::search {

inline IOpponentAvatars* Avatars() {
    return AllServices::Container().Single<IOpponentAvatars>();
}

inline ISearchSounds* Sounds() {
    return AllServices::Container().Single<ISearchSounds>();
}

}  // namespace mx::search
