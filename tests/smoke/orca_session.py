"""A real Orca screen reader, headless, and the program under it, for the Orca test.

Orca runs without speech or braille; every line it would speak is in its debug log as
"SPEECH OUTPUT: '...'". The log is written to a pseudo-terminal, which Python writes line by
line, so each line can be read the moment Orca speaks it.
Run with Debian's /usr/bin/python3 inside a D-Bus session with an X server.
"""

import json
import os
import pty
import re
import select
import subprocess
import sys
import time
import tty

from orca import messages

# One spoken line: the text, then the voice. A text with line breaks goes on in lines indented
# by 18 blanks.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[.*\])$", re.S)
SPEECH_START = "SPEECH OUTPUT: '"
CONTINUATION = " " * 18

# Orca's own launcher, run without its check for other Orca processes: that check looks at every
# process of the user on the whole machine rather than at this session, so it would refuse to
# start beside a reader in another session, or stop that one.
LAUNCHER = """
import sys
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher["main"]())
"""


class Failure(Exception):
    pass


class OrcaSession:
    def __init__(self, work):
        self.work = work
        self.spoken = []  # every line spoken so far
        self._buffer = b""
        self._speech = None  # a spoken text whose lines are still coming
        self._log = open(os.path.join(work, "orca-debug.log"), "wb")
        self._processes = []

    def start(self):
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        self._processes.append(wm)
        self._wait(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                          capture_output=True, text=True).stdout.count("window id"),
                   "the window manager did not start")
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # No speech server and no braille display: what Orca would say goes to its log only.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": {"speechServerFactory": "", "speechFactoryModules": [],
                                   "enableBraille": False, "enableBrailleMonitor": False},
                       "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, f)
        master, slave = pty.openpty()
        tty.setraw(slave)
        os.set_blocking(master, False)
        self._master = master
        orca = subprocess.Popen(["/usr/bin/python3", "-c", LAUNCHER,
                                 "--debug-file=" + os.ttyname(slave), "-u", prefs],
                                stdout=open(os.path.join(self.work, "orca.out"), "w"),
                                stderr=subprocess.STDOUT)
        self._processes.append(orca)
        os.close(slave)
        self.wait_for(messages.START_ORCA, seconds=60)

    def start_print_scheduler(self):
        """Starts a private CUPS scheduler with one raw queue, the default, whose jobs go nowhere,
        and points the program at it; never the machine's own. Returns why it could not start,
        or None once it answers."""
        if os.geteuid() != 0:
            return "only root can run a scheduler"
        if not os.path.exists("/usr/sbin/cupsd"):
            return "cupsd is not installed"
        root = os.path.join(self.work, "cups")
        for sub in ["etc", "spool/tmp", "cache", "state", "log", "bin", "home"]:
            os.makedirs(os.path.join(root, sub), exist_ok=True)
        socket = os.path.join(root, "cups.sock")
        with open(os.path.join(root, "etc/cupsd.conf"), "w") as f:
            f.write("Listen %s\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                    "</Policy>\n" % socket)
        with open(os.path.join(root, "etc/cups-files.conf"), "w") as f:
            f.write("".join("%s %s/%s\n" % (key, root, sub) for key, sub in [
                ("ServerRoot", "etc"), ("RequestRoot", "spool"), ("TempDir", "spool/tmp"),
                ("CacheDir", "cache"), ("StateDir", "state"), ("ServerBin", "bin"),
                ("ErrorLog", "log/error_log"), ("AccessLog", "log/access_log"),
                ("PageLog", "log/page_log")]))
            f.write("DataDir /usr/share/cups\nFileDevice Yes\nUser lp\nGroup lp\n"
                    "SystemGroup root\n")
        cupsd = subprocess.Popen(["/usr/sbin/cupsd", "-f", "-c", os.path.join(root, "etc/cupsd.conf"),
                                  "-s", os.path.join(root, "etc/cups-files.conf")])
        self._processes.insert(0, cupsd)
        # The program and the CUPS tools below use this scheduler only.
        os.environ.update(CUPS_SERVER=socket, HOME=os.path.join(root, "home"))
        for name in ["PRINTER", "LPDEST"]:
            os.environ.pop(name, None)
        self._wait(lambda: subprocess.run(["lpstat", "-r"], capture_output=True).returncode == 0,
                   "the private scheduler did not answer")
        for command in [["lpadmin", "-p", "orca", "-E", "-v", "file:///dev/null", "-m", "raw"],
                        ["lpadmin", "-d", "orca"]]:
            subprocess.run(command, check=True, capture_output=True)
        return None

    def wait_for_jobs(self, count):
        """Waits until the private scheduler has finished `count` jobs."""
        def finished():
            listed = subprocess.run(["lpstat", "-W", "completed", "-o"], capture_output=True,
                                    text=True)
            return len(listed.stdout.splitlines()) >= count
        self._wait(finished, "the scheduler did not finish %d jobs" % count)

    def run_program(self, path):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([path], env=env,
                                   stdout=open(os.path.join(self.work, "program.out"), "w"),
                                   stderr=subprocess.STDOUT)
        self._processes.append(program)
        return program

    def wait_for_program_end(self, seconds=20):
        program = self._processes[-1]
        try:
            program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._log.close()

    def _read(self, timeout):
        ready, _, _ = select.select([self._master], [], [], timeout)
        if not ready:
            return
        try:
            data = os.read(self._master, 1 << 16)
        except (BlockingIOError, OSError):
            return
        self._log.write(data)
        self._buffer += data
        while b"\n" in self._buffer:
            line, self._buffer = self._buffer.split(b"\n", 1)
            self._take(line.decode("utf-8", "replace"))

    def _take(self, line):
        if self._speech is not None and line.startswith(CONTINUATION):
            self._speech += "\n" + line[len(CONTINUATION):]
        elif SPEECH_START in line:
            self._speech = line[line.index(SPEECH_START):]
        else:
            self._speech = None
            return
        match = SPEECH.match(self._speech)
        if match:
            self.spoken.append(match.group(1))
            self._speech = None

    def _wait(self, condition, what, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise Failure(what)

    def wait_for(self, text, start=0, seconds=20):
        """Waits until a line spoken since `start` contains `text`; returns its index."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self._read(0.05)
            for i in range(start, len(self.spoken)):
                if text in self.spoken[i]:
                    return i
        raise Failure("Orca did not say %r; it said %r" % (text, self.spoken[start:]))

    def settle(self, quiet=1.0, seconds=90):
        """Waits until Orca has written nothing for `quiet` seconds."""
        deadline = time.monotonic() + seconds
        last = time.monotonic()
        while time.monotonic() < deadline:
            before = len(self._buffer) + self._log.tell()
            self._read(0.05)
            if len(self._buffer) + self._log.tell() != before:
                last = time.monotonic()
            elif time.monotonic() - last >= quiet:
                return
        raise Failure("Orca did not become quiet")
