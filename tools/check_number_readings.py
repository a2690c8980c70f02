#!/usr/bin/env python3
"""Checks that every number read from a text outside the VB runtime goes through a named reading
of src/shared/model/formula/number_reading.h (typed entry, stored field read by a window, stored
field read by a calculation, a job file's field): no source of src/ outside src/platform/ and
number_reading.cpp calls the runtime's Val, StoredVal, FieldVal, ValCur, FieldValCur, ValAscii or
ValCurAscii, names one of them otherwise (a using-declaration, a pointer taken), takes the whole of
namespace vb in, or defines a Val of its own; no source calls the runtime's CDbl (a text as a number:
Stored_Whole); no job-file reader (src/shared/model/jobfiles/, src/shared/model/jwimport/) reads a
field with QString's own toDouble, toInt and the like (FileField_Whole, FileField_WholeInt); no list
window (src/lists/) reads a stored field with the settings' LeadDecimal (Stored_Number); no job-file
reader but the settings' own and no earthwork source but earth_plan_values.cpp (Earth_Lead, the
earthwork's reading of its own texts) reads a value with LeadDecimal (CalcField_Entered); no source
of the sheets, the earthwork, the lists, the calculations or the tally reads a text taken apart with
QString's conversions ("x.trimmed().toDouble()", "x.mid(1, 5).toInt()"). In the calculations' row
builders (src/calc/, src/shared/model/rebar/) a stored count or spacing reaches a count cell or a
count formula only through its reading: no spacing after "@" or "/" comes through
CalcField_AsEntered (CalcField_SpacingAsEntered) or is a stored field as it stands (a member whose
name ends in Kan or Pitch, unless the file made it with CalcField_SpacingAsEntered), and no stored
count (a member ending in Hon, a column mark's ...Count) is handed to a row writer or written into
a count cell as it stands (CalcField_CountAsEntered). Comments and string literals are left out.

    python3 tools/check_number_readings.py [ROOT]   lists the calls; exit 1 when there are any

It catches the usual ways of reaching the primitives, not every one: a call from inside a
namespace vb block of its own, or through a pointer handed over from src/platform/, passes."""
import os
import re
import sys

sys.dont_write_bytecode = True   # nothing written into the tree
import check_report

PRIMITIVES = r'(?:Val|StoredVal|FieldVal|ValCur|FieldValCur|ValAscii|ValCurAscii|CDbl)'
PATTERNS = [
    (re.compile(r'\bvb::(' + PRIMITIVES + r')\s*\('), 'calls vb::{}'),
    (re.compile(r'\busing\s+vb::(' + PRIMITIVES + r')\s*;'), 'takes vb::{} in'),
    (re.compile(r'\b(?:double|float)\s+(Val)\s*\('), 'defines a {} of its own'),
    (re.compile(r'\busing\s+namespace\s+(vb)\s*;'), 'takes namespace {} in'),
    # any other naming of a primitive (&vb::StoredVal, a template argument)
    (re.compile(r'\bvb\s*::\s*(' + PRIMITIVES + r')\b'), 'names vb::{}'),
]
READINGS = 'src/shared/model/formula/number_reading.cpp'
# Forms refused in some folders only: (folders, pattern, what).
CONVERSIONS = r'to(?:Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)'
# QString's conversion of a text taken apart ("x.trimmed().toDouble(", "x.mid(1, 5).toInt("): a
# stored value read past the readings (a Currency's toDouble is no such call).
CHAINED = re.compile(r'\.(?:trimmed|simplified|mid|left|right|section|chopped)\([^()]*\)\s*\.\s*(' + CONVERSIONS + r')\s*\(')
LEAD_DECIMAL = re.compile(r'\b(LeadDecimal)\s*\(')
# (folders or files, files excepted, pattern, what)
FOLDER_PATTERNS = [
    (('src/shared/model/jobfiles/', 'src/shared/model/jwimport/'), (),
     re.compile(r'\.\s*(' + CONVERSIONS + r')\s*\('), 'reads a file\'s field with {}'),
    (('src/lists/',), (), LEAD_DECIMAL, 'reads a stored field with {}'),
    # the settings' own reader keeps its leading-number rule; the earthwork reads its own texts
    # through Earth_Lead (earth_plan_values.cpp) and list values and settings as the calculations do
    (('src/shared/model/jobfiles/', 'src/earthwork/'),
     ('src/shared/model/jobfiles/job_settings.h', 'src/shared/model/jobfiles/job_settings.cpp',
      'src/shared/model/jobfiles/job_settings_file.cpp', 'src/earthwork/model/earth_plan_values.cpp'),
     LEAD_DECIMAL, 'reads a stored value with {}'),
    (('src/sheets/', 'src/earthwork/', 'src/lists/', 'src/calc/', 'src/tally/'), (), CHAINED,
     'reads a stored value with QString\'s {}'),
]


