/*
 * Turns the grouped element types of a floor into evaluated sheet rows and plan numbers.
 * KisoSheet_Write finds or makes the sheet, and KisoSheet_Rows continues its numbering and picks a
 * row builder by style: mats and column bases have their own, sharing the helpers for concrete and
 * bars, while the other styles go through makeRow. The builders evaluate the formula text, round
 * the unit value and then multiply by the number of places of the type, so totals agree with the
 * rounded figures on the sheet.
 */
#include "calc/kisocalc/kiso_sheet.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/bar_rows.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

// Currency is a 64-bit integer counting ten-thousandths and ends near 9.22e14; larger values,
// infinities and NaN give an empty amount instead of overflowing.
vb::Currency toCur(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return {};
    return vb::Currency::fromDouble(v);
}

// The bounds lie half a unit outside the int16 range because CInt rounds: 32767.4 still becomes
// 32767. The negated test also sends NaN to 0.
int16_t toInt16(double v)
{
    if (!(v > -32768.5 && v < 32767.5))
        return 0;
    return vb::CInt(v);
}

// The value of a formula under the floor's tag and the sheet row.
double evaluated(const QString& formula, const QString& place, const QString& tag, int row)
{
    // A copy is evaluated, so the formula shown on the sheet stays as it was. The error place is
    // set before the evaluation and cleared after it, so that a later message does not name this
    // row.
    QString text = formula;
    QString result;
    Formula_SetErrorPlace(place + tag, row);
    Formula_Eval(text, result);
    Formula_SetErrorPlace(QString(), 0);
    return LeadDecimal(result);
}

// Two decimals, halves away from zero on the value's decimal digits ("#######0.#0").
double twoDecimals(double v) { return LeadDecimal(Fmt2dec(v)); }

// A curved formwork formula: "B" at its end.
bool curved(const QString& f) { return f.contains(QLatin1Char('B')); }
// The marker is no part of the arithmetic: "3.20*0.50B" is evaluated as "3.20*0.50".
QString withoutMarker(const QString& f) { return f.endsWith(QLatin1Char('B')) ? f.chopped(1) : f; }

// A wall row's first name: label, blanks, name in 30 byte columns; both directly when wider.
QString paddedFirst(const QString& label, const QString& name)
{
    // Widths are byte columns, not characters: a label of 7 and a name of 12 columns get 11 blanks
    // between them.
    const int w = StrByteWidth(label + name);
    if (w >= kSheetNameWidth)
        return label + name;
    return label + QString(kSheetNameWidth - w, QLatin1Char(' ')) + name;
}

QString fit30(const QString& label, const QString& text)
{
    QString t = text;
    Str_AppendFit30(label, t);
    return t;
}

// A sub-base layer: thickness, area, volume (two decimals at most).
void layer(float& thickness, float& area, float& volume, const QString& column, vb::Currency total, bool shortest)
{
    // With `shortest` the thickness passes through its printed form, which drops the error of
    // widening a float. An area of 12.75 at 0.06 gives 0.765 and rounds to 0.77; the float widened
    // directly is 0.0599999987 and would give 0.76.
    thickness = float(LeadDecimal(column));
    const double t = shortest ? LeadDecimal(QString::number(thickness)) : double(thickness);
    area = float(total.toDouble());
    volume = float(twoDecimals(total.toDouble() * t));
}

