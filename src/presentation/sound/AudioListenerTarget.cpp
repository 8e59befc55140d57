#include "src/presentation/sound/AudioListenerTarget.h"

#include "src/presentation/sound/SharedAudioListener.h"
#include "src/replays/DistanceToOpponentArrow.h"

namespace mx {

void AudioListenerTarget::Start() {
    SharedAudioListener::AddTarget(this);
    // The opponent distance arrow follows the same two riders.
    DistanceToOpponentArrow::AddTarget(gameObject(), isPlayer);
}

}  // namespace mx
