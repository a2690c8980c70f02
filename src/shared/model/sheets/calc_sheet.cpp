#include "shared/model/sheets/calc_sheet.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/formula/sheet_text.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

const QString kMark = QStringLiteral("***");
const QString kSplit = QStringLiteral("・");

// A currency amount of a value; 0 for a value beyond the currency range (such a
// value has already been reported as an invalid formula).
vb::Currency toCur(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return {};
    return vb::Currency::fromDouble(v);
}

vb::Currency mulCur(vb::Currency a, double b)
{
    return toCur(a.toDouble() * b);
}

int16_t toInt16(double v)
{
    if (!(v > -32768.5 && v < 32767.5))
        return 0;
    return vb::CInt(v);
}

// The label and element part of a first-row name: label & blanks & element in 30
// byte columns. `element` receives the part after "・" (or the whole name).
QString labelledName(const QString& label, const QString& name, QString& element)
{
    QString head = label;
    const qsizetype split = name.indexOf(kSplit);
    if (split >= 0) {
        head += name.left(split);
        element = vb::Trim(name.mid(split + 1, kFormulaKeep));
    } else {
        element = name;
    }
    const int w = StrByteWidth(head + element);
    if (w > kSheetNameWidth)
        return head + element;
    return head + QString(kSheetNameWidth - w, QLatin1Char(' ')) + element;
}

// A bar row name wider than 30 byte columns: the text after its first blank moves to
// the right end, squeezed when needed; without a blank it is cut to 30 columns.
QString fittedBarName(const QString& name)
{
    if (StrByteWidth(name) <= kSheetNameWidth)
        return name;
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Str_FitWidth(kSheetNameWidth, name);
    const QString head = name.left(blank);
    QString tail = vb::Trim(name.mid(blank + 1, kFormulaKeep));
    if (StrByteWidth(head + tail) > kSheetNameWidth)
        tail.remove(QLatin1Char(' '));
    const int w = StrByteWidth(head + tail);
    if (w >= kSheetNameWidth)
        return head + tail;
    return head + QString(kSheetNameWidth - w, QLatin1Char(' ')) + tail;
}

// Valid formulas met before on the sheet: the formula as evaluation leaves it and its
// value. A sheet repeats the same few formulas in many rows.
struct KnownFormula {
    QString text;
    double value = 0;
};
using FormulaMemo = QHash<QString, KnownFormula>;

// Evaluates a formula under its location tag (place & item) and row; the value read
// from the result. An invalid formula is evaluated, and recorded, every time.
double tagged(QString& formula, const QString& place, const QString& item, int row, FormulaMemo& memo)
{
    if (const auto known = memo.constFind(formula); known != memo.cend()) {
        formula = known->text;
        return known->value;
    }
    const QString given = formula;
    Formula_SetErrorPlace(place + item, row);
    QString result;
    const bool valid = Formula_Eval(formula, result);
    Formula_SetErrorPlace(QString(), 0);
    const double value = LeadNum(result);
    if (valid)
        memo.insert(given, KnownFormula{formula, value});
    return value;
}

