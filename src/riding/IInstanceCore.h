#pragma once
// How the level, the tutorials, scoring and the race rules wire and query a spawned vehicle without
// knowing its concrete type. Members in slot order.
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "src/content/tuning/TuningValue.h"

namespace engine {
class Transform;
}

namespace mx {

class IInstanceCore {
public:
    virtual ~IInstanceCore() = default;

    virtual const std::string& Id() const = 0;
    virtual void set_Id(const std::string& id) = 0;
    virtual engine::Transform* GetTransform() const = 0;
    virtual bool IsCrashed() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void set_IsFinished(bool finished) = 0;
    virtual void SpawnCorrection() = 0;
    virtual void LinkGetterGeneralValueByName(GeneralValueGetter otherGetter) = 0;
    virtual void LinkGetterVehicleValueByName(VehicleValueGetter otherGetter) = 0;
    virtual void AddCrashEvent(const engine::Delegate<void()>& action) = 0;
    virtual void AddStartTrickEvent(const engine::Delegate<void(int)>& action) = 0;
    virtual void AddCancelTrickEvent(const engine::Delegate<void()>& action) = 0;
    virtual void AddTrickFixHoldedEvent(const engine::Delegate<void(int)>& action) = 0;
    virtual void SetCheckTrick(std::function<bool(int)> check) = 0;
    virtual void LinkGetterTrickIndexByName(std::function<int(const std::string&)> otherGetter) = 0;
    virtual void LinkGetterTrickIndexByCategory(std::function<int(int, int)> otherGetter) = 0;
};

}  // namespace mx
