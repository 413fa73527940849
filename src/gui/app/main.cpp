// MirraboKelvaro: the program starts on its start-up screen and ends through the saving screen.

#include <QApplication>

#include "gui/app/Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mk::Program program;
    if (!program.Start())
        return 1;
    return QApplication::exec();
}
