#pragma once

// Bus events of the content loading whose fields are content types.
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/sdk/VideoAds.h"
#include "src/frame/GameEvent.h"

namespace mx {

// A content file's server loader; declared by the content loading.
class IServerLoadable;

// Raised by the file-store transport for an image; Texture is null on failure.
class DownloadTextureDone final : public GameEvent {
public:
    DownloadTextureDone(std::string fileName, std::shared_ptr<engine::Texture2D> texture)
        : FileName(std::move(fileName)), Texture(std::move(texture)) {}
    std::string FileName;
    std::shared_ptr<engine::Texture2D> Texture;
};

// Raised by a JSON server loader that read its local copy. Loadable is valid during the dispatch only.
class LoadLocalSuccess final : public GameEvent {
public:
    explicit LoadLocalSuccess(IServerLoadable* loadable) : Loadable(loadable) {}
    IServerLoadable* Loadable;
};

// Raised by a JSON server loader that downloaded its file. Loadable is valid during the dispatch only.
class LoadServerSuccess final : public GameEvent {
public:
    explicit LoadServerSuccess(IServerLoadable* loadable) : Loadable(loadable) {}
    IServerLoadable* Loadable;
};

// Raised by the ads manager when a video ad ends.
class AdsShowDone final : public GameEvent {
public:
    explicit AdsShowDone(engine::ShowResult result) : Result(result) {}
    engine::ShowResult Result;
};

}  // namespace mx
