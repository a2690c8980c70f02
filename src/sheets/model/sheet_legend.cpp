/*
 * Keeps two kinds of small file in the program folder. A legend list is stored as a count followed
 * by its texts, and a pending copy as a header line followed by the lines of its rows. Readers
 * tolerate a missing or short file and return what they got, while writers go through
 * JobFile_Rewrite and report only the file name on failure. The copy reader and writer share the
 * field lists and the range check below, so a change to one side's layout must be made on the
 * other.
 */
#include "sheets/model/sheet_legend.h"

#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/run_state.h"
#include "sheets/model/sheet_entry.h"

#include <optional>

namespace qrt95 {

QString ProgramFile_Path(const QString& name) { return runState().PrgDrive + kProgramFolder + name; }

bool Legend_TextStorable(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

QStringList Combo_ListLoad(const QString& fileName)
{
    QStringList out;
    JobFileReader in(ProgramFile_Path(fileName), JobFileReader::SkipFailures);
    if (!in.opened())
        return out;
    int16_t n = 0;
    if (!in.get(n))
        return out;
    // The stored count is only an upper bound: a count of 200 reads 128 texts, and a zero or
    // negative one reads none. Blank texts use up a place but are not returned.
    for (int i = 1; i <= std::min<int>(n, kLegendMax) && !in.ended(); ++i) {
        QString t;
        in.get(t);
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

bool Combo_ListSave(const QString& fileName, const QStringList& entries, QString* error)
{
    // Filtering comes before writing because the count stands first in the file and must equal the
    // number of texts after it.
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

// The field of a copied column: of the concrete page or of the rebar page; none for the rebar
// page's anchorage count.
std::optional<SheetField> copyField(bool conc, int col) { return conc ? ConcPage_Field(col) : RebarPage_Field(col); }

using F = SheetField;
// A copy of whole rows holds the page's fields on two lines.
constexpr std::initializer_list<SheetField> kConcLine1 = {F::C_MeiSyo, F::C_ConcSiki, F::C_ConcTi, F::C_ConcKasyo,
                                                          F::C_ConcVol};
constexpr std::initializer_list<SheetField> kConcLine2 = {F::C_KataSiki,    F::C_KataTi,         F::C_KataKasyo,
                                                          F::C_HeimenKata, F::C_KyokumenKata, F::C_DeckKata};
constexpr std::initializer_list<SheetField> kTeknLine1 = {F::T_MeiSyo, F::T_Kei, F::T_NagaSiki, F::T_TaniNaga,
                                                          F::T_TugiteSu};
constexpr std::initializer_list<SheetField> kTeknLine2 = {F::T_HonSiki, F::T_HonSu, F::T_Kasyo, F::T_ZenNaga,
                                                          F::T_TugiteKasyo};

// Besides rejecting nonsense, this keeps the row loops inside the 41-slot arrays, since rows are
// used directly as indexes.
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
    // An unknown kind or a bad range is caught before any row is read; the buffer is emptied so
    // that pending() gives false.
    if ((!conc && c.kind != kCopyKindTekn) || !validRange(c)) {
        c.clear();
        return c;
    }
    // If the file ends early, the rows not reached keep their default values while the header
    // still names the full range.
    for (int r = c.firstRow; r <= c.lastRow && !in.ended(); ++r) {
        SheetRow& row = c.rows[size_t(r)];
        vb::Currency& anc = c.anc[size_t(r)];
        // A one-column copy has one value per row. Anything wider holds the page's full field
        // lists, whatever columns were selected: columns 2 to 3 are stored like 1 to 11.
        if (c.firstCol == c.lastCol) {
            if (const std::optional<SheetField> f = copyField(conc, c.firstCol))
                SheetFields_Read(in, row, {*f});
            else
                in.get(anc);
        } else {
            SheetFields_Read(in, row, conc ? kConcLine1 : kTeknLine1);
            SheetFields_Read(in, row, conc ? kConcLine2 : kTeknLine2);
        }
    }
    return c;
}

bool CopyData_Write(const CopyBuffer& c, QString* error)
{
    // Nothing to store counts as success and leaves an existing file untouched; removing it is the
    // job of CopyData_Delete.
    if (!c.pending() || !validRange(c))
        return true;
    const bool conc = c.kind == kCopyKindConc;
    const bool ok = JobFile_Rewrite(ProgramFile_Path(kCopyFile), [&](vb::OutputFile& out) {
        out.write({c.kind, c.firstRow, c.lastRow, c.firstCol, c.lastCol});
        for (int r = c.firstRow; r <= c.lastRow; ++r) {
            const SheetRow& row = c.rows[size_t(r)];
            const vb::Currency anc = c.anc[size_t(r)];
            if (c.firstCol == c.lastCol) {
                if (const std::optional<SheetField> f = copyField(conc, c.firstCol))
                    SheetFields_Write(out, row, {*f});
                else
                    out.write({anc});
            } else {
                SheetFields_Write(out, row, conc ? kConcLine1 : kTeknLine1);
                SheetFields_Write(out, row, conc ? kConcLine2 : kTeknLine2);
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
    // A failed delete is swallowed, so callers get no sign that the file may still be there.
    try {
        if (vb::FileExists(path))
            vb::Kill(path);
    } catch (const vb::Error&) {
    }
}

} // namespace qrt95
