#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReadOptions.h"

namespace engine::json {

// State of one read: the options, the path being read (for error texts) and the first error.
class JsonReadContext {
public:
    explicit JsonReadContext(JsonReadOptions options = {}) : options_(options) {}

    const JsonReadOptions& options() const { return options_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Records the first failure with the current path; always returns false so readers can
    // `return ctx.Fail(...)`.
    bool Fail(std::string_view what);
    void ClearError() { error_.clear(); }

    void PushKey(std::string_view key) { path_.emplace_back(std::string(".") += key); }
    void PushIndex(std::size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }
    void Pop() { path_.pop_back(); }
    std::string Path() const;

private:
    JsonReadOptions options_;
    std::vector<std::string> path_;
    std::string error_;
};

}  // namespace engine::json
