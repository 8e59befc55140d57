/*
 * Supplies the record, the strategy and the two kinds of loader that the download tests share.
 * TextsJson writes text that reads back as a TextsRecord, and TextsLoader builds a real JSON
 * loader for it. FakeLoader replaces the transfer itself, so a test decides when and how it ends.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/download/JsonLoaderStrategyOf.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/download/ServerLoader.h"

namespace mx::test {

// The root record of the data files the tests download.
struct TextsRecord : public IServerLoadable {
    std::string title;
    int version = 0;
};
MX_JSON_RECORD(TextsRecord, title, version)

class TextsStrategy : public ServerLoaders::JsonLoaderStrategyOf<TextsRecord> {};

// The title is pasted in unescaped, so it must hold no quotes or backslashes. TextsJson("stored",
// 4) gives {"title":"stored","version":4}.
inline std::string TextsJson(const std::string& title, int version) {
    return R"({"title":")" + title + R"(","version":)" + std::to_string(version) + "}";
}

inline std::shared_ptr<ServerLoaders::JsonServerLoader> TextsLoader(const std::string& name, const std::string& group,
                                                                    float delay = 0.0f) {
    return ServerLoaders::JsonServerLoader::Create(name, group, std::make_shared<TextsStrategy>(), false, delay);
}

// A queue item whose transfer the test finishes by hand.
class FakeLoader : public ServerLoaders::ServerLoader {
public:
    FakeLoader(std::string name, std::string group) : ServerLoader(std::move(name), std::move(group)) {}

    static std::shared_ptr<FakeLoader> Make(std::string name, std::string group) {
        return std::make_shared<FakeLoader>(std::move(name), std::move(group));
    }

    // Starts nothing and only counts, so the loader stays in progress until the test ends it or it
    // is cancelled.
    void DownloadMethod() override { ++starts; }
    void ImmidiateCancelInvoke() override { DownloadErrorInvoke(); }
    bool CheckRelevant() override { return relevant; }

    void Succeed() { DownloadSuccessInvoke(); }
    void Fail() { DownloadErrorInvoke(); }

    int starts = 0;
    // The answer CheckRelevant gives; a test can clear it at any moment.
    bool relevant = true;
};

}  // namespace mx::test