// Builds a row for footings, strips, ground beams and walls. Name, concrete, formwork, bars and
// sub-base come from separate columns of the same stored row, so a part that has run out of rows
// is simply empty here and gets a place count of 0.
SheetRow makeRow(const CalcRow& c, bool first, const QString& label, int places, int rowNo, const QString& floor,
                 const KisoSheetSettings& s)
{
    const bool wall = s.style == KisoSheetStyle::Wall;
    const KisoSheetTags& tag = s.tags;
    SheetRow r;
    r.RowNo = int16_t(rowNo);
    r.deducts = c.deducts;

    // concrete
    if (wall)
        r.C_MeiSyo = first ? paddedFirst(label, c.col(1)) : Str_PadLeftBytes(c.col(1));
    else
        r.C_MeiSyo = first ? fit30(label, c.col(1)) : c.col(1);
    r.C_ConcSiki = c.col(2);
    double conc = evaluated(r.C_ConcSiki, floor, tag.concrete, rowNo);
    if (wall)
        Round_ToUnit(0.01f, conc);
    else
        conc = twoDecimals(conc);
    r.C_ConcTi = toCur(conc);
    r.C_ConcKasyo = int16_t(r.C_ConcTi.raw() != 0 ? places : 0);
    // The total starts from the rounded unit value: 1.234 at 3 places gives 1.23 * 3 = 3.69, not
    // 3.70.
    r.C_ConcVol = toCur(r.C_ConcTi.toDouble() * r.C_ConcKasyo);

    // formwork
    const QString form = c.col(3);
    // The marker chooses between the curved and the flat total below. A strip keeps it in the
    // shown formula, which is why it is taken off again for the evaluation.
    const bool isCurved = curved(form);
    r.C_KataSiki = isCurved && s.style != KisoSheetStyle::Strip ? form.chopped(1) : form;
    r.C_KataTi = toCur(twoDecimals(evaluated(withoutMarker(r.C_KataSiki), floor, tag.formwork, rowNo)));
    r.C_KataKasyo = int16_t(r.C_KataTi.raw() != 0 ? places : 0);
    const vb::Currency formTotal = toCur(r.C_KataTi.toDouble() * r.C_KataKasyo);
    (isCurved ? r.C_KyokumenKata : r.C_HeimenKata) = formTotal;

    // bars
    const QString barName = wall ? vb::Trim(c.col(4)) : c.col(4);
    if (first)
        r.T_MeiSyo = fit30(label, barName);
    else
        r.T_MeiSyo = wall ? Str_PadLeftBytes(barName) : barName;
    r.T_Kei = toInt16(BarDia_Value(c.col(5)));
    r.T_NagaSiki = c.col(6);
    // The diameter has to be known by now, because the length formula may hold "d" and is
    // evaluated with the diameter in its place. The sheet keeps the formula with its "d".
    const QString length = Formula_dToDia(QString::number(r.T_Kei), r.T_NagaSiki);
    const double unit = evaluated(length, floor, tag.barLength, rowNo);
    if (wall) {
        r.T_TaniNaga = toCur(unit);
        Round_ToUnit(0.01f, r.T_TaniNaga);
    } else {
        r.T_TaniNaga = toCur(twoDecimals(unit));
    }
    r.T_TugiteSu = float(LeadDecimal(c.col(7)));
    r.T_HonSiki = c.col(8);
    const double count = evaluated(r.T_HonSiki, floor, tag.barCount, rowNo);
    // Outside walls the count is rounded to one decimal first and to a whole number second: 5.46
    // becomes 5.5 and then 6, where a wall gets 5. CInt takes halves to the even number, so 4.46
    // ends as 4.
    r.T_HonSu = toCur(toInt16(wall ? count : LeadDecimal(vb::Format(count, QStringLiteral("#######0.0")))));
    if (r.T_Kei == 0)
        r.T_HonSu = {};   // a bar without a diameter is no bar
    // A wall row has places when its unrounded count is not 0, the other styles when their rounded
    // unit length is not 0.
    const bool counted = wall ? count != 0 : r.T_TaniNaga.raw() != 0;
    r.T_Kasyo = int16_t(counted ? places : 0);
    r.T_ZenNaga = toCur(r.T_HonSu.toDouble() * r.T_TaniNaga.toDouble() * r.T_Kasyo);
    if (s.style == KisoSheetStyle::GroundBeam)
        r.T_TugiteKasyo = toCur(double(float(r.T_HonSu.toDouble()) * r.T_TugiteSu * float(r.T_Kasyo)));
    else
        r.T_TugiteKasyo = toCur(r.T_HonSu.toDouble() * double(r.T_TugiteSu) * r.T_Kasyo);

    // sub-base
    if (!wall) {
        r.StGr_MeiSyo = first ? label + QStringLiteral("   ") + c.col(9) : QStringLiteral("     ") + c.col(9);
        r.StGr_Siki = c.col(10);
        r.StGr_Menseki = float(twoDecimals(evaluated(r.StGr_Siki, floor, tag.subBase, rowNo)));
        r.StGr_Kasyo = int16_t(r.StGr_Menseki != 0 ? places : 0);
        // Both layers below take their area from this total, so it is set before them.
        r.StGr_MensekiKei = toCur(double(r.StGr_Menseki) * r.StGr_Kasyo);
        const bool shortest = s.style == KisoSheetStyle::Footing;
        layer(r.KisoSuteAtu, r.KisoSuteM2, r.KisoSuteM3, c.col(14), r.StGr_MensekiKei, shortest);
        layer(r.KisoJariAtu, r.KisoJariM2, r.KisoJariM3, c.col(15), r.StGr_MensekiKei, shortest);
    }
    return r;
}

