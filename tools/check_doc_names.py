#!/usr/bin/env python3
"""Checks that every name the docs give in backticks is one of the code's (README.md and
docs/*.md against the code of src/, bench/, fuzz/, tools/, cmake/, .ci/ and the top build files;
the files of every folder, tests/ too). The Markdown of the code folders (a folder's README, such
as src/platform/ui/README.md) is not checked: its names are read neither as docs nor as code.

    python3 tools/check_doc_names.py [ROOT]   lists the names not found; exit 1 when there are any

A span that is a path (a '/' or a source extension) names a file or folder of the project: as
given, under src/, or as the end of a path; `kdn_entry` without its extension stands for its
.h and .cpp. Job and drive file names (.d8e, .dat, .jww …) and build folders are no code names.
Every other span is read for its identifiers; each is a name in the code: not in the tests, not
in a comment of a C++ or build file (CMake, Makefile; their string literals count), not in a
folder's README or other Markdown. What stands in angle brackets is a placeholder (`frm<Name>`,
`VezRead<Rec>`); `Snpo…`, `EarthFormula_` and `_Draw` are the start or end of names.
The glossary and the README also name stems: there a name may be a run of the parts of a code
name (`JnVuv` of frmJnVuvWall, `Siji` of SijiEndCom), of any case, the glossary's other names "(also called `…`)" among them."""
import fnmatch
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

CODE_FOLDERS = ('src', 'tests', 'bench', 'fuzz', 'tools', 'cmake', '.ci')
# Folders whose files are read for names: the tests' names are none of the program's.
NAME_FOLDERS = ('src', 'bench', 'fuzz', 'tools', 'cmake', '.ci')
TOP_FILES = ('CMakeLists.txt', 'Makefile')
SOURCE_EXT = re.compile(r'\.(cpp|h|md|cmake|py|sh|txt|dict|ui)$')
# Files the program reads and writes, not the project's.
DATA_EXT = re.compile(r'\.(d8e|dat|jww|jwc|pdf|png|bmp|csv|DAT|D8E)$')
IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
CPP_EXT = re.compile(r'\.(cpp|h|inc)$')
# Build files: their comments are no code. A CMake comment, bracket or line, or a quoted or
# bracket argument (group 1, kept); a Makefile comment.
CMAKE_FILE = re.compile(r'(^|/)CMakeLists\.txt$|\.cmake$')
CMAKE_TOKEN = re.compile(r'#\[(=*)\[.*?\]\1\]|#[^\n]*|("(?:\\.|[^"\\])*"|\[(=*)\[.*?\]\3\])', re.S)
MAKE_FILE = re.compile(r'(^|/)(Makefile|[^/]*\.mk)$')
MAKE_COMMENT = re.compile(r'(?<!\\)#[^\n]*')
# Markdown in the code folders (a folder's README) is no code: a name only it holds is none of the
# code's. It is not one of the docs checked either (check() reads README.md and docs/*.md only).
DOC_EXT = re.compile(r'\.md$')
STEM_DOCS = ('README.md', 'docs/GLOSSARY.md')


def code_of(rel, text):
    """The text of a file without what is no code in it: the comments of a C++ or build file."""
    if CPP_EXT.search(rel):
        return check_report.cpp_code(text)
    if CMAKE_FILE.search(rel):
        return CMAKE_TOKEN.sub(lambda m: m.group(2) if m.group(2) is not None else '\n' * m.group(0).count('\n') or ' ',
                               text)
    if MAKE_FILE.search(rel):
        return MAKE_COMMENT.sub(' ', text)
    return text


def parts(word):
    """The parts of an identifier: at underscores and where a capital starts a word."""
    return [p.lower() for p in re.findall(r'[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z0-9]+|[A-Z]+', word)]


