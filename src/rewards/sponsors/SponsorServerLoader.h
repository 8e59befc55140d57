/*
 * Declares a loader whose result lands in Texture and whose _listener is set only while it waits
 * for the download event.
 */
#pragma once

#include <memory>
#include <string>

#include "src/content/download/ServerLoader.h"
#include "src/frame/EventManager.h"

namespace engine {
class Texture2D;
}

namespace mx {

class DownloadTextureDone;

// A queue item that downloads one sponsor logo, "/sponsors/<name>.png", from the file store.
class SponsorServerLoader final : public ServerLoaders::ServerLoader {
public:
    static constexpr const char* Group = "main3";

    SponsorServerLoader(std::string loaderName, std::string loadGroup, bool autoDownload = false);
    ~SponsorServerLoader() override;

    void DownloadMethod() override;
    // A cancel ends in the same error call as a failed download.
    void ImmidiateCancelInvoke() override { DownloadErrorInvoke(); }
    std::string StorePath() const;

    // OnDownloadTextureDone sets it before DownloadSuccessInvoke, so code run by that call can
    // already read it.
    std::shared_ptr<engine::Texture2D> Texture;

private:
    void OnDownloadTextureDone(const DownloadTextureDone& e);
    EventManager::EventDelegate<DownloadTextureDone> _listener;
};

}  // namespace mx