// Rounded to 0.01 as the sheets hold it.
double hundredths(double v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// The bar fields of a mat or column-base row: lengths and counts evaluated and rounded once.
void padBars(SheetRow& r, const CalcRow& c, const QString& barLabel, bool first, int rowNo,
             const QString& floor, const KisoSheetTags& tag)
{
    r.T_MeiSyo = first ? fit30(barLabel, c.col(4)) : c.col(4);
    r.T_Kei = toInt16(BarDia_Value(c.col(5)));
    r.T_NagaSiki = c.col(6);
    const QString length = Formula_dToDia(QString::number(r.T_Kei), r.T_NagaSiki);
    r.T_TaniNaga = toCur(evaluated(length, floor, tag.barLength, rowNo));
    Round_ToUnit(0.01f, r.T_TaniNaga);
    r.T_TugiteSu = float(LeadDecimal(c.col(7)));
    r.T_HonSiki = c.col(8);
    // Rounded directly to a whole number, without the one-decimal step of makeRow: 5.46 gives 5.
    r.T_HonSu = toCur(toInt16(evaluated(r.T_HonSiki, floor, tag.barCount, rowNo)));
    if (r.T_Kei == 0)
        r.T_HonSu = {};   // a bar without a diameter is no bar
}

void padTotals(SheetRow& r)
{
    // T_Kasyo must be set before this call. padBars leaves it alone because mats and column bases
    // decide it by different tests.
    r.T_ZenNaga = toCur(r.T_HonSu.toDouble() * r.T_TaniNaga.toDouble() * r.T_Kasyo);
    r.T_TugiteKasyo = toCur(r.T_HonSu.toDouble() * double(r.T_TugiteSu) * r.T_Kasyo);
}

// A layer of the mat's sub-base: thickness, and area and volume of the total area.
void matLayer(float& thickness, float& area, float* volume, const QString& column, double total, bool whenThick)
{
    thickness = float(LeadDecimal(column));
    // With `whenThick` a layer without thickness keeps its area and volume unset; without it the
    // area is written even at thickness 0. The negated comparison treats NaN as no thickness.
    if (whenThick && !(thickness > 0))
        return;
    area = float(total);
    if (volume)
        *volume = float(hundredths(total * double(thickness)));
}

// Row number, name, and concrete formula and unit volume of a mat or column-base row.
SheetRow concreteHead(const CalcRow& c, bool first, const QString& label, int rowNo, const QString& floor,
                      const KisoSheetTags& tag)
{
    // Leaves the place count to the caller: a mat goes by the presence of a formula, a column base
    // by the value.
    SheetRow r;
    r.RowNo = int16_t(rowNo);
    r.deducts = c.deducts;
    r.C_MeiSyo = first ? paddedFirst(label, c.col(1)) : Str_PadLeftBytes(c.col(1));
    r.C_ConcSiki = c.col(2);
    r.C_ConcTi = toCur(hundredths(evaluated(r.C_ConcSiki, floor, tag.concrete, rowNo)));
    return r;
}

SheetRow matRow(const CalcRow& c, bool first, int typeNo, int places, int rowNo, const QString& floor,
                const KisoSheetSettings& s)
{
    const KisoSheetTags& tag = s.tags;
    const QString label = KisoSheet_Label(typeNo);
    SheetRow r = concreteHead(c, first, label, rowNo, floor, tag);
    // A mat row with a formula keeps its places even when the value is 0.
    r.C_ConcKasyo = int16_t(r.C_ConcSiki.isEmpty() ? 0 : places);
    r.C_ConcVol = toCur(r.C_ConcTi.toDouble() * r.C_ConcKasyo);
    r.C_KataSiki = c.col(3);
    // The value is dropped: the evaluation runs under the formwork tag, and the row carries the
    // formula text without a formwork quantity.
    evaluated(r.C_KataSiki, floor, tag.formwork, rowNo);

    r.StGr_MeiSyo = (first ? label + QStringLiteral("   ") : QStringLiteral("     ")) + c.col(9);
    r.StGr_Siki = c.col(10);
    r.StGr_Menseki = float(hundredths(evaluated(r.StGr_Siki, floor, tag.subBase, rowNo)));
    // Follows the concrete place count, so a sub-base area on a row without a concrete formula
    // counts 0 places.
    r.StGr_Kasyo = int16_t(r.StGr_Menseki != 0 ? r.C_ConcKasyo : 0);
    r.StGr_MensekiKei = toCur(hundredths(double(r.StGr_Menseki) * r.StGr_Kasyo));
    const double total = r.StGr_MensekiKei.toDouble();
    matLayer(r.KisoSuteAtu, r.KisoSuteM2, &r.KisoSuteM3, c.col(14), total, false);
    matLayer(r.KisoJariAtu, r.KisoJariM2, &r.KisoJariM3, c.col(15), total, false);
    matLayer(r.KisoDannetuAtu, r.KisoDannetuM2, &r.KisoDannetuM3, c.col(11), total, true);
    // Column 12 is a flag, not a thickness: above 0 the damp-proof layer takes the total area, and
    // it has no volume.
    if (LeadDecimal(c.col(12)) > 0)
        r.KisoBousituM2 = float(total);
    matLayer(r.KisoSunaAtu, r.KisoSunaM2, &r.KisoSunaM3, c.col(13), total, true);

    if (s.bars) {
        padBars(r, c, KisoSheet_MatBarLabel(typeNo), first, rowNo, floor, tag);
        r.T_Kasyo = int16_t(r.T_NagaSiki.isEmpty() ? 0 : places);
        padTotals(r);
    }
    return r;
}

SheetRow columnBaseRow(const CalcRow& c, bool first, int typeNo, int places, int rowNo, const QString& floor,
                       const KisoSheetSettings& s)
{
    const KisoSheetTags& tag = s.tags;
    const QString label = KisoSheet_ColumnBaseLabel(typeNo);
    SheetRow r = concreteHead(c, first, label, rowNo, floor, tag);
    r.C_ConcKasyo = int16_t(r.C_ConcTi.raw() != 0 ? places : 0);
    r.C_ConcVol = toCur(r.C_ConcTi.toDouble() * r.C_ConcKasyo);
    r.C_KataSiki = c.col(3);
    r.C_KataTi = toCur(hundredths(evaluated(r.C_KataSiki, floor, tag.formwork, rowNo)));
    // Formwork shares the concrete's place count, so a row whose concrete value is 0 has no
    // formwork total either.
    r.C_KataKasyo = r.C_ConcKasyo;
    r.C_HeimenKata = toCur(r.C_KataTi.toDouble() * r.C_KataKasyo);
    if (s.bars) {
        padBars(r, c, label, first, rowNo, floor, tag);
        r.T_Kasyo = int16_t(r.T_HonSu.raw() != 0 ? places : 0);
        padTotals(r);
    }
    return r;
}

} // namespace

