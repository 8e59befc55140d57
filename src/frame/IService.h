#pragma once

namespace mx {

// Marker of every type registered in the service container.
class IService {
public:
    virtual ~IService() = default;
};

// Marker of registered services that are components.
class IServiceRigscript : public IService {};

}  // namespace mx
