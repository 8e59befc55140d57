/*
 * Loads the texts file and turns its tips into the shuffled cache that the loading screen draws
 * from. The wake-time read and later downloads both end in OnLoadServer, so there is a single path
 * that fills the tips.
 */
#include "src/content/holders/LoadedTextJson.h"

#include <vector>

#include "src/content/download/LoadersQueue.h"
#include "src/content/holders/JsonTextsLoaderStrategy.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

void LoadedTextJson::Awake() {
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    // Has to precede LoadServer, whose result arrives only through the event.
    StartListening();
    // No automatic download: LoadedMainJson queues this holder when the version list marks its
    // file.
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        Name, Group, std::make_shared<ServerLoaders::JsonTextsLoaderStrategy>(), false, 0.0f);
    // The copy of an earlier download, else the shipped one; it arrives like a download.
    _jsonServerLoader->LoadServer();
}

void LoadedTextJson::Download() {
    if (!_jsonServerLoader) return;
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void LoadedTextJson::Subscribe(EventManager& bus, bool add) {
    Listen<LoadServerSuccess>(bus, add, &LoadedTextJson::OnLoadServer);
}

void LoadedTextJson::OnLoadServer(const LoadServerSuccess& event) {
    const auto* texts = dynamic_cast<const ServerTextsDTO*>(event.Loadable);
    if (texts == nullptr) return;
    _server = *texts;
    std::vector<Tip> tips;
    tips.reserve(_server.Tips.size() + _server.NonVipTips.size());
    for (const TipDTO& tip : _server.Tips) tips.push_back({tip.title, tip.text});
    for (const TipDTO& tip : _server.NonVipTips) tips.push_back({tip.title, tip.text});
    // Both lists go into one cache, so 3 tips and 2 non-VIP tips make a cycle of 5. The old cache
    // is replaced whole, its position included.
    _tips = TipsCache(std::move(tips));
}

}  // namespace mx
