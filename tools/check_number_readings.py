#!/usr/bin/env python3
"""Checks that every number read from a text outside the VB runtime goes through a named reading
of src/shared/model/formula/number_reading.h (typed entry, stored field read by a window, stored
field read by a calculation, a job file's field): no source of src/ outside src/platform/ and
number_reading.cpp calls the runtime's Val, StoredVal, FieldVal, ValCur, FieldValCur, ValAscii or
ValCurAscii, names one of them otherwise (a using-declaration, a pointer taken), takes the whole of
namespace vb in, or defines a Val of its own; no source calls the runtime's CDbl (a text as a number:
Stored_Whole); no job-file reader (src/shared/model/jobfiles/, src/shared/model/jwimport/) reads a
field with QString's own toDouble, toInt and the like (FileField_Whole, FileField_WholeInt); no list
window (src/lists/) reads a stored field with the settings' LeadDecimal (Stored_Number) or a mark's
field with Stored_Number ("Stored_Number(m.VKan)": ListField_Number, as the calculations count it; a
name's part, "Stored_Number(m.Name().left(2))", passes); no job-file
reader but the settings' own and no earthwork source but earth_plan_values.cpp (Earth_Lead, the
earthwork's reading of its own texts) reads a value with LeadDecimal (CalcField_Entered); no source
of the sheets, the earthwork, the lists, the calculations or the tally reads a text taken apart with
QString's conversions ("x.trimmed().toDouble()", "x.mid(1, 5).toInt()"). In the calculations' row
builders (src/calc/, src/shared/model/rebar/) a stored count or spacing reaches a count cell or a
count formula only through its reading: no spacing after "@" or "/" comes through
CalcField_AsEntered (CalcField_SpacingAsEntered), directly or through a local, and none is a stored
field as it stands: a member whose name ends in Kan or Pitch (unless the file made it with
CalcField_SpacingAsEntered), a list item taken by such a name (item(CFTVkan), m.v(DKSHakKan)), a
local copied from one (also as one branch of a choice), or a member the file made from such a
local; no stored count (a member ending in Hon, a column mark's ...Count, a list item so named) is
handed to a row writer or written into a count cell as it stands, and no count cut from a stored
text (leadText, Mid, .mid ...) is handed as a writer's last argument, its count
(CalcField_CountAsEntered). A spacing in a row's name is no count. The row writers take their
counts as a SheetCount, which the compiler lets the readings, a number the calculation counted
(SheetCount::Counted) and a formula joined to one of those make, of typed parts only (a run as a
SheetFormula, a stored dimension as a SheetDimension, literals: no text joins a SheetCount); what
it cannot see is refused here: a stored count or spacing joined into a formula as it stands (a
length formula's text takes one: steps + "*" + k.KdnDanHon), a count formula begun from the empty count
(SheetCount() + m.VKan), a stored count or one cut from a stored text handed to
SheetCount::Counted past CalcField_Count (Counted(Field_Value(m.TanHon)),
Counted(Field_Value(afterPlus(end))), which keep a count beyond a count cell), and a count cell
written from a QString the writer was given or made ("const QString& count" ... "= count;").
The row tables' count cells take a SheetCount (setCount): no assignment to a count cell
(at(r, kKisoCount) = ..., col(8) = ...) and no SheetCount's text joined on its way into one
(r.count = count.text() + ...). The concrete, formwork and sub-base area cells take a SheetFormula
(setConcrete, setFormwork, setSubArea): no assignment or append to one (at(r, kKisoConcrete) = ...,
at(k, kSlabSubArea) = ..., col(3) = ..., cols[1] = ..., at(r, kSlabConc).append(...)) and no
reference taken to one to write it (the wall's beam-joint formwork, a formula another
calculation's file holds, passes); a note in one (SheetFormula::Note) names a mark, never a stored
dimension, a list's field taken by its item name or a reading's text. No row builder reads a text with QString's own conversions
(hon.toDouble(), m.v(DKSVhon).toInt(); a name the tree declares as a vb::Currency passes), and
none joins a lap or anchorage length of the settings (Syoki_L2, KaiL1(f) ...) into a formula as
it stands: it goes in through CalcField_AsEntered, as the calculation counts it. A text marked
as a figure of the calculation's own (SheetFormula::Figure) is none where it is a stored field, a
reading's text, a text handed in as a parameter, or a local given any of these or a call that
writes no number it took (a writer takes the figure as a SheetFormula); nor where it is a call's
result, a choice one of whose branches is one of these, a piece of one or a join to one (also
after a number formatted: Fmt2dec(v) + m.Lhanti), an element a loop takes from a range of texts,
a text a structured binding takes from what is no figure, or a member the file gives one (a local grown by += counts what it was grown by); a function of
the file writes a number only where it takes a double or float, or a whole number that each of
its returns writes with literals (KaiName_At(floor) + "階" picks a stored name by it). The calculations'
work structs hold their figures as SheetFormula members, marked where they are given their
values: no text member is one, wherever the struct is filled. No row builder reads a stored field
by its leading number (LeadDecimal, LeadNum: "3,500" as 3, which the calculation counts as 0), so
that nothing made of one (a figure it formats, a count) reaches a sheet past the reading, and none
writes one as the run of a count before its "@" (m.Lhanti + "@" + pitch: the sheet would read the
text as it stands).
Comments and string literals are left out.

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
# the leading-number readings of a text (the settings' and the formulas')
LEAD_READING = re.compile(r'\b(LeadDecimal|LeadNum)\s*\(')
# a record's field read whole with the window's runtime reading ("Stored_Number(m.VKan)",
# "Stored_Number(m_.*f)"); a part taken apart (a name's number) is read past this
FIELD_STORED = re.compile(r'\b(Stored_Number)\s*\(\s*[\w:]+\s*(?:\.|->)\s*\*?\w+\s*\)')
# (folders or files, files excepted, pattern, what)
FOLDER_PATTERNS = [
    (('src/shared/model/jobfiles/', 'src/shared/model/jwimport/'), (),
     re.compile(r'\.\s*(' + CONVERSIONS + r')\s*\('), 'reads a file\'s field with {}'),
    (('src/lists/',), (), LEAD_DECIMAL, 'reads a stored field with {}'),
    (('src/lists/',), (), FIELD_STORED, 'reads a mark\'s field with {}'),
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
# the names of stored spacings and counts: a member, or a list field taken by its item name
# (item(CFTVkan), m.v(DKSVhon), list.item(mark, kClmBaseCount), in.mark->item(kSlbKan + k))
SPACING_NAME = r'\w*(?:Kan|kan|Pitch)'
COUNT_NAME = r'\w*(?:Hon|hon)'
ITEM = r'(?:' + MEMBER + r')?(?:item|v)\(\s*(?:\w+\s*,\s*)?k?{}\s*(?:[+-]\s*\w+\s*)?\)'
STORED_SPACING_TERM = (r'(?:' + MEMBER + SPACING_NAME + r'\b(?!\s*[(\[])|' + ITEM.format(SPACING_NAME) +
                       r'|\b(?:h|head)\.kan\(\s*[^()]*\)|\bkan\b(?!\s*[(.\[]))')
STORED_COUNT_TERM = (r'(?:' + MEMBER + r'(?:' + COUNT_NAME + r'|(?:self|upper|lower)\.\w+Count)\b(?!\s*[(.\[])|' +
                     ITEM.format(r'(?:' + COUNT_NAME + r'|Clm\w*Count)') + r'|\bhon\b(?!\s*[(.\[]))')
# the dimension reading (a lap length's) of a stored spacing: its text as it stands
DIMENSION_OF_SPACING = re.compile(r'(?:qrt95::)?((?:Calc)?Field_AsEntered)\s*\(\s*(' + STORED_SPACING_TERM + r')\s*\)')
# a formula's "@" (a run at a spacing) or "/" (over a spacing), then the term joined to it
AFTER_SPACING = r"""[@/]["']\)?\s*[+%]\s*"""
# a text written before the "@" of a count: the run its bars are counted over
RUN_BEFORE_SPACING = re.compile(r'(?<![\w.>])((?:' + MEMBER + r')\w+(?:\s*\([^()]*\))?)\s*[+%]\s*(?:QLatin1Char\s*\(\s*\'@\'\s*\)|u?"@)')
SPACING_AS_ENTERED = re.compile(AFTER_SPACING + r'(?:qrt95::)?((?:Calc)?Field_AsEntered)\s*\(')
# a local text made of a stored spacing or count as it stands
# a local text made of a stored spacing or count as it stands, of one branch of a choice that is
# one, or of the dimension reading (a lap length's), which no count formula takes
# (a member named for a pitch counts here too: one copied as it stands from the list is no reading)
STORED_TERMS = r'(?:' + STORED_SPACING_TERM + '|' + MEMBER + r'\w*pitch\b(?!\s*[(\[])|' + STORED_COUNT_TERM + r')'
STORED_LOCAL = re.compile(r'\b(?:QString|auto)\s*&?\s*(\w+)\s*=\s*(?:' + STORED_TERMS + r'\s*;|[^;]*?\?\s*' +
                          STORED_TERMS + r'\s*:|[^;?]*\?[^;]*:\s*' + STORED_TERMS + r'\s*;|' +
                          r'(?:qrt95::)?(?:Calc)?Field_AsEntered\s*\()')
COUNT_CELL_TARGET = r'(?:\br\.count|Count\(\w+\)|k\w*Count\)|col\(8\))\s*=\s*'
# the calls that write a row: a stored count handed to one must have gone through its reading
ROW_WRITER = re.compile(r'(?:^|[.:>])(?:add\w*|\w+_Append|\w*[Rr]ow|bar|\w+Bar_Row|longitudinal)$')
# the writers whose last argument is the row's count, and a text cut from another as an argument
COUNT_LAST_WRITER = re.compile(r'(?:^|[.:>])(?:add|addUnnamed|addBar|addRow|row|ClmBarRow_Append)$')
SLICE_ARGUMENT = re.compile(r'[(,]\s*((?:vb::)?(?:leadText|afterPlus|Mid|Left|Right)\s*\(|' + MEMBER +
                            r'(?:mid|left|right|chopped|section)\s*\()')
# the readings whose text a count cell or a count formula may take
READINGS_OF_ROWS = r'(?:qrt95::)?Calc(?:Field_SpacingAsEntered|Field_CountAsEntered)\s*\('
# the empty count joined to a formula part: a count formula made past every reading
EMPTY_COUNT_JOINED = re.compile(r'\b((?:qrt95::)?SheetCount\s*(?:\(\s*\)|\{\s*\}))\s*\+')
# a number handed to the counted count
COUNTED = re.compile(r'\bSheetCount\s*::\s*Counted\s*\(')
# a text cut from a stored one (a count after "+", the first two characters)
CUT_TEXT = r'(?:vb::)?\b(?:leadText|afterPlus|Mid|Left|Right)\s*\(|' + MEMBER + r'(?:mid|left|right|chopped|section)\s*\('
# the readings a stored count is counted through (the column's whole count is CalcField_Count's)
COUNT_READINGS = re.compile(r'(?:^|[:.>])(?:CalcField_Count|ClmWholeCount)$')
# a count cell written as a text: the tables' count cells take a SheetCount (setCount), so any
# assignment to one, and a SheetCount's text joined on its way into one, is past the type
QSTRING_COUNT_CELL = re.compile(r'(?:\bat\(\s*[^;()]*,\s*k\w*Count\s*\)|\bcol\(\s*8\s*\))\s*=(?!=)')
TEXT_INTO_COUNT_CELL = re.compile(r'(?:\b\w+\s*\.\s*count|Count\(\w+\)|k\w*Count\)|col\(\s*8\s*\))\s*=(?!=)[^;]*?\.\s*text\s*\(\s*\)')
# a stored dimension of the settings (a lap or anchorage length) joined into a formula as it
# stands: it goes in through CalcField_AsEntered, as the calculation counts it
# (or of a list: a beam mark's stirrup anchorage RkStrpAnkL, an isolated footing's rise
# m.v(DKSTatiag))
STORED_DIMENSION = (r'(?:(?:' + MEMBER + r'|jobSettings\(\)\s*\.\s*)(?:Syoki_(?:dm)?L\d|KaiL\d\s*\([^()]*\))|' +
                    MEMBER + r'\w*AnkL\b(?!\s*[(\[])|' + ITEM.format(r'\w*Tatiag') + r')')
DIMENSION_JOINED = re.compile(r'(?<![+%])[+%]\s*(?P<after>' + STORED_DIMENSION + r')|(?P<before>' + STORED_DIMENSION +
                              r')\s*[+%](?![+%=])')
# a length cell written as a text: the foundation, slab, wall and column rows' and the sheet rows' length
# cells take a SheetFormula (setLength), so any assignment to one is past the type
QSTRING_LENGTH_CELL = re.compile(r'(?:\bat\(\s*[^;()]*,\s*k(?:Kiso|SlabBar|Row|Wall)Length\s*\)|\bcol\(\s*6\s*\))\s*=(?!=)')
# a concrete, formwork or sub-base area cell written as a text, or a reference to one taken to
# write it: the row tables' and the rows' formula cells take a SheetFormula (setConcrete,
# setFormwork, setSubArea), so any assignment to one is past the type
FORMULA_CELL = (r'(?:\bat\(\s*[^;()]*,\s*k(?:Kiso|Row|Slab|Wall)(?:Concrete|Formwork|Conc|Form|SubArea)\s*\)|'
                r'\bcol\(\s*(?:2|3|10|(?:CalcRow\s*::\s*)?k(?:Concrete|Formwork|SubArea)Column)\s*\)|'
                r'\bcols\s*\[\s*(?:[129]|(?:CalcRow\s*::\s*)?k(?:Concrete|Formwork|SubArea)Column\s*-\s*1)\s*\])')
# the row builder whose formula cell still takes a text: the wall's beam-joint formwork, a whole
# formula the slab calculation wrote into its file of pairs, which no reading of a dimension reads
FORMULA_CELLS_AS_TEXT = ('src/calc/wallcalc/wall_beam_deduct.cpp',)
QSTRING_FORMULA_CELL = re.compile(FORMULA_CELL + r'\s*(?:=(?!=)|\+=|\.\s*(?:append|prepend|insert|replace)\s*\()|'
                                  r'(?<!const\s)\b(?:QString|auto)\s*&\s*\w+\s*=\s*[^;]*?' + FORMULA_CELL +
                                  r'\s*;|\bput\s*\(\s*[^;()]*?' + FORMULA_CELL)
# a sheet row's formwork formula (C_KataSiki) a calculation writes as a text: appended to, made as
# a text or a join, or handed in as one; the deduction rows take a SheetFormula of typed parts and
# give up its text where they write the field (std::move(formula).takeText()), and a cell of a
# row table (c.col(3)) is one already
SHEET_FORM_FIELD = re.compile(r'\bC_KataSiki\s*(?:(?P<grown>\+=|\.\s*(?:append|prepend|insert|replace)\s*\()|=(?!=))')
# a deduction line's formula ("-1*W*D", "-1*(L*T)", "▲H*L* 2") joined as a text (or filled in
# with arg) where it is
# given to its line or assigned: the calculations build it of typed parts (a SheetFormula) and
# give up its text only where the line is made
DEDUCTION_JOINED = re.compile(r'(?:[=,{]|\breturn\b)\s*(?:(?:QString(?:Literal)?|QLatin1String(?:View)?)\s*\(\s*u?"(?:-1\*|\u25b2)[^"]*"\s*\)'
                              r'|u"(?:-1\*|\u25b2)[^"]*"_s)\s*(?:[+%]|\.\s*arg\s*\()')
# a line or a pair given its formula ({name, formula} appended to its list) as a formula's text
# joined to a text: the join is made of typed parts before the text is taken
LINE_APPENDED = re.compile(r'\b(?:append|push_back|emplace_back)\s*\(\s*\{')
TEXT_TAKEN_JOINED = re.compile(r'\.\s*(?:take)?[Tt]ext\s*\(\s*\)\s*[+%]|[+%]\s*[\w.>()-]*?\.\s*(?:take)?[Tt]ext\s*\(\s*\)')
# a deduction line made (DeductionLines_Add) with its formula, the argument before the last, a
# text made as one or a text local or parameter: a calculation hands a SheetFormula's text, or a
# line's own formula where it merges lines
DEDUCTION_ADDED = re.compile(r'\bDeductionLines_Add\s*\(')
# a bar row's length cell (BarRows::Formula, a column row's length, a SheetFormula) given a
# text: a text made as a text
# (QStringLiteral, QString, a number formatted to a text, a piece cut from a text, a reading's or
# a formula's text), or a name declared as a QString, is no formula of typed parts
BAR_FORMULA_CELL = re.compile(r'(?:\bFormula\(\s*[^;()]*\)|\b\w+\s*\.\s*length)\s*=(?!=)')
TEXT_MADE = re.compile(r'\s*(?:(?:qrt95\s*::\s*)?(?:QString(?:Literal)?|QLatin1String(?:View)?|Fmt[23]dec|PlainText|'
                       r'NumberText\w*|BarCount_Text)\s*\(|vb\s*::\s*\w+\s*\(|'
                       r'[\w.>()-]*?\s*(?:\.|->)\s*(?:text|left|mid|right|chopped|arg)\s*\()')
# a text marked as the calculation's own figure in a formula (SheetFormula::Figure): a stored
# dimension, a list's field taken by its item name, or a reading's text is none
FIGURE_MARK = re.compile(r'\bSheetFormula\s*::\s*Figure\s*\(')
# a note of the calculation's own in a formula cell (SheetFormula::Note): the mark's name between
# its words; a stored dimension, a list's field taken by its item name or a reading's text is none
NOTE_MARK = re.compile(r'\bSheetFormula\s*::\s*Note\s*\(')
STORED_FIGURE = re.compile(STORED_DIMENSION + r'|' + ITEM.format(r'\w+') + r'|\.\s*text\s*\(\s*\)')
# A text local or parameter marked as a figure: a parameter is a text handed in, which may be a
# stored one (the writer takes the figure itself, a SheetFormula); a local is one where each value
# it is given is: a number formatted (the formatters, a function of the file that writes one
# number it takes, one a header declares of a double or float), the length of a line the calculation measured (Element_Length(...).text), a
# member (looked at as the member itself), a literal or another such local.
FIGURE_FORMATTED = re.compile(r'\s*(?:qrt95\s*::\s*)?(?:Fmt[23]dec(?:\s*<\s*\w+\s*>)?|PlainText|NumberText\w*|BarCount_Text|'
                              r'vb\s*::\s*(?:Format|NumText|Str)|QString\s*::\s*number)\s*\(')
FIGURE_MEASURED = re.compile(r'\s*(?:qrt95\s*::\s*)?Element_(?:Part)?Length\s*\(.*\)\s*\.\s*text\s*', re.S)
# a literal of the calculation's own ("10d", the empty text)
FIGURE_LITERAL = re.compile(r'\s*(?:(?:QStringLiteral|QLatin1String(?:View)?|QString)\s*\(\s*(?:u?"[^"]*")?\s*\)|\{\s*\}|'
                            r'(?:QLatin1Char|QChar)\s*\(\s*\'[^\']*\'\s*\)|u?"[^"]*")\s*')
NUMBER_TYPE = r'(?:const\s+)?(?:double|float|int|unsigned|long|short|u?int(?:8|16|32|64)_t|qint\d+|qsizetype|size_t)'
# a function of the file that writes one number as a text ("QString stepDigits(int16_t n)")
NUMBER_WRITER = re.compile(r'\bQString\s+(\w+)\s*\(\s*(' + NUMBER_TYPE + r')\s+\w+\s*\)\s*(?:const\s*)?\{')
# what a writer of a whole number (an index, a count) returns where it writes that number: each
# part of its text a number formatted, a literal, or a literal the number fills in (.arg)
FILLED_LITERAL = re.compile(r'\s*(?:QStringLiteral|QLatin1String|QString)\s*\(\s*u?"[^"]*"\s*\)\s*(?:\.\s*arg\s*\([^;]*\)\s*)+', re.S)
# the same declared in a header of src/ the file includes ("QString Wall_SignedTerm(double v);"),
# of a double or float only: a text of a whole number declared elsewhere may be a stored one it
# picks by that index ("QString KaiName_At(int floor);", the floor's stored name)
NUMBER_WRITER_DECLARED = re.compile(r'\bQString\s+(\w+)\s*\(\s*(?:const\s+)?(?:double|float)\s+\w+\s*\)\s*;')
# The job files' records (…Rec, …Record, JobSettings, under src/shared/model/jobfiles/): a text
# member of one (a stored field, "m.Lhanti", "settings.KaiHeight(f)") marked as a figure is none
RECORDS = 'src/shared/model/jobfiles/'
RECORD_STRUCT = re.compile(r'\bstruct\s+(?:\w+(?:Rec|Record)|JobSettings)\b[^;{]*\{')
RECORD_TEXT = re.compile(r'^\s*(?:QString|vb::Array1<QString>|std::array<QString,\s*\w+>)\s+(\w+(?:\s*,\s*\w+)*)\s*(?:\{[^{};]*\})?\s*;', re.M)


def recordFields(root):
    """The text members of the job files' records."""
    names = set()
    for folder, dirs, files in os.walk(os.path.join(root, RECORDS)):
        for name in sorted(files):
            if not name.endswith('.h'):
                continue
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                code = check_report.cpp_code(f.read())
            for m in RECORD_STRUCT.finditer(code):
                depth, i = 1, m.end()
                while i < len(code) and depth:
                    depth += {'{': 1, '}': -1}.get(code[i], 0)
                    i += 1
                for t in RECORD_TEXT.finditer(code[m.end():i]):
                    names.update(n.strip() for n in t.group(1).split(','))
    return names
# QString's conversion of a text under the calculations ("hon.toDouble()", "m.v(DKSVhon).toInt("):
# a stored text read past the readings; a Currency's toDouble (a name the tree declares as one)
# is no such call
BARE_CONVERSION = re.compile(r'(?:\b(\w+)|\))\s*(?:\.|->)\s*(' + CONVERSIONS + r')\s*\(')
# the C and C++ library's own readings of a text, which take no field's rule either
LIBRARY_CONVERSION = re.compile(r'(?<![\w.>:])(?:std\s*::\s*)?(sto(?:d|f|ld|i|l|ll|ul|ull)|strto(?:d|f|ld|l|ll|ul|ull)|'
                                r'ato(?:f|i|l|ll)|from_chars)\s*\(')
# The names a Currency's toDouble passes under: declared as a Currency in the file or in a header
# of src/ it includes (directly or through others). A Currency is the calculation's own sum, never
# a stored text; a name declared so only elsewhere in the tree may be a text here.
CURRENCY_NAMES = re.compile(r'\b(?:vb::)?Currency\s+(?:&\s*)?(\w+(?:\s*,\s*\w+)*)\s*[;,)=]')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A stored dimension read into its type (a SheetDimension: a name declared so in the file or the
# headers it includes, or a reading's result) handed on as a text: its text copied into a local,
# or handed to a call, past the type that holds what the calculation counted. The formula's text
# is the dimension joined to the calculation's own parts (its operators); its number is value().
# A text looked at in place (d.text().endsWith('d')) and the texts compared or hashed by a memo's
# key pass.
DIMENSION_NAMES = re.compile(r'\b(?:qrt95::)?SheetDimension\s*&?\s*(\w+(?:\s*,\s*\w+)*)\s*[;,)=({]')
# the same declared in a header the file includes: members and globals only (a parameter's name
# is its function's)
DIMENSION_MEMBERS = re.compile(r'\b(?:qrt95::)?SheetDimension\s*&?\s*(\w+(?:\s*,\s*\w+)*)\s*[;={]')
DIMENSION_READING = re.compile(r'(?:^|[:.>])(?:Calc)?Field_(?:Length)?AsEntered$')
TEXT_OF = re.compile(r'\.\s*text\s*\(\s*\)')
TEXT_READERS = re.compile(r'(?:^|[:.>])(?:append|BeamText_Same|BeamText_Hash|qHash|qHashMulti)$')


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


def rowFaults(rel, code, fields=frozenset(), declaredWriters=frozenset()):
    """A row builder's stored counts and spacings that reach a count cell past their readings."""
    faults = []
    line = lambda pos: code.count('\n', 0, pos) + 1
    squeeze = lambda t: re.sub(r'\s', '', t)
    # texts made as it stands from a stored field (a local, then what is assigned from one)
    stored = {m.group(1) for m in STORED_LOCAL.finditer(code)}
    # members the file sets through a reading, or from a local it made through one
    readLocals = set(re.findall(r'\b(\w+)\s*=\s*' + READINGS_OF_ROWS, code)) - stored
    read, unread = set(), set()
    for m in re.finditer(r'(' + MEMBER + r'\w+)\s*=\s*([^;]*);', code):
        rhs = m.group(2)
        if re.search(READINGS_OF_ROWS, rhs) or (any(re.search(r'\b' + n + r'\b', rhs) for n in readLocals) and
                                               not any(re.search(r'\b' + n + r'\b', rhs) for n in stored)):
            read.add(squeeze(m.group(1)))
        else:
            unread.add(squeeze(m.group(1)))
    local = r'\b(' + '|'.join(sorted(stored)) + r')\b(?!\s*[(.\[])' if stored else None
    spacingTerm = STORED_SPACING_TERM + (r'|' + local if local else '')
    member = r'(' + MEMBER + r'(?:\w*(?:Kan|kan|Pitch|pitch)))\b(?!\s*[(\[])'
    for m in SPACING_AS_ENTERED.finditer(code):
        faults.append((line(m.start()), f'writes a spacing through {m.group(1)} (CalcField_SpacingAsEntered)'))
    for m in re.finditer(AFTER_SPACING + r'(' + spacingTerm + r')', code):
        term = squeeze(m.group(1))
        if term not in read:
            faults.append((line(m.start(1)), f'writes the stored spacing {term} as it stands (CalcField_SpacingAsEntered)'))
    named = {m.start(1) for m in SPACING_AS_ENTERED.finditer(code)}
    for m in DIMENSION_OF_SPACING.finditer(code):
        if m.start(1) not in named:
            faults.append((line(m.start()), f'reads the spacing {squeeze(m.group(2))} through {m.group(1)} (CalcField_SpacingAsEntered)'))
    readsSpacings = re.search(r'\bCalcField_SpacingAsEntered\s*\(', code) is not None
    for m in re.finditer(AFTER_SPACING + member, code):
        term = squeeze(m.group(1))
        if re.fullmatch(STORED_SPACING_TERM, term) or term in read:
            continue
        # a name's spacing (a row's title) is no count
        statement = code[max(code.rfind(';', 0, m.start()), code.rfind('{', 0, m.start()), code.rfind('}', 0, m.start())) + 1:m.start()]
        if re.match(r'\s*(?:const\s+QString\s+)?[\w.]*(?:title|name|Name)\b', statement):
            continue
        if term in unread or not readsSpacings:
            faults.append((line(m.start(1)), f'writes the spacing {term}, made past its reading, as it stands (CalcField_SpacingAsEntered)'))
    countTerm = STORED_COUNT_TERM + (r'|' + local if local else '')
    for m in re.finditer(r'[(,]\s*(' + countTerm + r')\s*(?=[,)])', code):
        if ROW_WRITER.search(calledAt(code, m.start(1))):
            faults.append((line(m.start(1)), f'writes the stored count {squeeze(m.group(1))} as it stands (CalcField_CountAsEntered)'))
    for m in re.finditer(COUNT_CELL_TARGET + r'(' + countTerm + r')\s*;', code):
        faults.append((line(m.start(1)), f'writes the stored count {squeeze(m.group(1))} as it stands (CalcField_CountAsEntered)'))
    # a stored count or spacing joined into a formula as it stands (a count "*" k.KdnDanHon, a run
    # "@" m.VKan): a text joins a SheetCount as the calculation's own part; a row's name passes
    reported = {m.start(1) for m in re.finditer(AFTER_SPACING + r'(' + spacingTerm + r')', code)}
    for kind, term, reading in (('spacing', STORED_SPACING_TERM, 'CalcField_SpacingAsEntered'),
                                ('count', STORED_COUNT_TERM, 'CalcField_CountAsEntered')):
        for m in re.finditer(r'(?<![+%])[+%]\s*(?P<after>' + term + r')|(?P<before>' + term + r')\s*[+%](?![+%=])', code):
            which = 'after' if m.group('after') is not None else 'before'
            start, joined = m.start(which), squeeze(m.group(which))
            if start in reported or joined in read:
                continue
            statement = code[max(code.rfind(';', 0, start), code.rfind('{', 0, start), code.rfind('}', 0, start)) + 1:start]
            if re.match(r'\s*(?:const\s+QString\s+)?[\w.]*(?:title|name|Name)\b', statement):
                continue
            faults.append((line(start), f'joins the stored {kind} {joined} into a formula as it stands ({reading})'))
    # a count formula begun from the empty count
    for m in EMPTY_COUNT_JOINED.finditer(code):
        faults.append((line(m.start(1)), f'joins a count formula to the empty count {squeeze(m.group(1))} (a reading or SheetCount::Counted)'))
    # a stored count counted past its reading: its number as another reading takes it (a count
    # beyond a count cell kept); a spacing's number is the calculation's own count of it
    for m in COUNTED.finditer(code):
        end = argumentEnd(code, m.end())
        if end is None:
            continue
        for t in re.finditer(STORED_COUNT_TERM + '|' + CUT_TEXT, code[m.end():end]):
            at = m.end() + t.start()
            if not any(COUNT_READINGS.search(name) for name in enclosingCalls(code, at, m.end())):
                what = (f'the stored count {squeeze(t.group(0))}' if re.fullmatch(STORED_COUNT_TERM, t.group(0))
                        else f'a count cut from a stored text ({squeeze(t.group(0)).rstrip("(")}(...))')
                faults.append((line(at), f'counts {what} past its reading (CalcField_Count)'))
    # a count cell written from a text the writer was given or made: its count goes in as a
    # SheetCount (the declaration of the name nearest before it)
    for m in re.finditer(COUNT_CELL_TARGET + r'(\w+)\s*;', code):
        name = m.group(1)
        declared = list(re.finditer(r'\b((?:qrt95::)?SheetCount|QString)\s*&?\s*\b' + re.escape(name) +
                                    r'\b\s*(?=[,)=;{\[])', code[:m.start(1)]))
        if declared and declared[-1].group(1) == 'QString':
            faults.append((line(m.start(1)), f'writes the text {name} into a count cell (a SheetCount\'s text)'))
    # a count cut from a stored text ("13+2-10": its tie bars after "+") handed as the count, the
    # last argument, of a writer that takes the count last
    for m in SLICE_ARGUMENT.finditer(code):
        start = m.start(1)
        end = argumentEnd(code, start)
        if end is not None and code[end] == ')' and COUNT_LAST_WRITER.search(calledAt(code, start)):
            faults.append((line(start), f'writes the count {squeeze(code[start:end])}, cut from a stored text, as it stands (CalcField_CountAsEntered)'))
    for m in QSTRING_COUNT_CELL.finditer(code):
        faults.append((line(m.start()), 'writes a count cell as a text (setCount, which takes a SheetCount)'))
    for m in TEXT_INTO_COUNT_CELL.finditer(code):
        faults.append((line(m.start()), 'writes a SheetCount\'s text into a count cell (the SheetCount itself)'))
    for m in QSTRING_LENGTH_CELL.finditer(code):
        faults.append((line(m.start()), 'writes a length cell as a text (setLength, which takes a SheetFormula)'))
    for m in QSTRING_FORMULA_CELL.finditer(code) if rel not in FORMULA_CELLS_AS_TEXT else ():
        faults.append((line(m.start()), 'writes a concrete, formwork or sub-base cell as a text '
                                        '(setConcrete, setFormwork, setSubArea, which take a SheetFormula)'))
    for m in DEDUCTION_JOINED.finditer(code):
        faults.append((line(m.start()), 'joins a deduction formula as a text (a SheetFormula of typed parts)'))
    for m in LINE_APPENDED.finditer(code):
        first = argumentEnd(code, m.end())
        if first is None or code[first] != ',':
            continue
        second = argumentEnd(code, first + 1)
        formula = code[first + 1:second if second is not None else len(code)].strip()
        if TEXT_TAKEN_JOINED.search(formula):
            faults.append((line(m.start()), f'joins the formula\'s text {squeeze(formula)} to a text where its line is made '
                                            '(a SheetFormula of typed parts, its text taken last)'))
    for m in DEDUCTION_ADDED.finditer(code):
        args, start = [], m.end()
        while (end := argumentEnd(code, start)) is not None:
            args.append(code[start:end].strip())
            if code[end] == ')':
                break
            start = end + 1
        if len(args) < 2:
            continue
        formula = args[-2]
        # a text local or handed in, as it stands or made over (formula.trimmed(), .arg(...))
        name = re.match(r'(\w+)\s*(?:$|\.)', formula)
        local = name and re.search(r'\bQString\s*&?\s*' + re.escape(name.group(1)) + r'\b\s*[,)=;{]', code[:m.start()])
        made = TEXT_MADE.match(formula) and not re.fullmatch(r'[\w.>-]+\s*\.\s*text\s*\(\s*\)', formula)
        if made or re.search(r'[+%]', formula) or local:
            faults.append((line(m.start()), f'makes a deduction line of the text {squeeze(formula)} (a SheetFormula\'s text)'))
    for m in SHEET_FORM_FIELD.finditer(code):
        end = code.find(';', m.end())
        value = code[m.end():end if end >= 0 else len(code)].strip()
        name = re.fullmatch(r'(\w+)', value)
        # a text handed in (by reference or by value) or a text local of the file's own
        handed = name and re.search(r'\bQString\s*&?\s*' + re.escape(name.group(1)) + r'\s*[,)=;{]', code[:m.start()])
        if m.group('grown') or TEXT_MADE.match(value) or re.search(r'[+%]', value) or handed:
            faults.append((line(m.start()), 'writes a sheet row\'s formwork formula as a text '
                                            '(a SheetFormula of typed parts, its text taken where it is written)'))
    for m in BAR_FORMULA_CELL.finditer(code):
        end = code.find(';', m.end())
        value = code[m.end():end if end >= 0 else len(code)]
        name = re.match(r'\s*(\w+)\b(?!\s*(?:[(.:\[]|->))', value)
        declared = name and list(re.finditer(r'\b((?:qrt95::)?SheetFormula|QString)\s*&?\s*\b' + re.escape(name.group(1)) +
                                             r'\b\s*(?=[,)=;{\[])', code[:m.start()]))
        if TEXT_MADE.match(value) or (declared and declared[-1].group(1) == 'QString'):
            faults.append((line(m.start()), f'writes {squeeze(value)} into a bar row\'s length cell as a text (a SheetFormula of typed parts)'))
    # a stored field written as the run a count is counted over ("m.Lhanti + '@' + pitch"): the
    # sheet reads it as it stands, not as the calculation counts it
    for m in RUN_BEFORE_SPACING.finditer(code):
        if storedField(m.group(1), fields):
            faults.append((line(m.start()), f'writes the stored text {squeeze(m.group(1))} as a count\'s run past its '
                                            f'reading (a figure the calculation counted)'))
    # a stored field read by its leading number ("3,500" as 3, "1e+15" as 1, where the calculation
    # counts both as 0): whatever is made of it (a figure it formats, a count) is past the reading
    for m in LEAD_READING.finditer(code):
        end = argumentEnd(code, m.end())
        argument = code[m.end():end] if end is not None else ''
        if storedField(argument, fields):
            faults.append((line(m.start()), f'reads the stored text {squeeze(argument)} by its leading number with '
                                            f'{m.group(1)} (CalcField_Entered, as the calculation counts it)'))
    writers = fileWriters(code) | set(declaredWriters)
    for m in FIGURE_MARK.finditer(code):
        end = argumentEnd(code, m.end())
        argument = code[m.end():end] if end is not None else ''
        if storedFigure(argument, fields) and not heldLength(code, argument):
            faults.append((line(m.start()), f'marks {squeeze(argument)} as a figure of the calculation\'s own (its reading\'s SheetDimension or SheetCount)'))
            continue
        name = re.fullmatch(r'\s*(\w+)\s*', argument)
        if name:
            what, why = name.group(1), figureLocalFault(code, m.start(), name.group(1), fields, writers)
        else:
            what, why = squeeze(argument), figureArgumentFault(code, m.start(), argument, fields, writers)
        if why:
            faults.append((line(m.start()), f'marks the text {what}, {why}, as a figure of the calculation\'s own '
                                            f'(a SheetFormula made of the number it counted)'))
    for m in NOTE_MARK.finditer(code):
        first = argumentEnd(code, m.end())
        end = argumentEnd(code, first + 1) if first is not None and code[first] == ',' else None
        argument = code[first + 1:end] if end is not None else ''
        if STORED_FIGURE.search(argument):
            faults.append((line(m.start()), f'writes {squeeze(argument)} into a note as a mark\'s name (a note names a '
                                            f'mark; a figure goes in through its reading)'))
    for m in DIMENSION_JOINED.finditer(code):
        which = 'after' if m.group('after') is not None else 'before'
        faults.append((line(m.start(which)), f'joins the stored dimension {squeeze(m.group(which))} into a formula as it stands (CalcField_AsEntered)'))
    return [f'{rel}:{n}: {what}' for n, what in sorted(set(faults))]


def storedField(argument, fields):
    """Whether argument is a stored text as it stands: a stored dimension, a list's field taken by
    its item name or a job file record's text member (a typed figure's text() is none)."""
    if re.search(r'\.\s*text\s*\(\s*\)\s*$', argument):
        return False
    field = re.fullmatch(r'\s*' + MEMBER + r'(\w+)\s*(?:\([^()]*\))?\s*', argument)
    return bool(re.fullmatch(r'\s*(?:' + STORED_DIMENSION + r'|' + ITEM.format(r'\w+') + r')\s*', argument) or
                (field and field.group(1) in fields))


def storedFigure(argument, fields):
    """Whether a figure's argument is a stored text: a stored dimension, a list's field taken by
    its item name, a reading's text or a job file record's text member."""
    field = re.fullmatch(r'\s*' + MEMBER + r'(\w+)\s*(?:\([^()]*\))?\s*', argument)
    return bool(STORED_FIGURE.search(argument) or (field and field.group(1) in fields))


def heldLength(code, value):
    """Whether value is the text of the length of a line the calculation measured, held
    (const SheetLength s = Element_Length(e); s.text)."""
    held = re.fullmatch(r'\s*(\w+)\s*\.\s*text\s*', value)
    return bool(held and re.search(r'\bSheetLength\s+(?:\w+\s*=[^;,]*,\s*)*' + re.escape(held.group(1)) +
                                   r'\s*=\s*(?:qrt95\s*::\s*)?Element_(?:Part)?Length\s*\(', code))


def topLevelSplit(expr, sep):
    """expr split at the characters of sep outside parentheses, brackets and braces."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(expr):
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c in sep and depth == 0:
            parts.append(expr[start:i])
            start = i + 1
    parts.append(expr[start:])
    return parts


def figureLocalFault(code, pos, name, fields, writers, depth=0):
    """Why the text local or parameter `name` (its declaration the nearest before pos) is no
    figure of the calculation's own; None where every value it is given is one (or where it is
    declared as no text)."""
    declared = None
    for d in re.finditer(r'\b(QString|auto)\b(?:\s+const\b)?\s*&?\s*(?:\w+\s*(?:=[^;{}]*?|\([^;{}()]*\)|\{[^;{}]*\})?,\s*)*\b' + re.escape(name) + r'\b\s*(?=[=;,)\[{(])',
                         code[:pos]):
        declared = d
    # a text a range-for gives (for (const QString& t : texts)): each element of a braced list,
    # one of any other range (the texts of a list or a record) is none the calculation formatted
    ranged = None
    for d in re.finditer(r'\bfor\s*\(\s*(?:const\s+)?(?:QString|auto)\s*(?:const\s*)?&{0,2}\s*' + re.escape(name) +
                         r'\s*:(?!:)', code[:pos]):
        ranged = d
    # a text a structured binding gives (const auto [big, small] = larger(m.VKei)): a figure only
    # where what it is bound from is one
    for d in re.finditer(r'\bauto\s*&{0,2}\s*\[[^\]]*\b' + re.escape(name) + r'\b[^\]]*\]\s*=([^;]*);', code[:pos]):
        if declared is None or d.start() > declared.start():
            if not figureValue(code, pos, d.group(1), fields, writers, depth + 1):
                return 'bound from ' + re.sub(r'\s', '', d.group(1))
            return None
    if ranged is not None and (declared is None or ranged.start() > declared.start()):
        end = argumentEnd(code, ranged.end())
        given = code[ranged.end():end].strip() if end is not None else ''
        if not (given.startswith('{') and given.endswith('}')):
            return 'an element of ' + re.sub(r'\s', '', given)
        for value in topLevelSplit(given[1:-1], ','):
            if not figureValue(code, pos, value, fields, writers, depth + 1):
                return 'made of ' + re.sub(r'\s', '', value)
        return None
    if declared is None:
        return None
    statement = code[max(code.rfind(';', 0, declared.start()), code.rfind('{', 0, declared.start()),
                         code.rfind('}', 0, declared.start())) + 1:declared.start()]
    after = code[declared.end():]
    if re.match(r'[,)]', after) and calledAt(code, declared.start()) and not re.search(r'\bfor\s*\($', statement.strip()):
        return 'a text handed in'
    values = []
    if after.startswith('='):
        end = argumentEnd(code, declared.end() + 1)
        values.append(code[declared.end() + 1:end if end is not None else code.find(';', declared.end())])
    elif after[:1] in '({':
        # a text made from one value in braces or brackets ("QString t{m.Lhanti}"); one of two
        # (a count and a character) is made of no text
        end = argumentEnd(code, declared.end() + 1)
        if end is not None and code[end] in ')}' and code[declared.end() + 1:end].strip():
            values.append(code[declared.end() + 1:end])
    for a in re.finditer(r'(?<![\w.>:])' + re.escape(name) + r'\s*\+?=(?!=)\s*([^;]*);', code[declared.end():pos]):
        values.append(a.group(1))
    if not values:
        return 'made past any number' if not after.startswith('=') and not re.match(r'[\[{(]', after) else None
    for value in values:
        for branch in figureBranches(value):
            if not figureValue(code, pos, branch, fields, writers, depth):
                return 'made of ' + re.sub(r'\s', '', branch)
    return None


def figureArgumentFault(code, pos, argument, fields, writers):
    """Why a figure's argument that is no bare name (a member, a call, a choice, a text cut or
    joined) is no figure of the calculation's own; None where each value it may be is one."""
    for branch in figureBranches(argument):
        if not figureValue(code, pos, branch, fields, writers, 0):
            if re.sub(r'\s', '', branch) != re.sub(r'\s', '', argument):
                return 'made of ' + re.sub(r'\s', '', branch)
            if re.fullmatch(r'\s*' + MEMBER + r'\w+\s*', argument):
                return 'a member of text type (a SheetFormula member, marked where it is given its value)'
            return 'no number the calculation formatted'
    return None


