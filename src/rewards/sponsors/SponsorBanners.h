#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/rewards/sponsors/SponsorBanner.h"

namespace mx {

// The sponsor catalogue: the merged list Banners and the six group lists the content file may also
// carry entries in.
class SponsorBanners {
public:
    std::vector<SponsorBanner> Banners;
    std::vector<SponsorBanner> SoftCubeHorizontal;
    std::vector<SponsorBanner> SoftCubeHorizontalBack;
    std::vector<SponsorBanner> SoftCubeVertical;
    std::vector<SponsorBanner> BillboardBack;
    std::vector<SponsorBanner> BillboardSmall;
    std::vector<SponsorBanner> FinishGate;

    // Merges the group lists into Banners (the first of one id wins; a repeat stays in its group list
    // with an error line), drops banners whose names are not plain file names, sorts by id.
    void ParseGroups();
    void Setup();
    // Replaces Banners by the server's; removed: the local entries the server no longer has.
    void Sync(const SponsorBanners& server, std::vector<SponsorBanner>& removed);
    void SetUpdated(const std::string& fileName, const std::shared_ptr<engine::Texture2D>& texture);
    bool ContainsFileName(const std::string& fileName) const;
    bool HasNotUpdated() const;
    std::vector<SponsorBanner> GetNotUpdatedNames() const;
    std::vector<SponsorBanner> GetUpdated() const;
    std::vector<SponsorBanner> GetItemsClone() const;
    SponsorBanners Clone() const;
    void SerializePrepare();
    void SetAllUpdated();
};

MX_JSON_RECORD(SponsorBanners, Banners, SoftCubeHorizontal, SoftCubeHorizontalBack, SoftCubeVertical, BillboardBack,
               BillboardSmall, FinishGate)

}  // namespace mx
