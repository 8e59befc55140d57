// Replay texts as other players' clients send them. The first byte picks what the rest is: a replay
// text (Base64 of the length-prefixed gzip block), read back to its record; or the JSON inside one,
// where the replay's own fast readers must give exactly the record the general reader gives.
#include <cstdint>

#include "engine/json/JsonText.h"
#include "src/replays/Compressor.h"
#include "src/replays/ReplayJson.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The general reader as the replay reader falls back to it: strict, then tolerant.
std::optional<mx::Replay> GeneralRead(std::string_view text) {
    if (auto r = engine::json::JsonText::FromJson<mx::Replay>(text)) return r;
    engine::json::JsonReadOptions tolerant;
    tolerant.skipWrongTypes = true;
    return engine::json::JsonText::FromJson<mx::Replay>(text, tolerant);
}

// Equal, counting NaN equal to NaN (a text may hold "NaN").
bool Same(float a, float b) {
    return a == b || (a != a && b != b);
}
bool Same(const mx::Replay& a, const mx::Replay& b) {
    if (a.BodyAngle.size() != b.BodyAngle.size()) return false;
    for (std::size_t i = 0; i < a.BodyAngle.size(); ++i)
        if (!Same(a.BodyAngle[i], b.BodyAngle[i])) return false;
    mx::Replay x = a, y = b;
    x.BodyAngle.clear();
    y.BodyAngle.clear();
    if (x == y) return true;
    // Fall back to the text form, which writes NaN alike.
    return mx::ReplayJson::ToJson(a) == mx::ReplayJson::ToJson(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        auto json = mx::Compressor::Decompress(rest);
        if (!json) return 0;
        if (auto replay = mx::ReplayJson::FromJson(json.value())) {
            // Sent on, it reads back the same.
            auto again = mx::Compressor::Decompress(mx::Compressor::Compress(mx::ReplayJson::ToJson(*replay)));
            MX_FUZZ_CHECK(again.ok());
            auto back = mx::ReplayJson::FromJson(again.value());
            MX_FUZZ_CHECK(back && Same(*back, *replay));
        }
        return 0;
    }
    const auto mine = mx::ReplayJson::FromJson(rest);
    std::string_view trimmed = rest;
    while (!trimmed.empty() && trimmed.back() == '\0') trimmed.remove_suffix(1);
    const auto general = trimmed.empty() ? std::nullopt : GeneralRead(trimmed);
    MX_FUZZ_CHECK(mine.has_value() == general.has_value());
    if (mine) MX_FUZZ_CHECK(Same(*mine, *general));
    return 0;
}
