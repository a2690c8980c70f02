#!/usr/bin/env python3
"""Checks that no test takes an expected message from the code it tests: a message constant of
src/ (`const QString k…Text = …`) named in tests/ other than as `want::k…Text` (the texts
written out in tests/support/want_texts.h). Comments and string literals are left out;
tests/fixtures/ is skipped. A test may name a text of want_texts.h without `want::` under
`using namespace want;`, and a text it writes out itself under its own name.

    python3 tools/check_want_texts.py [ROOT]   lists the uses; exit 1 when there are any

It catches the messages named the usual way, not every text: a caption held in a constant of
another name passes."""
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

DECLARED = re.compile(r'\bconst\s+QString\s+(k[A-Z]\w*Text)\s*=')
USE = re.compile(r'(?<![\w:])((?:\w+::)*)(k[A-Z]\w*Text)\b')
USING_WANT = re.compile(r'\busing\s+namespace\s+want\s*;')
WANT_TEXTS = 'tests/support/want_texts.h'


def sources(top, skip=None):
    for folder, dirs, names in os.walk(top):
        dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) != skip)
        for name in sorted(names):
            if name.endswith(('.h', '.cpp', '.inc')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    yield path, check_report.cpp_code(f.read(), literals=False)


def check(root):
    texts = set()
    for _, code in sources(os.path.join(root, 'src')):
        texts.update(DECLARED.findall(code))
    tests = os.path.join(root, 'tests')
    written = set()
    if os.path.exists(os.path.join(root, WANT_TEXTS)):
        with open(os.path.join(root, WANT_TEXTS), encoding='utf-8') as f:
            written.update(DECLARED.findall(f.read()))
    faults = []
    for path, code in sources(tests, skip=os.path.join(tests, 'fixtures')):
        rel = os.path.relpath(path, root).replace(os.sep, '/')
        if rel == WANT_TEXTS:
            continue
        bare = set(DECLARED.findall(code)) | (written if USING_WANT.search(code) else set())
        for number, line in enumerate(code.split('\n'), 1):
            for m in USE.finditer(line):
                prefix, name = m.group(1), m.group(2)
                if name in texts and prefix != 'want::' and not (not prefix and name in bare):
                    faults.append(f'{rel}:{number}: takes {m.group(0)} from src/ (write it out in want_texts.h)')
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'expected text(s) taken from src/'))