def figureBranches(value):
    """The values a choice gives ("a ? b : c": b and c), else the value itself."""
    parts = topLevelSplit(value, '?')
    if len(parts) == 2:
        choice = topLevelSplit(parts[1], ':')
        if len(choice) == 2:
            return figureBranches(choice[0]) + figureBranches(choice[1])
    return [value]


def joinedParts(expr):
    """expr split at its joins (+, %) outside parentheses, brackets, braces and literals."""
    parts, depth, start, quote, i = [], 0, 0, None, 0
    while i < len(expr):
        c = expr[i]
        if quote:
            if c == '\\':
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'':
            quote = c
        elif c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c in '+%' and depth == 0:
            parts.append(expr[start:i])
            start = i + 1
        i += 1
    parts.append(expr[start:])
    return parts


def fileWriters(code):
    """The functions of the file that write one number as a text: of a double or float, any; of
    a whole number, one whose every return is made of that number formatted and literals (a
    floor's stored name picked by its index, "KaiName_At(floor) + ...", is none)."""
    found = [(m.group(1), m.group(2), m.end()) for m in NUMBER_WRITER.finditer(code)]
    writers = {name for name, kind, _ in found if re.search(r'\b(?:double|float)\b', kind)}
    for _ in range(2):   # a writer of a whole number may call another
        for name, kind, start in found:
            if name in writers:
                continue
            depth, i = 1, start
            while i < len(code) and depth:
                depth += {'{': 1, '}': -1}.get(code[i], 0)
                i += 1
            returns = re.findall(r'\breturn\b([^;]*);', code[start:i - 1])
            if returns and all(part.strip() and (FIGURE_FORMATTED.match(part) or FIGURE_LITERAL.fullmatch(part) or
                                                 FILLED_LITERAL.fullmatch(part) or
                                                 (re.match(r'\s*(\w+)\s*\(', part) and
                                                  re.match(r'\s*(\w+)', part).group(1) in writers))
                               for r in returns for part in joinedParts(r)):
                writers.add(name)
    return writers


