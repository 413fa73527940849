"""A loopback SMTP sink for the mail tests, and the reader of what it received.

  mail_sink.py serve MAILDIR   listens on a free loopback port, prints the port once it listens and
                               stores every message in MAILDIR; ends on SIGTERM or when its standard
                               input closes (so a crashed test leaves no listener behind)
  mail_sink.py read MAILDIR    prints the stored messages, oldest first, as a JSON list
"""

import asyncio
import base64
import email
import email.policy
import json
import mailbox
import os
import re
import sys

CODE_PAGE = "cp1252"


def b64(data):
    return base64.b64encode(data).decode("ascii")


async def serve(maildir):
    from aiosmtpd.handlers import Mailbox
    from aiosmtpd.smtp import SMTP

    for folder in ("tmp", "new", "cur"):  # Maildir makes them only where MAILDIR does not exist yet
        os.makedirs(os.path.join(maildir, folder), exist_ok=True)
    handler = Mailbox(maildir)
    loop = asyncio.get_running_loop()
    # A fixed host name: the default asks the resolver for this machine's name, which can stall.
    server = await loop.create_server(lambda: SMTP(handler, hostname="localhost"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)

    stopped = loop.create_future()

    def on_input():
        if not sys.stdin.buffer.read1(4096) and not stopped.done():
            stopped.set_result(None)

    loop.add_reader(sys.stdin.fileno(), on_input)
    await stopped
    server.close()


def arrival(key):
    # Maildir names a message "<seconds>.M<microseconds>P<pid>Q<count>.<host>"; one sink process
    # numbers its messages in the order they arrived.
    match = re.search(r"Q(\d+)", key)
    return int(match.group(1)) if match else 0


def canonical_lines(data):
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def describe(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    found = {"body": "", "name": "", "attachment": "", "raw": b64(raw)}
    found["to"] = b64(str(message.get("To", "")).encode(CODE_PAGE, "replace"))
    found["subject"] = b64(str(message.get("Subject", "")).encode(CODE_PAGE, "replace"))
    found["date"] = str(message.get("Date", ""))
    body_found = False
    for part in message.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True) or b""
        if part.get_content_disposition() == "attachment":
            found["name"] = b64((part.get_filename() or "").encode("utf-8", "surrogateescape"))
            found["attachment"] = b64(payload)
        elif part.get_content_type() == "text/plain" and not body_found:
            charset = part.get_content_charset() or "ascii"
            if charset not in ("windows-1252", "cp1252"):
                payload = payload.decode(charset).encode(CODE_PAGE, "replace")
            found["body"] = b64(canonical_lines(payload))
            body_found = True
    return found


def read(maildir):
    box = mailbox.Maildir(maildir, create=False)
    keys = sorted(box.keys(), key=arrival)
    messages = []
    for key in keys:
        messages.append(describe(box.get_bytes(key)))
    json.dump(messages, sys.stdout)


def main():
    command, maildir = sys.argv[1], sys.argv[2]
    if command == "serve":
        asyncio.run(serve(maildir))
    elif command == "read":
        read(maildir)
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
