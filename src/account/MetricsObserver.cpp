/*
 * Connects a button's click to the metrics manager.
 */
#include "src/account/MetricsObserver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/account/MetricsManager.h"

namespace mx {

void MetricsObserver::Start() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogWarning("MetricsObserver on '" + gameObject()->name() + "' has no button to count");
        return;
    }
    // Without a button the component stays idle after one warning. The event type, operation and
    // value are read at each click, so changes made after Start still count.
    button->onClick.Add(this, &MetricsObserver::OnClick);
}

void MetricsObserver::OnClick() {
    if (MetricsManager* manager = MetricsManager::Instance()) manager->SetMetrics(_metricsType, _assignType, value);
}

}  // namespace mx