def figureValue(code, pos, value, fields, writers, depth):
    """Whether a value given to a text local is a figure of the calculation's own."""
    # a text joined of parts is a figure where each part is one (a number formatted and a text
    # after it is the text's as much as the number's)
    parts = joinedParts(value)
    if len(parts) > 1:
        return depth < 4 and all(part.strip() and figureValue(code, pos, part, fields, writers, depth + 1) for part in parts)
    if FIGURE_FORMATTED.match(value) or FIGURE_MEASURED.fullmatch(value) or FIGURE_LITERAL.fullmatch(value):
        return True
    call = re.match(r'\s*(\w+)\s*\(', value)
    if call and call.group(1) in writers:
        return True
    if heldLength(code, value):
        return True
    # a member of text type (Figure takes a text, so any member handed to it is one): what it
    # holds is set wherever the struct is filled, in this file or in another, past what this one
    # can see; the work structs hold their figures as SheetFormula members, marked where they
    # are given their values, so none is a figure
    if re.fullmatch(r'\s*' + MEMBER + r'\w+\s*', value):
        return False
    # a piece of a figure (its number after a label) is one
    cut = re.fullmatch(r'\s*((?:' + MEMBER + r')?\w+)\s*(?:\.|->)\s*(?:mid|left|right|trimmed|chopped)\s*\(.*\)\s*', value, re.S)
    if cut and depth < 4:
        return figureValue(code, pos, cut.group(1), fields, writers, depth + 1)
    other = re.fullmatch(r'\s*(\w+)\s*', value)
    if other and depth < 4 and other.group(1) != 'this':
        return figureLocalFault(code, pos, other.group(1), fields, writers, depth + 1) is None
    return False


