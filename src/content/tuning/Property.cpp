/*
 * Moves values between callers and a record's field through typed accessors, and scales them
 * against a reference value. The type set at construction picks the accessor pair and the default
 * that the methods use. Text is parsed to that type, while a variant has to hold it already. The
 * 01 conversions only calculate; they store nothing.
 */
#include "src/content/tuning/Property.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "src/frame/Helper.h"

namespace mx {

// Fills only the int accessors and int default; the other types' accessors stay empty. The float
// and bool constructors do the same for theirs.
Property::Property(std::string name, std::function<void(int)> setter, std::function<int()> getter, std::string viewName,
                   bool show, int defaultValue, bool isViewFormat01)
    : Name(std::move(name)),
      ViewName(std::move(viewName)),
      Show(show),
      IsViewFormat01(isViewFormat01),
      type(PropertyType::Int),
      defaultInt(defaultValue),
      SetIntValue(std::move(setter)),
      GetIntValue(std::move(getter)) {}

Property::Property(std::string name, std::function<void(float)> setter, std::function<float()> getter,
                   std::string viewName, bool show, float defaultValue, bool isViewFormat01)
    : Name(std::move(name)),
      ViewName(std::move(viewName)),
      Show(show),
      IsViewFormat01(isViewFormat01),
      type(PropertyType::Float),
      defaultFloat(defaultValue),
      SetFloatValue(std::move(setter)),
      GetFloatValue(std::move(getter)) {}

Property::Property(std::string name, std::function<void(bool)> setter, std::function<bool()> getter,
                   std::string viewName, bool show, bool defaultValue, bool isViewFormat01)
    : Name(std::move(name)),
      ViewName(std::move(viewName)),
      Show(show),
      IsViewFormat01(isViewFormat01),
      type(PropertyType::Bool),
      defaultBool(defaultValue),
      SetBoolValue(std::move(setter)),
      GetBoolValue(std::move(getter)) {}

// The variant holds the property's own type, which ConvertTo01 relies on when it calls std::get.
// An empty getter gives that type's zero.
PropertyValue Property::GetValue() const {
    switch (type) {
        case PropertyType::Int:
            return GetIntValue ? GetIntValue() : 0;
        case PropertyType::Bool:
            return GetBoolValue ? GetBoolValue() : false;
        case PropertyType::Float:
            break;
    }
    return GetFloatValue ? GetFloatValue() : 0.0f;
}

namespace {

// Accepts only the word true, in any case and with spaces around it: " TRUE " is true, while "1"
// and "yes" are false.
bool ReadBool(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.size() != 4) return false;
    const char* word = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        // tolower and isspace are undefined for negative char values, hence the unsigned casts.
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;  // "false" in any case, and every other text, read as false
}

// Catches zero and the few smallest denormals, below about 1.1e-44, which would be useless as
// divisors; 0.001 counts as non-zero.
bool IsZero(float value) {
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

}  // namespace

void Property::SetValue(std::string_view text) {
    switch (type) {
        case PropertyType::Float:
            if (SetFloatValue) SetFloatValue(Helper::ExtParse(text));
            break;
        case PropertyType::Int:
            if (SetIntValue) SetIntValue(Helper::ExtIntParse(text));
            break;
        case PropertyType::Bool:
            if (SetBoolValue) SetBoolValue(ReadBool(text));
            break;
    }
}

// Types have to match exactly: an int 60 given to a Float property returns InvalidCast, while the
// text "60" is parsed and stored. Ok means the type was accepted, and is returned even when the
// setter is empty.
PropertySetResult Property::SetValue(const std::optional<std::variant<float, int, bool, std::string>>& value) {
    if (!value) return PropertySetResult::MissingValue;
    if (const auto* text = std::get_if<std::string>(&*value)) {
        SetValue(std::string_view(*text));
        return PropertySetResult::Ok;
    }
    switch (type) {
        case PropertyType::Float:
            if (const auto* f = std::get_if<float>(&*value)) {
                if (SetFloatValue) SetFloatValue(*f);
                return PropertySetResult::Ok;
            }
            break;
        case PropertyType::Int:
            if (const auto* i = std::get_if<int>(&*value)) {
                if (SetIntValue) SetIntValue(*i);
                return PropertySetResult::Ok;
            }
            break;
        case PropertyType::Bool:
            if (const auto* b = std::get_if<bool>(&*value)) {
                if (SetBoolValue) SetBoolValue(*b);
                return PropertySetResult::Ok;
            }
            break;
    }
    return PropertySetResult::InvalidCast;
}

// Guards the division in ConvertTo01: a zero reference has no scale, and neither has a bool.
bool Property::isConvertable01() const {
    if (type == PropertyType::Int) return defaultInt != 0;
    if (type == PropertyType::Float) return !IsZero(defaultFloat);
    return false;
}

// Gives the current value as a share of the reference: a float at 75 with reference 60 gives 1.25.
std::optional<PropertyValue> Property::ConvertTo01() const {
    if (!isConvertable01()) return std::nullopt;
    const PropertyValue current = GetValue();
    if (type == PropertyType::Int) return std::get<int>(current) / defaultInt;
    return std::get<float>(current) / defaultFloat;
}

// The reverse scaling, not clamped: 1.25 of reference 60 gives 75. The result is a float for Int
// properties too.
std::optional<float> Property::ConvertFrom01(float fraction) const {
    if (!isConvertable01()) return std::nullopt;
    if (type == PropertyType::Int) return static_cast<float>(defaultInt) * fraction;
    return defaultFloat * fraction;
}

}  // namespace mx
