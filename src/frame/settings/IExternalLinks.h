#pragma once

namespace mx {

// The outside pages the settings popup links to. Registered in the service container.
class IExternalLinks {
public:
    virtual ~IExternalLinks() = default;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsOfUseUrl() = 0;
    virtual void ShowGDPR() = 0;
};

}  // namespace mx
