#!/usr/bin/env python3
"""Checks that every test which needs an X screen says so in its name, as tools/xscreen_tests.sh
finds them by name (…XScreen…, a suite …X11, a test Screens…, as its GoogleTest filter spells
them): a test of tests/ whose body skips unless it has an X screen and whose name does not say so
would be skipped everywhere. A body asks for the screen in any of its spellings: xInput(),
onXScreen(), XInput::available(), the platform's name (platformName(), or a text "xcb" or "x11"
in any case compared), the display or the platform read from the environment (DISPLAY,
QT_QPA_PLATFORM, FRAMEQS_X11_DISPLAY), xdotool looked for, XOpenDisplay(). So does a test whose
body skips while FRAMEQS_SHOTS names no folder (a picture or a print for the eye): only the
X-screen stage sets it, so it must be named as a picture test (Screens…) or an X-screen test to
run there. Comments are left out.

    python3 tools/check_x_tests.py [ROOT]   lists such tests; exit 1 when there are any"""
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

TEST = re.compile(r'^(?:TEST|TEST_F|TYPED_TEST|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)', re.M)
# A text "xcb" or "x11" (any case), plain or wrapped (QLatin1String, QStringLiteral, u"…", …_L1).
X_TEXT = r'(?:\b(?:QLatin1String(?:View)?|QStringLiteral|QString|QByteArray)\s*\(\s*)?(?:u8?|u|L)?"(?i:xcb|x11)"'
NEEDS_X = re.compile(
    r'\bxInput\s*\(\s*\)|\bonXScreen\s*\(\s*\)|\bXInput::available\s*\(|FRAMEQS_X11_DISPLAY|'
    r'\bplatformName\s*\(\s*\)|'
    r'(?:[!=]=|\b(?:compare|contains|startsWith|endsWith)\s*\()\s*' + X_TEXT + r'|'
    + X_TEXT + r'\s*\)?\s*(?:_L1|_s)?\s*[!=]=|'
    r'\b(?:qgetenv|getenv|secure_getenv|qEnvironmentVariable(?:IsEmpty|IsSet|IntValue)?)\s*\(\s*'
    r'"(?:DISPLAY|QT_QPA_PLATFORM)"|'
    r'\b(?:value|contains)\s*\(\s*(?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*)?"(?:DISPLAY|QT_QPA_PLATFORM)"|'
    r'\bfindExecutable\s*\(\s*(?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*)?"xdotool"|'
    r'\bXOpenDisplay\s*\(')
# A skip while FRAMEQS_SHOTS names no folder: read and found empty, then GTEST_SKIP.
NEEDS_SHOTS = re.compile(
    r'FRAMEQS_SHOTS"\s*\)\s*(?:;[^{};]*?\bif\s*\([^{};]*?isEmpty\s*\(\s*\)\s*\)|'
    r'\.isEmpty\s*\(\s*\)\s*\)|\))\s*\{?\s*GTEST_SKIP')
# The names tools/xscreen_tests.sh runs: its filter *XScreen*:*X11*:*.Screens* (case counts).
NAMED_X = re.compile(r'XScreen|X11')


def own_body(code, start):
    """The test's own body: the braces that follow its header, balanced (literals skipped)."""
    i = code.find('{', start)
    if i < 0:
        return ''
    depth, j = 0, i
    while j < len(code):
        c = code[j]
        if c in '"\'':
            k = j + 1
            while k < len(code) and code[k] != c:
                k += 2 if code[k] == '\\' else 1
            j = k
        elif c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                return code[i:j + 1]
        j += 1
    return code[i:]


def faults_of(rel, text):
    code = check_report.cpp_code(text)
    faults = []
    tests = list(TEST.finditer(code))
    for i, m in enumerate(tests):
        body = code[m.end():tests[i + 1].start() if i + 1 < len(tests) else len(code)]
        suite, name = m.group(1), m.group(2)
        if NAMED_X.search(suite) or NAMED_X.search(name) or name.startswith('Screens'):
            continue
        line = code.count('\n', 0, m.start()) + 1
        if 'GTEST_SKIP' in body and NEEDS_X.search(body):
            faults.append(f'{rel}:{line}: {suite}.{name} needs an X screen but its name does not say so')
        elif NEEDS_SHOTS.search(own_body(code, m.end())):
            faults.append(f'{rel}:{line}: {suite}.{name} runs only with FRAMEQS_SHOTS but its name does not say so')
    return faults


def check(root):
    faults = []
    for folder, dirs, names in os.walk(os.path.join(root, 'tests')):
        dirs[:] = sorted(d for d in dirs if d != 'fixtures')
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            with open(path, encoding='utf-8') as f:
                faults += faults_of(rel, f.read())
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'X-screen test(s) not named as one (…XScreen…, …X11, Screens…)'))
