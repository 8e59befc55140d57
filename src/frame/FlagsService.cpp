#include "src/frame/FlagsService.h"

#include <algorithm>
#include <cctype>

namespace mx {

namespace {
std::string& BaseAddress() {
    static std::string address;
    return address;
}
}  // namespace

void FlagsService::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

std::string FlagsService::FlagUrl(std::string_view baseAddress, const std::optional<std::string>& countryCode) {
    std::string code = (countryCode && !countryCode->empty()) ? *countryCode : std::string("AU");
    // The code comes from server replies: anything but letters would reach into the service's paths.
    if (!std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c) != 0; })) code = "AU";
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::string(baseAddress) + code + "/shiny/64.png";
}

void FlagsService::set_flagServiceBaseAddress(std::string address) { BaseAddress() = std::move(address); }
const std::string& FlagsService::flagServiceBaseAddress() { return BaseAddress(); }

}  // namespace mx
