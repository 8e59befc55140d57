#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace mx {

// The reload button of a frozen download: a click kills and restarts the running downloads.
class QueryReloadDrop : public engine::MonoBehaviour {
public:
    QueryReloadDrop() = default;
    QueryReloadDrop(const QueryReloadDrop&) = default;

    engine::Ref<engine::Button> _button;

    void Start() override;
    void OnDestroy() override;

private:
    void Reload();
};

}  // namespace mx
