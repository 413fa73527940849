#include "records/frmRemove.h"

#include "app/Screens.h"

// Being built (roster screen).
namespace mk {

frmRemove::frmRemove(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmRemove");
}

void frmRemove::Form_Load() {}

} // namespace mk
