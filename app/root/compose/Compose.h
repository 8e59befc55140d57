#pragma once
// Each subsystem's registrations, one file a subsystem; GameRoot::ComposeSubsystems calls them in the
// subsystems' order, which is written down there once.
namespace mx {
class AllServices;
}

namespace mx::root {

void ComposeFrame(AllServices& c);
void ComposeAccount(AllServices& c);
void ComposeContent(AllServices& c);
void ComposeRiding(AllServices& c);
void ComposeRace(AllServices& c);
void ComposeLevels(AllServices& c);
void ComposeReplays(AllServices& c);
void ComposeCustomization(AllServices& c);
void ComposeRewards(AllServices& c);
void ComposeSocial(AllServices& c);
void ComposePresentation(AllServices& c);
// Every stand-in of the game, in one block after the subsystems.
void ComposeStandIns(AllServices& c);
void LogStandIns();

}  // namespace mx::root
