#include "core/platform/Mailer.h"

#include <QByteArray>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/platform/CodePage.h"
#include "core/platform/Files.h"

namespace mk {
namespace {

// The sendmail interface takes the message with the local line end; the transport makes it CR LF.
constexpr char Eol = '\n';
// Encoded lines stay within the 76 characters that the MIME encodings allow.
constexpr std::size_t EncodedLineLength = 76;
constexpr std::size_t HeaderLineLength = 78;
const std::string CodePageCharset = "windows-1252";

MailTransport& Transport() {
    static MailTransport transport;
    return transport;
}

bool IsPlainAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

// C0 controls, DEL, and the code-page bytes that stand for C1 controls: a header holding one could
// end early or carry a header of the player's making.
bool HasControlCharacter(const std::string& text) {
    const QString shown = ToQt(text);
    return std::any_of(shown.begin(), shown.end(),
                       [](QChar ch) { return ch.category() == QChar::Other_Control; });
}

bool IsPlainAsciiText(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsPlainAscii(static_cast<unsigned char>(c)); });
}

std::string Hex(unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

// A subject of plain ASCII that fits on its line goes as it is; any other as encoded words in the
// code page's character set, each on a line of its own.
std::string SubjectHeader(const std::string& subject) {
    const std::string name = "Subject: ";
    if (IsPlainAsciiText(subject) && subject.find("=?") == std::string::npos &&
        name.size() + subject.size() <= HeaderLineLength)
        return name + subject + Eol;
    const std::string open = "=?" + CodePageCharset + "?B?", close = "?=";
    std::string header = name;
    std::size_t used = name.size(); // of the line being filled
    for (std::size_t at = 0; at < subject.size();) {
        // As many bytes as fit on the line, in whole groups of three so that each word's base64
        // stands alone.
        const std::size_t bytes = (EncodedLineLength - used - open.size() - close.size()) / 4 * 3;
        header +=
            open + QByteArray::fromStdString(subject.substr(at, bytes)).toBase64().toStdString() + close;
        at += bytes;
        if (at < subject.size()) {
            header += std::string(1, Eol) + " ";
            used = 1;
        }
    }
    return header + Eol;
}

// The recipient as typed; an address beyond ASCII goes as UTF-8, which a transport may refuse.
std::string ToHeader(const std::string& recipient) {
    const std::string text = IsPlainAsciiText(recipient) ? recipient : ToQt(recipient).toUtf8().toStdString();
    return "To: " + text + Eol;
}

// One line of text in quoted-printable, cut by soft breaks; blanks at the line's end are encoded so
// that no transport can strip them.
std::string QuotedPrintableLine(const std::string& line) {
    std::string encoded, pending;
    std::size_t length = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const bool last = i + 1 == line.size();
        const bool literal =
            (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last);
        pending = literal ? std::string(1, static_cast<char>(byte)) : "=" + Hex(byte);
        // The soft break "=" needs the last column of a line that goes on.
        const std::size_t room = last ? EncodedLineLength : EncodedLineLength - 1;
        if (length + pending.size() > room) {
            encoded += std::string("=") + Eol;
            length = 0;
        }
        encoded += pending;
        length += pending.size();
    }
    return encoded;
}

// The body's lines (CR LF or LF ends a line) in quoted-printable. The line end before the next
// boundary belongs to the boundary, so a body that ends without a break ends without one here.
std::string QuotedPrintable(const std::string& text) {
    std::string encoded;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r')
            line.pop_back();
        encoded += QuotedPrintableLine(line);
        if (end == std::string::npos)
            return encoded;
        encoded += Eol;
        start = end + 1;
    }
}

std::string Base64Lines(const std::string& bytes) {
    const std::string encoded = QByteArray::fromStdString(bytes).toBase64().toStdString();
    std::string lines;
    for (std::size_t at = 0; at < encoded.size(); at += EncodedLineLength)
        lines += encoded.substr(at, EncodedLineLength) + Eol;
    return lines;
}

bool IsAttributeChar(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           std::string_view("!#$&+-.^_`|~").find(static_cast<char>(byte)) != std::string_view::npos;
}

// The attachment's file name as the disposition's parameter: quoted when it is short plain ASCII,
// else in the extended form with its bytes (the file system's UTF-8) percent-encoded, cut into
// numbered sections that each fit on a line.
std::string FileNameParameters(const std::string& name) {
    constexpr std::size_t SectionLength = 60;
    const bool plain = IsPlainAsciiText(name) && name.find_first_of("\"\\") == std::string::npos &&
                       name.size() <= SectionLength;
    if (plain)
        return std::string(";") + Eol + " filename=\"" + name + "\"";
    std::vector<std::string> sections{"UTF-8''"};
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const std::string piece = IsAttributeChar(byte) ? std::string(1, c) : "%" + Hex(byte);
        if (sections.back().size() + piece.size() > SectionLength)
            sections.emplace_back();
        sections.back() += piece;
    }
    std::string parameters;
    for (std::size_t i = 0; i < sections.size(); ++i)
        parameters += std::string(";") + Eol + " filename*" + std::to_string(i) + "*=" + sections[i];
    return parameters;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A boundary that neither encoding can produce: quoted-printable writes "=" only before two hex
// digits or a line end, base64 never writes "_".
std::string NewBoundary() {
    return "=_MirraboKelvaro_" +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16).toStdString();
}

std::string Compose(const MailMessage& message, const std::string& attachment) {
    const std::string boundary = NewBoundary();
    std::string text;
    text += ToHeader(message.Recipient);
    text += SubjectHeader(message.Subject);
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString() + Eol;
    text += std::string("MIME-Version: 1.0") + Eol;
    text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + Eol;
    text += Eol;
    text += "--" + boundary + Eol;
    text += "Content-Type: text/plain; charset=" + CodePageCharset + Eol;
    text += std::string("Content-Transfer-Encoding: quoted-printable") + Eol;
    text += Eol;
    text += QuotedPrintable(message.Body) + Eol;
    text += "--" + boundary + Eol;
    text += std::string("Content-Type: application/octet-stream") + Eol;
    text += "Content-Disposition: attachment" + FileNameParameters(FileNameOf(message.AttachmentPath)) + Eol;
    text += std::string("Content-Transfer-Encoding: base64") + Eol;
    text += Eol;
    text += Base64Lines(attachment);
    text += "--" + boundary + "--" + Eol;
    return text;
}

// Pipes the message to the transport; true when it ends with status 0 within its time.
bool Hand(const MailTransport& transport, const std::string& text) {
    QDeadlineTimer deadline(transport.TimeoutMs);
    QStringList arguments;
    for (const std::string& argument : transport.Arguments)
        arguments << QString::fromStdString(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(transport.Program), arguments);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime())))
        return false;
    process.write(text.data(), static_cast<qint64>(text.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool SendMail(const MailMessage& message) {
    if (HasControlCharacter(message.Recipient) || HasControlCharacter(message.Subject))
        return false;
    std::string attachment;
    if (message.AttachmentPath.empty() ||
        !ReadTextFileUpTo(message.AttachmentPath, MailAttachmentByteLimit + 1, attachment) ||
        attachment.size() > MailAttachmentByteLimit)
        return false;
    return Hand(Transport(), Compose(message, attachment));
}

MailTransport SetMailTransport(MailTransport transport) {
    std::swap(Transport(), transport);
    return transport;
}

} // namespace mk
