#!/usr/bin/env python3
"""Whether the unity build calls what the separate build calls: for every function in the
objects of the libraries and the tests, the symbols it refers to, compared between two builds.

    cmake -S . -B build-u0 -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \\
        -DCMAKE_CXX_FLAGS=-ffunction-sections -DFRAMEQS_BENCHMARKS=OFF -DFRAMEQS_UNITY=OFF
    (the same into build-u1 with -DFRAMEQS_UNITY=ON; build both)
    python3 tools/unity_relocs.py build-u0 build-u1

-O0 and one section a function keep every call in the object. A name that a unity file
resolves to another source's function shows as a function whose references differ: keep
that source apart (src/unity_apart.cmake or tests/unity_apart.cmake). Exit 1 on a difference."""
import glob
import os
import re
import subprocess
import sys


def variant(name):
    # Complete and base constructors and destructors are one function here.
    return re.sub(r'([CD])[0-9]([EI])', r'\1x\2', name)


def references(objects):
    calls, init = {}, set()
    for obj in objects:
        listing = subprocess.run(['readelf', '-rW', obj], capture_output=True, text=True).stdout
        section = None
        for line in listing.splitlines():
            head = re.match(r"Relocation section '\.rela\.text\.?(.*?)' at", line)
            if head:
                section = head.group(1)
                continue
            if line.startswith('Relocation section'):
                section = None
                continue
            fields = line.split()
            if section is None or len(fields) < 5 or not re.match(r'^[0-9a-f]{16}$', fields[0]):
                continue
            symbol = fields[4]
            if symbol.startswith('.text.'):
                symbol = symbol[len('.text.'):]  # a local function, through its section
            elif symbol.startswith('.'):
                continue
            if not section or section.startswith('_GLOBAL__sub_I') or 'static_initialization' in section:
                init.add(variant(symbol))  # the static initialisers, one per object
            else:
                calls.setdefault(variant(section), set()).add(variant(symbol))
    return calls, init


def main():
    separate, unity = sys.argv[1], sys.argv[2]
    differences = 0
    targets = [t for tree in ('src', 'tests')
               for t in glob.glob(os.path.join(separate, tree, '**', 'CMakeFiles', '*.dir'), recursive=True)]
    for target in sorted(targets):
        if target.endswith('_autogen.dir') or os.path.basename(target).startswith('frameqs_pch_'):
            continue
        rel = os.path.relpath(target, separate)
        pick = lambda root: [o for o in glob.glob(os.path.join(root, rel, '**', '*.o'), recursive=True)
                             if 'autogen' not in o and not o.endswith('_state_reset.cpp.o')]
        (a, ia), (b, ib) = references(pick(separate)), references(pick(unity))
        differ = sorted(f for f in set(a) | set(b) if a.get(f) != b.get(f))
        print('%s: %d functions, %d differ%s' % (rel, len(a), len(differ),
                                                 '' if ia == ib else ', static initialisers differ'))
        for f in differ:
            print('  %s  separate only: %s  unity only: %s' % (
                f, sorted(a.get(f, set()) - b.get(f, set())), sorted(b.get(f, set()) - a.get(f, set()))))
        differences += len(differ) + (ia != ib)
    return 1 if differences else 0


if __name__ == '__main__':
    sys.exit(main())
