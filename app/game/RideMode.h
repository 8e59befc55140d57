#pragma once
// The game's headless ride mode: `mx_game --ride [seconds] [--speed M/S] [--flip]` rides bike "1975"
// on the riding test track with a scripted rider and prints what the ride did.
namespace mx::app {

bool IsRideModeRequested(int argc, char** argv);
// Runs the ride in its own engine instance; the process exit code.
int RunRideMode(int argc, char** argv);

}  // namespace mx::app
