#!/usr/bin/env python3
"""Slow readers: SOCKETS connections from ADDRESSES loopback addresses each
send DEPTH pipelined requests for PATH and read nothing. Prints the server's
resident memory idle before, at its peak while they hold, and after they close.
Usage: slow_readers.py PORT SERVER_PID [SOCKETS ADDRESSES DEPTH PATH]"""
import resource
import socket
import sys
import time

port, pid = int(sys.argv[1]), int(sys.argv[2])
sockets = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
addresses = int(sys.argv[4]) if len(sys.argv) > 4 else 100
depth = int(sys.argv[5]) if len(sys.argv) > 5 else 64
path = sys.argv[6] if len(sys.argv) > 6 else "/kvrt/icons/101.png"
resource.setrlimit(resource.RLIMIT_NOFILE, (sockets + 1024, sockets + 1024))


def rss_mb():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


request = (f"GET {path} HTTP/1.1\r\nHost: bench\r\n\r\n" * depth).encode()
idle = rss_mb()
peak = idle
held = []
for i in range(sockets):
    s = socket.socket()
    s.bind((f"127.0.1.{1 + i % addresses}", 0))
    s.setblocking(False)
    try:
        s.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    held.append(s)
    if i % 500 == 0:
        peak = max(peak, rss_mb())
time.sleep(0.2)
for s in held:
    try:
        s.send(request)
    except OSError:
        pass
for _ in range(50):  # 5 s holding, nothing read
    peak = max(peak, rss_mb())
    time.sleep(0.1)
open_at_end = 0
for s in held:
    try:
        open_at_end += s.recv(1, socket.MSG_PEEK) != b""
    except BlockingIOError:
        open_at_end += 1
    except OSError:
        pass
    s.close()
time.sleep(3)
print(f"{sockets} slow readers ({addresses} addresses, {depth} pipelined each): "
      f"idle {idle:.0f} MB, peak {peak:.0f} MB, after {rss_mb():.0f} MB; {open_at_end} still open at the end")
