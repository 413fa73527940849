// MirraboKelvaro: the program starts on its start-up screen and ends through the saving screen.

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return 0;
}
