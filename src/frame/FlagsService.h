#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace mx {

// Shows country flags downloaded from the flag-image service (its base address is a setting).
class FlagsService : public Singleton<FlagsService>, public IServiceRigscript {
public:
    void Start() override;

    // The flag image address: base + lower-cased code + "/shiny/64.png"; a missing or empty code is
    // "AU", and so is a code with anything but letters. The empty text never gets here: it shows the default flag without a request.
    static std::string FlagUrl(std::string_view baseAddress, const std::optional<std::string>& countryCode);

    static void set_flagServiceBaseAddress(std::string address);
    static const std::string& flagServiceBaseAddress();
};

}  // namespace mx
