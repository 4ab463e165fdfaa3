# A private desktop for listening to the game through Debian's Orca: Xvfb on a free display, a
# session bus of its own, the AT-SPI bus, a speech-dispatcher whose only voice is silent, and Orca
# logging what it would say. Nothing of the caller's desktop, buses or home folder is used, and
# every process started here (with whatever it started in turn) is ended by its id on close.
import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# What run_orca.py logs each time Orca has handled every event it was sent.
IDLE = "TEST: Orca's event queue is empty"
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# What the test needs, each with the Debian package that brings it.
NEEDED = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus",
    "gdbus": "libglib2.0-bin",
    "speech-dispatcher": "speech-dispatcher",
    "xdotool": "xdotool",
    "openbox": "openbox",
    AT_SPI_BUS_LAUNCHER: "at-spi2-core",
    "/usr/lib/python3/dist-packages/orca/orca.py": "orca",
}


class Unavailable(Exception):
    """The machine lacks something the session needs; the test cannot run here."""


class SpeechTimeout(AssertionError):
    pass


class Message:
    """What Orca said while it handled one of the game's messages becoming shown."""

    def __init__(self, name):
        self.name = name
        self.said = []
        self.done = False
        self.spoken_end = 0  # how many texts Orca had spoken once it was done with the message


def missing_tools():
    missing = []
    if not glob.glob("/usr/lib/*/speech-dispatcher/spd_alsa.so"):
        missing.append("speech-dispatcher-audio-plugins")
    for tool, package in NEEDED.items():
        if os.path.isabs(tool):
            if not os.path.exists(tool):
                missing.append(package)
        elif shutil.which(tool) is None:
            missing.append(package)
    return missing


