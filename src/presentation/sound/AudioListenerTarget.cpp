#include "src/presentation/sound/AudioListenerTarget.h"

#include "src/presentation/sound/SharedAudioListener.h"

namespace mx {

void AudioListenerTarget::Start() {
    SharedAudioListener::AddTarget(this);
}

}  // namespace mx