class Code:
    def __init__(self, root):
        self.files, self.words = [], set()
        for top in CODE_FOLDERS:
            for folder, dirs, names in os.walk(os.path.join(root, top)):
                # The test trees under fixtures/ are no code of the project.
                fixtures = '/fixtures/' in '/' + os.path.relpath(folder, root).replace(os.sep, '/') + '/'
                for name in names:
                    if fixtures:
                        self._add(root, os.path.join(folder, name), named=False)
                    else:
                        self._add(root, os.path.join(folder, name), read=top in NAME_FOLDERS)
        for name in TOP_FILES:
            if os.path.exists(os.path.join(root, name)):
                self._add(root, os.path.join(root, name))
        self.folders = set()
        for f in self.files:
            while '/' in f:
                f = f.rsplit('/', 1)[0]
                self.folders.add(f)
        self._runs = None

    def _add(self, root, path, read=True, named=True):
        rel = os.path.relpath(path, root).replace(os.sep, '/')
        self.files.append(rel)
        if named:
            self.words.add(os.path.splitext(os.path.basename(rel))[0])
        if not read or not named:
            return
        if DOC_EXT.search(rel):
            return
        try:
            with open(path, encoding='utf-8') as f:
                text = f.read()
            self.words.update(IDENT.findall(code_of(rel, text)))
        except (UnicodeDecodeError, OSError):
            pass

    def runs(self):
        """Every run of consecutive parts of a code name, joined, lower case."""
        if self._runs is None:
            self._runs = set()
            for w in self.words:
                p = parts(w)
                for i in range(len(p)):
                    for j in range(i + 1, min(len(p), i + 4) + 1):
                        self._runs.add(''.join(p[i:j]))
        return self._runs

    def has_path(self, span):
        pattern = re.sub(r'<[^>]*>', '*', span).replace('…', '*').rstrip('/')
        for p in (pattern, 'src/' + pattern, '*/' + pattern):
            for q in (p, p + '.*'):
                if any(fnmatch.fnmatchcase(f, q) for f in self.files):
                    return True
            if any(fnmatch.fnmatchcase(d, p) for d in self.folders):
                return True
        return False

    def has_name(self, name, stems):
        if '*' in name:
            return any(fnmatch.fnmatchcase(w, name) for w in self.words)
        if name in self.words:
            return True
        return stems and ''.join(parts(name)) in self.runs()


def check_span(code, span, stems):
    """The names of one backticked span that the code lacks."""
    s = span.strip()
    if DATA_EXT.search(s) or s.startswith(('build/', 'build-')):
        return []
    if re.fullmatch(r'[\w./*<>…{},-]+', s) and ('/' in s or SOURCE_EXT.search(s)):
        if s.startswith('.') and '/' not in s:
            return []   # an extension
        s = re.sub(r'\{([^,}]*),[^}]*\}', r'\1', s)   # slb_fig.{h,cpp}
        return [] if code.has_path(s) else [(s, 'is no file or folder of the project')]
    s = re.sub(r'<[^>]*>', '*', s)
    missing = []
    for m in re.finditer(r'\*?[A-Za-z_][A-Za-z0-9_]*(?:\*[A-Za-z0-9_]*)*…?', s):
        token = m.group(0)
        if token.endswith('…') or token.endswith('_'):
            token = token.rstrip('…') + '*'
        if token.startswith('_'):
            token = '*' + token
        bare = token.strip('*')
        if len(bare) < 2 or bare.isdigit() or re.fullmatch(r'0x[0-9A-Fa-f]+|\d+[eE][+-]?\d*', bare):
            continue
        if not code.has_name(token, stems):
            missing.append((token, 'is no name in the code'))
    return missing


def check(root):
    code = Code(root)
    docs = ['README.md'] + sorted('docs/' + f for f in os.listdir(os.path.join(root, 'docs'))
                                  if f.endswith('.md'))
    faults = []
    for doc in docs:
        with open(os.path.join(root, doc), encoding='utf-8') as f:
            text = f.read()
        text = re.sub(r'```.*?```', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
        for number, line in enumerate(text.split('\n'), 1):
            for span in re.findall(r'`([^`]+)`', line):
                for name, fault in check_span(code, span, doc in STEM_DOCS):
                    faults.append(f'{doc}:{number}: `{name}` {fault}')
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'name(s) in the docs that the code lacks'))
