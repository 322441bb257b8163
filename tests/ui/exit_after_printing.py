#!/usr/bin/env python3
"""The program ends within 0.2 s of its window closing, each way a user closes it, as the
installed program meets a desktop: under a window manager (openbox), with the accessibility bus,
after a Print to a PDF printer queue (cups-pdf) made the default.

    exit_after_printing.py CMAKE BUILD_DIR     (under with_cups.sh and with_xvfb.sh)

The program is the build's, installed with CMAKE into a scratch root: its print module where the
package puts it. The time is taken from the moment the window is no longer shown, as X reports it, to the
moment the process has ended and its status is known: what the user waits for once the window
has gone, without the time the key takes to arrive.
"""
import os
import pwd
import subprocess
import sys
import tempfile
import time

from uicheck import check, report, wait_for, xdotool

BOUND = 0.2  # seconds from the window's closing to the process's end
WAYS = {
    "Exit (Alt+X)": ["key", "alt+x"],
    "Ctrl+Q": ["key", "ctrl+q"],
    "the close box (the window manager's Alt+F4)": ["key", "alt+F4"],
}


def add_pdf_queue():
    """A cups-pdf queue on the tests' scheduler, made the default. Its filters run as the
    scheduler's unprivileged user and write into its scratch folder."""
    scheduler = os.path.dirname(os.environ["CUPS_SERVER"])
    os.chmod(os.path.join(scheduler, "tmp"), 0o1777)
    ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
    for command in (["lpadmin", "-p", "quintell-pdf", "-E", "-v", "cups-pdf:/", "-P", ppd],
                    ["lpadmin", "-d", "quintell-pdf"]):
        subprocess.run(command, check=True, capture_output=True, timeout=30)


def shown(window):
    """Whether X still shows `window`."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return info.returncode == 0 and "IsViewable" in info.stdout


def program_windows():
    return xdotool("search", "--onlyvisible", "--name", "^Quintell$").split()


def run_once(program, way, keys):
    proc = subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    try:
        windows = wait_for(program_windows, 20)
        if not check(windows, f"{way}: the window did not show"):
            return
        window = windows[0]
        xdotool("windowactivate", "--sync", window)
        # Hours and Calculate enable Print; the focus starts in the name.
        xdotool("key", "--delay", "30", "Tab", "4", "0", "Return")
        time.sleep(0.3)
        jobs_before = queued_jobs()
        xdotool("key", "alt+p")
        wait_for(lambda: queued_jobs() > jobs_before, 10)
        time.sleep(1)  # the job on its way through the PDF queue, followed by the program
        # A message about the job (or a failure to print) is closed first, as a user would.
        for _ in range(3):
            if len(program_windows()) <= 1:
                break
            xdotool("key", "Return")
            time.sleep(0.3)
        xdotool("windowactivate", "--sync", window)
        xdotool(*keys)
        closed = None
        deadline = time.monotonic() + 10
        status = None
        while time.monotonic() < deadline:
            now = time.monotonic()
            if closed is None and not shown(window):
                closed = now
            ended, code = os.waitpid(proc.pid, os.WNOHANG)
            if ended:
                status = os.waitstatus_to_exitcode(code)
                proc.returncode = status
                closed = closed if closed is not None else now
                break
            time.sleep(0.002)
        end = time.monotonic()
        if not check(status is not None, f"{way}: the program still ran 10 s after the keys"):
            return
        waited = end - closed
        print(f"{way}: ended {waited * 1000:.0f} ms after its window closed, status {status}")
        check(status == 0, f"{way}: status {status}, not 0: {proc.stderr.read()!r}")
        check(waited <= BOUND,
              f"{way}: the process ended {waited:.3f} s after its window closed, over {BOUND} s")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def queued_jobs():
    listed = subprocess.run(["lpstat", "-W", "all", "-o"], capture_output=True, text=True)
    return len(listed.stdout.splitlines())


def main():
    cmake, build = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as root:
        subprocess.run([cmake, "--install", build, "--prefix", "/usr"], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=root), timeout=120)
        return check_each_way(os.path.join(root, "usr/bin/quintell"))


def remove_printed_pages(since):
    """cups-pdf writes each page into the PDF folder of the user who printed it, named after the
    job ("...-job_7.pdf"): the pages this check printed go again."""
    folder = os.path.join(os.path.expanduser("~" + pwd.getpwuid(os.getuid()).pw_name), "PDF")
    listed = subprocess.run(["lpstat", "-W", "all", "-o"], capture_output=True, text=True)
    ids = {line.split()[0].rsplit("-", 1)[-1] for line in listed.stdout.splitlines() if line}
    for name in os.listdir(folder) if os.path.isdir(folder) else []:
        path = os.path.join(folder, name)
        job = name.rsplit("job_", 1)[-1].removesuffix(".pdf")
        if job in ids and os.path.getmtime(path) >= since:
            os.remove(path)


def check_each_way(program):
    started = time.time() - 1
    add_pdf_queue()
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        check(manager.poll() is None, "openbox did not start")
        for way, keys in WAYS.items():
            run_once(program, way, keys)
    finally:
        manager.terminate()
        manager.wait(timeout=10)
        remove_printed_pages(started)
    return report("PASS: the program ends at once after its window closes, each way")


if __name__ == "__main__":
    sys.exit(main())