def _children_of(pid):
    """Ids of the processes whose parent is `pid`, read from /proc."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


def _descendants_of(pid):
    found = []
    pending = [pid]
    while pending:
        for child in _children_of(pending.pop()):
            found.append(child)
            pending.append(child)
    return found


class SpeechSession:
    def __init__(self, timeout):
        self.timeout = timeout
        self.folder = tempfile.mkdtemp(prefix="gallowby-orca-")
        self._started = []  # (name, Popen), in the order started
        self._known_pids = set()
        self.env = self._private_environment()
        self.log_path = os.path.join(self.folder, "orca-debug.log")
        self._log = None
        self._spoken = []  # every SPEECH OUTPUT text so far
        self._heard = 0  # how many of them the caller has consumed
        self._log_lines = []
        self._partial = None  # a SPEECH OUTPUT entry whose text goes on in the next lines
        self._messages = []  # every Message so far
        self._messages_heard = 0
        self._message = None  # the Message whose event Orca is handling
        # In order: "key" (Orca takes a key press), "interrupt" (Orca stops speaking) and the
        # index of each Message.
        self._happenings = []
        self._keys_pressed = 0  # key presses sent, modifiers of a chord included
        self._keys_taken = 0  # key presses Orca has handled
        self._orca_idle = True  # no event received since Orca last emptied its queue

    # --- set-up ---------------------------------------------------------------------------------

    def _private_environment(self):
        env = {
            key: value
            for key, value in os.environ.items()
            if key in ("PATH", "LANG", "LC_ALL", "TZ")
        }
        for name in ("home", "data", "config", "state", "cache", "runtime"):
            os.makedirs(os.path.join(self.folder, name), mode=0o700)
        env.update(
            HOME=os.path.join(self.folder, "home"),
            XDG_DATA_HOME=os.path.join(self.folder, "data"),
            XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
            XDG_STATE_HOME=os.path.join(self.folder, "state"),
            XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
            XDG_RUNTIME_DIR=os.path.join(self.folder, "runtime"),
            LANG=os.environ.get("LANG", "C.UTF-8"),
            # Settings stay in memory: no dconf service is started on the private bus.
            GSETTINGS_BACKEND="memory",
            NO_AT_BRIDGE="0",
            GTK_A11Y="atspi",
        )
        return env

    def start(self):
        self._start_x()
        self._start_window_manager()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_speech_dispatcher()
        self._start_orca()

    def _spawn(self, name, argv, pass_fds=(), env=None):
        out = open(os.path.join(self.folder, f"{name}.out"), "wb")
        process = subprocess.Popen(
            argv,
            env=env or self.env,
            stdin=subprocess.DEVNULL,
            stdout=out,
            stderr=subprocess.STDOUT,
            pass_fds=pass_fds,
            cwd=self.folder,
        )
        out.close()
        self._started.append((name, process))
        return process

    def _read_line_from(self, name, argv):
        """Starts `argv` with a pipe as its descriptor 3 and returns the first line it writes."""
        read_end, write_end = os.pipe()
        os.set_inheritable(write_end, True)
        process = self._spawn(name, [arg.replace("{fd}", str(write_end)) for arg in argv],
                              pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "r") as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Unavailable(f"{name} did not start: {self.output_of(name)}")
        return process, line

    def output_of(self, name):
        try:
            with open(os.path.join(self.folder, f"{name}.out"), encoding="utf-8",
                      errors="replace") as out:
                return out.read()[-2000:]
        except OSError:
            return ""

    def _start_x(self):
        _, display = self._read_line_from(
            "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten",
                     "tcp", "-noreset"])
        self.env["DISPLAY"] = ":" + display
        self.env["QT_QPA_PLATFORM"] = "xcb"

    def _start_window_manager(self):
        # Focus and activation as on a desktop: a new window gets the focus, so Orca follows it.
        ready = os.path.join(self.folder, "openbox-ready")
        self._spawn("openbox", ["openbox", "--sm-disable", "--startup", f"touch {ready}"])
        self._wait_for(lambda: os.path.exists(ready), "the window manager",
                       lambda: self.output_of("openbox"))

    def _start_session_bus(self):
        _, address = self._read_line_from(
            "dbus-session", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             "--print-address={fd}"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _gdbus(self, *args):
        result = subprocess.run(["gdbus", *args], env=self.env, capture_output=True, text=True,
                                timeout=self.timeout)
        if result.returncode != 0:
            raise Unavailable(f"gdbus {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def _start_accessibility_bus(self):
        self._spawn("at-spi-bus-launcher", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        self._gdbus("wait", "--session", "--timeout", str(int(self.timeout)), "org.a11y.Bus")
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            self._gdbus("call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                        "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                        "org.a11y.Status", prop, "<true>")

    def _start_speech_dispatcher(self):
        config = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AddModule "silent" "sd_generic" "silent.conf"\n'
                       'DefaultModule silent\n'
                       'LanguageDefaultModule "en" "silent"\n'
                       'DefaultLanguage "en"\n'
                       # The module opens a sound device although its command plays nothing:
                       # ALSA's null device takes the sound and needs no sound card.
                       'AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n'
                       'LogLevel 3\n')
        with open(os.path.join(config, "modules", "silent.conf"), "w", encoding="utf-8") as conf:
            # The generic module runs this for every text: it reads nothing aloud.
            conf.write('GenericExecuteSynth "true"\n'
                       'AddVoice "en" "MALE1" "silent"\n'
                       'GenericLanguage "en" "en" "utf-8"\n')
        socket = os.path.join(self.folder, "speechd.sock")
        logs = os.path.join(self.folder, "speechd-logs")
        os.makedirs(logs)
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                     config, "--communication-method", "unix_socket", "--socket-path", socket,
                     "--log-dir", logs, "--pid-file", os.path.join(self.folder, "speechd.pid")])
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self._wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket",
                       lambda: self.output_of("speech-dispatcher"))

    def _start_orca(self):
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs)
        self._spawn("orca", ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), self.log_path, prefs])
        self._wait_for(lambda: os.path.exists(self.log_path), "Orca's debug log",
                       lambda: self.output_of("orca"))
        self._log = open(self.log_path, encoding="utf-8", errors="replace")
        # Orca is listening once it has loaded its default script.
        self.wait_for_log(r"ORCA: Orca started|Screen reader on|INFO: Orca is running",
                          "Orca to start")

    def start_game(self, program, categories):
        env = dict(self.env)
        # Qt's bridge otherwise waits for the AT-SPI bus to say a screen reader runs.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        return self._spawn("gallowby", [program, "--categories", categories], env=env)

    # --- waiting on what the tools report --------------------------------------------------------

    def _wait_for(self, condition, what, details=lambda: ""):
        deadline = time.monotonic() + self.timeout
        while not condition():
            if time.monotonic() > deadline:
                raise SpeechTimeout(f"timed out waiting for {what}\n{details()}")
            time.sleep(0.05)

    def _read_log(self):
        lines = []
        while True:
            line = self._log.readline()
            if not line or not line.endswith("\n"):
                if line:
                    self._log.seek(self._log.tell() - len(line.encode("utf-8", "replace")))
                break
            lines.append(line)
        return lines

    _SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\}|None)?$", re.DOTALL)
    # The game's messages are objects of role notification; Orca speaks one as it becomes shown.
    _MESSAGE_SHOWN = re.compile(
        r"OBJECT EVENT: object:state-changed:showing \(1, 0, \[notification \| (.*)\]\)$")

    def _collect(self):
        for line in self._read_log():
            self._log_lines.append(line)
            self._follow(line)
            # A text of several lines (a message box's) runs over several lines of the log.
            if self._partial is not None:
                self._partial += line
            elif "SPEECH OUTPUT: '" in line:
                self._partial = line
            else:
                continue
            match = self._SPOKEN.search(self._partial.rstrip("\n"))
            if match:
                self._spoken.append(match.group(1))
                if self._message is not None:
                    self._message.said.append(match.group(1))
                self._partial = None

    def _follow(self, line):
        """Keeps count of the keys Orca took, its queue, and the game's messages."""
        if line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"):
            self._happenings.append("key")
        elif line.startswith("^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"):
            self._keys_taken += 1
        elif "DEFAULT: Interrupting presentation" in line:
            self._happenings.append("interrupt")
        elif "EVENT MANAGER: Queueing " in line:
            self._orca_idle = False
        elif IDLE in line:
            self._orca_idle = True
        elif line.startswith("^^^^^ PROCESS OBJECT EVENT") and self._message is not None:
            self._message.done = True
            self._message.spoken_end = len(self._spoken)
            self._message = None
        else:
            shown = self._MESSAGE_SHOWN.search(line.rstrip("\n"))
            if shown:
                self._message = Message(shown.group(1))
                self._happenings.append(len(self._messages))
                self._messages.append(self._message)

    def wait_for_log(self, pattern, what, since=0):
        """Waits until a line of Orca's log from line `since` on matches `pattern`."""
        regex = re.compile(pattern)
        self._wait_for(lambda: (self._collect() or True) and any(
            regex.search(line) for line in self._log_lines[since:]), what, self.tail)

    def log_mark(self):
        self._collect()
        return len(self._log_lines)

    def tail(self):
        return "Orca spoke lately:\n  " + "\n  ".join(self._spoken[-15:])

    def hear(self, expected, what):
        """Waits until Orca has spoken a text that holds `expected` (a regular expression) after
        the last one heard, and returns it. Other speech in between is passed over."""
        regex = re.compile(expected)
        found = []

        def spoken():
            self._collect()
            for index in range(self._heard, len(self._spoken)):
                if regex.search(self._spoken[index]):
                    found.append(self._spoken[index])
                    self._heard = index + 1
                    return True
            return False

        self._wait_for(spoken, f"Orca to say /{expected}/ ({what})", self.tail)
        return found[0]

    def hear_message(self, expected, what):
        """Waits until Orca has spoken the game's next message and checks that `expected` is all
        it said for it: no role, no window title. One key, one message: the player pressed a key
        since the message before (the first excepted). Nothing cut that message off: Orca stops
        speaking when it takes a key press and when a window is deactivated, and only the
        player's next key may do so."""
        index = self._messages_heard

        def handled():
            self._collect()
            return len(self._messages) > index and self._messages[index].done

        self._wait_for(handled, f"Orca to say {expected!r} ({what})", self.tail)
        self._messages_heard = index + 1
        self._heard = max(self._heard, self._messages[index].spoken_end)
        said = self._messages[index].said
        if said != [expected]:
            raise AssertionError(
                f"{what}: for the message {self._messages[index].name!r} Orca said\n  {said!r}\n"
                f"where this was expected:\n  {[expected]!r}\n" + self.tail())
        if index > 0:
            self._check_one_message_per_key(index, what)

    def check_last_message_whole(self, what):
        """Checks that nothing but a key of the player's cut off the last message heard."""
        self._collect()
        if self._messages_heard > 0:
            last = self._messages_heard - 1
            self._check_not_cut_off(last, self._happenings[self._happenings.index(last) + 1:], what)

    def _check_one_message_per_key(self, index, what):
        since = self._happenings[self._happenings.index(index - 1) + 1:
                                 self._happenings.index(index)]
        if "key" not in since:
            raise AssertionError(f"{what}: a second message without a key: "
                                 f"{self._messages[index - 1].name!r}, then "
                                 f"{self._messages[index].name!r}")
        self._check_not_cut_off(index - 1, since, what)

    def _check_not_cut_off(self, index, after, what):
        """`after` is what happened after message `index`."""
        until_key = after[:after.index("key")] if "key" in after else after
        if "interrupt" in until_key:
            raise AssertionError(f"{what}: Orca stopped speaking before the next key, cutting "
                                 f"off {self._messages[index].name!r}\n" + self.tail())

    def spoken_since(self, mark):
        self._collect()
        return self._spoken[mark:]

    def mark(self):
        self._collect()
        return len(self._spoken)

    def key(self, key):
        """Presses and releases a key or a chord such as "alt+c" at once, as a person does, once
        Orca has caught up with the keys before and with what the game did about them, as a
        player listens before the next key. Orca with its debug log on a busy machine can fall
        far behind; a key it takes after Qt stopped waiting for it (100 ms) finds the game
        already changed, and Orca then moves to the new window or control without reading it."""
        self._wait_for(self._caught_up, "Orca to catch up with the keys and the game", self.tail)
        self._xdotool("key", key)
        self._keys_pressed += len(key.split("+"))

    def _caught_up(self):
        self._collect()
        return self._keys_taken >= self._keys_pressed and self._orca_idle

    def choose_from_menu(self, menu_key, first_item, item_key, item_speech):
        """Opens a menu with Alt and its access key, waits until Orca is on its first item, then
        chooses an item by its access key. Orca usually reads the first item; when it takes the
        key later than Qt waits for it (100 ms), the menu is open before Orca sees the key, and
        Orca then moves onto the item without reading it. Either way the item's key must reach
        the open menu: a menu that closed again would hand it to the game."""
        mark = self.log_mark()
        self.key("alt+" + menu_key)
        on_item = r"ORCA: Changing locusOfFocus from .* to \[menu item \| " + re.escape(first_item)
        self.wait_for_log(on_item, f"Orca on the first item of the menu of Alt+{menu_key}", mark)
        self.key(item_key)
        self.hear(item_speech, f"the item {item_key} of that menu")

    def type_text(self, text):
        for character in text:
            if character.isupper():
                self.key("shift+" + character.lower())
            else:
                self.key({"/": "slash", " ": "space"}.get(character, character))

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=self.timeout)

    # --- tear-down -------------------------------------------------------------------------------

    def close(self):
        processes = []
        for _, process in reversed(self._started):
            if process.poll() is None:
                processes.append(process.pid)
            # What a tool started of its own (the accessibility bus's daemon and registry, the
            # speech module) is ours too.
            processes.extend(_descendants_of(process.pid))
        for pid in processes:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        for _, process in self._started:
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for pid in processes:
            if os.path.exists(f"/proc/{pid}"):
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        if self._log:
            self._log.close()
