#!/usr/bin/env python3
"""Runs a command against a print service that answers every request in one scripted way, for
the answers a real scheduler will not give on cue:
    scripted_ipp.py SCENARIO COMMAND [ARGS...]
The service listens on a Unix socket of its own, which the command finds through CUPS_SERVER;
QUINTELL_TEST_SCRIPTED names the scenario, and QUINTELL_TEST_SCRIPTED_LOG a file that holds a line
for each request it was sent: "POST /path Operation-Name job-id" (0 where the request names no
job). It stops with the command, whose status it returns.

To every request:
    endless        a valid answer's start, then values of one attribute without end, as fast as
                   the client reads them
    trickle        the same, one value every fifth of a second
    encrypted      no answer but that the connection must be encrypted first (426 Upgrade
                   Required)
    unauthorized   no answer but that the user must sign in (401 Unauthorized)
    forbidden      no answer but that the user may not ask (403 Forbidden)
    wrong-length   a whole answer with an integer value three bytes long
    past-the-body  a whole answer whose last value is longer than what is left of the body
    no-end-tag     a whole answer without the tag that ends its attributes
A printer, "quintell-test", that answers about itself and takes jobs, except:
    late-job       it answers the opening of a job (Create-Job) only after 4 seconds
    unreadable-job every job is aborted, with a reason of 60,000 characters, more than an
                   attribute can hold
    turning-words  it refuses every job with words that hold a right-to-left override, markup,
                   a terminal's escape sequence and a full stop; its name holds a right-to-left
                   mark
    escaping-name  its name is "../../admin/x"
"""
import os
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

# IPP's group and value tags.
OPERATION_ATTRIBUTES = 0x01
JOB_ATTRIBUTES = 0x02
END_OF_ATTRIBUTES = 0x03
PRINTER_ATTRIBUTES = 0x04
INTEGER = 0x21
ENUM = 0x23
RESOLUTION = 0x32
TEXT = 0x41
NAME = 0x42
KEYWORD = 0x44
CHARSET = 0x47
NATURAL_LANGUAGE = 0x48

OPERATIONS = {0x0005: "Create-Job", 0x0006: "Send-Document", 0x0008: "Cancel-Job",
              0x0009: "Get-Job-Attributes", 0x000B: "Get-Printer-Attributes",
              0x4001: "CUPS-Get-Default", 0x4002: "CUPS-Get-Printers"}
SUCCESSFUL = 0x0000
NOT_ACCEPTING_JOBS = 0x0506
JOB_COMPLETED = 9
JOB_ABORTED = 8
HOLD_CREATE_JOB_SECONDS = 4


def attribute(tag, name, value):
    """One attribute, or with an empty name one more value of the one before."""
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def integer(tag, name, number):
    return attribute(tag, name, struct.pack(">i", number))


class Request:
    """One HTTP request: its path and, from its IPP body, its operation and the job it names."""

    def __init__(self, path, body):
        self.path = path
        self.operation, self.request_id = struct.unpack(">HI", body[2:8]) if len(body) >= 8 \
            else (0, 0)
        self.job_id = 0
        at = 8
        while at < len(body):
            tag = body[at]
            at += 1
            if tag == END_OF_ATTRIBUTES:
                break
            if tag < 0x10:
                continue  # a group begins
            (name_length,) = struct.unpack(">H", body[at:at + 2])
            name = body[at + 2:at + 2 + name_length]
            at += 2 + name_length
            (value_length,) = struct.unpack(">H", body[at:at + 2])
            value = body[at + 2:at + 2 + value_length]
            at += 2 + value_length
            if name == b"job-id" and tag == INTEGER:
                (self.job_id,) = struct.unpack(">i", value)

    def line(self):
        name = OPERATIONS.get(self.operation, "0x%04x" % self.operation)
        return "POST %s %s %d\n" % (self.path, name, self.job_id)


