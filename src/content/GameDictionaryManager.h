#pragma once

#include <memory>
#include <string>

#include "src/content/GameDictionary.h"
#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace mx {

// Holds the game dictionary for every subsystem, from the first scene to the end of the run.
// Readers take GameDictionary from Instance() or from the service container.
class GameDictionaryManager : public Singleton<GameDictionaryManager>, public IServiceRigscript {
public:
    GameDictionaryManager() = default;
    GameDictionaryManager(const GameDictionaryManager&) = default;

    // The dictionary; set by the scene, else read at wake from the shipped dictionary at
    // _dictionaryPath. Null only when that is missing or unreadable (logged).
    std::shared_ptr<Data::GameDictionary> GameDictionary;
    std::string _dictionaryPath = Data::GameDictionary::ShippedAssetPath;

    void Awake() override;
};

}  // namespace mx
