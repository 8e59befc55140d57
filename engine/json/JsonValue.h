/*
 * Converts C++ values to Json and back, choosing a branch by static type at compile time and
 * recursing into containers, pointers and records. A record's MxJsonWrite and MxJsonRead, as
 * MX_JSON_RECORD generates them, call WriteField and ReadField for each listed member, and these
 * return to WriteValue and ReadValue for the member's type. One JsonReadContext travels down a
 * whole read, carrying the options, the path and the first error, so each key or index pushed must
 * be popped on success and failure alike.
 */
#pragma once

// Writing and reading of values by their C++ type. Supported: bool, integers, float, double,
// enums (as integers), std::string, std::optional (null when empty), std::shared_ptr and
// std::unique_ptr (null when empty), std::vector, std::list, std::array, std::map with text keys,
// Json itself (any JSON, kept raw) and records declared with MX_JSON_RECORD.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonScalars.h"

namespace engine::json {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSmartPtr : std::false_type {};
// Matches only pointers with the default deleter in the unique_ptr case below; one with a custom
// deleter is reported as unsupported.
template <class T>
struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSmartPtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
// The key must be exactly std::string, because JSON object keys are text; comparator and allocator
// are free.
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
// Depends on the template argument so that the static_assert using it fires only when an
// unsupported type is really instantiated, not whenever the header is included.
template <class>
inline constexpr bool kUnsupported = false;
}  // namespace detail

// A record: MX_JSON_RECORD (or hand-written MxJsonWrite/MxJsonRead found by argument lookup).
template <class T>
concept JsonRecord = requires(Json& out, const Json& in, const T& value, T& target, JsonReadContext& ctx) {
    MxJsonWrite(out, value);
    { MxJsonRead(in, target, ctx) } -> std::same_as<bool>;
};

// An enum may offer names: bool MxJsonEnumFromText(std::string_view, E&), found by argument
// lookup; otherwise enums read from integers and number texts only.
template <class E>
concept JsonEnumWithNames = requires(std::string_view text, E& out) {
    { MxJsonEnumFromText(text, out) } -> std::same_as<bool>;
};

template <class T>
void WriteValue(Json& out, const T& value);
template <class T>
bool ReadValue(const Json& in, T& out, JsonReadContext& ctx);

// The order of the branches matters: bool is also an integral type and must be caught before the
// integer branches, or it would be written as 0 or 1.
template <class T>
void WriteValue(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        // Takes anything viewable as text, so a std::string_view can be written too, though only
        // std::string can be read back.
        out = std::string(std::string_view(value));
    } else if constexpr (detail::IsOptional<T>::value || detail::IsSmartPtr<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (detail::IsSequence<T>::value || detail::IsStdArray<T>::value) {
        out = Json::array();
        for (const auto& item : value) {
            Json element;
            WriteValue(element, item);
            out.push_back(std::move(element));
        }
    } else if constexpr (detail::IsTextMap<T>::value) {
        out = Json::object();
        // Each entry is created by out[key] and filled in place. Keys appear in the map's own sort
        // order, as Json keeps insertion order.
        for (const auto& [key, item] : value) WriteValue(out[key], item);
    } else if constexpr (JsonRecord<T>) {
        MxJsonWrite(out, value);
    } else {
        static_assert(detail::kUnsupported<T>, "this type has no JSON form: declare it with MX_JSON_RECORD");
    }
}

