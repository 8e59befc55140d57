#include "app/game/MainJobTutorial.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "src/content/Loader.h"
#include "src/frame/order/OrderActions.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialRideScript.h"

namespace mx::app {

namespace {

// Frames between two presses of the offer's yes button while the offer stays.
constexpr int kOfferRetryFrames = 30;

struct TutorialProgress {
    bool finished = false;
    bool scripted = true;
    int framesSinceTap = kOfferRetryFrames;
};

TutorialProgress& Progress() {
    static TutorialProgress progress;
    return progress;
}

engine::Button* OfferYesButton() {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (button->gameObject()->name() == "YesButton" && button->gameObject()->activeInHierarchy()) return button;
    }
    return nullptr;
}

// Logs the tutorial's end: the controller resting in its last state.
class TutorialWatch final : public engine::MonoBehaviour {
public:
    void Update() override {
        if (Progress().finished) return;
        const TutorialController* controller = TutorialController::Instance();
        const State* state = controller != nullptr ? controller->CurrentState() : nullptr;
        if (state == nullptr || std::string(state->Name()) != "TutorialFinish") return;
        Progress().finished = true;
        engine::Debug::Log("Tutorial: played to its end; back to the menu");
    }
};

}  // namespace

void MainJobTutorial::Frame() {
    TutorialProgress& progress = Progress();
    // The offer is taken in a window too: the road goes through the tutorial, which the person plays.
    if (engine::SceneManager::GetActiveScene().name() != Loader::MenuScene) return;
    const OrderActions* order = OrderActions::Instance();
    const Loader* loader = Loader::Instance();
    if (order == nullptr || loader == nullptr || loader->IsTutorial()) return;
    if (order->CurrentState() != OrderActions::Conditions::TutorialsOffer || loader->IsFirstTutorialsCompleted())
        return;
    if (++progress.framesSinceTap < kOfferRetryFrames) return;
    engine::Button* yes = OfferYesButton();
    if (yes == nullptr) return;
    progress.framesSinceTap = 0;
    engine::Debug::Log("Tutorial: the run takes the tutorial offer");
    engine::UiTestDriver::Tap(yes);
}

void MainJobTutorial::OnTutorialSceneLoaded(const engine::Scene& scene) {
    engine::GameObject* host = engine::GameObject::Create("TutorialWatch");
    // The tutorial scene comes in beside the loading scene, which goes: the player stays with the tutorial.
    engine::SceneManager::MoveGameObjectToScene(host, scene);
    host->AddComponent<TutorialWatch>();
    if (Progress().scripted) host->AddComponent<TutorialRideScript>();
}

bool MainJobTutorial::Finished() {
    return Progress().finished;
}

void MainJobTutorial::set_ScriptedPlayer(bool scripted) {
    Progress().scripted = scripted;
}

}  // namespace mx::app
