/*
 * Tells the score controller when the rider enters or leaves a stretch of track, comparing world x
 * positions each frame instead of using physics triggers. Height and depth play no part.
 */
#include "src/race/views/WheelieBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/race/IRaceLevel.h"
#include "src/race/scoring/ScoreController.h"
#include "src/riding/IInstanceCore.h"

namespace mx {

void WheelieBox::Start() {
    if (!_box) _box = gameObject()->GetComponent<engine::BoxCollider>();
}

void WheelieBox::Update() {
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr || level->GetScoreController() == nullptr) return;
    IInstanceCore* vehicle = level->PlayerCore();
    engine::Transform* rider = vehicle != nullptr ? vehicle->GetTransform() : nullptr;
    engine::BoxCollider* box = _box.Get();
    // Leaving here writes nothing, so the last reported state stands until both are present again.
    if (rider == nullptr || box == nullptr) return;
    const float half = box->size().x * transform()->lossyScale().x * 0.5f;
    const float c = transform()->position().x;
    const float p = rider->position().x;
    // With a box 20 wide in world units centred at x 50 and the offset 0.8, the rider is inside
    // for x between 39.2 and 60.8, both ends excluded.
    SetInside(c - half < p + _playerOffset && p - _playerOffset < c + half);
}

void WheelieBox::SetInside(bool inside) {
    if (inside == _isInside) return;
    // Only a change is written, so boxes elsewhere on the track leave each other's state alone.
    _isInside = inside;
    IRaceLevel* level = IRaceLevel::Current();
    if (ScoreController* score = level != nullptr ? level->GetScoreController() : nullptr) {
        score->InsideWheelieBox(inside);
    }
}

}  // namespace mx