QString KisoSheet_ColumnBaseLabel(int typeNo) { return QStringLiteral("図№%1]").arg(typeNo); }
QString KisoSheet_MatBarLabel(int typeNo) { return QStringLiteral("[№%1]").arg(typeNo); }

QString KisoSheet_Label(int typeNo) { return QStringLiteral("図№%1】").arg(typeNo); }
QString KisoSheet_PlanNumber(int typeNo) { return QStringLiteral("№%1").arg(typeNo); }

QVector<SheetRow> KisoSheet_Rows(int16_t floor, const CalcRowGroups& groups, const KisoSheetSettings& settings,
                                 int rowsBefore, int* dropped)
{
    QVector<SheetRow> rows;
    int over = 0;
    int k = rowsBefore;
    const QString place = KaiName_At(floor);
    for (int t = 0; t < groups.typeCount(); ++t) {
        const CalcRowType& type = groups.types[t];
        const QString label = KisoSheet_Label(t + 1);
        for (int r = 0; r < type.rows.size(); ++r) {
            // Goes on past a full sheet instead of stopping, so that `over` ends as the full
            // number of rows that did not fit.
            if (k >= kSheetMaxRows) {
                ++over;
                continue;
            }
            // Raised before use: after 10 earlier rows the first new row is number 11, and its
            // formulas report errors under that number.
            ++k;
            const int places = int(type.places.size());
            if (settings.style == KisoSheetStyle::Mat)
                rows.append(matRow(type.rows[r], r == 0, t + 1, places, k, place, settings));
            else if (settings.style == KisoSheetStyle::ColumnBase)
                rows.append(columnBaseRow(type.rows[r], r == 0, t + 1, places, k, place, settings));
            else
                rows.append(makeRow(type.rows[r], r == 0, label, places, k, place, settings));
        }
    }
    if (dropped)
        *dropped = over;
    return rows;
}

