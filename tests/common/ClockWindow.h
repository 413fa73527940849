#pragma once
// The moments around something that read the program's clock, and the check that what it read lies
// between them, as the records write a date ("M/d/yyyy", Qt's own spelling) and a time ("hh:mm:ss").

#include <QDateTime>
#include <gtest/gtest.h>
#include <string>

namespace mk::test {

class ClockWindow {
  public:
    void close() { to_ = QDateTime::currentDateTime(); }

    // The date is that of the opening or of the closing, the time between them (across midnight, no
    // check of the time).
    void expectWithin(const std::string& date, const std::string& time) const {
        EXPECT_TRUE(date == DateOf(from_) || date == DateOf(to_)) << date;
        EXPECT_EQ(time.size(), 8u) << time;
        if (from_.date() == to_.date()) {
            EXPECT_LE(TimeOf(from_), time);
            EXPECT_LE(time, TimeOf(to_));
        }
    }

  private:
    static std::string DateOf(const QDateTime& at) { return at.date().toString("M/d/yyyy").toStdString(); }
    static std::string TimeOf(const QDateTime& at) { return at.time().toString("hh:mm:ss").toStdString(); }

    QDateTime from_ = QDateTime::currentDateTime();
    QDateTime to_;
};

} // namespace mk::test
