#pragma once
// An app version of two to four dot-separated non-negative numbers; a missing part counts lower than
// 0, so 1.2 is older than 1.2.0.
#include <array>
#include <optional>
#include <string_view>

namespace mx {

class AppVersionNumber {
public:
    static std::optional<AppVersionNumber> Parse(std::string_view text);
    // -1 when this is older than other, 0 equal, 1 newer.
    int CompareTo(const AppVersionNumber& other) const;

private:
    std::array<long long, 4> parts_{-1, -1, -1, -1};
};

}  // namespace mx
