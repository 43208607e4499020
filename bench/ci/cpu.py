#!/usr/bin/env python3
"""Processor time of a command's whole process tree, daemons included.

    python3 bench/ci/cpu.py ctest -R '^e2e.web.canvas-cards$'

Prints "cpu: <user> s user, <sys> s system, <total> s in all; wall <s> s" on standard error.
The script makes itself the tree's subreaper, so processes that detach from their parent (the
embedded database's server, Chromium's helpers) are reaped here and their time is counted; a
plain `time` loses those. Load on the machine bends this figure far less than wall time.
"""
import ctypes
import os
import resource
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def main(argv):
    if not argv:
        print("usage: cpu.py command [args...]", file=sys.stderr)
        return 2
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER) failed")
    start = time.monotonic()
    command = subprocess.Popen(argv)
    status = None
    # Reap the command and every orphan handed to us until none is left.
    while True:
        try:
            pid, wait_status = os.wait()
        except ChildProcessError:
            break
        if pid == command.pid:
            status = os.waitstatus_to_exitcode(wait_status)
            command.returncode = status
    wall = time.monotonic() - start
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    total = usage.ru_utime + usage.ru_stime
    print(f"cpu: {usage.ru_utime:.1f} s user, {usage.ru_stime:.1f} s system, {total:.1f} s in all; wall {wall:.1f} s", file=sys.stderr)
    return status if status is not None and status >= 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
