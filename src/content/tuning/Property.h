#pragma once
// One tuning value seen by name: bound to its record's live field through a getter and a setter, so
// a read always sees the field and a write always changes it. The reference value only describes the
// value for a tuning view; it is never a fallback.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mx {

// Same shape as the riding core's TuningValue, so the holder can hand values over unchanged.
using PropertyValue = std::variant<float, int, bool>;

enum class PropertyType { Float = 0, Int = 1, Bool = 2 };

// Why SetValue with a value refused it.
enum class PropertySetResult { Ok = 0, InvalidCast = 1, MissingValue = 2 };

class Property {
public:
    Property(std::string name, std::function<void(int)> setter, std::function<int()> getter, std::string viewName,
             bool show, int defaultValue, bool isViewFormat01);
    Property(std::string name, std::function<void(float)> setter, std::function<float()> getter, std::string viewName,
             bool show, float defaultValue, bool isViewFormat01);
    Property(std::string name, std::function<void(bool)> setter, std::function<bool()> getter, std::string viewName,
             bool show, bool defaultValue, bool isViewFormat01);

    std::string Name;
    std::string ViewName;
    bool Show = false;
    bool IsViewFormat01 = false;
    PropertyType type = PropertyType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    std::function<void(int)> SetIntValue;
    std::function<int()> GetIntValue;
    std::function<void(float)> SetFloatValue;
    std::function<float()> GetFloatValue;
    std::function<void(bool)> SetBoolValue;
    std::function<bool()> GetBoolValue;

    PropertyValue GetValue() const;
    // Parsed by the property's type; unreadable text stores 0 (or false).
    void SetValue(std::string_view text);
    // A text goes through the text form; a value of the own type is stored as it is; anything else is
    // refused and nothing is stored.
    PropertySetResult SetValue(const std::optional<std::variant<float, int, bool, std::string>>& value);

    bool isConvertable01() const;
    std::optional<PropertyValue> ConvertTo01() const;
    std::optional<float> ConvertFrom01(float fraction) const;
};

}  // namespace mx
