"""What the tree checks share: the run (the tree is the first argument, the project by default;
each fault on a line of its own, then their count; exit 1 when there are any) and the reading of
C++ sources without their comments."""
import os
import re
import sys

# A C++ comment, or a string or character literal (group 1).
CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')', re.S)


def cpp_code(text, literals=True):
    """C++ source with its comments blanked, their line breaks kept; its string and character
    literals as they are, or emptied (literals=False)."""
    def blank(m):
        literal = m.group(1)
        if literal:
            return literal if literals else literal[0] * 2
        return '\n' * m.group(0).count('\n') or ' '
    return CPP_TOKEN.sub(blank, text)


def run(check, counted):
    """check(root) gives the faults; counted names them in the last line ("name(s) …")."""
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    faults = check(root)
    for f in faults:
        print(f)
    print(f'{len(faults)} {counted}')
    return 1 if faults else 0
