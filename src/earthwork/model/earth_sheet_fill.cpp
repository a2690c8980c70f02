#include "earthwork/model/earth_sheet_fill.h"

#include "earthwork/model/earth_sheet_members.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_files.h"

#include <cmath>

namespace qrt95 {

namespace {
float back(const QString& t) { return float(Earth_LeadNumber(t)); }

// A region's thickness in metres with two decimals; one below 0 (a negative number too long to
// hold among them, which reads as none) is counted as 0, so that the region gives no volume, and
// said once with the region's row name and the thickness as stored; so is one of 0 or above that
// is no plain decimal as the regions' rebuild writes it, or too long to hold ("1E+15", twenty
// digits, "3,500", an exponent cut off at the tenth character as "1.234568E+"), as the
// calculations count such a value, where its leading digits would give the sheet another number.
float regionThickness(const QString& thickness, const QString& region, QStringList& messages)
{
    const QString where = QStringLiteral("盛土") + region;
    QString text;
    if (SheetText_Lead(thickness) < 0) {
        text = Earth_BelowZeroText(where, QStringLiteral("厚さ"), thickness);
    } else {
        const FieldNumber f = CalcField_PlainEntered(thickness);
        if (!f.damaged() && !f.tooLarge() && std::isfinite(SheetText_Lead(thickness)))
            return back(Fmt2dec(float(Earth_LeadNumber(thickness)) / 1000));
        text = Earth_DamagedText(where, QStringLiteral("厚さ"), thickness);
    }
    if (!messages.contains(text))
        messages << text;
    return 0;
}
} // namespace

FillSheetMade MoridoKsanSyo_Rows(const std::vector<MoridoAreaRec>& regions)
{
    FillSheetMade made;
    FillSheet& s = made.sheet;
    int r = 0;
    for (size_t k = 0; k < regions.size() && r < kFillSheetRows; ++k) {
        const MoridoAreaRec& g = regions[k];
        const EarthFormula f = Earth_OutlineFormula(g.edges);
        const qsizetype plus = g.Name.indexOf(QLatin1Char('+'));
        const QString area = plus < 0 ? g.Name.left(10) : g.Name.mid(plus + 1, 10);
        const QString region = QStringLiteral("[№%1]").arg(k + 1) + area;
        const float thickness = f.texts.isEmpty() ? 0 : regionThickness(g.Atusa, region, made.messages);
        for (qsizetype q = 0; q < f.texts.size() && r < kFillSheetRows; ++q) {
            FillSheetRow& row = s.row(++r);
            if (q == 0)
                row.MD_Meisyou = region + QStringLiteral("現GL+") + g.Atusa;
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
            row.MD_AT = thickness;
            row.MDm3_ANS = back(Fmt2dec(row.MDm2_ANS * row.MD_AT));
        }
    }
    s.MoridoGyoNb = int16_t(r);
    return made;
}

FillSheetBuilt MakeMoridoKsanSyo(const std::vector<MoridoAreaRec>& regions, FillSheet& sheet, MayRewrite rewrite)
{
    const FillSheetMade made = MoridoKsanSyo_Rows(regions);
    FillSheetBuilt built;
    built.messages = made.messages;
    built.written = rewrite != MayRewrite::Yes ||
                    MoridoKsansyo_WritePath(JobFilePath(MoridoKsanSyoFileName()), made.sheet, rewrite);
    if (!built.written)
        built.failed = MoridoKsanSyoFileName();
    // the rows built, the rows after them and the count as they were: the count comes with the
    // next reading of the file or the end rows before a save
    for (int i = 1; i <= made.sheet.MoridoGyoNb; ++i)
        sheet.row(i) = made.sheet.row(i);
    return built;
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
