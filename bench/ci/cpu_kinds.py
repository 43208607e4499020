#!/usr/bin/env python3
"""Processor time of a command's whole process tree, split by the kind of process.

    python3 bench/ci/cpu_kinds.py ctest -R '^e2e.web.canvas-cards$'

Like cpu.py (whose total it also prints), but it samples /proc ten times a second and sums what
each process of the tree used by its kind: the Chromium process type (browser, renderer, gpu,
utility, zygote), the backend, the database server, Node and so on. Time a process used after its
last sample (at most a tenth of a second each) is only in the total.
"""
import collections
import ctypes
import os
import re
import resource
import subprocess
import sys
import threading
import time

PR_SET_CHILD_SUBREAPER = 36
TICKS = os.sysconf("SC_CLK_TCK")


def read_stat(pid):
    with open(f"/proc/{pid}/stat", "rb") as file:
        text = file.read().decode(errors="replace")
    # comm may hold spaces and parentheses: the fields after it start at the last ")".
    comm = text[text.index("(") + 1 : text.rindex(")")]
    fields = text[text.rindex(")") + 2 :].split()
    # ppid, comm, start time (which tells a reused pid from its earlier process), utime + stime.
    return int(fields[1]), comm, int(fields[19]), int(fields[11]) + int(fields[12])


def kind_of(pid, comm):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as file:
            args = file.read().split(b"\0")
    except OSError:
        args = []
    # Chromium rewrites its helpers' command lines into one space-separated title.
    line = b" ".join(args).decode(errors="replace")
    program = os.path.basename(line.split(" ")[0]) if line else comm
    if "chrom" in line.split(" ")[0] or "headless" in program or "--type=" in line:
        kind = re.search(r"--type=(\S+)", line)
        return "chromium " + (kind.group(1) if kind else "browser")
    if program.startswith("postgres") or comm.startswith("postgres"):
        return "postgres"
    return program


class Sampler(threading.Thread):
    def __init__(self, root):
        super().__init__(daemon=True)
        self.root = root
        self.used = {}  # (pid, start time) -> (kind, ticks at its last sample)
        self.stopping = threading.Event()

    def sample(self):
        stats = {}
        for name in os.listdir("/proc"):
            if name.isdigit():
                try:
                    stats[int(name)] = read_stat(int(name))
                except (OSError, ValueError, IndexError):
                    pass
        children = collections.defaultdict(list)
        for pid, (ppid, _, _, _) in stats.items():
            children[ppid].append(pid)
        pending = list(children[self.root])
        while pending:
            pid = pending.pop()
            pending.extend(children[pid])
            _, comm, started, ticks = stats[pid]
            key = (pid, started)
            kind = self.used[key][0] if key in self.used else kind_of(pid, comm)
            self.used[key] = (kind, ticks)

    def run(self):
        while not self.stopping.wait(0.1):
            self.sample()

    def totals(self):
        by_kind = collections.Counter()
        for kind, ticks in self.used.values():
            by_kind[kind] += ticks / TICKS
        return by_kind


def main(argv):
    if not argv:
        print("usage: cpu_kinds.py command [args...]", file=sys.stderr)
        return 2
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER) failed")
    start = time.monotonic()
    sampler = Sampler(os.getpid())
    sampler.start()
    command = subprocess.Popen(argv)
    status = None
    while True:
        try:
            pid, wait_status = os.wait()
        except ChildProcessError:
            break
        if pid == command.pid:
            status = os.waitstatus_to_exitcode(wait_status)
            command.returncode = status
    sampler.stopping.set()
    sampler.join()
    wall = time.monotonic() - start
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    total = usage.ru_utime + usage.ru_stime
    for kind, seconds in sorted(sampler.totals().items(), key=lambda item: -item[1]):
        if seconds >= 0.05:
            print(f"  {seconds:8.1f} s  {kind}", file=sys.stderr)
    print(f"cpu: {usage.ru_utime:.1f} s user, {usage.ru_stime:.1f} s system, {total:.1f} s in all; wall {wall:.1f} s", file=sys.stderr)
    return status if status is not None and status >= 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
