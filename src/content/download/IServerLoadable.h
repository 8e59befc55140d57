#pragma once

namespace mx {

// Marker base of every parsed root record of a content file; LoadLocalSuccess and LoadServerSuccess
// carry one, and each holder picks out its own record type.
class IServerLoadable {
public:
    IServerLoadable() = default;
    IServerLoadable(const IServerLoadable&) = default;
    IServerLoadable(IServerLoadable&&) = default;
    IServerLoadable& operator=(const IServerLoadable&) = default;
    IServerLoadable& operator=(IServerLoadable&&) = default;
    virtual ~IServerLoadable() = default;
};

}  // namespace mx
