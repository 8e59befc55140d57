#pragma once

namespace mx {

// A provider's sign-in as the account-link popup drives it.
class ISocialInit {
public:
    virtual ~ISocialInit() = default;
    // The provider can be used on this device.
    virtual bool IsInitialize() const = 0;
    // Starts the provider's sign-in (or links a sign-in already stored).
    virtual void SignIn() = 0;
};

}  // namespace mx
