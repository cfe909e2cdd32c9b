#!/usr/bin/env python3
"""Looks for what gives access to an account in all that the program leaves behind.

secrets.py --program FILE [--short]: runs it with a key of its own, all logging on and exports and texts of all
screens, against a service that echoes token and IDs in each of its answers. Prints one line of figures."""

import argparse
import base64
import http.server
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import urllib.parse

IDS = {"issuer": b"3f7a91c2-5d04-4be8-9a16-c07e2d8b4f15", "key ID": b"7QK2MZ8T5W", "vendor number": b"60419372"}
# The form shows these as examples of what is entered, and hence the sample account's own.
SHOWS_IDS = re.compile(r"(settings|welcome)[^/]*\.txt$")
tokens = set()


class Echo(http.server.BaseHTTPRequestHandler):
    count = 0

    def do_GET(self):
        bearer = self.headers.get("Authorization", "")
        if bearer:
            tokens.add(bearer.removeprefix("Bearer "))
        parts = bearer.removeprefix("Bearer ").split(".")[:2]
        claims = [base64.urlsafe_b64decode(part + "==").decode() for part in parts]
        said = " ".join([bearer, *claims, urllib.parse.unquote(self.path), bearer[:60]])
        Echo.count += 1
        plain, escaped = said.encode(), "".join(f"\\u{ord(letter):04x}" for letter in said)
        status, body = [
            (500, json.dumps({"errors": [{"detail": said}]}).encode()), (404, b"Not available yet: " + plain),
            (404, (f'{{"errors":[{{"detail":"There were no sales {escaped}"}}]}}').encode()),
            (410, b"No longer available. " * 12 + plain), (503, plain), (200, b"<html>" + plain), (302, plain),
        ][Echo.count % 7]
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Location", "/elsewhere?" + urllib.parse.quote(said))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


def new_key():
    """A random scalar in PKCS#8."""
    inner = bytes.fromhex("30250201010420") + b"\x01" + os.urandom(31)
    whole = bytes.fromhex("020100301306072a8648ce3d020106082a8648ce3d030107") + b"\x04" + bytes([len(inner)]) + inner
    return base64.b64encode(b"\x30" + bytes([len(whole)]) + whole).decode()


def main():
    options = argparse.ArgumentParser()
    options.add_argument("--program", type=pathlib.Path, required=True)
    options.add_argument("--short", action="store_true")
    chosen = options.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Echo)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with tempfile.TemporaryDirectory() as name:
        folder, key = pathlib.Path(name), re.findall(".{1,64}", new_key())
        (folder / "key.p8").write_text("\n".join(["-----BEGIN PRIVATE KEY-----", *key, "-----END PRIVATE KEY-----", ""]))
        left = folder / "left"
        left.mkdir()
        command = [chosen.program, "--service", f"http://127.0.0.1:{server.server_port}", "--key", folder / "key.p8",
                   "--pause", "0", "--data", left / "data", "--export", left / "exports"]
        runs = [["--do", "sync"], ["--do", "test"], ["--screens", left / "screens"], ["--do", "backfill"]]
        for number, what in enumerate(runs[:3 if chosen.short else 4]):
            run = subprocess.run(command + what, env={**os.environ, "QT_LOGGING_RULES": "*=true"}, check=False,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=280)
            (left / f"output-{number}").write_bytes(run.stdout)
        needles = {**IDS, **{f"key line {line}": line.encode() for line in key}}
        needles |= {f"token {part[:20]}": part.encode() for token in tokens for part in token.split(".") if len(part) > 30}
        files = [file for file in left.rglob("*") if file.is_file()]
        found = [f"{what} in {file.relative_to(left)}" for file in files for what, needle in needles.items()
                 if not (what in IDS and SHOWS_IDS.search(str(file)))
                 and any(form in file.read_bytes() for form in (needle, needle.decode().encode("utf-16-le")))]
        print(f"secrets: {Echo.count} echoes of {len(tokens)} tokens, {len(needles)} needles in {len(files)} files, "
              f"{sum(file.stat().st_size for file in files)} bytes: found {len(found)}")
        for line in found[:20]:
            print("  " + line)
        return 1 if found or not tokens or len(files) < 20 else 0


sys.exit(main())
