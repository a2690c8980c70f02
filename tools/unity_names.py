#!/usr/bin/env python3
"""Sources that a unity group would put beside a source whose file-local function
names they share or call (the unity build of cmake/Frameqs.cmake, FRAMEQS_UNITY), in the
libraries (src/) and the tests (tests/).

    python3 tools/unity_names.py [SIZE]   lists such pairs; exit 1 when there are any

Groups as the build makes them: the sources of one folder opening the same namespaces
(using namespace), SIZE (FRAMEQS_UNITY_SIZE, 8) at a time, those of src/unity_apart.cmake
and tests/unity_apart.cmake left out. Types and constants that meet fail the compile; functions may silently
overload, so they are what this lists. Keep one source of each pair apart."""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_NAMES = set('if for while switch return sizeof decltype static_assert operator '
                'TEST TEST_F TEST_P TYPED_TEST TYPED_TEST_SUITE INSTANTIATE_TEST_SUITE_P'.split())


def code_of(text):
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'R"(\w*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"'(\\.|[^'\\\n])*'", "''", text)


def local_functions(code):
    """Functions defined in an anonymous namespace or static at namespace scope."""
    names, scopes, stmt = set(), [], ''
    for ch in code:
        if ch == '{':
            head = stmt.strip()
            ns = re.search(r'\bnamespace\s*([\w:]*)\s*$', head)
            if ns:
                scopes.append('ns' if ns.group(1) else 'anon')
            else:
                if all(s != 'other' for s in scopes):
                    fn = re.search(r'(\w+)\s*\([^()]*(\([^()]*\)[^()]*)*\)\s*(const)?\s*(noexcept)?'
                                   r'\s*(->[^{]*)?$', head)
                    if fn and fn.group(1) not in NOT_NAMES and (
                            'anon' in scopes or re.search(r'(^|\s)static\s', ' ' + head)):
                        names.add(fn.group(1))
                scopes.append('other')
            stmt = ''
        elif ch == '}':
            if scopes:
                scopes.pop()
            stmt = ''
        elif ch == ';':
            head = stmt.strip()
            if all(s != 'other' for s in scopes) and ('anon' in scopes or head.startswith('static')):
                fn = re.search(r'(\w+)\s*\([^;]*\)\s*(const)?\s*$', head)
                if fn and not head.startswith(('using', 'template')) and fn.group(1) not in NOT_NAMES \
                        and '=' not in head:
                    names.add(fn.group(1))
            stmt = ''
        else:
            stmt += ch
    return names


TREES = ('src', 'tests')


def apart_list():
    apart = set()
    for tree in TREES:
        text = open(os.path.join(ROOT, tree, 'unity_apart.cmake'), encoding='utf-8').read()
        apart |= set(re.findall(r'^\s*(%s/\S+\.cpp)\s*$' % tree, text, re.M))
    return apart


def folders():
    for tree in TREES:
        for folder, subs, files in os.walk(os.path.join(ROOT, tree)):
            subs.sort()
            yield folder, files


def groups(size):
    apart, by_key = apart_list(), collections.defaultdict(list)
    for folder, files in folders():
        rel = os.path.relpath(folder, ROOT)
        if rel.startswith(('tests/support', 'tests/fixtures')):
            continue
        for f in sorted(files):
            path = os.path.join(rel, f)
            if not f.endswith('.cpp') or path in apart:
                continue
            text = open(os.path.join(ROOT, path), encoding='utf-8', errors='replace').read()
            opened = frozenset(re.findall(r'^[ \t]*using namespace ([\w:]+);', text, re.M))
            by_key[(rel, opened)].append(path)
    for key in sorted(by_key, key=lambda k: (k[0], sorted(k[1]))):
        paths = by_key[key]
        for i in range(0, len(paths), size):
            yield paths[i:i + size]


def main():
    found = 0
    for group in groups(int(sys.argv[1]) if len(sys.argv) > 1 else 8):
        info = {}
        for p in group:
            code = code_of(open(os.path.join(ROOT, p), encoding='utf-8', errors='replace').read())
            info[p] = (local_functions(code), code)
        for a in group:
            for b in group:
                if a >= b:
                    continue
                (fa, ca), (fb, cb) = info[a], info[b]
                called = lambda n, code: re.search(r'(?<![\w.>:~])' + re.escape(n) + r'\s*[(<]', code)
                met = (fa & fb) | {n for n in fa - fb if called(n, cb)} | {n for n in fb - fa if called(n, ca)}
                if met:
                    found += 1
                    print('%s and %s: %s' % (a, os.path.basename(b), ', '.join(sorted(met))))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
