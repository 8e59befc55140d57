#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <exception>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StringUtil.h"
#include "engine/json/JsonReadOptions.h"
#include "engine/json/JsonTask.h"
#include "engine/json/JsonText.h"
#include "engine/text/UnixTime.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class SdfText;
class Text;
}  // namespace engine

namespace mx {

// Small extension operations used throughout the game: lists and sequences, vectors and angles,
// time stamps, JSON text, alpha and colour setters, popup scale tweens and the information log line.
class QuorExt {
public:
    QuorExt() = delete;

    // ---- JSON ----

    // Compact text, members in declaration order. A serializer fault is logged and gives "".
    template <class T>
    static std::string ToJson(const T& value) {
        try {
            return engine::json::JsonText::ToJson(value);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("QuorExt.ToJson failed: ") + e.what());
            return {};
        }
    }

    // Serialises a copy of the record taken now, on a worker; the callback runs on the main thread
    // with the text, or with nothing after the failure has been logged: a record is never lost silently.
    // The returned operation can be awaited by a routine.
    template <class T>
    static std::shared_ptr<engine::json::JsonTaskOperation> ToJsonAsync(
        T record, std::function<void(std::optional<std::string>)> callback) {
        return engine::json::JsonTask::ToJsonAsync(
            std::move(record), [callback = std::move(callback)](const engine::json::JsonTaskResult& result) {
                if (!callback) return;
                if (result.ok) {
                    callback(result.text);
                } else {
                    callback(std::nullopt);
                }
            });
    }

