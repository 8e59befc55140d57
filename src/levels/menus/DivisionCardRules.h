#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/account/economy/PlayMode.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/content/GameLevel.h"
#include "src/levels/IMultiplayerReplaysLoader.h"

namespace engine {
class Object;
}

namespace mx {

class BundleGroupDownloadHandler;
class Division;
class UIBundleLoader;
class TrackLevelInfo;

// The rules the division, practice and special cards share: the trophy lock, the texts, the missing
// bundles with their real download size, the download dialog and the start of a series. The locks are
// checked here, at the action, not only drawn: a covered card whose action is called anyway refuses.
class DivisionCardRules {
public:
    DivisionCardRules() = delete;

    // The player's trophies over every division of the discipline's trophy set.
    static int TrophiesSum(LevelDisciplineMode discipline);
    // Number 2 or more and fewer trophies than the division's cost; number 1 never is. A division without
    // an economy record is never trophy-locked.
    static bool IsTrophyLocked(const Division& division, int trophiesSum);
    static bool IsTrophyLocked(const Division& division);
    // The practice of a division of number 2 or more that is not bought.
    static bool IsPracticeNotBought(Division& division);
    // The trophies still needed: the cost less the sum, at least 0.
    static int TrophiesToUnlock(const Division& division, int trophiesSum);
    // The trophies of the division's own account, at most its capacity.
    static int HeldTrophies(const Division& division);

    // A name that reads as a whole number n: the translated "Division/Division", a blank and n; any
    // other name unchanged.
    static std::string DivisionTitle(const std::string& name);

    // The division's bundles that are not up to date.
    static std::vector<std::string> MissingBundles(const Division& division);
    // Megabytes of those bundles from the content network's manifest (the real size, never a guess).
    static float DownloadMegabytes(const std::vector<std::string>& missing);
    // The load groups of all the division's bundles.
    static std::vector<std::string> LoadGroups(const Division& division);
    static void ResumeQueue();
    // A card's download: the division's bundles queued (the progress shown from zero) and the queue going.
    static void QueueDownload(UIBundleLoader* loader, PlayMode mode, const std::string& divisionIdByDisciplines);
    // Shows the card's download progress while its division downloads; false (nothing shown) otherwise.
    static bool ShowDownloadView(const std::string& downloadId, UIBundleLoader* loader,
                                 BundleGroupDownloadHandler* handler);

    // The yes/no download dialog with the size line; yes runs download.
    static void OpenDownloadDialog(float megabytes, std::function<void()> download);
    // Writes text into an optional object of a popup (a text, or an object holding one).
    static void WriteText(engine::Object* target, const std::string& text);

    // The division's levels open to races (not practice-only), in catalogue order.
    static std::vector<GameLevel> RaceLevels(const Division& division);

    // The match flow of the container; null (logged) when none is registered.
    static IMultiplayerReplaysLoader* MatchFlow();
};

}  // namespace mx
