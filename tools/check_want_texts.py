#!/usr/bin/env python3
"""Checks that no test takes an expected message from the code it tests: a message constant of
src/ (`const QString k…Text = …`) named in tests/ other than as `want::k…Text` (the texts
written out in tests/support/want_texts.h). Comments are left out; tests/fixtures/ is skipped.

    python3 tools/check_want_texts.py [ROOT]   lists the uses; exit 1 when there are any

It catches the messages named the usual way, not every text: a caption held in a constant of
another name passes."""
import os
import re
import sys

import check_report

DECLARED = re.compile(r'\bconst\s+QString\s+(k[A-Z]\w*Text)\s*=')
USE = re.compile(r'(?<![\w:])((?:\w+::)*)(k[A-Z]\w*Text)\b')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*")', re.S)


def sources(top, skip=None):
    for folder, dirs, names in os.walk(top):
        dirs[:] = [d for d in dirs if os.path.join(folder, d) != skip]
        for name in sorted(names):
            if name.endswith(('.h', '.cpp', '.inc')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    yield path, f.read()


def check(root):
    texts = set()
    for _, text in sources(os.path.join(root, 'src')):
        texts.update(DECLARED.findall(text))
    tests = os.path.join(root, 'tests')
    faults = []
    for path, text in sources(tests, skip=os.path.join(tests, 'fixtures')):
        rel = os.path.relpath(path, root).replace(os.sep, '/')
        if rel == 'tests/support/want_texts.h':
            continue
        code = COMMENT.sub(lambda m: m.group(1) or ''.join(c for c in m.group(0) if c == '\n'), text)
        for number, line in enumerate(code.split('\n'), 1):
            for m in USE.finditer(line):
                if m.group(2) in texts and m.group(1) != 'want::':
                    faults.append(f'{rel}:{number}: takes {m.group(0)} from src/ (write it out in want_texts.h)')
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'expected text(s) taken from src/'))
