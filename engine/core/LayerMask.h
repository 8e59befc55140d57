#pragma once
// 32 object layers with names, and masks over them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::int32_t value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t v) : value(v) {}  // NOLINT: masks convert from ints freely
    constexpr operator std::int32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    static constexpr std::int32_t kEverything = -1;
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed
    static std::int32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);  // 0..31; defaults: 0 Default, 1 TransparentFX,
                                                            // 2 Ignore Raycast, 4 Water, 5 UI
};

}  // namespace engine