// Scalars, optionals, pointers and containers are converted into a temporary and stored only on
// success, so a failure leaves out as it was. Records are the exception, being read in place. Null
// fails for scalars and records that get it directly; ReadField and the container branches filter
// it out before that.
template <class T>
bool ReadValue(const Json& in, T& out, JsonReadContext& ctx) {
    if constexpr (std::is_same_v<T, Json>) {
        out = in;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        bool keep = false, v = false;
        if (!JsonScalars::ReadBool(in, v, keep, ctx)) return false;
        // Blank text leaves the old value standing; v holds only its initial false in that case.
        if (!keep) out = v;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        bool keep = false, negative = false;
        std::int64_t s = 0;
        std::uint64_t u = 0;
        // The target's own limits drive the range check: for an 8-bit signed type they are -128
        // and 127, so 200 fails, and for the unsigned one 0 and 255, so -1 fails.
        constexpr std::int64_t kMin = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (!JsonScalars::ReadInteger(in, kMin, kMax, s, u, negative, keep, ctx)) return false;
        // The unsigned output serves all non-negative values, since a large 64-bit unsigned number
        // does not fit the signed one.
        if (!keep) out = negative ? static_cast<T>(s) : static_cast<T>(u);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        bool keep = false;
        double v = 0;
        if (!JsonScalars::ReadDouble(in, v, keep, ctx)) return false;
        if (!keep) out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (JsonEnumWithNames<T>) {
            if (in.is_string()) {
                T named{};
                // An unknown name does not fail here but falls through to the integer read, so a
                // text such as "3" still works.
                if (MxJsonEnumFromText(in.template get_ref<const std::string&>(), named)) {
                    out = named;
                    return true;
                }
            }
        }
        // Starts from the current value, so blank text, which the integer read leaves alone, keeps
        // the enum unchanged.
        std::underlying_type_t<T> raw = static_cast<std::underlying_type_t<T>>(out);
        if (!ReadValue(in, raw, ctx)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonScalars::ReadString(in, out, ctx);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        // Reads over a copy of the current value, so record members the JSON lacks survive: with
        // a=1 and b=2 held, {"b":5} gives a=1 and b=5. If the read fails, the original is
        // untouched.
        if (out) value = *out;
        if (!ReadValue(in, value, ctx)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsSmartPtr<T>::value) {
        using V = typename T::element_type;
        if (in.is_null()) {
            out.reset();
            return true;
        }
        // Unlike the optional branch, this builds a new object, so missing members get the type's
        // defaults and not the old object's values. Other owners of a shared_ptr keep the old
        // object.
        auto value = std::make_unique<V>();
        if (!ReadValue(in, *value, ctx)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsSequence<T>::value || detail::IsStdArray<T>::value) {
        if (in.is_null()) return true;
        if (!in.is_array()) return ctx.Fail(std::string("expected an array, got ") + JsonScalars::TypeText(in));
        // The result replaces the old contents and is not appended to them. For a std::array,
        // slots past the end of the JSON are value-initialised: [7,8] read into four ints gives 7,
        // 8, 0, 0.
        T result{};
        std::size_t index = 0;
        auto readOne = [&](auto& slot, const Json& element) {
            ctx.PushIndex(index);
            // A null element succeeds with the slot at its default, so later elements keep their
            // positions.
            bool ok = element.is_null() || ReadValue(element, slot, ctx);
            if (!ok && ctx.options().skipWrongTypes) {
                // The error must go too, since Fail keeps only the first one and a later real
                // failure would be reported with this text. Reading [1,"x",3] as ints with
                // skipWrongTypes gives 1, 0, 3.
                ctx.ClearError();
                ok = true;
            }
            // Popping on failure is fine, because Fail has already copied the path into its
            // message.
            ctx.Pop();
            return ok;
        };
        if constexpr (detail::IsStdArray<T>::value) {
            for (const Json& element : in) {
                // Surplus JSON elements are ignored, not treated as an error.
                if (index >= result.size()) break;
                if (!readOne(result[index], element)) return false;
                ++index;
            }
        } else {
            for (const Json& element : in) {
                typename T::value_type item{};
                if (!readOne(item, element)) return false;
                result.push_back(std::move(item));
                ++index;
            }
        }
        out = std::move(result);
        return true;
    } else if constexpr (detail::IsTextMap<T>::value) {
        if (in.is_null()) return true;
        if (!in.is_object()) return ctx.Fail(std::string("expected an object, got ") + JsonScalars::TypeText(in));
        T result;
        for (auto it = in.begin(); it != in.end(); ++it) {
            typename T::mapped_type item{};
            ctx.PushKey(it.key());
            // A null value still adds its key, with a default item.
            bool ok = it.value().is_null() || ReadValue(it.value(), item, ctx);
            if (!ok && ctx.options().skipWrongTypes) {
                ctx.ClearError();
                ok = true;
            }
            ctx.Pop();
            if (!ok) return false;
            result[it.key()] = std::move(item);
        }
        // Replaces the whole map, so keys absent from the JSON disappear.
        out = std::move(result);
        return true;
    } else if constexpr (JsonRecord<T>) {
        // Without this check a number or array would pass as a record, because FindKey finds no
        // key in a non-object and ReadField treats every missing key as success.
        if (!in.is_object()) return ctx.Fail(std::string("expected an object, got ") + JsonScalars::TypeText(in));
        // Reads straight into out, which is what lets missing keys keep their values; it also
        // means that members read before a failure stay changed.
        return MxJsonRead(in, out, ctx);
    } else {
        static_assert(detail::kUnsupported<T>, "this type has no JSON form: declare it with MX_JSON_RECORD");
        return false;
    }
}

// The value under `key` of an object, matched exactly first and then, when allowed, regardless
// of ASCII letter case; null when absent.
const Json* FindKey(const Json& object, std::string_view key, bool anyCase);

// One member of a record: missing keys and null keep the member as it is (an optional member is
// emptied by null); a wrong-typed value fails the read, or is skipped when the options say so.
template <class T>
bool ReadField(const Json& object, std::string_view key, T& member, JsonReadContext& ctx, bool anyCase) {
    const Json* value = FindKey(object, key, anyCase || ctx.options().anyCaseKeys);
    if (value == nullptr) return true;
    // Null goes on to ReadValue only for optionals and smart pointers, which it resets. It stops
    // here for the rest, as the scalar and record branches would report it as a wrong type.
    if (value->is_null() && !detail::IsOptional<T>::value && !detail::IsSmartPtr<T>::value) return true;
    // Error paths show the declared key, even if the document spells it in another letter case.
    ctx.PushKey(key);
    bool ok = ReadValue(*value, member, ctx);
    if (!ok && ctx.options().skipWrongTypes) {
        // Cleared so that a skipped member does not mask the reason of a later failure.
        ctx.ClearError();
        ok = true;
    }
    ctx.Pop();
    return ok;
}

template <class T>
void WriteField(Json& object, std::string_view key, const T& member) {
    Json value;
    WriteValue(value, member);
    // A new key goes to the end and an existing one is overwritten in its place, so the order of
    // WriteField calls sets the key order of the output.
    object[std::string(key)] = std::move(value);
}

}  // namespace engine::json
