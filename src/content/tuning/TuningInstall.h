#pragma once
// Start-up registration of the tuning holder and the start-up checks, once before the first scene.
namespace mx {

class TuningInstall {
public:
    TuningInstall() = delete;

    // The holder joins the version list and answers the riding core's lookups (ITuningSource in the
    // service container); the splash reads the real checks; the splash scene carries
    // the version check, the server-status check and the device grading; the holder comes up with it.
    static void Install();
    // Only the version list's slot of the tuning holder.
    static void ProvideHolder();
    // The objects the splash scene gets: the three checks and the beta notice (switch off).
    static void AddStartupChecks();
};

}  // namespace mx
