/*
 * Binds the shared load screen to the results file, with its key, captions, the results loader and
 * no e-mail notes.
 */
#include "gui/game/shadow/frmShadowComplete.h"

#include "core/records/Words.h"

namespace mk {
namespace {

// The screen keeps only a reference to this kind, so it must outlive the screen.
const ShadowScreenKind CompleteKind{&ScreenKey::ShadowComplete,
                                    "Shadow Player - Complete - Configuration",
                                    "View Results",
                                    ShadowFileKind::Results,
                                    LoadShadowResults,
                                    false};

} // namespace

frmShadowComplete::frmShadowComplete(World& world, Screens& screens)
    : ShadowLoadScreen(world, screens, CompleteKind) {}

} // namespace mk