    // The record read from the text, or nothing; never throws. The strict reader goes first, then the
    // tolerant one (a wrong-typed value keeps its default); each failure logs
    // "Error catched!!!!!!!!!! " with the type name.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        if (auto value = engine::json::JsonText::FromJson<T>(text)) return value;
        engine::json::JsonReadOptions tolerant;
        tolerant.skipWrongTypes = true;
        return engine::json::JsonText::FromJson<T>(text, tolerant);
    }

    // The strict reader on a worker; the callback gets the record (or nothing) on the main thread.
    template <class T>
    static std::shared_ptr<engine::json::JsonTaskOperation> FromJsonAsync(
        std::string text, std::function<void(std::optional<T>)> callback) {
        return engine::json::JsonTask::FromJsonAsync<T>(std::move(text), std::move(callback));
    }

    // ---- a developer dump: the info text followed by the value's text, at the debug level ----

    template <class T>
    static void Log(const T& value, std::string_view info) {
        engine::Debug::LogDebug(std::string(info) + TextOf(value));
    }

    // ---- alpha and colour (a missing graphic is left alone) ----

    // Image and graphic alpha is clamped to 0..1; text alpha is set as given.
    static void SetAlpha(engine::Image* image, float alpha);
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetAlpha(engine::SdfText* text, float alpha);
    static void SetAlpha(engine::Text* text, float alpha);
    // Red, green and blue from the colour; the graphic keeps its alpha.
    static void SetColorWithoutAlpha(engine::Graphic* graphic, const engine::Color& color);

    // ---- popup tweens (the tween library's default ease; seconds) ----

    // Uniform local scale set to start at once, then tweened to end; the callback when it completes.
    static void AnimateShowPopupScale(engine::RectTransform* rect, float start, float end, float duration,
                                      std::function<void()> callback = {});
    static void AnimateClosePopupScale(engine::RectTransform* rect, float start, float end, float duration,
                                       std::function<void()> callback);
    // Anchored position set to (0, start), then its y tweened to end.
    static void AnimateShowPopupScrollY(engine::RectTransform* rect, float start, float end, float duration);
    // Starts the tween of the anchored y to end (callback at its end), then sets (0, start).
    static void AnimateClosePopupScrollY(engine::RectTransform* rect, float start, float end, float duration,
                                         std::function<void()> callback);

    // Destroys at once the scene object of every present item (transforms or buttons, raw or checked
    // references), then empties the list.
    template <class Item>
    static void ClearList(std::vector<Item>& list) {
        for (auto& item : list) {
            if (auto* present = ResolveItem(item)) engine::Object::DestroyImmediate(present->gameObject());
        }
        list.clear();
    }

    // ---- lists and sequences ----

    template <class Seq, class Action>
    static void ForEachIndex(const Seq& sequence, Action&& action) {
        int index = 0;
        for (const auto& item : sequence) action(item, index++);
    }

    // Appends, in order, each item the list does not yet hold (a repeated item is added once).
    template <class T, class Seq>
    static void AddUnique(std::vector<T>& list, const Seq& sequence) {
        for (const auto& item : sequence) {
            if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        }
    }

    // The items ordered by a random key per item, from a freshly time-seeded generator.
    template <class Seq>
    static auto Randomize(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::mt19937 random(TimeSeed());
        std::vector<std::pair<std::uint32_t, T>> keyed;
        for (const auto& item : sequence) keyed.emplace_back(random(), item);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(keyed.size());
        for (auto& entry : keyed) out.push_back(std::move(entry.second));
        return out;
    }

    // Rotates in place: a positive count moves the items that many places toward the end (the last
    // ones wrap to the front), a negative one toward the front. Counts wrap at the length.
    template <class T>
    static void Rotate(std::span<T> array, int count) {
        if (array.size() < 2) return;
        const int length = static_cast<int>(array.size());
        count %= length;
        if (count == 0) return;
        if (count > 0) {
            std::rotate(array.begin(), array.end() - count, array.end());
        } else {
            std::rotate(array.begin(), array.begin() - count, array.end());
        }
    }
    template <class T>
    static void Rotate(std::vector<T>& array, int count) {
        Rotate(std::span<T>(array), count);
    }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item.Clone());
        return out;
    }

    template <class It>
    static auto GetList(It first, It last) {
        return std::vector<std::decay_t<decltype(*first)>>(first, last);
    }

    // ---- vectors, numbers ----

    // Mean of the vectors; an empty array is logged and gives the zero vector.
    static glm::vec3 AverageV(std::span<const glm::vec3> vectors);
    static glm::vec3 ClampPositive(const glm::vec3& v);
    // An angle in (180, 360) is clamped to 200..360, any other value to 0..60.
    static float ClampFloatAngle(float angle);
    static glm::vec3 ClampVector(const glm::vec3& v);

    // The text as an integer (white space and a leading sign allowed), 0 when it is not one.
    // With throwExceptionIfFailed the failure is also logged as an error "'text' cannot be converted
    // as int"; it is never thrown, so no caller can be taken down by a bad stored text.
    static int toInt(std::string_view text, bool throwExceptionIfFailed);

    // ---- time stamps ----

    // A UTC instant in 100-nanosecond ticks; dates carry no zone, so every conversion is from UTC.
    using Ticks = engine::text::TimeSpan;
    using DateTime = engine::text::DateTime;

    // Milliseconds since 1970-01-01 00:00:00 UTC, fractions cut toward zero.
    static std::int64_t ToMilliseconds(DateTime date);
    // 1970-01-01 00:00:00 UTC plus the milliseconds; nothing for a negative count.
    static std::optional<DateTime> ToDateTime(std::int64_t milliseconds);

private:
    static std::uint32_t TimeSeed();

    template <class T>
    static T* ResolveItem(T* item) {
        return item;
    }
    template <class T>
    static T* ResolveItem(const engine::Ref<T>& item) {
        return item.Get();
    }

    // A null pointer or an empty optional has no text.
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_pointer_v<T>) {
            return value == nullptr ? std::string() : TextOf(*value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? TextOf(*value) : std::string();
        } else if constexpr (requires { engine::ToString(value); }) {
            return engine::ToString(value);
        } else if constexpr (requires(std::ostream & os) { os << value; }) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else {
            return std::string();
        }
    }
};

}  // namespace mx
