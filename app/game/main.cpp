// The game's main job. For now: start the engine headless, load the first scene, run a few seconds of
// frames on the virtual clock and quit cleanly.
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "app/game/RideMode.h"
#include "src/content/ContentInstall.h"
#include "src/content/ContentScenes.h"

namespace {

// Sits in the first scene and reports that the loop is alive.
class FirstSceneStarter : public engine::MonoBehaviour {
 public:
  void Start() override { engine::Debug::Log("First scene started: " + gameObject()->scene().name()); }
  void Update() override { ++frames_; }
  void OnDestroy() override {
    engine::Debug::Log(engine::Str("First scene ran ", frames_, " frames, ", engine::Time::time(), " s"));
  }

 private:
  int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (mx::app::IsRideModeRequested(argc, argv)) return mx::app::RunRideMode(argc, argv);
  float seconds = 3.0f;
  if (argc > 1) {
    char* end = nullptr;
    float v = std::strtof(argv[1], &end);
    if (end != argv[1] && v > 0.0f && v < 3600.0f) seconds = v;
  }
  engine::RuntimeSettings settings;
  engine::Runtime runtime(settings);
  mx::ContentInstall::Install();
  mx::ContentScenes::Register();
  engine::SceneManager::RegisterScene("FirstScene", [](engine::Scene) {
    engine::GameObject* starter = engine::GameObject::Create("FirstLoad");
    starter->AddComponent<FirstSceneStarter>();
    // The scene loader (which goes on to the splash), the debug switches and the game dictionary.
    mx::ContentScenes::BuildFirstScene();
  });
  if (!engine::SceneManager::LoadSceneAsync("FirstScene")) return EXIT_FAILURE;
  runtime.RunFor(seconds);
  engine::Debug::Log(engine::Str("Headless run finished after ", runtime.frameCount(), " frames"));
  return EXIT_SUCCESS;
}
