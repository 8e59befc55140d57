#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "src/content/download/ServerLoader.h"

namespace mx {
class DownloadDone;
}

namespace mx::ServerLoaders {

// One asset bundle of the bundle catalogue, fetched from the CDN when the debug switch IsCDN is on and
// from the file store otherwise. The catalogue marks the bundle updated on the same DownloadDone; the
// item stays relevant (worth a retry) while the catalogue's function says it is still not updated.
class BundleServerLoader : public ServerLoader {
public:
    // `autoDownload` is accepted for the catalogue's call and not used.
    BundleServerLoader(std::string version, std::string name, std::string group,
                       std::function<bool()> checkRelevantFunc, bool autoDownload);

    std::function<bool()> CheckRelevantFunc;

    const std::string& LoaderVersion() const { return _loaderVersion; }
    // "/assetbundles/android/levels/" + name.
    std::string ExtResourcePath() const;

    bool CheckRelevant() override;
    void DownloadMethod() override;
    void ImmidiateCancelInvoke() override { DownloadErrorInvoke(); }
    // With IsCDN the manifest's size of the file (0 when it lacks it), else the base's guess.
    std::int64_t GetSize() override;

protected:
    void OnDownloadDone(const DownloadDone& event) override;

private:
    std::string _loaderVersion;
};

}  // namespace mx::ServerLoaders
