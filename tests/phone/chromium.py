"""Debian's Chromium without a window, spoken to through its DevTools pipe."""

import itertools
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile

PATIENCE = 120  # seconds before a call counts as a hang
FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--no-proxy-server", "--mute-audio",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-dev-shm-usage", "--remote-debugging-pipe",
         # Names under .test lead to this machine, as pages that are not secure. No other leads anywhere.
         "--host-resolver-rules=MAP *.test 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]


class Chromium:
    """With `profile`, a folder that outlives it, as a browser that is killed and started again."""

    def __init__(self, profile=None):
        self.profile = tempfile.TemporaryDirectory(prefix="happo-chromium-", ignore_cleanup_errors=True)
        command = [shutil.which("chromium"), *FLAGS, f"--user-data-dir={profile or self.profile.name}"]
        if os.geteuid() == 0:  # its sandbox refuses root
            command.append("--no-sandbox")
        self.process = subprocess.Popen(
            ["sh", "-c", 'exec "$@" 3<&0 4>&1 </dev/null >/dev/null 2>&1', "sh", *command],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0, start_new_session=True)
        self.serials = itertools.count(1)
        self.unread = b""
        self.events = []  # that arrived while an answer was awaited

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.communicate(timeout=PATIENCE)  # it ends when its pipe closes
        self.profile.cleanup()

    def kill(self):
        """As a phone does to a browser that it needs the room of: at once, whatever it is doing."""
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def call(self, method, tab=None, **params):
        serial = next(self.serials)
        message = {"id": serial, "method": method, "params": params, **({"sessionId": tab} if tab else {})}
        self.process.stdin.write(json.dumps(message).encode() + b"\0")
        while (answer := self.receive()).get("id") != serial:
            self.events.append(answer)
        assert "error" not in answer, f"{method}: {answer['error']}"
        return answer["result"]

    def receive(self):
        while b"\0" not in self.unread:
            assert select.select([self.process.stdout], [], [], PATIENCE)[0], "Chromium hangs"
            chunk = self.process.stdout.read(1 << 20)
            assert chunk, "Chromium has ended"
            self.unread += chunk
        message, _, self.unread = self.unread.partition(b"\0")
        return json.loads(message)


class Tab:
    def __init__(self, browser):
        self.browser = browser
        self.target = browser.call("Target.createTarget", url="about:blank")["targetId"]
        self.id = browser.call("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        for domain in "Page", "Log", "Runtime":
            self.call(f"{domain}.enable")

    def call(self, method, **params):
        return self.browser.call(method, self.id, **params)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        assert "exceptionDetails" not in result, result["exceptionDetails"]
        return result["result"].get("value")

    def complaints(self):
        """The warnings and errors that the page's console has shown since the tab was opened."""
        said = []
        for event in self.browser.events:
            if event.get("sessionId") != self.id:
                continue
            params = event.get("params", {})
            if event["method"] == "Log.entryAdded" and params["entry"]["level"] in ("warning", "error"):
                said.append(params["entry"]["text"])
            elif event["method"] == "Runtime.consoleAPICalled" and params["type"] in ("warning", "error", "assert"):
                said.append(" ".join(str(arg.get("value", arg.get("description"))) for arg in params["args"]))
            elif event["method"] == "Runtime.exceptionThrown":
                said.append(params["exceptionDetails"]["text"])
        return said

    def before_each_page(self, source):
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def close(self):
        self.browser.call("Target.closeTarget", targetId=self.target)
