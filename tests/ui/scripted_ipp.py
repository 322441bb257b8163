#!/usr/bin/env python3
"""Runs a command against a print service that answers every request in one scripted way, for
the answers a real scheduler will not give on cue:
    scripted_ipp.py SCENARIO COMMAND [ARGS...]
The service listens on a Unix socket of its own, which the command finds through CUPS_SERVER;
QUINTELL_TEST_SCRIPTED names the scenario. It stops with the command, whose status it returns.

    endless   a valid answer's start, then values of one attribute without end, as fast as the
              client reads them
    trickle   the same, one value every fifth of a second
    encrypted no answer but that the connection must be encrypted first (426 Upgrade Required)
"""
import os
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

# IPP's value tags and the group that opens an answer's attributes.
OPERATION_ATTRIBUTES = 0x01
CHARSET = 0x47
NATURAL_LANGUAGE = 0x48
TEXT = 0x41


def attribute(tag, name, value):
    """One attribute, or with an empty name one more value of the one before."""
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def read_request(conn):
    """Reads one HTTP request with its body; gives the IPP request id, or None at the end."""
    data = b""
    while b"\r\n\r\n" not in data:
        more = conn.recv(65536)
        if not more:
            return None
        data += more
    head, _, body = data.partition(b"\r\n\r\n")
    fields = {}
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        fields[name.strip().lower()] = value.strip()
    if fields.get(b"expect", b"").lower() == b"100-continue":
        conn.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
    length = int(fields.get(b"content-length", b"0"))
    while len(body) < length:
        more = conn.recv(65536)
        if not more:
            return None
        body += more
    return struct.unpack(">I", body[4:8])[0] if len(body) >= 8 else 0


def chunk(data):
    return b"%x\r\n" % len(data) + data + b"\r\n"


def answer(conn, scenario):
    request_id = read_request(conn)
    if request_id is None:
        return
    if scenario == "encrypted":
        conn.sendall(b"HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2,HTTP/1.1\r\n"
                     b"Connection: Upgrade\r\nContent-Length: 0\r\n\r\n")
        return
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                 b"Transfer-Encoding: chunked\r\n\r\n")
    start = struct.pack(">BBHI", 2, 0, 0, request_id) + bytes([OPERATION_ATTRIBUTES])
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


def serve(listener, scenario):
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve_one, args=(conn, scenario), daemon=True).start()


def serve_one(conn, scenario):
    try:
        answer(conn, scenario)
    except OSError:
        pass  # the client hung up: what it is for
    finally:
        conn.close()


def main():
    scenario, command = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "ipp.sock")
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        listener.listen(8)
        threading.Thread(target=serve, args=(listener, scenario), daemon=True).start()
        env = dict(os.environ, CUPS_SERVER=path, QUINTELL_TEST_SCRIPTED=scenario)
        env.pop("PRINTER", None)
        env.pop("LPDEST", None)
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
