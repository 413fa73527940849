/*
 * Gives tests a local mail server: a Python script is started as a child process that receives
 * mail into a Maildir in this object's folder and prints the port it listens on. The program's
 * mail transport is then pointed at msmtp sending to that port, and the destructor puts the
 * earlier transport back and stops the server. Received runs the same script in "read" mode and
 * decodes its JSON. MuteListener is a loopback port that listens but never accepts, and ClosedPort
 * returns a port that was just released.
 */
#include "common/MailSink.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mk::test {
namespace {

// Milliseconds to wait for a start or a read, and for the server to stop.
constexpr int StartMs = 20000;
constexpr int StopMs = 5000;

// Debian's interpreter, where python3-aiosmtpd installs (a python3 earlier on the PATH may lack it).
QString Python() {
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                 : QStringLiteral("python3");
}

QStringList SinkArguments(const QString& command, const QString& maildir) {
    // MK_MAIL_SINK_SCRIPT is a path given at build time; its first argument picks serving or
    // reading.
    return {QStringLiteral(MK_MAIL_SINK_SCRIPT), command, maildir};
}

// The sink sends these fields in base64, and this decodes them back to raw bytes.
std::string Text(const QJsonObject& mail, const char* key) {
    return QByteArray::fromBase64(mail.value(key).toString().toLatin1()).toStdString();
}

} // namespace

MailTransport MsmtpTransport(int port, int timeoutMs) {
    MailTransport transport;
    transport.Program = "msmtp";
    // With /dev/null as its configuration file, msmtp takes every setting from these arguments.
    transport.Arguments = {"-C",
                           "/dev/null",
                           "-t",
                           "-i",
                           "--host=127.0.0.1",
                           "--port=" + std::to_string(port),
                           "--from=test@localhost",
                           "--auth=off",
                           "--tls=off"};
    transport.TimeoutMs = timeoutMs;
    return transport;
}

MailSink::MailSink() {
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(Python(), SinkArguments("serve", folder_.filePath("Maildir")));
    // The sink prints its port once it listens.
    if (!server_.waitForStarted(StartMs))
        return;
    // Waits until a whole line is ready, or until a wait times out or the process ends.
    while (!server_.canReadLine() && server_.waitForReadyRead(StartMs)) {
    }
    bool ok = false;
    const int port = server_.readLine().trimmed().toInt(&ok);
    // If the line is not a positive number, port_ stays 0, Started is false and the transport is
    // left alone.
    if (!ok || port <= 0)
        return;
    port_ = port;
    previous_ = SetMailTransport(MsmtpTransport(port_));
}

MailSink::~MailSink() {
    // The transport is put back only if the constructor replaced it.
    if (Started())
        SetMailTransport(previous_);
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    // If the server has not stopped after terminate, it is killed.
    if (!server_.waitForFinished(StopMs)) {
        server_.kill();
        server_.waitForFinished(StopMs);
    }
}

bool MailSink::Started() const {
    return port_ > 0;
}

std::vector<ReceivedMail> MailSink::Received() const {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(Python(), SinkArguments("read", folder_.filePath("Maildir")));
    // A failed read is reported as a test failure and gives no mail at all.
    if (!reader.waitForFinished(StartMs) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        ADD_FAILURE() << "the mail sink's messages could not be read";
        return {};
    }
    std::vector<ReceivedMail> received;
    // Output that does not parse as a JSON array gives an empty list. The date is plain text,
    // while the other fields are base64.
    for (const QJsonValue& value : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        const QJsonObject mail = value.toObject();
        received.push_back({Text(mail, "to"), Text(mail, "subject"),
                            mail.value("date").toString().toStdString(), Text(mail, "body"),
                            Text(mail, "name"),
                            QByteArray::fromBase64(mail.value("attachment").toString().toLatin1()),
                            QByteArray::fromBase64(mail.value("raw").toString().toLatin1())});
    }
    return received;
}

// The address has port 0, so the system picks a free port, which getsockname then reads back.
MuteListener::MuteListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // With a backlog of 4 and no accept, connections wait without an answer; if any step fails,
    // port_ keeps its default.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(socket_, 4) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port_ = ntohs(address.sin_port);
}

MuteListener::~MuteListener() {
    ::close(socket_);
}

// Binds a free loopback port and closes it at once, so the port is known but nothing listens on
// it.
int ClosedPort() {
    const int closedSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(closedSocket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(closedSocket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(closedSocket);
    return ntohs(address.sin_port);
}

} // namespace mk::test
