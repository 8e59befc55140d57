#pragma once

#include <string>

#include "src/frame/settings/IExternalLinks.h"

namespace mx::standin {

// The outside pages until the developer panel's links come: opens the addresses set here; an address
// left empty logs a warning and opens nothing.
class StandinExternalLinks : public IExternalLinks {
public:
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    std::string gdprUrl;

    void ShowPrivacyPolicy() override { Open(privacyPolicyUrl, "privacy policy"); }
    void ShowTermsOfUseUrl() override { Open(termsOfUseUrl, "terms of use"); }
    void ShowGDPR() override { Open(gdprUrl, "data protection"); }

private:
    static void Open(const std::string& url, const char* what);
};

}  // namespace mx::standin
