#pragma once
// The shadow duel's mails sent through a real transport into a loopback mail sink, with the temporary
// files of the test kept in a folder of its own, so that a results file left behind shows.

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/MailSink.h"

namespace mk::test {

// TMPDIR points into a fresh folder for as long as it lives.
class OwnTemporaryFolder {
  public:
    OwnTemporaryFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", folder_.path().toUtf8()); }
    ~OwnTemporaryFolder() {
        if (previous_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous_);
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    QString Path() const { return folder_.path(); }
    // Whatever is in the folder, at any depth.
    QStringList Left() const {
        QStringList left;
        collect(QDir(folder_.path()), left);
        return left;
    }

  private:
    static void collect(const QDir& dir, QStringList& left) {
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            left << entry.filePath();
            if (entry.isDir())
                collect(QDir(entry.filePath()), left);
        }
    }
    QTemporaryDir folder_;
    QByteArray previous_;
};

// A mail sink for the shadow files, started first, and a temporary folder of the test's own, so that
// nothing the sink leaves there counts against the sends.
struct ShadowPost {
    MailSink sink;
    OwnTemporaryFolder temporary;
};

// A transport for each way a send fails: none installed, one that refuses, one that never finishes.
struct FailingTransport {
    const char* what;
    MailTransport transport;
};
inline const FailingTransport FailingTransports[] = {
    {"no transport", {"/nonexistent/sendmail", {"-t", "-i"}, 20000}},
    {"a non-zero exit", {"/bin/false", {}, 20000}},
    {"a time-out", {"/bin/sleep", {"30"}, 300}},
};

} // namespace mk::test
