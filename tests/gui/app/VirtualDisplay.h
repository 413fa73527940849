#pragma once
// An X server of the test's own (Xvfb), for the real program on Qt's X11 platform: the session
// manager reaches only such a program, and a test can end the server under it as a logout without a
// session manager does.

#include <QProcess>
#include <QString>
#include <csignal>

namespace mk::test {

class VirtualDisplay {
  public:
    // Xvfb picks a free display number and writes it out once it takes connections.
    VirtualDisplay() {
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
        if (server_.waitForReadyRead(30000))
            name_ = ":" + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~VirtualDisplay() { end(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const QString& name() const { return name_; }

    // Ends the server, and with it every connection to it.
    void end() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(30000)) {
            server_.kill();
            server_.waitForFinished(30000);
        }
    }

  private:
    QProcess server_;
    QString name_;
};

} // namespace mk::test
