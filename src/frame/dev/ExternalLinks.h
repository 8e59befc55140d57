#pragma once

#include <string>

#include "src/frame/settings/IExternalLinks.h"

namespace mx {

// The outside pages, opened in the system browser. Their addresses are settings: the built-in resource
// "Settings/ExternalLinks" ({"privacyPolicy", "termsOfUse", "gdpr"}), read on first use.
class ExternalLinks {
public:
    ExternalLinks() = delete;

    static constexpr const char* SettingsAssetPath = "Settings/ExternalLinks";

    struct Addresses {
        std::string privacyPolicy;
        std::string termsOfUse;
        std::string gdpr;
    };

    static void ShowPrivacyPolicy();
    static void ShowTermsOfUseUrl();
    static void ShowGDPR();

    static const Addresses& addresses();
    static void set_addresses(Addresses addresses);
    // Reads the addresses again from the settings on next use.
    static void Forget();
};

// The links as the settings popup reaches them through the service container.
class ExternalLinksService final : public IExternalLinks {
public:
    void ShowPrivacyPolicy() override { ExternalLinks::ShowPrivacyPolicy(); }
    void ShowTermsOfUseUrl() override { ExternalLinks::ShowTermsOfUseUrl(); }
    void ShowGDPR() override { ExternalLinks::ShowGDPR(); }
};

}  // namespace mx
