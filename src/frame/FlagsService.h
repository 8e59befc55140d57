#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace engine {
class RawImage;
}

namespace mx {

// Shows country flags downloaded from the flag-image service (its base address is a setting).
// No cache, time-out or retry: every call downloads again.
class FlagsService : public Singleton<FlagsService>, public IServiceRigscript {
public:
    // Assigned in the scene; shown for the empty code and whenever a download fails.
    std::shared_ptr<engine::Texture2D> defaultFlag;

    void Start() override;

    // The empty text shows the default flag at once; otherwise (nothing counts as "AU") the flag is
    // downloaded on a routine of this component and shown in flagPlace, or the default on failure.
    void SetFlag(engine::RawImage* flagPlace, const std::optional<std::string>& countryCode);

    // The flag image address: base + lower-cased code + "/shiny/64.png"; a missing or empty code is
    // "AU", and so is anything but two letters.
    static std::string FlagUrl(std::string_view baseAddress, const std::optional<std::string>& countryCode);

    static void set_flagServiceBaseAddress(std::string address);
    static const std::string& flagServiceBaseAddress();

private:
    engine::Routine DownloadFlag(engine::Ref<engine::RawImage> flagPlace, std::string url);
};

}  // namespace mx
