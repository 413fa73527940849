#pragma once
// A real mail round trip for the tests: a loopback SMTP sink (aiosmtpd storing into a Maildir) on a
// free port, and the mailer's transport pointed at Debian's msmtp in sendmail mode relaying to it.
// The previous transport comes back and the sink stops when the fixture goes.

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/platform/Mailer.h"

namespace mk::test {

struct ReceivedMail {
    std::string To, Subject, Date;
    std::string Body;           // decoded to code-page text, line breaks as CR LF
    std::string AttachmentName; // file-system text
    QByteArray AttachmentBytes;
    QByteArray Raw; // the message as stored
};

class MailSink {
  public:
    MailSink();
    ~MailSink();
    MailSink(const MailSink&) = delete;
    MailSink& operator=(const MailSink&) = delete;

    bool Started() const;
    int Port() const { return port_; }

    // Every message received so far, parsed from the Maildir, oldest first.
    std::vector<ReceivedMail> Received() const;

  private:
    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
    MailTransport previous_;
};

// msmtp in sendmail mode delivering to a loopback port, reading no configuration of the user's or the
// system's, without authentication or encryption.
MailTransport MsmtpTransport(int port, int timeoutMs = 20000);

// A loopback port that takes connections into its queue and never answers them.
class MuteListener {
  public:
    MuteListener();
    ~MuteListener();
    MuteListener(const MuteListener&) = delete;
    MuteListener& operator=(const MuteListener&) = delete;
    int Port() const { return port_; }

  private:
    int socket_;
    int port_ = 0;
};

// A loopback port where nothing listens: a port that was free a moment ago.
int ClosedPort();

} // namespace mk::test
