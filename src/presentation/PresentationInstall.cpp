/*
 * Fills two audio gaps at start-up: the sound switches in the service container and the audio step
 * of the first bootstrap. Each check leaves an implementation alone that was registered or
 * provided earlier, so real ones must come first.
 */
#include "src/presentation/PresentationInstall.h"

#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/presentation/standin/AudioService.h"
#include "src/presentation/standin/StandinAudioPlayer.h"

namespace mx {

void PresentationInstall::RegisterStandIns() {
    AllServices::Container().RegisterSingleWhenAbsent<IAudioSettings, standin::StandinAudioPlayer>();
    if (!AllServiceBootstrap::IsProvided(AllServiceBootstrap::Step::AudioService))
        AllServiceBootstrap::Provide(AllServiceBootstrap::Step::AudioService,
                                     Registrations::NewObject<standin::AudioService>());
}

}  // namespace mx