def read_body(conn, data, fields):
    """The body after the head, by its length or its chunks; None where the client hung up."""
    def more():
        received = conn.recv(65536)
        if not received:
            raise EOFError
        return received
    try:
        if fields.get(b"transfer-encoding", b"").lower() == b"chunked":
            body = b""
            while True:
                while b"\r\n" not in data:
                    data += more()
                size_line, _, data = data.partition(b"\r\n")
                size = int(size_line.split(b";")[0], 16)
                while len(data) < size + 2:
                    data += more()
                body += data[:size]
                data = data[size + 2:]
                if size == 0:
                    return body
        length = int(fields.get(b"content-length", b"0"))
        while len(data) < length:
            data += more()
        return data[:length]
    except EOFError:
        return None


def read_request(conn):
    """Reads one HTTP request with its body; gives it as a Request, or None at the end."""
    data = b""
    while b"\r\n\r\n" not in data:
        more = conn.recv(65536)
        if not more:
            return None
        data += more
    head, _, data = data.partition(b"\r\n\r\n")
    lines = head.split(b"\r\n")
    fields = {}
    for line in lines[1:]:
        name, _, value = line.partition(b":")
        fields[name.strip().lower()] = value.strip()
    if fields.get(b"expect", b"").lower() == b"100-continue":
        conn.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
    body = read_body(conn, data, fields)
    if body is None:
        return None
    path = lines[0].split(b" ")[1].decode("latin-1") if len(lines[0].split(b" ")) > 1 else ""
    return Request(path, body)


def chunk(data):
    return b"%x\r\n" % len(data) + data + b"\r\n"


def ipp_answer(request_id, status, groups=b"", status_message=None, end=True):
    """An IPP answer: its operation attributes, then `groups`, then the end tag."""
    body = struct.pack(">BBHI", 2, 0, status, request_id) + bytes([OPERATION_ATTRIBUTES])
    body += attribute(CHARSET, b"attributes-charset", b"utf-8")
    body += attribute(NATURAL_LANGUAGE, b"attributes-natural-language", b"en")
    if status_message is not None:
        body += attribute(TEXT, b"status-message", status_message.encode("utf-8"))
    body += groups
    if end:
        body += bytes([END_OF_ATTRIBUTES])
    return body


def send_whole(conn, body, status_line=b"200 OK"):
    conn.sendall(b"HTTP/1.1 " + status_line + b"\r\nContent-Type: application/ipp\r\n"
                 b"Content-Length: %d\r\n\r\n" % len(body) + body)


def printer_name(scenario):
    if scenario == "turning-words":
        return "\u200fquintell-test"
    if scenario == "escaping-name":
        return "../../admin/x"
    return "quintell-test"


def printer_group(scenario):
    return (bytes([PRINTER_ATTRIBUTES])
            + attribute(NAME, b"printer-name", printer_name(scenario).encode("utf-8"))
            + attribute(KEYWORD, b"media-default", b"iso_a4_210x297mm")
            + attribute(RESOLUTION, b"printer-resolution-default",
                        struct.pack(">iiB", 300, 300, 3))
            + integer(ENUM, b"printer-state", 3))


def printer_answer(conn, request, scenario):
    """Answers as the printer of the scenario does."""
    operation = request.operation
    if operation in (0x000B, 0x4001, 0x4002):
        send_whole(conn, ipp_answer(request.request_id, SUCCESSFUL, printer_group(scenario)))
    elif operation == 0x0005:
        if scenario == "late-job":
            time.sleep(HOLD_CREATE_JOB_SECONDS)
        if scenario == "turning-words":
            send_whole(conn, ipp_answer(
                request.request_id, NOT_ACCEPTING_JOBS,
                status_message="\u202ethe queue is <b>closed</b>\x1b[2J."))
        else:
            send_whole(conn, ipp_answer(request.request_id, SUCCESSFUL,
                                        bytes([JOB_ATTRIBUTES]) + integer(INTEGER, b"job-id", 1)))
    elif operation == 0x0009:
        job = bytes([JOB_ATTRIBUTES]) + integer(INTEGER, b"job-id", request.job_id)
        if scenario == "unreadable-job":
            job += integer(ENUM, b"job-state", JOB_ABORTED)
            job += attribute(KEYWORD, b"job-state-reasons", b"job-aborted-by-system")
            job += attribute(TEXT, b"job-printer-state-message", b"x" * 60000)
        else:
            job += integer(ENUM, b"job-state", JOB_COMPLETED)
        send_whole(conn, ipp_answer(request.request_id, SUCCESSFUL, job))
    else:
        send_whole(conn, ipp_answer(request.request_id, SUCCESSFUL))


