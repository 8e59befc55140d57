#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

// A component kept across scene loads on which plain objects start their step routines.
class SteproutineHelper : public engine::MonoBehaviour {
public:
    // The registered component; else the first in the loaded scenes; else one on a new scene object.
    static SteproutineHelper* Instance();

    void Awake() override;

private:
    static inline engine::Ref<SteproutineHelper> _instance;
};

}  // namespace mx
