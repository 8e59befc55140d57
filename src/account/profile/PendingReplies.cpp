#include "src/account/profile/PendingReplies.h"

#include <exception>

#include "engine/core/Debug.h"

namespace mx {

PendingReplies::PendingReplies() : _owner(++_nextOwner) {
    _live[_owner] = this;
}

PendingReplies::PendingReplies(const PendingReplies&) : PendingReplies() {}

PendingReplies& PendingReplies::operator=(const PendingReplies&) {
    // The requests in flight belong to this object; a copy's requests are the other's business.
    return *this;
}

PendingReplies::~PendingReplies() {
    _live.erase(_owner);
}

PendingReplies::Delivery PendingReplies::Expect(TextCallback callback) {
    const int request = ++_requests;
    _callbacks[request] = std::move(callback);
    return Delivery{_owner, request};
}

void PendingReplies::Delivery::operator()(const std::string& text) const {
    const auto found = _live.find(owner);
    if (found == _live.end()) return;
    auto pending = found->second->_callbacks.extract(request);
    if (pending.empty() || !pending.mapped()) return;
    // A reply handler runs inside the client's routine: nothing may escape it.
    try {
        pending.mapped()(text);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "Game-service reply handler");
    } catch (...) {
        engine::Debug::LogError("Game-service reply handler failed with an unknown fault");
    }
}

}  // namespace mx