def malformed_answer(conn, request, scenario):
    groups = bytes([PRINTER_ATTRIBUTES]) + attribute(NAME, b"printer-name", b"quintell-test")
    if scenario == "wrong-length":
        groups += attribute(INTEGER, b"printer-state", b"\x00\x00\x03")
    elif scenario == "past-the-body":
        groups += struct.pack(">BH", TEXT, 12) + b"printer-info" + struct.pack(">H", 200) + b"cut"
    send_whole(conn, ipp_answer(request.request_id, SUCCESSFUL, groups,
                                end=scenario == "wrong-length"))


def answer(conn, request, scenario):
    """Answers one request; False where the connection is to end after it."""
    if scenario == "encrypted":
        conn.sendall(b"HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2,HTTP/1.1\r\n"
                     b"Connection: Upgrade\r\nContent-Length: 0\r\n\r\n")
        return False
    if scenario == "unauthorized":
        conn.sendall(b"HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
                     b"Content-Length: 0\r\n\r\n")
        return True
    if scenario == "forbidden":
        conn.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
        return True
    if scenario in ("wrong-length", "past-the-body", "no-end-tag"):
        malformed_answer(conn, request, scenario)
        return True
    if scenario in ("endless", "trickle"):
        endless_answer(conn, request, scenario)
        return False
    printer_answer(conn, request, scenario)
    return True


def endless_answer(conn, request, scenario):
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                 b"Transfer-Encoding: chunked\r\n\r\n")
    start = struct.pack(">BBHI", 2, 0, 0, request.request_id) + bytes([OPERATION_ATTRIBUTES])
    start += attribute(CHARSET, b"attributes-charset", b"utf-8")
    start += attribute(NATURAL_LANGUAGE, b"attributes-natural-language", b"en")
    start += attribute(TEXT, b"status-message", b"more")
    conn.sendall(chunk(start))
    value = attribute(TEXT, b"", b"and more ")
    burst = chunk(value * 4096)
    while True:
        if scenario == "trickle":
            conn.sendall(chunk(value))
            time.sleep(0.2)
        else:
            conn.sendall(burst)


def serve(listener, scenario, log):
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve_one, args=(conn, scenario, log), daemon=True).start()


log_lock = threading.Lock()


def serve_one(conn, scenario, log):
    """Answers the requests of one connection, in turn, until the client hangs up."""
    try:
        while True:
            request = read_request(conn)
            if request is None:
                return
            with log_lock, open(log, "a") as file:
                file.write(request.line())
            if not answer(conn, request, scenario):
                return
    except OSError:
        pass  # the client hung up: what some scenarios are for
    finally:
        conn.close()


def main():
    scenario, command = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "ipp.sock")
        log = os.path.join(work, "requests.log")
        open(log, "w").close()
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        listener.listen(8)
        threading.Thread(target=serve, args=(listener, scenario, log), daemon=True).start()
        env = dict(os.environ, CUPS_SERVER=path, QUINTELL_TEST_SCRIPTED=scenario,
                   QUINTELL_TEST_SCRIPTED_LOG=log)
        env.pop("PRINTER", None)
        env.pop("LPDEST", None)
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
