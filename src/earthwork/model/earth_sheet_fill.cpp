#include "earthwork/model/earth_sheet_fill.h"

#include "earthwork/model/earth_sheet_members.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

namespace {
float back(const QString& t) { return float(Earth_LeadNumber(t)); }
} // namespace

FillSheet MoridoKsanSyo_Rows(const std::vector<MoridoAreaRec>& regions)
{
    FillSheet s;
    int r = 0;
    for (size_t k = 0; k < regions.size() && r < kFillSheetRows; ++k) {
        const MoridoAreaRec& g = regions[k];
        const EarthFormula f = Earth_OutlineFormula(g.edges);
        for (qsizetype q = 0; q < f.texts.size() && r < kFillSheetRows; ++q) {
            FillSheetRow& row = s.row(++r);
            if (q == 0) {
                const qsizetype plus = g.Name.indexOf(QLatin1Char('+'));
                const QString area = plus < 0 ? g.Name.left(10) : g.Name.mid(plus + 1, 10);
                row.MD_Meisyou = QStringLiteral("[№%1]").arg(k + 1) + area + QStringLiteral("現GL+") + g.Atusa;
            }
            if (!f.texts[q].isEmpty()) {
                row.MDm2_Siki = f.texts[q];
                float v = 0;
                if (Earth_FormulaValue(row.MDm2_Siki, v))
                    row.MDm2_ANS = v;
            } else {
                // the label closed, so that the formula evaluates when it is edited
                row.MDm2_Siki = QStringLiteral("(盛土面積=") + f.values.value(q) + QLatin1Char(')');
            }
            const float a = back(f.values.value(q));
            if (a != 0)
                row.MDm2_ANS = a;
            row.MD_AT = back(Fmt2dec(float(Earth_LeadNumber(g.Atusa)) / 1000));
            row.MDm3_ANS = back(Fmt2dec(row.MDm2_ANS * row.MD_AT));
        }
    }
    s.MoridoGyoNb = int16_t(r);
    return s;
}

bool MakeMoridoKsanSyo(const std::vector<MoridoAreaRec>& regions, FillSheet& sheet, MayRewrite rewrite,
                       QString* failed)
{
    const FillSheet made = MoridoKsanSyo_Rows(regions);
    const bool ok =
        rewrite != MayRewrite::Yes || MoridoKsansyo_WritePath(JobFilePath(MoridoKsanSyoFileName()), made, rewrite);
    if (!ok && failed)
        *failed = MoridoKsanSyoFileName();
    // the rows built, the rows after them and the count as they were: the count comes with the
    // next reading of the file or the end rows before a save
    for (int i = 1; i <= made.MoridoGyoNb; ++i)
        sheet.row(i) = made.row(i);
    return ok;
}

std::optional<float> FillSheet_Thickness(const QString& entry, QString* refusal)
{
    const double v = Earth_LeadNumber(NumberText_Narrow(entry));
    QString why;
    if (v < 0)
        why = QStringLiteral("厚さにマイナスは入力できません。");
    else if (v >= 1 && v <= 9)
        why = QStringLiteral("厚さ %1 はmかmmか分かりません。mmは10以上、mは1未満で入力して下さい。").arg(entry.trimmed());
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    }
    return v > 9 ? back(Fmt2dec(v / 1000)) : back(Fmt2dec(v));
}

FillTotals FillSheet_Totals(const FillSheet& s)
{
    FillTotals t;
    for (int i = 1; i <= kFillSheetRows; ++i) {
        t.area += s.row(i).MDm2_ANS;
        t.volume += s.row(i).MDm3_ANS;
    }
    return t;
}

} // namespace qrt95
