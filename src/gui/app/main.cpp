// MirraboKelvaro: the program starts on its start-up screen and ends through the saving screen.

#include <QApplication>

#include "core/platform/DataFolderLock.h"
#include "core/records/World.h"
#include "gui/app/Startup.h"
#include "gui/widgets/QtMessageBoxes.h"
#include "gui/widgets/Screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Closing a window never ends the program: the saving screen or a fatal stop does.
    QApplication::setQuitOnLastWindowClosed(false);
    mk::SetMessageHandler(&mk::QtMessageBoxes());
    mk::DataFolderLock lock;
    mk::World world;
    mk::Screens screens(world);
    if (!mk::StartProgram(screens, lock))
        return 1;
    return QApplication::exec();
}
