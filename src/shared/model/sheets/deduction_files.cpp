/*
 * Groups identical deduction rows into counted lines, turns the lines into sheet rows, and reads
 * and writes the floor files that carry rows or name and formula pairs between calculations. Both
 * DeductionLines_Add overloads and DeductionLine_CountAgain end in addAt, which holds the limits
 * on a count and on the number of groups. DeductionLine_Row and DeductionLines_Rows share
 * deductionRow, the latter with a cache that lives for one call. The SheetFile functions handle
 * the row files; the pair files are read and written here.
 */
#include "shared/model/sheets/deduction_files.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"
#include "platform/core/vbpath.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"

#include <QHash>

#include <cmath>
#include <iterator>

namespace qrt95 {

namespace {

// The kind whose older rows decide the sub-base items of a file's older rows.
int kindOf(DeductionFile file)
{
    switch (file) {
    case DeductionFile::ColmMBem:
    case DeductionFile::ColmMWal: return COLM;
    case DeductionFile::BeamMSlb:
    case DeductionFile::BeamMWal: return BEAM;
    case DeductionFile::StepDm: break;
    }
    return STEP;
}

// The bound lies just under the largest amount that 64 bits of ten-thousandths can hold, about
// 9.22e14; a value at or beyond it, an infinity or a NaN gives 0.
vb::Currency amount(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return {};
    return vb::Currency::fromDouble(v);
}

} // namespace

QString DeductionFile_Stem(DeductionFile file)
{
    // Indexed by the enum's value, so the order must be that of DeductionFile; the assertion
    // counts up to StepDm, which therefore has to stay the last enumerator.
    static const char* const stems[] = {"COLM_M_BEM", "BEAM_M_SLB", "BEAM_M_WAL", "COLM_M_WAL", "STEP_DM"};
    static_assert(std::size(stems) == size_t(DeductionFile::StepDm) + 1);
    return QString::fromLatin1(stems[size_t(file)]);
}

QString DeductionFile_Name(DeductionFile file, int nn) { return FloorFileName(DeductionFile_Stem(file), nn); }

namespace {

// The line at `at` counted once more, or (at -1) a new line while fewer than `most`; false when
// neither can be.
bool addAt(QVector<DeductionLine>& groups, qsizetype at, const QString& name, const QString& formula, int most)
{
    if (at >= 0) {
        DeductionLine& g = groups[at];
        // The count is an int16_t: one more at 32,767 would wrap below 0, so the row is refused
        // instead.
        if (g.count == INT16_MAX)
            return false;
        ++g.count;
        return true;
    }
    if (groups.size() >= most)
        return false;
    groups.append(DeductionLine{name, formula, 1});
    return true;
}

} // namespace

bool DeductionLines_Add(QVector<DeductionLine>& groups, const QString& name, const QString& formula, int most)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < groups.size() && at < 0; ++i)
        if (groups[i].name == name && groups[i].formula == formula)
            at = i;
    return addAt(groups, at, name, formula, most);
}

bool DeductionLines_Add(QVector<DeductionLine>& groups, DeductionLineIndex& index, const QString& name,
                        const QString& formula, int most)
{
    const std::pair<QString, QString> key{name, formula};
    // Only the index is searched, not the groups: a group appended without it would be missed and
    // appended twice, and removing or reordering groups would leave its positions wrong.
    if (const auto it = index.constFind(key); it != index.cend())
        return addAt(groups, *it, name, formula, most);
    if (!addAt(groups, -1, name, formula, most))
        return false;
    index.insert(key, int(groups.size() - 1));
    return true;
}

bool DeductionLine_CountAgain(QVector<DeductionLine>& groups, qsizetype at)
{
    // With `most` 0 a negative `at` can append nothing and gives false, so the empty texts never
    // reach a group; an `at` of 0 or more must be an existing index.
    return addAt(groups, at, QString(), QString(), 0);
}

