#pragma once
// The application the benchmarked screens need: offscreen, with manual timers that a benchmark fires
// itself. Made at the first call, kept until the benchmarks have run (BenchMain ends it).

#include <QApplication>
#include <memory>

#include "gui/widgets/FormTimer.h"

namespace mk::bench {

inline std::unique_ptr<QApplication>& ApplicationHolder() {
    static std::unique_ptr<QApplication> app;
    return app;
}

inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "mk_bench";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication>& app = ApplicationHolder();
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        FormTimer::SetManual(true);
        app = std::make_unique<QApplication>(argc, argv);
    }
    return *app;
}

// Destroys the application, if one was made, while the program still runs: left to the exit
// handlers, it would be destroyed after the platform's windows it still refers to, and crash.
inline void EndApplication() {
    ApplicationHolder().reset();
}

} // namespace mk::bench
