#pragma once
// Sends an e-mail through the system's mail transport: a MIME message (To, Subject, Date, a plain-text
// body and one attachment under its file name) piped to the sendmail interface. The message names no
// sender; the transport supplies it.

#include <cstddef>
#include <string>
#include <vector>

namespace mk {

struct MailMessage {
    std::string Recipient;      // code-page text
    std::string Subject;        // code-page text
    std::string Body;           // code-page text
    std::string AttachmentPath; // file-system text; the file is attached under its own name
};

// The largest attachment sent: more than any file the game writes for sending (an exchange file is
// at most 16 MiB), and a file chosen by mistake is never read whole.
inline constexpr std::size_t MailAttachmentByteLimit = 16 * 1024 * 1024;

// True when the transport took the message (exit status 0 within the time-out); false when the
// message cannot be made (an unreadable or oversized attachment, control characters in a header) or
// the transport is missing, fails or does not finish in time.
bool SendMail(const MailMessage& message);

// The command the message is piped to, and how long it may take.
struct MailTransport {
    std::string Program = "/usr/sbin/sendmail";
    std::vector<std::string> Arguments{"-t", "-i"};
    int TimeoutMs = 30000;
};

// Replaces the transport (the tests point it at their own relay) and returns the one it replaces.
MailTransport SetMailTransport(MailTransport transport);

} // namespace mk
