#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "tools/backend/ScriptedReply.h"

namespace backend {

// Replies that tests put in place of the routes' own. Each (method, path) keeps a queue: an entry
// answers `times` requests (negative: every request) and then gives way to the next one, or to the
// real route when the queue is empty. Method "" matches every method.
class ReplyScript {
public:
    void Add(const std::string& method, const std::string& path, ScriptedReply reply, int times);
    void Clear(const std::string& method, const std::string& path);
    void ClearAll();
    std::optional<ScriptedReply> Take(const std::string& method, const std::string& path);

private:
    struct Entry {
        ScriptedReply reply;
        int remaining;
    };
    std::optional<ScriptedReply> TakeFrom(std::deque<Entry>& queue);

    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::deque<Entry>> entries_;
};

}  // namespace backend