def conversionFaults(rel, code, currencies):
    """QString's and the library's conversions of a text under the calculations, a Currency's
    left out."""
    faults = []
    for number, text in enumerate(code.split('\n'), 1):
        for m in BARE_CONVERSION.finditer(text):
            if m.group(1) is not None and m.group(1) in currencies:
                continue
            if CHAINED.search(text[max(0, m.start() - 200):m.end()]) and text[m.start():m.start() + 1] == ')':
                continue   # reported as a text taken apart
            faults.append(f'{rel}:{number}: reads a stored text with QString\'s {m.group(2)} (read it through number_reading.h)')
        for m in LIBRARY_CONVERSION.finditer(text):
            faults.append(f'{rel}:{number}: reads a stored text with {m.group(1)} (read it through number_reading.h)')
    return faults


def dimensionTextFaults(rel, code, dimensions):
    """A dimension's text handed on past its type: copied into a local or handed to a call."""
    faults = []
    line = lambda pos: code.count('\n', 0, pos) + 1
    for m in TEXT_OF.finditer(code):
        before = code[:m.start()]
        if before.endswith(')'):
            # a reading's result: the call whose parentheses close here
            depth, i = 0, len(before) - 1
            while i >= 0:
                if before[i] == ')':
                    depth += 1
                elif before[i] == '(':
                    depth -= 1
                    if depth == 0:
                        break
                i -= 1
            name = re.search(r'([\w:.>-]+)\s*$', before[:max(i, 0)])
            if not name or not DIMENSION_READING.search(name.group(1)):
                continue
            start, term = name.start(1), name.group(1) + '(...)'
        else:
            name = re.search(r'((?:\w+(?:\.|->))*(\w+))\s*$', before)
            if not name or name.group(2) not in dimensions:
                continue
            start, term = name.start(1), name.group(1)
        if re.match(r'\s*\.', code[m.end():]):
            continue   # looked at in place
        statement = code[max(code.rfind(';', 0, start), code.rfind('{', 0, start), code.rfind('}', 0, start)) + 1:start]
        called = calledAt(code, start)
        if not called and re.match(r'\s*(?:const\s+)?QString\s*&?\s*\w+\s*=', statement):
            faults.append((line(start), f'copies the dimension {term} into a text (keep the SheetDimension)'))
            continue
        if called and not TEXT_READERS.search(called) and not re.fullmatch(r'(?:if|while|for|switch|return)', called):
            faults.append((line(start), f'hands the dimension {term} to {called} as a text (the SheetDimension, or its value())'))
    return [f'{rel}:{n}: {what}' for n, what in sorted(set(faults))]


