#!/usr/bin/env python3
"""Checks that every test which needs an X screen says so in its name, as tools/xscreen_tests.sh
finds them by name (…XScreen…, a suite …X11, a test Screens…): a test of tests/ whose body skips
unless it has an X screen (it asks xInput(), onXScreen() or XInput::available(), reads
FRAMEQS_X11_DISPLAY or compares the platform's name with "xcb") and whose name does not say so
would be skipped everywhere. Comments are left out.

    python3 tools/check_x_tests.py [ROOT]   lists such tests; exit 1 when there are any"""
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

TEST = re.compile(r'^(?:TEST|TEST_F|TYPED_TEST|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)', re.M)
NEEDS_X = re.compile(r'\bxInput\s*\(\s*\)|\bonXScreen\s*\(\s*\)|\bXInput::available\s*\(|FRAMEQS_X11_DISPLAY|'
                     r'platformName\s*\(\s*\)\s*[!=]=\s*QLatin1String\s*\(\s*"xcb"')
NAMED_X = re.compile(r'XScreen|X11')


def faults_of(rel, text):
    code = check_report.cpp_code(text)
    faults = []
    tests = list(TEST.finditer(code))
    for i, m in enumerate(tests):
        body = code[m.end():tests[i + 1].start() if i + 1 < len(tests) else len(code)]
        suite, name = m.group(1), m.group(2)
        if 'GTEST_SKIP' not in body or not NEEDS_X.search(body):
            continue
        if NAMED_X.search(suite) or NAMED_X.search(name) or name.startswith('Screens'):
            continue
        line = code.count('\n', 0, m.start()) + 1
        faults.append(f'{rel}:{line}: {suite}.{name} needs an X screen but its name does not say so')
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
