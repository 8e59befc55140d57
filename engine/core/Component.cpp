/*
 * Forwards a component's name, tag, transform and messages to the GameObject it is attached to,
 * and gives each call a harmless answer while it is detached.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// tag() returns a reference, so the detached case needs a string that outlives the call.
const std::string kEmpty;
}

Component::Component() = default;
// Hands on only the Object base; the other members take their in-class defaults, so the copy does
// not point at the source's GameObject.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::set_name(std::string name) {
    if (gameObject_)
        gameObject_->set_name(std::move(name));
    else
        Object::set_name(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag() : kEmpty;
}
bool Component::CompareTag(std::string_view tag) const {
    // Detached, this is false even for the empty text that tag() returns.
    return gameObject_ && gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && !destroyed() && gameObject_->activeInHierarchy() && enabledSelf();
}

void Component::SendMessage(std::string_view method, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, options);
}

void Component::BroadcastMessage(std::string_view method, SendMessageOptions options, bool includeInactive) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, options, includeInactive);
}

}  // namespace engine