namespace {

// A valid formula as evaluation leaves it, and its value rounded to 0.01.
struct KnownDeduction {
    QString formula;
    vb::Currency value;
};
using KnownDeductions = QHash<QString, KnownDeduction>;

// The row of a line; a valid formula met before in `known` is not evaluated again. An invalid one
// is evaluated, and recorded, each time.
SheetRow deductionRow(const DeductionLine& line, KnownDeductions* known)
{
    SheetRow r;
    r.C_MeiSyo = line.name;
    QString formula;
    vb::Currency value;
    const auto it = known ? known->constFind(line.formula) : KnownDeductions::const_iterator();
    if (known && it != known->cend()) {
        formula = it->formula;
        value = it->value;
    } else {
        formula = line.formula;
        QString result;
        // an invalid formula goes to the invalid-formula list under the row's name
        Formula_SetErrorPlace(line.name + QStringLiteral("･型枠"), 0);
        const bool ok = Formula_Eval(formula, result);
        Formula_SetErrorPlace(QString(), 0);
        value = amount(LeadNum(result));
        // Rounded before the count is applied, so the total agrees with the row's own figure: 1.23
        // with a count of 3 gives 3.69.
        Round_ToUnit(0.01f, value);
        if (ok && known)
            known->insert(line.formula, KnownDeduction{formula, value});
    }
    r.C_KataSiki = formula;
    // Marks the formwork as a deduction; on a row not read from a file SheetRow_UnsoundParts goes
    // by this mark, and without it a figure below 0 would be taken as unsound.
    r.deducts = kRowFormwork;
    r.C_KataTi = value;
    r.C_KataKasyo = line.count;
    const vb::Currency total = amount(value.toDouble() * line.count);
    // Tested first, so a formula with both "DPL" and "B" counts as deck formwork; the tests are
    // case-sensitive, and a small "b" alone stays plane.
    if (formula.contains(QLatin1String("DPL")))
        r.C_DeckKata = total;
    else if (formula.contains(QLatin1Char('B')))
        r.C_KyokumenKata = total;
    else
        r.C_HeimenKata = total;
    return r;
}

} // namespace

SheetRow DeductionLine_Row(const DeductionLine& line) { return deductionRow(line, nullptr); }

DeductionLine DeductionLine_OfRow(const SheetRow& row) { return DeductionLine{row.C_MeiSyo, row.C_KataSiki, row.C_KataKasyo}; }

QVector<SheetRow> DeductionLines_Rows(const QVector<DeductionLine>& lines)
{
    QVector<SheetRow> rows;
    rows.reserve(lines.size());
    // the same formula comes back under other names
    KnownDeductions known;
    for (const DeductionLine& l : lines) {
        rows.append(deductionRow(l, &known));
        rows.back().RowNo = int16_t(rows.size());
    }
    return rows;
}

DeductionFileRec DeductionFile_Read(DeductionFile file, int nn, int16_t* damagedRow)
{
    DeductionFileRec rec{file, int16_t(nn), {}};
    rec.rows = SheetFile_ReadPath(JobFilePath(DeductionFile_Name(file, nn)), kindOf(file), damagedRow);
    return rec;
}

QString DeductionFile_Text(const DeductionFileRec& rec) { return SheetFile_Text(rec.rows); }

QByteArray DeductionFile_Bytes(const DeductionFileRec& rec) { return SheetFile_Bytes(rec.rows); }

bool DeductionFile_Write(const DeductionFileRec& rec, QString* error)
{
    return SheetFile_WriteBytes(JobFilePath(DeductionFile_Name(rec.file, rec.nn)), DeductionFile_Bytes(rec), error);
}

QString BemWallPairFile_Name(int floor) { return FloorFileName(QStringLiteral("BemWallMyns"), floor); }

BemWallPairFileRec BemWallPairFile_Read(int floor, bool* whole, int most)
{
    BemWallPairFileRec rec;
    rec.floor = int16_t(floor);
    bool complete = true;
    const QString path = JobFilePath(BemWallPairFile_Name(floor));
    if (vb::FileExists(path)) {
        JobFileReader in(path, JobFileReader::StopAtFailure);
        int16_t n = 0;
        complete = in.get(n) && n >= 0;
        for (int k = 1; complete && k <= n; ++k) {
            BemWallPair p;
            // The limit is tested after a pair is read: with `most` 256 and a count of 300, pair
            // 257 ends the loop, 256 are kept and the result is not whole, while a count of
            // exactly 256 is whole.
            complete = !in.ended() && in.get(p.name) && in.get(p.formula) && rec.pairs.size() < most;
            if (complete)
                rec.pairs.append(p);
        }
    }
    if (whole)
        *whole = complete;
    return rec;
}

bool BemWallPairFile_Fits(const BemWallPairFileRec& rec) { return rec.pairs.size() <= INT16_MAX; }

void BemWallPairFile_Write(vb::OutputFile& out, const BemWallPairFileRec& rec)
{
    // The cast holds only for pairs that BemWallPairFile_Fits accepts; a direct caller has to
    // check that first, as BemWallPairFile_WritePath does before the file is touched.
    out.write({int16_t(rec.pairs.size())});
    for (const BemWallPair& p : rec.pairs)
        out.write({p.name, p.formula});
}

bool BemWallPairFile_WritePath(const BemWallPairFileRec& rec)
{
    if (!BemWallPairFile_Fits(rec))
        return false;
    return JobFile_Rewrite(JobFilePath(BemWallPairFile_Name(rec.floor)),
                           [&](vb::OutputFile& out) { BemWallPairFile_Write(out, rec); });
}

} // namespace qrt95
