#pragma once

// The application-wide events of the bus whose fields are plain values. Events that carry a type of a
// later subsystem (a loaded content file, an ad result) are declared with that type by their owner.
#include <string>
#include <utility>

#include "src/frame/GameEvent.h"

namespace mx {

// Raised by the profile manager when an authorization starts.
class AutorizationProcessStarted final : public GameEvent {};

// Raised by the profile manager when authorization and login sync have ended.
class AutorizationProcessComplete final : public GameEvent {};

// Raised when the nicknames are set or edited.
class ProfileChanged final : public GameEvent {};

// Raised by the backend client when it takes the game-service address.
class GameServiceUrlRecieved final : public GameEvent {
public:
    explicit GameServiceUrlRecieved(std::string url) : Url(std::move(url)) {}
    std::string Url;
};

// Raised by the file-store transport when a download ends.
class DownloadDone final : public GameEvent {
public:
    DownloadDone(std::string fileName, bool isError) : FileName(std::move(fileName)), IsError(isError) {}
    std::string FileName;
    bool IsError;
};

// Raised by the file-store transport on success.
class DownloadSuccess final : public GameEvent {
public:
    explicit DownloadSuccess(std::string fileName) : FileName(std::move(fileName)) {}
    std::string FileName;
};

// Raised by the levels holder when its local copy changes.
class LoadedLocalLevelJsonChanged final : public GameEvent {};

// Raised by the download queue when an item is queued.
class QueueItemAdd final : public GameEvent {
public:
    explicit QueueItemAdd(std::string loadGroup) : LoadGroup(std::move(loadGroup)) {}
    std::string LoadGroup;
};

// Raised by the download queue when an item completes.
class QueueItemComplete final : public GameEvent {
public:
    explicit QueueItemComplete(std::string loadGroup) : LoadGroup(std::move(loadGroup)) {}
    std::string LoadGroup;
};

// Raised by the download queue on progress.
class QueueItemProgressChange final : public GameEvent {
public:
    QueueItemProgressChange(std::string loadGroup, float progress, std::string bytesPerSecondFormatted)
        : LoadGroup(std::move(loadGroup)),
          Progress(progress),
          BytesPerSecondFormatted(std::move(bytesPerSecondFormatted)) {}
    std::string LoadGroup;
    float Progress;
    std::string BytesPerSecondFormatted;
};

// Raised by the download queue when the menu finds the content already checked.
class QueueItemsCompleteAll final : public GameEvent {};

// Raised by the download queue when progress stalls.
class QueueItemsProgressFreeze final : public GameEvent {};

// Declared for completeness; nothing raises it.
class LoginComplete final : public GameEvent {};

}  // namespace mx