// A quantity rounded to 0.01 on its own decimal digits.
double rounded(double v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// Thickness item: the thickness, then the area and volume when it is above 0.
void subBaseItem(SheetRow& r, int field, const QString& factor)
{
    const float t = float(LeadNum(factor));
    r.F(field) = t;
    if (t > 0) {
        r.F(field + 1) = float(r.F26.toDouble());
        r.F(field + 2) = float(r.F26.toDouble()) * t;
    }
}

SheetRow makeRow(const CalcRowType& type, int typeNo, int k, int rowNo, const QString& floor, FormulaMemo& memo)
{
    const CalcRow& c = type.rows[k];
    const int places = int(type.places.size());
    const bool first = k == 0;
    SheetRow r;
    r.RowNo = int16_t(rowNo);

    // name
    QString label;
    if (first && type.places.front().elementNo > 0)
        label = QStringLiteral("図%1】").arg(typeNo, 3, 10, QLatin1Char('0'));
    const QString name = vb::Trim(c.col(1));
    QString element;
    if (first)
        r.F1 = labelledName(label, name, element);
    else
        r.F1 = Str_PadLeftBytes(name);
    const QString tag = floor + QStringLiteral("階･") + element;

    // concrete
    r.F2 = c.col(2);
    r.F3 = toCur(rounded(tagged(r.F2, tag, QStringLiteral("･ｺﾝｸﾘｰﾄ"), rowNo, memo)));
    r.F4 = int16_t(r.F3.raw() != 0 ? places : 0);
    r.F5 = mulCur(r.F3, r.F4);

    // formwork
    r.F6 = c.col(3);
    if (!r.F6.contains(kMark))
        r.F6 += kMark;
    r.F7 = toCur(rounded(tagged(r.F6, tag, QStringLiteral("･型枠"), rowNo, memo)));
    r.F8 = int16_t(r.F7.raw() != 0 ? places : 0);
    const vb::Currency formwork = mulCur(r.F7, r.F8);
    if (r.F6.contains(QLatin1String("DPL")))
        r.F11 = formwork;
    else if (r.F6.contains(QLatin1Char('B')))
        r.F10 = formwork;
    else
        r.F9 = formwork;

    r.F22 = first ? r.F1 : QString();

    // sub-base
    r.F23 = c.col(10);
    r.F24 = float(rounded(tagged(r.F23, tag, QStringLiteral("･捨ｺﾝ砂利"), rowNo, memo)));
    r.F25 = int16_t(r.F24 != 0 ? places : 0);
    r.F26 = toCur(double(r.F24 * float(r.F25)));
    subBaseItem(r, 27, c.kiso[3]);   // blinding concrete
    subBaseItem(r, 30, c.kiso[4]);   // gravel
    subBaseItem(r, 33, c.kiso[0]);   // insulation
    subBaseItem(r, 37, c.kiso[2]);   // sand
    subBaseItem(r, 40, c.col(14));
    subBaseItem(r, 43, c.col(15));
    subBaseItem(r, 46, c.col(11));
    subBaseItem(r, 50, c.col(13));
    r.F(36) = float(r.F26.toDouble()) * float(vb::Sgn(LeadNum(c.kiso[1])));
    r.F(49) = float(r.F26.toDouble()) * float(vb::Sgn(LeadNum(c.col(12))));

    // bar row name
    const QString name2 = vb::Trim(c.col(4));
    if (first && !label.isEmpty()) {
        QString element2;
        r.F12 = labelledName(label, name2, element2);
    } else if (first) {
        r.F12 = name2;
    } else {
        r.F12 = Str_PadLeftBytes(name2);
    }
    r.F12 = fittedBarName(r.F12);

    // bars
    r.F13 = toInt16(LeadNum(c.col(5)));
    r.F14 = c.col(6);
    r.F16 = float(LeadNum(c.col(7)));
    r.F17 = c.col(8);
    r.F18 = toCur(tagged(r.F17, tag, QStringLiteral("･鉄筋本数"), rowNo, memo));
    r.F19 = int16_t(r.F18.raw() != 0 ? places : 0);
    QString length = Formula_dToDia(QString::number(r.F13), r.F14);
    r.F15 = toCur(tagged(length, tag, QStringLiteral("･鉄筋長さ"), rowNo, memo));
    Round_ToUnit(0.01f, r.F15);
    r.F20 = mulCur(r.F15, r.F18.toDouble() * r.F19);
    r.F21 = toCur(double(r.F16) * r.F18.toDouble() * r.F19);
    return r;
}

} // namespace

QVector<SheetRow> CalcSheet_Rows(int kaiNo, const CalcRowGroups& groups, int* dropped)
{
    QVector<SheetRow> rows;
    int over = 0;
    const QString floor = KaiName_At(kaiNo);
    qsizetype total = 0;
    for (const CalcRowType& type : groups.types)
        total += type.places.isEmpty() ? 0 : type.rows.size();
    rows.reserve(std::min<qsizetype>(total, kSheetMaxRows));
    FormulaMemo memo;
    for (int t = 0; t < groups.typeCount(); ++t) {
        const CalcRowType& type = groups.types[t];
        if (type.places.isEmpty())
            continue;
        for (int k = 0; k < type.rows.size(); ++k) {
            if (rows.size() >= kSheetMaxRows) {
                ++over;
                continue;
            }
            rows.append(makeRow(type, t + 1, k, int(rows.size()) + 1, floor, memo));
        }
    }
    if (dropped)
        *dropped = over;
    return rows;
}

SheetWriteResult CalcSheet_Write(const QString& path, const CalcRowGroups& groups, const PlanLabelSink& label)
{
    SheetWriteResult res;
    const qsizetype ext = path.lastIndexOf(QLatin1String(".d8e"), -1, Qt::CaseInsensitive);
    const int kaiNo = int(LeadNum(ext >= 2 ? QStringView(path).mid(ext - 2, 2) : QStringView()));
    const QVector<SheetRow> rows = CalcSheet_Rows(kaiNo, groups, &res.droppedRows);
    if (label) {
        for (int t = 0; t < groups.typeCount(); ++t) {
            const QString text = QStringLiteral("【%1】").arg(t + 1);
            for (const CalcPlace& p : groups.types[t].places)
                if (p.elementNo > 0)
                    label(p.x, p.y, text);
        }
    }
    res.rows = int(rows.size());
    res.written = SheetFile_Write(path, rows, &res.error);
    return res;
}

} // namespace qrt95