void KisoSheet_Write(CalcFloorOutput& out, int16_t kind, int16_t floor, const CalcRowGroups& groups,
                     const KisoSheetSettings& settings)
{
    // Sheets count floors from 0: floor 1 is kaiNo 0.
    const int16_t kaiNo = int16_t(floor - 1);
    CalcSheetOut* sheet = nullptr;
    for (CalcSheetOut& s : out.sheets)
        if (s.kind == kind && s.kaiNo == kaiNo)
            sheet = &s;
    if (!sheet) {
        // The pointer is taken after the list has grown, since growth may move the sheets already
        // in it.
        sheet = &out.sheets.emplace_back();
        sheet->kind = kind;
        sheet->kaiNo = kaiNo;
    }
    int dropped = 0;
    // Numbering goes on from the rows already there: a second table after 12 rows starts at 13.
    sheet->rows += KisoSheet_Rows(floor, groups, settings, int(sheet->rows.size()), &dropped);
    out.droppedRows += dropped;
    if (settings.style == KisoSheetStyle::Wall)
        return;   // the walls are drawn without their numbers
    // KisoPoly_DrawNo, KisoStrip_DrawNo: every element of a type numbered on the plan
    for (int t = 0; t < groups.typeCount(); ++t) {
        // The type number is counted as in KisoSheet_Rows, so the number on the plan matches the
        // label before the type's first row.
        const QString number = KisoSheet_PlanNumber(t + 1);
        for (const CalcPlace& p : groups.types[t].places)
            out.labels.append({p.x, p.y, number});
    }
}

} // namespace calc
