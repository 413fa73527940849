/*
 * Gives the play station of a shadow duel its screen: a ShadowLoadScreen set up by PlayKind, which
 * loads the opponent's file through LoadShadowOpponent.
 */
#include "gui/game/shadow/frmShadowPlay.h"

#include "core/records/Words.h"

namespace mk {
namespace {

const ShadowScreenKind PlayKind{&ScreenKey::ShadowPlay, "Shadow Player - Play - Configuration",
                                "Let's Play!",          ShadowFileKind::Opponent,
                                LoadShadowOpponent,     true};

} // namespace

frmShadowPlay::frmShadowPlay(World& world, Screens& screens) : ShadowLoadScreen(world, screens, PlayKind) {}

} // namespace mk
