"""Reads the resources of the built Orvalin.exe back with windres and checks what Windows reads
from them: exactly one manifest, well formed, that makes the program per-monitor DPI aware (v2),
names Windows 10 and 11 and the program's identity and version; and a version resource whose
Thai block carries the Thai description intact (not as the bytes of another code page) beside
the English one.
Usage: resources_test.py WINDRES ORVALIN_EXE VERSION"""

import re
import subprocess
import sys
import xml.dom.minidom

windres, exe, version = sys.argv[1:4]
rc = subprocess.run([windres, "-J", "coff", "-i", exe, "-O", "rc"], check=True,
                    capture_output=True, text=True, errors="replace").stdout
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


manifests = re.findall(r"^\S+ 24 /\* RT_MANIFEST \*/\nBEGIN\n(.*?)^END$", rc, re.M | re.S)
check(len(manifests) == 1, f"{len(manifests)} manifests instead of one")
if manifests:
    text = "".join(bytes(line.strip()[1:-1].replace('""', '"'), "latin-1").decode("unicode_escape")
                   for line in manifests[0].splitlines())
    try:
        manifest = xml.dom.minidom.parseString(text.encode("latin-1"))
    except Exception as error:  # noqa: BLE001 - any parse error is the finding
        failures.append(f"the manifest is not well formed: {error}")
    else:
        def texts(tag):
            return [node.firstChild.data.strip() for node in manifest.getElementsByTagName(tag)
                    if node.firstChild]
        check(texts("dpiAwareness") == ["PerMonitorV2"], f"dpiAwareness {texts('dpiAwareness')}")
        check(texts("dpiAware") == ["true/pm"], f"dpiAware {texts('dpiAware')}")
        systems = [node.getAttribute("Id") for node in manifest.getElementsByTagName("supportedOS")]
        check("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in systems,
              f"Windows 10 and 11 are not among the supported systems {systems}")
        identity = manifest.getElementsByTagName("assemblyIdentity")
        check(len(identity) == 1 and identity[0].getAttribute("name") == "Orvalin"
              and identity[0].getAttribute("version") == version + ".0",
              "the manifest does not name the program and its version")

blocks = dict(re.findall(r'BLOCK "(04[0-9A-F]{6})"\s*BEGIN(.*?)END', rc, re.S))
check(set(blocks) == {"041E04B0", "040904B0"}, f"version blocks {sorted(blocks)}")


def value(block, name):
    found = re.search(r'VALUE "%s", (L?)"((?:[^"]|"")*)"' % name, blocks.get(block, ""))
    if not found:
        return None
    raw = found.group(2)
    if found.group(1):
        return re.sub(r"\\x([0-9a-f]{4})", lambda code: chr(int(code.group(1), 16)), raw)
    return raw


check(value("041E04B0", "FileDescription") == "ประเมินความเสี่ยงต่อโรคฟันผุ",
      f"the Thai description reads {value('041E04B0', 'FileDescription')!r}")
check(value("040904B0", "FileDescription") not in (None, ""), "no English description")
for block in ("041E04B0", "040904B0"):
    check(value(block, "FileVersion") == version, f"{block}: version {value(block, 'FileVersion')}")
check(re.search(r'VALUE "Translation", 0x41e, 1200, 0x409, 1200', rc) is not None,
      "the translations do not name Thai and English")

if failures:
    sys.exit("resources test failed:\n  " + "\n  ".join(failures))
print("resources test passed: one manifest, per-monitor v2, Thai and English versions")
