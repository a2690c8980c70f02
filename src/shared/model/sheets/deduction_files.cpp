#include "shared/model/sheets/deduction_files.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"
#include "platform/core/vbpath.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"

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

vb::Currency amount(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return {};
    return vb::Currency::fromDouble(v);
}

} // namespace

QString DeductionFile_Stem(DeductionFile file)
{
    static const char* const stems[] = {"COLM_M_BEM", "BEAM_M_SLB", "BEAM_M_WAL", "COLM_M_WAL", "STEP_DM"};
    static_assert(std::size(stems) == size_t(DeductionFile::StepDm) + 1);
    return QString::fromLatin1(stems[size_t(file)]);
}

QString DeductionFile_Name(DeductionFile file, int nn) { return FloorFileName(DeductionFile_Stem(file), nn); }

bool DeductionLines_Add(QVector<DeductionLine>& groups, const QString& name, const QString& formula, int most)
{
    for (DeductionLine& g : groups) {
        if (g.name == name && g.formula == formula) {
            if (g.count == INT16_MAX)
                return false;
            ++g.count;
            return true;
        }
    }
    if (groups.size() >= most)
        return false;
    groups.append(DeductionLine{name, formula, 1});
    return true;
}

SheetRow DeductionLine_Row(const DeductionLine& line)
{
    SheetRow r;
    r.C_MeiSyo = line.name;
    QString formula = line.formula;
    QString result;
    // an invalid formula goes to the invalid-formula list under the row's name
    Formula_SetErrorPlace(line.name + QStringLiteral("･型枠"), 0);
    Formula_Eval(formula, result);
    Formula_SetErrorPlace(QString(), 0);
    vb::Currency value = amount(LeadNum(result));
    Round_ToUnit(0.01f, value);
    r.C_KataSiki = formula;
    r.C_KataTi = value;
    r.C_KataKasyo = line.count;
    const vb::Currency total = amount(value.toDouble() * line.count);
    if (formula.contains(QLatin1String("DPL")))
        r.C_DeckKata = total;
    else if (formula.contains(QLatin1Char('B')))
        r.C_KyokumenKata = total;
    else
        r.C_HeimenKata = total;
    return r;
}

DeductionLine DeductionLine_OfRow(const SheetRow& row) { return DeductionLine{row.C_MeiSyo, row.C_KataSiki, row.C_KataKasyo}; }

QVector<SheetRow> DeductionLines_Rows(const QVector<DeductionLine>& lines)
{
    QVector<SheetRow> rows;
    rows.reserve(lines.size());
    for (const DeductionLine& l : lines) {
        rows.append(DeductionLine_Row(l));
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

bool DeductionFile_Write(const DeductionFileRec& rec, QString* error)
{
    return SheetFile_WriteText(JobFilePath(DeductionFile_Name(rec.file, rec.nn)), DeductionFile_Text(rec), error);
}

QString BemWallMynsFileName(int nn) { return FloorFileName(QStringLiteral("BemWallMyns"), nn); }

QString BemWallMynsRead::message(int nn) const
{
    if (whole)
        return QString();
    return QStringLiteral("%1 を最後まで読めませんでした（%2組まで読みました）。")
        .arg(BemWallMynsFileName(nn))
        .arg(pairs.size());
}

BemWallMynsRead BemWallMyns_Read(int nn)
{
    BemWallMynsRead r;
    const QString path = JobFilePath(BemWallMynsFileName(nn));
    r.found = vb::FileExists(path);
    if (!r.found)
        return r;
    JobFileReader in(path, JobFileReader::StopAtFailure);
    in.requireWholeNumbers();
    int16_t n = 0;
    if (!in.get(n) || n < 0) {
        r.whole = false;
        return r;
    }
    for (int i = 1; i <= n; ++i) {
        BemWallPair p;
        if (in.ended() || !in.get(p.name) || !in.get(p.formula)) {
            r.whole = false;
            return r;
        }
        r.pairs.append(p);
    }
    return r;
}

QString BemWallMyns_Text(const QVector<BemWallPair>& pairs)
{
    QString text = vb::Field(int16_t(pairs.size())).writeText() + QStringLiteral("\r\n");
    for (const BemWallPair& p : pairs)
        text += vb::Field(p.name).writeText() + QLatin1Char(',') + vb::Field(p.formula).writeText() +
                QStringLiteral("\r\n");
    return text;
}

bool BemWallMyns_Fits(const QVector<BemWallPair>& pairs)
{
    if (pairs.size() > INT16_MAX)
        return false;
    for (const BemWallPair& p : pairs)
        if (!vb::Field_ReadsBack(p.name) || !vb::Field_ReadsBack(p.formula))
            return false;
    return true;
}

bool BemWallMyns_Write(int nn, const QVector<BemWallPair>& pairs)
{
    if (!BemWallMyns_Fits(pairs))
        return false;
    const QString text = BemWallMyns_Text(pairs);
    return JobFile_Rewrite(JobFilePath(BemWallMynsFileName(nn)), [&](vb::OutputFile& out) { out.printPart(text); });
}

} // namespace qrt95
