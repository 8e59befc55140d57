/*
 * Hands each sound name to the global audio manager; without one, nothing plays.
 */
#include "src/presentation/audio/RaceSounds.h"

#include "src/presentation/audio/GlobalAudioManager.h"

namespace mx {

void RaceSounds::PlaySound(const std::string& name) {
    if (GlobalAudioManager* audio = GlobalAudioManager::Instance()) audio->PlaySound(name);
}

}  // namespace mx
