/*
 * Merges, synchronises and queries the banner list. ParseGroups gathers the group lists into
 * Banners, the list nearly all the other methods work on, so it comes first after a catalogue is
 * read. Setup then fills in the colours and textures. Sync rebuilds the list from a server
 * catalogue and decides which logos need a download, and SetUpdated clears that mark when a
 * texture arrives.
 */
#include "src/rewards/sponsors/SponsorBanners.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Debug.h"

namespace mx {

namespace {
// The pointer leads into the given vector and holds only until that vector is changed; null means
// the id is absent.
const SponsorBanner* FindId(const std::vector<SponsorBanner>& list, int id) {
    for (const SponsorBanner& b : list) {
        if (b.Id == id) return &b;
    }
    return nullptr;
}
}  // namespace

void SponsorBanners::ParseGroups() {
    std::pair<SponsorGroup, std::vector<SponsorBanner>*> groups[] = {
        {SponsorGroup::SoftCubeHorizontal, &SoftCubeHorizontal},
        {SponsorGroup::SoftCubeHorizontalBack, &SoftCubeHorizontalBack},
        {SponsorGroup::SoftCubeVertical, &SoftCubeVertical},
        {SponsorGroup::BillboardBack, &BillboardBack},
        {SponsorGroup::BillboardSmall, &BillboardSmall},
        {SponsorGroup::FinishGate, &FinishGate}};
    for (auto& [group, list] : groups) {
        // Walking from the end keeps the remaining indexes valid after an erase. It also means
        // that of two entries with one id in the same list, the later one is merged and the
        // earlier one stays behind.
        for (std::size_t i = list->size(); i-- > 0;) {
            SponsorBanner& entry = (*list)[i];
            // The list an entry came from decides its group, whatever the entry itself says;
            // entries already in Banners keep their own.
            entry.Group = group;
            if (FindId(Banners, entry.Id) == nullptr) {
                Banners.push_back(std::move(entry));
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                engine::Debug::LogError("Founded not uniq SponsorBanner id " + std::to_string(entry.Id) +
                                        ". Group: " + ToString(group));
            }
        }
    }
    // A name goes into stored file paths: one that would leave the sponsors folder is refused.
    std::erase_if(Banners, [](const SponsorBanner& b) {
        if (b.HasSafeName()) return false;
        engine::Debug::LogError("Sponsors: the banner " + std::to_string(b.Id) + " is refused: its name \"" +
                                b.Name.value_or("") + "\" is not a plain file name");
        return true;
    });
    // Merging in reverse leaves the entries out of order; sorting gives one order by id, and the
    // stable sort keeps entries with equal ids in their relative order.
    std::stable_sort(Banners.begin(), Banners.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
}

void SponsorBanners::Setup() {
    for (SponsorBanner& b : Banners) {
        b.SetupColor();
        b.SetCachedTexture();
    }
}

void SponsorBanners::Sync(const SponsorBanners& server, std::vector<SponsorBanner>& removed) {
    // The comparison needs the old versions and marks, so these sets are filled before Banners is
    // replaced, and the marks are applied only at the end.
    std::set<int> notUpdated, fresh, textureless;
    for (const SponsorBanner& s : server.Banners) {
        const SponsorBanner* local = FindId(Banners, s.Id);
        if (local == nullptr) {
            fresh.insert(s.Id);
        } else if (local->Version < s.Version || local->IsNotUpdated) {
            notUpdated.insert(s.Id);
        }
    }
    removed.clear();
    for (const SponsorBanner& l : Banners) {
        // Full copies are handed out because the originals disappear when Banners is replaced.
        if (FindId(server.Banners, l.Id) == nullptr) removed.push_back(l);
    }
    std::vector<SponsorBanner> list;
    for (const SponsorBanner& s : server.Banners) {
        SponsorBanner copy = s.Clone();
        // The server's own mark is dropped; whether a download is needed is decided here from the
        // local state.
        copy.IsNotUpdated = false;
        // The old logo stays in use while a newer version is being downloaded, and Setup does not
        // load it again.
        if (const SponsorBanner* local = FindId(Banners, s.Id); local != nullptr && local->Texture)
            copy.Texture = local->Texture;
        list.push_back(std::move(copy));
    }
    Banners = std::move(list);
    // Setup has to run before the textureless check, since it may still find a logo on disk or in
    // the resources.
    Setup();
    for (const SponsorBanner& b : Banners) {
        if (!b.IsNotUpdated && !b.Texture) textureless.insert(b.Id);
    }
    for (SponsorBanner& b : Banners) {
        // A new id is marked even when Setup found a texture for it.
        if (notUpdated.count(b.Id) || fresh.count(b.Id) || textureless.count(b.Id)) b.IsNotUpdated = true;
    }
}

void SponsorBanners::SetUpdated(const std::string& fileName, const std::shared_ptr<engine::Texture2D>& texture) {
    // The loop does not stop at the first match, so banners that share a name all receive the
    // texture.
    for (SponsorBanner& b : Banners) {
        if (b.StorePath() == fileName) {
            b.Texture = texture;
            b.IsNotUpdated = false;
        }
    }
}

bool SponsorBanners::ContainsFileName(const std::string& fileName) const {
    return std::any_of(Banners.begin(), Banners.end(),
                       [&](const SponsorBanner& b) { return b.StorePath() == fileName; });
}

bool SponsorBanners::HasNotUpdated() const {
    return std::any_of(Banners.begin(), Banners.end(), [](const SponsorBanner& b) { return b.IsNotUpdated; });
}

// Returns whole banner copies, not just names; they keep their colour position, unlike those from
// GetItemsClone.
std::vector<SponsorBanner> SponsorBanners::GetNotUpdatedNames() const {
    std::vector<SponsorBanner> out;
    for (const SponsorBanner& b : Banners) {
        if (b.IsNotUpdated) out.push_back(b);
    }
    return out;
}

std::vector<SponsorBanner> SponsorBanners::GetUpdated() const {
    std::vector<SponsorBanner> out;
    for (const SponsorBanner& b : Banners) {
        if (!b.IsNotUpdated) out.push_back(b);
    }
    return out;
}

std::vector<SponsorBanner> SponsorBanners::GetItemsClone() const {
    std::vector<SponsorBanner> out;
    for (const SponsorBanner& b : Banners) out.push_back(b.Clone());
    return out;
}

// Only Banners is copied, and the clone's group lists stay empty; repeats that ParseGroups left
// behind do not reach it.
SponsorBanners SponsorBanners::Clone() const {
    SponsorBanners copy;
    copy.Banners = GetItemsClone();
    return copy;
}

void SponsorBanners::SerializePrepare() {
    for (SponsorBanner& b : Banners) b.SerializePrepare();
}

void SponsorBanners::SetAllUpdated() {
    // The group lists are included, so entries not merged into Banners are cleared too.
    for (auto* list : {&Banners, &SoftCubeHorizontal, &SoftCubeHorizontalBack, &SoftCubeVertical, &BillboardBack,
                       &BillboardSmall, &FinishGate}) {
        for (SponsorBanner& b : *list) b.IsNotUpdated = false;
    }
}

}  // namespace mx
