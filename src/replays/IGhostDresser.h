#pragma once
// How the ghost spawner dresses its ghost template in the opponent's rider and bike: the customization
// code implements it and the composition root registers it. The spawner fills the preference override
// table before the routine starts and empties it afterwards on every path; the dresser's controllers
// read from that table only.
#include "engine/core/Routine.h"
#include "src/frame/IService.h"

namespace engine {
class GameObject;
}

namespace mx {

class IGhostDresser : public IService {
public:
    // Dresses `ghost` from the override table; ends when the dress-up is done (bounded in time).
    virtual engine::Routine Dress(engine::GameObject* ghost) = 0;
};

}  // namespace mx
