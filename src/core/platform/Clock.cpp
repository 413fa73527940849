#include "core/platform/Clock.h"

#include <QDateTime>

namespace mk {
namespace {

class LocalClock : public Clock {
  public:
    std::string Date() override {
        return QDate::currentDate().toString(QStringLiteral("M/d/yyyy")).toStdString();
    }
    std::string Time() override {
        return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
    }
};

LocalClock localClock;
Clock* installed = &localClock;

} // namespace

Clock& SystemClock() {
    return localClock;
}

Clock* SetClock(Clock* clock) {
    Clock* previous = installed;
    installed = clock ? clock : &localClock;
    return previous;
}

std::string Today() {
    return installed->Date();
}
std::string TimeNow() {
    return installed->Time();
}

} // namespace mk
