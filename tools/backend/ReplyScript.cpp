/*
 * Hands out scripted replies from per-route queues, with the public methods holding the mutex.
 * Take tries the queue of the exact method first, then the one stored under method "".
 */
#include "tools/backend/ReplyScript.h"

namespace backend {

void ReplyScript::Add(const std::string& method, const std::string& path, ScriptedReply reply, int times) {
    // An entry stored with 0 would never count down and would answer forever.
    if (times == 0) return;
    std::lock_guard lock(mutex_);
    entries_[{method, path}].push_back({std::move(reply), times});
}

void ReplyScript::Clear(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    entries_.erase({method, path});
}

void ReplyScript::ClearAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

// Call with mutex_ held. The reply is copied before the pop destroys its entry. An entry added
// with 2 goes 2, 1, 0 and leaves; a negative one stays in front and blocks later entries until
// cleared.
std::optional<ScriptedReply> ReplyScript::TakeFrom(std::deque<Entry>& queue) {
    if (queue.empty()) return std::nullopt;
    Entry& front = queue.front();
    ScriptedReply reply = front.reply;
    if (front.remaining > 0 && --front.remaining == 0) queue.pop_front();
    return reply;
}

std::optional<ScriptedReply> ReplyScript::Take(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    if (entries_.empty()) return std::nullopt;
    if (auto it = entries_.find({method, path}); it != entries_.end())
        if (auto r = TakeFrom(it->second)) return r;
    if (auto it = entries_.find({std::string(), path}); it != entries_.end())
        if (auto r = TakeFrom(it->second)) return r;
    return std::nullopt;
}

}  // namespace backend
