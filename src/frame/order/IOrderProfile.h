#pragma once

namespace mx {

// What the start-game order asks of the profile manager. The profile manager registers itself in the
// service container under this type; the order looks it up each time a state needs it.
class IOrderProfile {
public:
    virtual ~IOrderProfile() = default;

    // Device authorization unless the last reply was a success (state FirstProfileAutorize).
    virtual void FirstAuthorization() = 0;
    // The second login sync after a menu reload that found differences (state CheckResyncProfileAutorize).
    virtual void CheckResyncProfile() = 0;
    // The device authorization with the erase and keep requests (state ReturnedLoginToFbOfferNo).
    virtual void Authorization(bool erase, bool keep) = 0;
    // The login sync found differences and reloaded the menu; the next visit resyncs.
    virtual bool IsResyncProfile() const = 0;
};

}  // namespace mx