def declaredNames(pattern, path, src, cache, included=None):
    """The names `pattern` finds declared in the file and in the headers of src/ it includes
    (there by `included` where given)."""
    seen, names, todo = set(), set(), [path]
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        seen.add(p)
        pat = pattern if p == path or included is None else included
        if (pat, p) not in cache:
            try:
                with open(p, encoding='utf-8', errors='replace') as f:
                    text = f.read()
            except OSError:
                cache[(pat, p)] = (set(), [])
            else:
                found = set()
                for m in pat.finditer(check_report.cpp_code(text)):
                    found.update(n.strip() for n in m.group(1).split(','))
                here = os.path.dirname(p)
                includes = []
                for inc in INCLUDE.findall(text):
                    for base in (src, here):
                        q = os.path.normpath(os.path.join(base, inc))
                        if os.path.isfile(q):
                            includes.append(q)
                            break
                cache[(pat, p)] = (found, includes)
        found, includes = cache[(pat, p)]
        names |= found
        todo.extend(includes)
    return names


def enclosingCalls(code, pos, stop):
    """The names of the calls whose parentheses hold pos, innermost first, opened after stop."""
    names = []
    depth = 0
    for i in range(pos - 1, stop - 1, -1):
        c = code[i]
        if c == ')':
            depth += 1
        elif c == '(':
            if depth == 0:
                m = re.search(r'([\w:.>-]+)\s*$', code[:i])
                names.append(m.group(1) if m else '')
            else:
                depth -= 1
    return names


def argumentEnd(code, start):
    """Where the call argument from start ends (its "," or ")"), None where the code ends first."""
    depth = 0
    for i in range(start, len(code)):
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                return i
            depth -= 1
        elif c == ',' and depth == 0:
            return i
        elif c == ';':
            return None
    return None


def check(root):
    faults = []
    src = os.path.join(root, 'src')
    declared = {}   # (pattern, path): the names a file declares and the files it includes
    fields = recordFields(root)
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
                    rowCode = check_report.cpp_code(f.read())
                currencies = declaredNames(CURRENCY_NAMES, path, src, declared)
                dimensions = declaredNames(DIMENSION_NAMES, path, src, declared, DIMENSION_MEMBERS)
                writers = declaredNames(NUMBER_WRITER_DECLARED, path, src, declared)
                block = (rowFaults(rel, rowCode, fields, writers) + conversionFaults(rel, rowCode, currencies) +
                         dimensionTextFaults(rel, rowCode, dimensions))
                faults.extend(sorted(block, key=lambda f: int(f.split(':')[1])))
    return faults


if __name__ == '__main__':
    sys.exit(check_report.run(check, 'number reading(s) past number_reading.h'))
