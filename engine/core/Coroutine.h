#pragma once
// Coroutine: the handle of a started routine (returned by StartCoroutine). It can be stopped with
// StopCoroutine or awaited from another routine with `co_await handle;`.
#include <cstdint>

namespace engine {

class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Still running (started and neither finished nor stopped).
    bool isRunning() const;
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
