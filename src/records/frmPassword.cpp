#include "records/frmPassword.h"

#include "app/Screens.h"

// Being built (roster screen).
namespace mk {

frmPassword::frmPassword(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmPassword");
}

void frmPassword::Form_Load() {}

} // namespace mk
