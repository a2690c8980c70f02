"""The run of a tree check: the tree is the first argument (the project by default); each fault on
a line of its own, then their count; exit 1 when there are any."""
import os
import sys


def run(check, counted):
    """check(root) gives the faults; counted names them in the last line ("name(s) …")."""
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    faults = check(root)
    for f in faults:
        print(f)
    print(f'{len(faults)} {counted}')
    return 1 if faults else 0
