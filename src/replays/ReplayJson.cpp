#include "src/replays/ReplayJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/json/JsonWriter.h"
#include "src/frame/QuorExt.h"
#include "src/replays/detail/ExactReplayReader.h"
#include "src/replays/detail/PlainJsonReader.h"
#include "src/replays/detail/ShortDecimal.h"

namespace mx {

// A replay holds thousands of small records, so both directions skip the general JSON tree: the
// writer appends the text directly; the reader first tries the exact text the writer makes, then
// takes parser events straight into the record. All give exactly what the general serializer
// gives; the reader hands anything outside the plain shape (a number as text, a null, a fraction
// for an integer, a syntax error) to the general readers, which keep the last word on tolerance
// and logging.

namespace {

// ---- writing ----

void Float(float value, std::string& out) {
    // Recorded samples mostly have a few decimals: found directly, they are what to_chars gives.
    char text[24];
    if (const std::size_t n = replay_detail::ShortDecimal(value, text); n > 0) {
        out.append(text, n);
        if (std::memchr(text, '.', n) == nullptr) out += ".0";
        return;
    }
    // Most samples lie in this range, where the shortest fixed digits are the serializer's text.
    const float magnitude = std::fabs(value);
    if (magnitude >= 1e-3f && magnitude < 1e6f) {
        char buffer[32];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
        out += digits;
        if (digits.find('.') == std::string_view::npos) out += ".0";
    } else if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    } else {
        out += engine::json::JsonWriter::FloatText(value);
    }
}

void Int(int value, std::string& out) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void Key(const char* name, std::string& out) {
    out += '"';
    out += name;
    out += "\":";
}

void Fields(const SerializableVector2& v, std::string& out) {
    Key("x", out);
    Float(v.x, out);
    out += ',';
    Key("y", out);
    Float(v.y, out);
}

void Fields(const FloatEvent& e, std::string& out) {
    Key("EventTime", out);
    Float(e.EventTime, out);
    out += ',';
    Key("Value", out);
    Float(e.Value, out);
}

void Fields(const HoldedEvent& e, std::string& out) {
    Key("EventTime", out);
    Float(e.EventTime, out);
    out += ',';
    Key("HoldedTime", out);
    Float(e.HoldedTime, out);
    out += ',';
    Key("AdditionalParameter", out);
    out += e.AdditionalParameter ? "true" : "false";
}

void Fields(const TrickEvent& e, std::string& out) {
    Key("EventTime", out);
    Float(e.EventTime, out);
    out += ',';
    Key("Trick", out);
    Int(e.Trick, out);
    out += ',';
    Key("HoldedTime", out);
    Float(e.HoldedTime, out);
}

void Fields(const LeanEvent& e, std::string& out) {
    Key("EventTime", out);
    Float(e.EventTime, out);
    out += ',';
    Key("State", out);
    Int(static_cast<int>(e.State), out);
}

void Fields(const HeadLookStateEvent& e, std::string& out) {
    Key("EventTime", out);
    Float(e.EventTime, out);
    out += ',';
    Key("State", out);
    Int(static_cast<int>(e.State), out);
}

template <class T>
void List(const char* name, const std::vector<T>& items, std::string& out) {
    Key(name, out);
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        if constexpr (std::is_same_v<T, float>) {
            Float(items[i], out);
        } else {
            out += '{';
            Fields(items[i], out);
            out += '}';
        }
    }
    out += "],";
}

void IntMember(const char* name, int value, std::string& out, bool last = false) {
    Key(name, out);
    Int(value, out);
    if (!last) out += ',';
}

std::optional<Replay> ReadPlain(std::string_view text) {
    Replay replay;
    replay_detail::ReplayJsonEvents events(replay);
    if (!replay_detail::PlainJsonReader(text, events).Read() || !events.complete()) return std::nullopt;
    return replay;
}

}  // namespace

std::string ReplayJson::ToJson(const Replay& r) {
    std::string out;
    out.reserve(64 + r.BodyAngle.size() * 8 + (r.BikeBodyPosition.size() + r.PlayerHipsPosition.size()) * 24);
    out += '{';
    List("BodyAngle", r.BodyAngle, out);
    List("BikeBodyPosition", r.BikeBodyPosition, out);
    List("PlayerHipsPosition", r.PlayerHipsPosition, out);
    List("ScrubEvents", r.ScrubEvents, out);
    List("WhipEvents", r.WhipEvents, out);
    List("TricksEvents", r.TricksEvents, out);
    List("LeanEvents", r.LeanEvents, out);
    List("HeadLookStateEvents", r.HeadLookStateEvents, out);
    List("AccellerationEvents", r.AccellerationEvents, out);
    List("Trick360Event", r.Trick360Event, out);
    List("CrashEvents", r.CrashEvents, out);
    List("WhipScrubSwitch", r.WhipScrubSwitch, out);
    Key("ReplayTime", out);
    Float(r.ReplayTime, out);
    out += ',';
    IntMember("CurrentScrubBT", r.CurrentScrubBT, out);
    IntMember("CurrentWhipBT", r.CurrentWhipBT, out);
    IntMember("Current360BT", r.Current360BT, out);
    IntMember("StrokeType", r.StrokeType, out);
    IntMember("TotalScores", r.TotalScores, out);
    IntMember("TotalTricks", r.TotalTricks, out);
    IntMember("Flow", r.Flow, out);
    IntMember("Execution", r.Execution, out);
    IntMember("Style", r.Style, out);
    IntMember("Difficulty", r.Difficulty, out);
    IntMember("Variety", r.Variety, out);
    IntMember("FMXPath", r.FMXPath, out, true);
    out += '}';
    return out;
}

std::optional<Replay> ReplayJson::FromJson(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    if (text.empty()) {
        engine::Debug::LogWarning("ReplayJson: the replay text holds no record");
        return std::nullopt;
    }
    if (auto exact = replay_detail::ExactReplayReader::Read(text)) return exact;
    if (auto plain = ReadPlain(text)) return plain;
    return QuorExt::FromJson<Replay>(text);
}

}  // namespace mx
