#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Coroutine.h"
#include "engine/json/JsonText.h"

namespace engine {
class GameObject;
class MonoBehaviour;
}  // namespace engine

namespace mx {

// Static helpers shared by every subsystem. The tolerant number readers below are the ones that read
// numbers out of stored and downloaded text, so their rules are part of the data formats.
class Helper {
public:
    Helper() = delete;

    // ---- tolerant number parsing ----

    // Commas read as decimal points, then any number style in the invariant culture; 0 when unreadable.
    static float ExtParse(std::string_view text);
    static float ExtParse(const char* text);  // null reads as 0
    // Any number style in the invariant culture (commas are thousands separators; a fraction of zeros
    // is accepted, any other fails); 0 when unreadable.
    static int ExtIntParse(std::string_view text);
    static int ExtIntParse(const char* text);  // null reads as 0

    // A loosely typed value (a JSON value of downloaded data) converted to float or int the way the
    // engine's value conversion does: numbers and booleans directly, text by the plain readers
    // (commas are thousands separators here), floats to int rounding half to even; null and anything
    // else give 0.
    template <class J>
    requires nlohmann::detail::is_basic_json<J>::value static float ExtParse(const J& value) {
        if (value.is_boolean()) return value.template get<bool>() ? 1.0f : 0.0f;
        if (value.is_number()) return value.template get<float>();
        if (value.is_string()) return FloatFromValueText(value.template get_ref<const std::string&>());
        return 0.0f;
    }
    template <class J>
    requires nlohmann::detail::is_basic_json<J>::value static int ExtIntParse(const J& value) {
        if (value.is_boolean()) return value.template get<bool>() ? 1 : 0;
        if (value.is_number_unsigned()) return IntFromUnsigned(value.template get<std::uint64_t>());
        if (value.is_number_integer()) return IntFromSigned(value.template get<std::int64_t>());
        if (value.is_number_float()) return IntFromDouble(value.template get<double>());
        if (value.is_string()) return IntFromValueText(value.template get_ref<const std::string&>());
        return 0;
    }
    // int and float only; null and every other T give nothing.
    template <class T, class J>
    requires nlohmann::detail::is_basic_json<J>::value static std::optional<T> ExtParseAs(const J& value) {
        if (value.is_null()) return std::nullopt;
        if constexpr (std::is_same_v<T, int>) {
            return ExtIntParse(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return ExtParse(value);
        } else {
            return std::nullopt;
        }
    }

    // ---- scene objects and timing ----

    // Activates or deactivates every object; missing entries are skipped.
    static void SetActive(std::span<engine::GameObject* const> objects, bool value);
    // Waits the seconds of game time on a routine of the component, then calls the callback (when given).
    static engine::Coroutine DelayedCall(engine::MonoBehaviour* component, float seconds,
                                         std::function<void()> callback);
    // Red, green and blue each random in 0..1, alpha 1.
    static engine::Color RandomColor();

    // ---- field copy by name ----

    // For every member of the source's JSON form, the target member of the same name and the same
    // JSON type receives its value; members without a match are skipped. Nothing when either is missing.
    template <class TTo, class TFrom>
    static void Copy(TTo* to, const TFrom* from) {
        if (to == nullptr || from == nullptr) return;
        engine::json::Json source, target;
        engine::json::WriteValue(source, *from);
        engine::json::WriteValue(target, *to);
        if (!source.is_object() || !target.is_object()) return;
        for (auto it = source.begin(); it != source.end(); ++it) {
            const auto match = target.find(it.key());
            if (match == target.end() || match->type() != it->type()) continue;
            *match = *it;
        }
        std::string error;
        if (!engine::json::JsonText::Read(target, *to, error)) {
            engine::Debug::LogError("Helper.Copy: " + error);
        }
    }

    // ---- JSON files under the persistent data folder ----

    // Writes persistent/folder/fileName.json (creating the folder); with uniqueName a free name
    // fileName_1.json, fileName_2.json... is taken instead of replacing. Folder and file name come from
    // content and replays, so each must be a plain relative name: anything else is logged and refused.
    // The write replaces the file atomically. Returns the written path, or nothing on failure.
    static std::optional<std::string> WriteJson(std::string_view folder, std::string_view fileName,
                                                std::string_view text, bool uniqueName);
    // The path itself when free, else dir/name_1.ext, dir/name_2.ext...
    static std::string MakeUnique(const std::string& path);
    // The files directly inside persistent/folder (full paths, sorted); empty when refused or missing.
    static std::vector<std::string> GetAllInFolder(std::string_view folder);

    // ---- shuffling ----

    // Fisher-Yates with the shared clock-seeded generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, Random());
    }
    template <class T, class Urbg>
    static void Shuffle(std::vector<T>& list, Urbg& random) {
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(random);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    static std::mt19937& Random();

private:
    static float FloatFromValueText(const std::string& text);
    static int IntFromValueText(const std::string& text);
    static int IntFromUnsigned(std::uint64_t value);
    static int IntFromSigned(std::int64_t value);
    static int IntFromDouble(double value);

public:
    // ---- nested types (each defined in its own header) ----

    class Timer;            // HelperTimer.h
    class BoolVantraEvent;  // HelperEvents.h
    class FloatVantraEvent;
    class IntVantraEvent;
    class StringVantraEvent;
    class StringStringVantraEvent;
    class CollisionVantraEvent;
    class ScenenodeEvent;
};

}  // namespace mx
