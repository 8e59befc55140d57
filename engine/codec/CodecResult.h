#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::codec {

// Outcome of a decoder: a value, or a clear error text for the caller to log.
// Codecs never throw and never log on their own: the caller knows the context.
template <class T>
class CodecResult {
public:
    static CodecResult Ok(T value) {
        CodecResult r;
        r.value_ = std::move(value);
        return r;
    }
    static CodecResult Fail(std::string error) {
        CodecResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const std::string& error() const { return error_; }

private:
    CodecResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine::codec
