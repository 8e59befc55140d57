/*
 * Turns a country code into an image address, downloads the image on a routine and puts it into
 * the given view, with the default flag as the fallback. The base address is one string shared by
 * the whole process. SetFlag reads it when called, so it must be set before the first request, and
 * a later change leaves running downloads alone.
 */
#include "src/frame/FlagsService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/ui/RawImage.h"
#include "engine/web/WebRequest.h"

namespace mx {

namespace {

std::string& BaseAddress() {
    static std::string address;
    return address;
}

}  // namespace

void FlagsService::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FlagsService::SetFlag(engine::RawImage* flagPlace, const std::optional<std::string>& countryCode) {
    // Only a code that is present but empty ends here; a missing one goes on and FlagUrl turns it
    // into "AU".
    if (countryCode && countryCode->empty()) {
        if (flagPlace != nullptr) flagPlace->set_texture(defaultFlag);
        return;
    }
    StartCoroutine(DownloadFlag(engine::Ref<engine::RawImage>(flagPlace), FlagUrl(BaseAddress(), countryCode)));
}

engine::Routine FlagsService::DownloadFlag(engine::Ref<engine::RawImage> flagPlace, std::string url) {
    auto request = engine::web::WebRequest::Get(std::move(url));
    co_await request->SendWebRequest();
    if (!flagPlace) co_return;  // the view went while the flag was on its way
    if (request->result() != engine::web::WebRequestResult::Success) {
        flagPlace->set_texture(defaultFlag);
        co_return;
    }
    // A reply that succeeds but does not decode as an image also ends in the default flag.
    auto flag = engine::Texture2D::Create(2, 2);
    flagPlace->set_texture(flag->LoadImage(request->data()) ? flag : defaultFlag);
}

std::string FlagsService::FlagUrl(std::string_view baseAddress, const std::optional<std::string>& countryCode) {
    std::string code = (countryCode && !countryCode->empty()) ? *countryCode : std::string("AU");
    // The code comes from server replies: anything but two letters would reach into the service's paths.
    const bool twoLetters = code.size() == 2 && std::all_of(code.begin(), code.end(), [](unsigned char c) {
                                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                            });
    if (!twoLetters) code = "AU";
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // No separator is added, so the base must bring its own: "base/" with "De" gives
    // "base/de/shiny/64.png", and with "USA" it gives "base/au/shiny/64.png".
    return std::string(baseAddress) + code + "/shiny/64.png";
}

void FlagsService::set_flagServiceBaseAddress(std::string address) {
    BaseAddress() = std::move(address);
}
const std::string& FlagsService::flagServiceBaseAddress() {
    return BaseAddress();
}

}  // namespace mx
