#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonWriter.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

// Body of POST "/currency/flush": one key, "energy" for Energy and "fuel" otherwise, holding the int 0
// (no refill runs: clears the server's start) or the refill start now in milliseconds since 1970 UTC.
class CurrencyFlushPostDTO {
public:
    CurrencyFlushPostDTO() = delete;

    static std::string Clear(CurrencyType type) { return Write(type, 0); }
    static std::string Start(CurrencyType type, std::int64_t nowMilliseconds) { return Write(type, nowMilliseconds); }

private:
    static std::string Write(CurrencyType type, std::int64_t value) {
        engine::json::Json json = engine::json::Json::object();
        json[type == CurrencyType::Energy ? "energy" : "fuel"] = value;
        return engine::json::JsonWriter::Write(json);
    }
};

}  // namespace mx
