#include "records/frmAdd.h"

#include "app/Screens.h"

// Being built (roster screen).
namespace mk {

frmAdd::frmAdd(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmAdd");
}

void frmAdd::Form_Load() {}

} // namespace mk