# The row builders, where a stored count or spacing reaches a sheet's count cell.
ROW_BUILDERS = ('src/calc/', 'src/shared/model/rebar/')
MEMBER = r'(?:\w+(?:\.|->))+'
# a formula's "@" (a run at a spacing) or "/" (over a spacing), then the term joined to it
AFTER_SPACING = r"""[@/]["']\)?\s*[+%]\s*"""
SPACING_AS_ENTERED = re.compile(AFTER_SPACING + r'(?:qrt95::)?((?:Calc)?Field_AsEntered)\s*\(')
STORED_SPACING = re.compile(AFTER_SPACING + r'(' + MEMBER + r'\w*(?:Kan|kan|Pitch))\b(?!\s*[(\[])')
STORED_COUNT = MEMBER + r'(?:\w*(?:Hon|hon)|(?:self|upper|lower)\.\w+Count)'
COUNT_ARGUMENT = re.compile(r'[(,]\s*(' + STORED_COUNT + r')\s*(?=[,)])')
COUNT_CELL = re.compile(r'(?:\br\.count|Count\(\w+\)|k\w*Count\)|col\(8\))\s*=\s*(' + STORED_COUNT + r')\b(?!\s*[(.\[])')
# the calls that write a row: a stored count handed to one must have gone through its reading
ROW_WRITER = re.compile(r'(?:^|[.:>])(?:add\w*|\w+_Append|\w*[Rr]ow|bar|\w+Bar_Row)$')


def calledAt(code, pos):
    """The name of the call whose parentheses hold pos, '' where there is none."""
    depth = 0
    i = pos
    while i > 0:
        i -= 1
        c = code[i]
        if c == ')':
            depth += 1
        elif c == '(':
            if depth == 0:
                m = re.search(r'([\w:.>-]+)\s*$', code[:i])
                return m.group(1) if m else ''
            depth -= 1
        elif c in ';{}' and depth == 0:
            return ''
    return ''


def rowFaults(rel, code):
    """A row builder's stored counts and spacings that reach a count cell past their readings."""
    faults = []
    line = lambda pos: code.count('\n', 0, pos) + 1
    read = set(re.findall(r'(' + MEMBER + r'\w+)\s*=\s*(?:qrt95::)?CalcField_SpacingAsEntered\s*\(', code))
    for m in SPACING_AS_ENTERED.finditer(code):
        faults.append((line(m.start()), f'writes a spacing through {m.group(1)} (CalcField_SpacingAsEntered)'))
    for m in STORED_SPACING.finditer(code):
        if re.sub(r'\s', '', m.group(1)) not in read:
            faults.append((line(m.start(1)), f'writes the stored spacing {m.group(1)} as it stands (CalcField_SpacingAsEntered)'))
    for m in COUNT_ARGUMENT.finditer(code):
        if ROW_WRITER.search(calledAt(code, m.start(1))):
            faults.append((line(m.start(1)), f'writes the stored count {m.group(1)} as it stands (CalcField_CountAsEntered)'))
    for m in COUNT_CELL.finditer(code):
        faults.append((line(m.start(1)), f'writes the stored count {m.group(1)} as it stands (CalcField_CountAsEntered)'))
    return [f'{rel}:{n}: {what}' for n, what in sorted(faults)]


def check(root):
    faults = []
    src = os.path.join(root, 'src')
    for folder, dirs, names in os.walk(src):
        dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) != os.path.join(src, 'platform'))
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            if rel == READINGS:
                continue
            with open(path, encoding='utf-8', errors='replace') as f:
                code = check_report.cpp_code(f.read(), literals=False)
            for number, line in enumerate(code.split('\n'), 1):
                taken = []   # spans already reported: a call is not named a second time
                patterns = PATTERNS + [(p, w) for folders, excepted, p, w in FOLDER_PATTERNS
                                       if rel.startswith(folders) and rel not in excepted]
                for pattern, what in patterns:
                    for m in pattern.finditer(line):
                        if any(a <= m.start() < b for a, b in taken):
                            continue
                        taken.append(m.span())
                        faults.append(f'{rel}:{number}: {what.format(m.group(1))} (read it through number_reading.h)')
            if rel.startswith(ROW_BUILDERS):
                with open(path, encoding='utf-8', errors='replace') as f:
                    faults.extend(rowFaults(rel, check_report.cpp_code(f.read())))
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'number reading(s) past number_reading.h'))
