#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "app/root/bind/AudioServiceSearchSounds.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/customization/controller/IMenuCameraPoints.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/frame/AllServices.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/frame/setup/IMenuCamera.h"
#include "src/levels/tutorial/ITutorialCameras.h"
#include "src/presentation/audio/AudioPlayer.h"
#include "src/presentation/audio/AudioService.h"
#include "src/presentation/audio/RaceSounds.h"
#include "src/presentation/camera/MenuCameraLink.h"
#include "src/presentation/camera/TutorialCameras.h"
#include "src/presentation/decorations/DecorationsInstall.h"
#include "src/race/IRaceSounds.h"
#include "src/replays/ISearchSounds.h"

namespace mx::root {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

// What is built of presentation: the audio service, the music and sound switches, the start sounds and
// the menu camera and its points as the rider setup and the customize menu move it (one link serves all).
void ComposePresentation(AllServices& c) {
    AllServiceBootstrap::Provide(Step1::AudioService, Registrations::NewObject<AudioService>());
    Put<IAudioSettings>(c, Make<IAudioSettings, AudioPlayer::Settings>());
    Put<IRaceSounds>(c, Make<IRaceSounds, RaceSounds>());
    auto menuCamera = std::make_shared<MenuCameraLink>();
    Put<IMenuCamera>(c, std::static_pointer_cast<IMenuCamera>(menuCamera));
    Put<IMenuCameraTarget>(c, std::static_pointer_cast<IMenuCameraTarget>(menuCamera));
    Put<IMenuCameraPoints>(c, std::static_pointer_cast<IMenuCameraPoints>(menuCamera));
    // The tutorials' camera fly-ins, reaching the tutorial scene's cameras.
    ITutorialCameras::Bind(std::make_shared<TutorialCameras::Link>());
    Put<ISearchSounds>(c, Make<ISearchSounds, AudioServiceSearchSounds>());
    // The riders' waiting clouds at the start and the light behind the search popup's avatars.
    DecorationsInstall::Install();
}

}  // namespace mx::root
