#pragma once
// The application the benchmarked screens need: offscreen, with manual timers that a benchmark fires
// itself. Made at the first call, kept for the whole run.

#include <QApplication>

#include "gui/widgets/FormTimer.h"

namespace mk::bench {

inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "mk_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FormTimer::SetManual(true);
    static QApplication app(argc, argv);
    return app;
}

} // namespace mk::bench
