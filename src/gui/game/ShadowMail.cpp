#include "gui/game/ShadowMail.h"

// Being built (shadow e-mails): until they land no mail is sent, and the game end says so.
namespace mk {

bool EmailShadowGame(World&, Form&) {
    return false;
}
bool EmailShadowResults(World&, Form&) {
    return false;
}

} // namespace mk
