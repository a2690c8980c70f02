/*
 * Stores two kinds of data in the program folder: lists of legend texts, and the copy buffer that
 * holds a block of sheet rows. Both are written through JobFile_Rewrite and read back value by
 * value, so each reader must follow the order of its writer. A buffer file starts with its kind
 * and its row and column range, and these five numbers decide how many values follow for each row.
 */
#include "shared/model/sheets/sheet_legend.h"

#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/run_state.h"

namespace qrt95 {

// The three parts are joined as they are, with no separator added between them.
QString ProgramFile_Path(const QString& name) { return runState().PrgDrive + kProgramFolder + name; }

// Legend_Save uses this as its filter. Empty text passes here, but Legend_Load drops it when the
// file is read.
bool Legend_TextStorable(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

QStringList Legend_Load(const QString& fileName)
{
    QStringList out;
    JobFileReader in(ProgramFile_Path(fileName), JobFileReader::SkipFailures);
    if (!in.opened())
        return out;
    int16_t n = 0;
    if (!in.get(n))
        return out;
    // Empty texts use up a place in the count but not in the result: a file with 3 texts, the
    // second empty, gives a list of 2. A position in the list can therefore differ from the one in
    // the file.
    for (int i = 1; i <= std::min<int>(n, kLegendMax) && !in.ended(); ++i) {
        QString t;
        in.get(t);
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

bool Legend_Save(const QString& fileName, const QStringList& entries, QString* error)
{
    // Filtering comes before writing because the count stands first in the file and must match the
    // texts after it: 5 entries with one refused give a count of 4. A refused entry does not make
    // the save fail.
    QStringList kept;
    for (const QString& e : entries)
        if (Legend_TextStorable(e))
            kept.append(e);
    const bool ok = JobFile_Rewrite(ProgramFile_Path(fileName), [&](vb::OutputFile& out) {
        out.write({int16_t(kept.size())});
        for (const QString& e : kept)
            out.write({e});
    });
    if (!ok && error)
        *error = fileName;
    return ok;
}

namespace {

const QString kCopyFile = QStringLiteral("CopyData.d8e");

// Field c of the concrete page or 11 + c of the rebar page; 0 for the rebar anchorage column.
int copyField(bool conc, int col) { return conc ? col : (col == 11 ? 0 : col + 11); }

// Must number the fields as readField does, since one writes what the other loads. Callers pass 0
// to 21, so the default case stands for F21.
vb::Field fieldValue(const SheetRow& r, int f, vb::Currency anc)
{
    switch (f) {
    case 0: return anc;
    case 1: return r.F1;
    case 2: return r.F2;
    case 3: return r.F3;
    case 4: return r.F4;
    case 5: return r.F5;
    case 6: return r.F6;
    case 7: return r.F7;
    case 8: return r.F8;
    case 9: return r.F9;
    case 10: return r.F10;
    case 11: return r.F11;
    case 12: return r.F12;
    case 13: return r.F13;
    case 14: return r.F14;
    case 15: return r.F15;
    case 16: return r.F16;
    case 17: return r.F17;
    case 18: return r.F18;
    case 19: return r.F19;
    case 20: return r.F20;
    default: return r.F21;
    }
}

void readField(JobFileReader& in, SheetRow& r, int f, vb::Currency& anc)
{
    switch (f) {
    case 0: in.get(anc); break;
    case 1: in.get(r.F1); break;
    case 2: in.get(r.F2); break;
    case 3: in.get(r.F3); break;
    case 4: in.get(r.F4); break;
    case 5: in.get(r.F5); break;
    case 6: in.get(r.F6); break;
    case 7: in.get(r.F7); break;
    case 8: in.get(r.F8); break;
    case 9: in.get(r.F9); break;
    case 10: in.get(r.F10); break;
    case 11: in.get(r.F11); break;
    case 12: in.get(r.F12); break;
    case 13: in.get(r.F13); break;
    case 14: in.get(r.F14); break;
    case 15: in.get(r.F15); break;
    case 16: in.get(r.F16); break;
    case 17: in.get(r.F17); break;
    case 18: in.get(r.F18); break;
    case 19: in.get(r.F19); break;
    case 20: in.get(r.F20); break;
    default: in.get(r.F21); break;
    }
}

// Checks the block before its rows serve as indexes into the buffer's arrays. Rows and columns
// count from 1 and both ends belong to the range, so a single cell has first equal to last.
bool validRange(const CopyBuffer& c)
{
    return c.firstRow >= 1 && c.lastRow <= 40 && c.firstRow <= c.lastRow && c.firstCol >= 1 && c.lastCol <= 11 &&
           c.firstCol <= c.lastCol;
}

} // namespace

CopyBuffer CopyData_Read()
{
    CopyBuffer c;
    JobFileReader in(ProgramFile_Path(kCopyFile), JobFileReader::SkipFailures);
    if (!in.opened())
        return c;
    in.get(c.kind);
    in.get(c.firstRow);
    in.get(c.lastRow);
    in.get(c.firstCol);
    in.get(c.lastCol);
    const bool conc = c.kind == kCopyKindConc;
    // An unknown kind or a bad range empties the buffer here, before a row value is read.
    if ((!conc && c.kind != kCopyKindTekn) || !validRange(c)) {
        c.clear();
        return c;
    }
    for (int r = c.firstRow; r <= c.lastRow && !in.ended(); ++r) {
        SheetRow& row = c.rows[size_t(r)];
        vb::Currency& anc = c.anc[size_t(r)];
        // A one-column block stores one value per row. This is the only form that carries the
        // anchorage value, as rebar column 11.
        if (c.firstCol == c.lastCol) {
            readField(in, row, copyField(conc, c.firstCol), anc);
        } else {
            // A wider block stores the whole page for each row, whatever its columns are: F1 to
            // F11 for concrete, F12 to F21 for rebar. Columns 2 to 4 of a concrete sheet thus
            // still take 11 values per row, and the column range tells which of them were copied.
            const int first = conc ? 1 : 12;
            for (int f = first; f <= first + (conc ? 10 : 9); ++f)
                readField(in, row, f, anc);
        }
    }
    return c;
}

bool CopyData_Write(const CopyBuffer& c, QString* error)
{
    // With nothing pending or a bad range there is nothing to write; the result is true and an
    // existing file stays.
    if (!c.pending() || !validRange(c))
        return true;
    const bool conc = c.kind == kCopyKindConc;
    const bool ok = JobFile_Rewrite(ProgramFile_Path(kCopyFile), [&](vb::OutputFile& out) {
        out.write({c.kind, c.firstRow, c.lastRow, c.firstCol, c.lastCol});
        for (int r = c.firstRow; r <= c.lastRow; ++r) {
            const SheetRow& row = c.rows[size_t(r)];
            const vb::Currency anc = c.anc[size_t(r)];
            if (c.firstCol == c.lastCol) {
                out.write({fieldValue(row, copyField(conc, c.firstCol), anc)});
            } else if (conc) {
                // The split over two calls does not affect the order, which must stay F1 to F11 as
                // the loop in CopyData_Read expects.
                out.write({row.F1, row.F2, row.F3, row.F4, row.F5});
                out.write({row.F6, row.F7, row.F8, row.F9, row.F10, row.F11});
            } else {
                out.write({row.F12, row.F13, row.F14, row.F15, row.F16});
                out.write({row.F17, row.F18, row.F19, row.F20, row.F21});
            }
        }
    });
    if (!ok && error)
        *error = kCopyFile;
    return ok;
}

void CopyData_Delete()
{
    const QString path = ProgramFile_Path(kCopyFile);
    // A missing file is fine and a failed deletion is ignored, so the caller learns nothing of
    // either.
    try {
        if (vb::FileExists(path))
            vb::Kill(path);
    } catch (const vb::Error&) {
    }
}

} // namespace qrt95
