#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/json/JsonTaskOperation.h"
#include "engine/json/JsonText.h"

namespace engine::json {

// JSON work on a worker thread with the result handed back on the main thread (at the start of
// the next frame), for large records such as a finished run. The job works on its own copy of
// the record, so the caller may change or drop the original at once. A failure is logged and
// still reaches the callback (ok false with the reason): it is never lost. Callback faults are
// logged. Routines can also wait on the returned operation.
class JsonTask {
public:
    template <class T>
    static std::shared_ptr<JsonTaskOperation> ToJsonAsync(T record,
                                                          std::function<void(const JsonTaskResult&)> done = {}) {
        auto copy = std::make_shared<const T>(std::move(record));
        return Run([copy]() { return JsonText::ToJson(*copy); }, typeid(T), std::move(done));
    }

    // Parses on a worker; `done` gets the record, or nothing after the usual decode failure lines.
    template <class T>
    static std::shared_ptr<JsonTaskOperation> FromJsonAsync(std::string text,
                                                            std::function<void(std::optional<T>)> done) {
        auto source = std::make_shared<const std::string>(std::move(text));
        auto parsed = std::make_shared<std::optional<T>>();
        return Run(
            [source, parsed]() {
                *parsed = JsonText::FromJson<T>(*source);
                return *source;
            },
            typeid(T),
            [parsed, done = std::move(done)](const JsonTaskResult&) {
                if (done) done(std::move(*parsed));
            });
    }

private:
    static std::shared_ptr<JsonTaskOperation> Run(std::function<std::string()> work, const std::type_info& type,
                                                  std::function<void(const JsonTaskResult&)> done);
};

}  // namespace engine::json
