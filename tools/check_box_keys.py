#!/usr/bin/env python3
"""Checks that every modal box and pop-up menu of the program runs under the key watch: outside
src/platform/ui/box_keys.cpp (ExecBox, ExecMenu) the code of src/ runs no `exec` (of a dialog, a
menu, a drag, an event loop), pops no menu with `popup`, and calls none of Qt's static boxes
(QMessageBox::warning …, QInputDialog::getText …, QFileDialog::getOpenFileName …) that run their
own. The application's event loop passes: `exec` of an object declared as an application in the
same file, or QApplication::exec. Comments and string literals are left out.

    python3 tools/check_box_keys.py [ROOT]   lists the calls; exit 1 when there are any"""
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

WATCH = 'src/platform/ui/box_keys.cpp'
APPLICATION = r'(?:\w+::)*(?:Application|QApplication|QCoreApplication|QGuiApplication)'
DECLARED_APP = re.compile(r'\b' + APPLICATION + r'\s+(\w+)\s*[({]')
# A call of exec or popup, with what comes before it on its line (the receiver).
CALL = re.compile(r'(?<![\w])(exec|popup)\s*\(')
RECEIVER = re.compile(r'(\w+)\s*(?:\.|->)\s*$')
STATIC_BOX = re.compile(r'\b(QMessageBox::(?:information|warning|critical|question|about|aboutQt)|'
                        r'QInputDialog::get\w+|QFileDialog::get\w+|QColorDialog::getColor|'
                        r'QFontDialog::getFont|QErrorMessage::qtHandler)\s*\(')


def faults_of(rel, text):
    code = check_report.cpp_code(text, literals=False)
    apps = set(DECLARED_APP.findall(code))
    faults = []
    for number, line in enumerate(code.split('\n'), 1):
        for m in CALL.finditer(line):
            before = line[:m.start()]
            if m.group(1) == 'exec':
                if re.search(r'\b' + APPLICATION + r'\s*::\s*$', before) or re.search(r'\bqApp\s*->\s*$', before):
                    continue
                r = RECEIVER.search(before)
                if r and r.group(1) in apps:
                    continue
            faults.append(f'{rel}:{number}: {m.group(1)} outside the key watch: {line.strip()}')
        for m in STATIC_BOX.finditer(line):
            faults.append(f'{rel}:{number}: {m.group(1)} outside the key watch: {line.strip()}')
    return faults


def check(root):
    faults = []
    for folder, dirs, names in os.walk(os.path.join(root, 'src')):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp', '.inc')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            if rel == WATCH:
                continue
            with open(path, encoding='utf-8') as f:
                faults += faults_of(rel, f.read())
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'box(es) or menu(s) outside the key watch (ExecBox, ExecMenu of box_keys.h)'))
