#pragma once
// The timers of the screens. In the game each is a QTimer; in the tests the timers are manual: they
// never run by themselves, and a test fires a tick with tick(), so no test waits in real time.

#include <QObject>
#include <QTimer>

namespace mk {

class FormTimer : public QObject {
    Q_OBJECT
  public:
    explicit FormTimer(QObject* parent, const QString& name, int intervalMs = 0, bool enabled = false);

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Fires one tick now, as the timer would, when it is enabled.
    void tick();

    // Manual timers never start their QTimer (for tests). Set before screens are created.
    static void SetManual(bool manual);
    static bool IsManual();

  signals:
    void timeout();

  private:
    void restart();
    QTimer timer_{this};
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace mk
