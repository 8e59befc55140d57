#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace mx {

// What the popup manager needs of every template popup. Implemented by components (BasePopup).
class IBasePopup {
public:
    using ClosedHandler = engine::Delegate<void(IBasePopup*)>;

    virtual ~IBasePopup() = default;

    // The popup's closed event: raised with the popup when its close has completed.
    virtual void AddPopupClosedEvent(const ClosedHandler& handler) = 0;
    virtual void RemovePopupClosedEvent(const ClosedHandler& handler) = 0;
    virtual engine::GameObject* gameObject() const = 0;
    virtual engine::Transform* transform() const = 0;
    virtual bool ShowBg() const = 0;
    virtual bool ShowLight() const = 0;
    virtual engine::Color BgColor() const = 0;
    virtual std::string AnalyticsName() const = 0;
    virtual void Close() = 0;
};

}  // namespace mx
