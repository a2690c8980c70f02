#include "shared/model/rebar/slab_bars.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/lap_joints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace qrt95 {

namespace {

using vb::InStr;
using vb::Mid;

// A slab-list field (a diameter, a spacing) or a text of the builder's head as the builders read
// it: 0 where it holds no number, or one too large to hold.
double fieldNumber(const QString& t) { return CalcField_Entered(t).orZero(); }
double fieldNumber(const SheetCount& t) { return fieldNumber(t.text()); }
// A spacing in whole millimetres (half to even); 0 where the number is beyond a Long.
int32_t wholeMm(double v) { return std::fabs(v) < 2147483647.0 ? vb::CLng(v) : 0; }

const QString kShort = QStringLiteral("短");
const QString kLong = QStringLiteral("長");
const QString kPlus = QStringLiteral("+");

bool HasPlus(const QString& entry) { return InStr(entry, kPlus) > 0; }

// A number as its text without the sign position, at most `len` characters.
QString NumberText(double v, int len = 4) { return Mid(vb::Str(v), 2, len); }
QString NumberText4(double v) { return NumberText(v); }
QString NumberText10(double v) { return NumberText(v, 10); }

// First and second diameter of a "10+13" entry (as the slab list's reading gives it: whole
// diameters, "9+13" too).
QString FirstDia(const QString& entry) { return NumberText(fieldNumber(entry)); }
QString SecondDia(const QString& entry)
{
    const qsizetype plus = entry.indexOf(QLatin1Char('+'));
    return plus < 0 ? Mid(entry, 4, 2) : entry.mid(plus + 1);
}

// Twice the spacing, at most four characters ("200" gives "400").
SheetCount Doubled(const SheetCount& spacing) { return SheetCount::Counted(2 * fieldNumber(spacing), &NumberText4); }

// a+m+b with an empty outer term left out together with its "+".
SheetFormula JoinEnds(const SheetFormula& a, const SheetFormula& m, const SheetFormula& b)
{
    if (a.isEmpty())
        return b.isEmpty() ? m : SheetFormula::Joined(m, QLatin1Char('+'), b);
    return b.isEmpty() ? SheetFormula::Joined(a, QLatin1Char('+'), m)
                       : SheetFormula::Joined(a, QLatin1Char('+'), m, QLatin1Char('+'), b);
}

QString TypeLetters(const QString& haikinType)
{
    const int p = InStr(haikinType, QStringLiteral("形"));
    return p > 0 ? Mid(haikinType, 1, p) : QString();
}

QString RightAligned(const QString& label) { return Str_PadLeftBytes(label); }

// Header text at the left, the label right-aligned in the 30 byte columns.
QString HeaderName(const QString& header, const QString& label)
{
    const int blanks = kSheetNameWidth - StrByteWidth(label) - StrByteWidth(header);
    return header + vb::Space(std::max(0, blanks)) + label;
}

// "(A形)" before the label, the last `keep` characters of it after 30 blanks.
QString TypeHeaderName(const QString& letters, const QString& label, int keep)
{
    return vb::Right(vb::Space(kSheetNameWidth) + QStringLiteral("(") + letters + QStringLiteral(")") + label, keep);
}

// The element name of a void slab: the label's part before its first "-" or, winning
// over it, before its first "+"; none when it holds neither.
std::optional<QString> VoidElementPrefix(const QString& buiMei)
{
    std::optional<QString> prefix;
    if (const int p = InStr(buiMei, QStringLiteral("-")); p > 0)
        prefix = Mid(buiMei, 1, p - 1);
    if (const int p = InStr(buiMei, kPlus); p > 0)
        prefix = Mid(buiMei, 1, p - 1);
    return prefix;
}

// Integer a \ b as a count; a zero divisor gives a count the evaluator refuses, so
// that the row stands in the invalid-formula list instead of counting a wrong number.
SheetCount IntDivCount(int32_t a, int32_t b)
{
    if (b == 0)
        return SheetCount::Literal(u"0/0");
    return SheetCount::Counted(double(a / b), &NumberText10);
}

// One group of a void-slab entry ("3D10" or "3D10+1D13"): count text and diameter.
struct VoidGroup {
    SheetCount count;
    QString dia;
};

struct VoidEntry {
    double countValue = 0;   // value of the first count text, 0 without "D"
    QVector<VoidGroup> groups;
};

VoidEntry VoidEntry_Read(const QString& entry)
{
    VoidEntry e;
    const int d = InStr(entry, QStringLiteral("D"));
    if (d == 0)
        return e;
    // the first group's count as the sheet reads it as counted ("2*5" as 2, "1e3" as 0)
    const SheetCount first = CalcField_CountAsEntered(Mid(entry, 1, d - 1));
    e.countValue = fieldNumber(first);
    const int plus = InStr(entry, kPlus);
    if (plus == 0) {
        e.groups.push_back({first, Mid(entry, d + 1)});
        return e;
    }
    // each group's diameter all after its "D" (the slab list's reading gives whole diameters)
    e.groups.push_back({first, d < plus ? Mid(entry, d + 1, plus - d - 1) : QString()});
    const int d2 = InStr(plus + 1, entry, QStringLiteral("D"));
    // the second group's count as counts are read (its two characters hold no count beyond a cell)
    e.groups.push_back({SheetCount::Counted(CalcField_Count(Mid(entry, plus + 1, 2)), &NumberText10),
                        d2 > 0 ? Mid(entry, d2 + 1) : vb::Right(entry, 2)});
    return e;
}

// The groups of a void-slab entry that give rows: a "+" entry always, a plain one only
// with a spacing and bars in its gate entry (itself, or the middle strip of its layer).
QVector<VoidGroup> VoidEntry_Rows(const QString& entry, const SheetCount& spacing, const QString& gate)
{
    const VoidEntry e = VoidEntry_Read(entry);
    if (!HasPlus(entry) && !(VoidEntry_Read(gate).countValue > 0 && fieldNumber(spacing) > 0))
        return {};
    return e.groups;
}
QVector<VoidGroup> VoidEntry_Rows(const QString& entry, const SheetCount& spacing)
{
    return VoidEntry_Rows(entry, spacing, entry);
}

// A span text in whole millimetres, taken as a Single first.
int32_t SpanMm(const QString& span) { return vb::CLng(float(fieldNumber(span)) * 1000.0f); }

// A void-slab count: the bars of the group at each of the N + 1 positions.
SheetCount VoidSteps(const SheetCount& count, const SheetCount& N)
{
    return count + "*(" + N + "+1)";
}

// The void counts after "p1p", "p2p" and "p3p" in the element label, summed.
int32_t VoidCount(const QString& buiMei)
{
    int32_t sum = 0;
    for (const char* code : {"p1p", "p2p", "p3p"}) {
        const int p = InStr(buiMei, QLatin1String(code));
        if (p > 0)
            sum += vb::CInt(CalcField_Count(Mid(buiMei, p + 3, 5)));
    }
    return sum;
}

// The state of one builder call: the head, the rows, the derived widths and the terms
// of the direction.
class SlabBarCall {
public:
    SlabBarCall(const SlabBarHead& h, BarRows& rows, float edgeSpan)
        : h(h), rows(rows), isShort(h.TanChoSw == kShort), isLong(h.TanChoSw == kLong), base(isShort ? 0 : 6)
    {
        hasiHaba = float(edgeSpan / 4);
        Round_ToUnit(0.01f, hasiHaba);
        tanChuHaba = float(fieldNumber(h.TanHen.text()) - 2 * double(hasiHaba));
        Round_ToUnit(0.01f, tanChuHaba);
        choChuHaba = float(fieldNumber(h.ChoHen.text()) - 2 * double(hasiHaba));
        Round_ToUnit(0.01f, choChuHaba);
        span = float(fieldNumber((isShort ? h.TanHen : h.ChoHen).text()));
        fW = SheetFormula::Counted(isShort ? choChuHaba : tanChuHaba, &Fmt2dec<float>);
        letters = TypeLetters(h.HaikinType);
        // the head's spans are the calculation's own figures, the numbers it formatted; its end
        // terms come joined of its anchorages
        fS = isShort ? h.TanHen : h.ChoHen;
        fEa = h.hasiSiki(isShort ? 2 : 1);
        fEb = h.hasiSiki(isShort ? 4 : 3);
        fHasi = SheetFormula::Counted(hasiHaba, &Fmt2dec<float>);
        for (int n = 1; n <= 6; ++n)
            spacings[size_t(n - 1)] = qrt95::CalcField_SpacingAsEntered(h.kan(base + n));
    }
    explicit SlabBarCall(const SlabBarHead& h, BarRows& rows) : SlabBarCall(h, rows, float(fieldNumber(h.TanHen.text()))) {}

    bool active() const { return isShort || isLong; }

    // A new row with its diameter; its index.
    int add(const QString& dia)
    {
        if (rows.Rows >= rows.capacity())
            throw vb::Error(vb::ErrSubscript);
        const int r = ++rows.Rows;
        rows.Dia(r) = dia;
        return r;
    }

    void name(int r, const QString& text) { rows.Name(r) = text; }
    void rightName(int r, const QString& label) { name(r, RightAligned(label)); }
    void elementName(int r, const QString& label) { name(r, h.BuiMei + QStringLiteral(".") + label); }
    // A void slab's row 1: its element name before the label; left to the caller
    // without a "-" or "+" in the element label.
    void voidElementName(int r, const QString& label)
    {
        if (const std::optional<QString> prefix = VoidElementPrefix(h.BuiMei))
            name(r, *prefix + QStringLiteral(".") + label);
    }
    // On row 2, the spans and the type letters at the left of the label.
    void sizeHeader(int r, const QString& label, const QString& separator = QStringLiteral("･"))
    {
        if (r == 2)
            name(r, HeaderName(h.ChoHen.text() + QStringLiteral("×") + h.TanHen.text() + separator + letters, label));
    }
    void typeHeader(int r, const QString& label, int keep = kSheetNameWidth)
    {
        name(r, TypeHeaderName(letters, label, keep));
    }

    // The span across which the direction's whole-area bars are counted.
    const SheetFormula& across() const { return isShort ? h.ChoHen : h.TanHen; }
    SheetFormula straight() const { return JoinEnds(fEa, fS, fEb); }
    SheetFormula topBar() const { return JoinEnds(fEa, SheetFormula::Joined(QLatin1Char('('), fHasi, "+15d)*2"), fEb); }
    void hook(int r) { Hook_Text_Add(h.BuiMei, fEa, fEb, fS, rows.Dia(r), rows.Formula(r)); }
    void joint(int r) { SlabJoint_Count_Text(span, rows.Dia(r), rows.Formula(r), fEa, fEb, rows.Joint(r)); }

    SheetCount middleCount(const SheetCount& spacing) const { return SheetCount(fW) + QLatin1Char('@') + spacing; }
    SheetCount edgeCount(const SheetCount& spacing) const { return SheetCount(QLatin1Char('(') + fHasi) + QLatin1Char('@') + spacing + ")*2"; }

    // The diameter of the receiving bars from four entries (empty when none holds one).
    static QString receivingDia(const QString& e1, const QString& e2, const QString& e3, const QString& e4)
    {
        const DiaRange d = Dia_Pair_Split(e1, e2, e3, e4);
        QString dia;
        Dia_Larger_Get(d.largest, d.smallest, dia);
        return dia;
    }

    const SlabBarHead& h;
    BarRows& rows;
    bool isShort, isLong;
    int base;   // 0 for the entries 01..06 of "短", 6 for 07..12 of "長"

    // The direction's own entries, 1 to 6 (Kei01..Kei06 for "短", Kei07..Kei12 for "長"); a
    // spacing as the rows take it, "0" where it holds a number too large to hold.
    const QString& kei(int n) const { return h.kei(base + n); }
    const SheetCount& kan(int n) const { return spacings[size_t(n - 1)]; }
    float hasiHaba = 0, tanChuHaba = 0, choChuHaba = 0, span = 0;
    QString letters;
    // the span, the end terms, the edge strip's and the middle strip's widths in a formula
    SheetFormula fS, fEa, fEb, fHasi, fW;
    std::array<SheetCount, 6> spacings;
};

// The direction's own labels: "短辺" or "長辺" before the row kind.
QString Label(const SlabBarCall& c, const char* kind)
{
    return (c.isShort ? QStringLiteral("短辺") : QStringLiteral("長辺")) + QString::fromUtf8(kind);
}

// One entry's rows: its diameter and spacing, or both halves of a "+" entry at the
// doubled spacing.
struct BarEntryRow {
    QString dia;
    SheetCount spacing;
};
QVector<BarEntryRow> EntryRows(const QString& entry, const SheetCount& spacing)
{
    if (!HasPlus(entry))
        return {{entry, spacing}};
    const SheetCount d = Doubled(spacing);
    return {{FirstDia(entry), d}, {SecondDia(entry), d}};
}

enum class StripRow { MiddleBottom, EdgeTop, EdgeBottom };

// A middle-strip bottom row or an edge row of the strip types: count, length, joint.
void StripRow_Write(SlabBarCall& c, int r, StripRow kind, const SheetCount& spacing)
{
    c.rows.Count(r) = kind == StripRow::MiddleBottom ? c.middleCount(spacing) : c.edgeCount(spacing);
    if (kind == StripRow::EdgeTop)
        c.rows.Formula(r) = c.straight();
    else
        c.hook(r);
    c.joint(r);
}

// Rows of one entry of a strip row kind, right-aligned, the short side under its size header.
void StripEntry_Rows(SlabBarCall& c, StripRow kind, const QString& label, const QString& entry,
                     const SheetCount& spacing)
{
    for (const BarEntryRow& e : EntryRows(entry, spacing)) {
        const int r = c.add(e.dia);
        c.rightName(r, label);
        if (c.isShort)
            c.sizeHeader(r, label);
        StripRow_Write(c, r, kind, e.spacing);
    }
}

// The edge strips: top rows of the top entry, then bottom rows of the bottom entry.
void EdgeStrip_Rows(SlabBarCall& c)
{
    StripEntry_Rows(c, StripRow::EdgeTop, Label(c, "両端上筋"), c.kei(3), c.kan(3));
    StripEntry_Rows(c, StripRow::EdgeBottom, Label(c, "両端下筋"), c.kei(6), c.kan(6));
}

// The receiving-bar row under the bends, from the four middle-strip entries.
void Receiving_Row(SlabBarCall& c)
{
    const QString label = Label(c, "Bend部受筋");
    const int r = c.add(SlabBarCall::receivingDia(c.kei(1), c.kei(2), c.kei(4), c.kei(5)));
    c.rightName(r, label);
    if (c.isShort)
        c.sizeHeader(r, label);
    c.rows.Count(r) = SheetCount::Counted(2);
    c.rows.Formula(r) = c.straight();
    c.joint(r);
}

// The shared-diameter choice: with the partner's first diameter p, a pair (a, b) of a
// "+" entry gives `ifFirst` when p = a and `ifSecond` when p = b (the later test wins);
// empty when neither holds.
std::pair<QString, QString> SharedPair(const QString& a, const QString& b, const QString& p,
                                       std::pair<QString, QString> ifFirst, std::pair<QString, QString> ifSecond)
{
    std::pair<QString, QString> out;
    if (p == a)
        out = std::move(ifFirst);
    if (p == b)
        out = std::move(ifSecond);
    return out;
}

// The bottom diameter of A/B cases 2 and 4: a plain entry as it stands, a "+" entry's
// half the bent bars do not share.
QString AB_BottomDia(const QString& bottom, const QString& bent)
{
    if (!HasPlus(bottom))
        return bottom;
    const QString x = FirstDia(bottom), y = SecondDia(bottom);
    QString d;
    if (bent == x)
        d = y;
    if (bent == y)
        d = x;
    return d;
}

// A two-diameter row group of the whole-area types: both halves, the larger first, at
// the doubled spacing; the second counts the total less the first.
struct WholeAreaRow {
    QString dia;
    SheetCount count;
};
QVector<WholeAreaRow> WholeArea_Rows(const QString& entry, const SheetCount& spacing, const SheetFormula& countSpan)
{
    const SheetCount plain = SheetCount(countSpan) + QLatin1Char('@') + spacing + "+1";
    if (!HasPlus(entry))
        return {{entry, plain}};
    QString first = FirstDia(entry), second = SecondDia(entry);
    if (fieldNumber(second) > fieldNumber(first))
        Swap_Text(first, second);
    // the whole count less the first half's
    SheetFormula n = Formula_Eval(SheetFormula(plain));
    if (const double whole = fieldNumber(n.text()); whole > 0)
        n = SheetFormula::Counted(whole, &vb::Str);
    const SheetCount half = SheetCount(countSpan) + QLatin1Char('@') + Doubled(spacing) + "+1";
    return {{first, half}, {second, SheetCount(n) + "-(" + half + QLatin1Char(')')}};
}

// The whole-area top length: the straight length, a cantilever slab's short bars with
// the thickness in place of a missing end term.
SheetFormula WholeAreaTop_Length(const SlabBarCall& c)
{
    const bool cantilever = c.isShort && (c.h.BuiMei.contains(QStringLiteral("CS")) ||
                                          c.h.BuiMei.contains(QStringLiteral("cs")));
    if (cantilever && c.fEa.isEmpty() != c.fEb.isEmpty()) {
        const SheetFormula& thickness = c.h.SlabAtu;
        return JoinEnds(c.fEa.isEmpty() ? thickness : c.fEa, c.fS, c.fEb.isEmpty() ? thickness : c.fEb);
    }
    return c.straight();
}

// The C and Sb types: top bars half at the supports and half through the span, the
// middle bottom bars, the edge strips and the receiving bars.
void SlabBar_CSb_Rows(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const QString& top = c.kei(1);
    const SheetCount d = Doubled(c.kan(1));
    QString topDia = top, centreDia = top;
    if (HasPlus(top)) {
        const QString a1 = FirstDia(top), a2 = SecondDia(top);
        std::tie(topDia, centreDia) = SharedPair(a1, a2, FirstDia(c.kei(2)), {a2, a1}, {a1, a2});
    }
    int longTop = 0;
    const QString topLabel = Label(c, "ﾄｯﾌﾟ筋"), centreLabel = Label(c, "中央上筋");
    int r = c.add(topDia);
    if (c.isShort) {
        c.elementName(r, topLabel);
        c.sizeHeader(r, topLabel);
    } else {
        c.rightName(r, topLabel);
        if (++longTop == 1)
            c.typeHeader(r, topLabel);
    }
    rows.Count(r) = c.middleCount(d);
    rows.Formula(r) = c.topBar();

    r = c.add(centreDia);
    c.rightName(r, centreLabel);
    if (c.isShort)
        c.sizeHeader(r, centreLabel);
    else if (++longTop == 1)
        c.typeHeader(r, centreLabel);
    rows.Count(r) = c.middleCount(d);
    rows.Formula(r) = c.straight();
    c.joint(r);

    StripEntry_Rows(c, StripRow::MiddleBottom, Label(c, "中央下筋"), c.kei(4), c.kan(4));
    EdgeStrip_Rows(c);
    Receiving_Row(c);
}

} // namespace

DiaRange Dia_Pair_Split(const QString& e1, const QString& e2, const QString& e3, const QString& e4)
{
    DiaRange r;
    bool any = false;
    int16_t hi = 0, lo = 0;
    for (const QString* e : {&e1, &e2, &e3, &e4}) {
        for (const double v : {fieldNumber(*e), fieldNumber(SecondDia(*e))}) {
            if (v <= 0)
                continue;
            const int16_t d = vb::CInt(std::min(v, 32767.0));
            hi = any ? std::max(hi, d) : d;
            lo = any ? std::min(lo, d) : d;
            any = true;
        }
    }
    if (any)
        r = {hi, lo};
    return r;
}

void Dia_Larger_Get(int16_t A, int16_t B, QString& Result)
{
    const auto text = [](int n) { return NumberText(double(n)); };
    const auto step = [&Result] {
        if (Result == QLatin1String("28"))
            Result = QStringLiteral("29");
    };
    if (A > 0 && B > 0) {
        if (A > B)
            Result = text(A);
        else if (B > A)
            Result = text(B);
        else if (A == 10)
            Result = QStringLiteral("13");
        else if (A > 10)
            Result = text(A);
        step();
    } else if (A == 0 || B == 0) {
        if (A > 0) {
            Result = text(A + 3);
            step();
        }
        if (B > 0) {
            Result = text(B + 3);
            step();
        }
    }
}

void Hook_Text_Add(const QString& BuiMei, const SheetFormula& EndA, const SheetFormula& EndB, const SheetFormula& Span,
                   const QString& Dia, SheetFormula& Length)
{
    const SheetFormula K = fieldNumber(Dia) >= 16 ? SheetFormula("10d") : SheetFormula("0.15");
    const bool keep = jobSettings().PassSlabSpec == QLatin1String("1/2");
    const auto isD = [](const SheetFormula& t) { return t.text().contains(QLatin1Char('d')); };
    if (BuiMei.contains(QLatin1Char('F')) || BuiMei.contains(QLatin1Char('f'))) {
        Length = JoinEnds(EndA, Span, EndB);
        return;
    }
    SheetFormula a = K, b = K;
    if (!EndA.isEmpty() && !EndB.isEmpty()) {
        if (!isD(EndA) && keep)
            a = EndA;
        if (!isD(EndB) && keep)
            b = EndB;
        if (isD(EndA) && isD(EndB))
            a = b = K;
    } else if (EndA.isEmpty() && EndB.isEmpty()) {
        a = b = SheetFormula();
    } else if (EndA.isEmpty()) {
        a = SheetFormula();
        if (!isD(EndB) && keep)
            b = EndB;
    } else {
        b = SheetFormula();
        if (!isD(EndA) && keep)
            a = EndA;
    }
    Length = JoinEnds(a, Span, b);
}

void SlabBar_AB_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const QString& top = c.kei(1);          // Kei01 / Kei07
    const QString& midBottom = c.kei(5);    // Kei05 / Kei11
    const QString& supBottom = c.kei(4);    // Kei04 / Kei10
    const SheetCount d = Doubled(c.kan(1));
    const bool topPlus = HasPlus(top), midPlus = HasPlus(midBottom);

    QString bent, second, bottom;
    if (!topPlus && !midPlus) {
        bent = second = top;
        bottom = supBottom;
    } else if (topPlus && midPlus) {
        const QString a = FirstDia(top), b = SecondDia(top);
        const QString ref = FirstDia(c.isShort ? supBottom : midBottom);
        std::tie(bent, second) = SharedPair(a, b, ref, {b, a}, {a, b});
        bottom = AB_BottomDia(supBottom, bent);
    } else if (topPlus) {
        const QString a = FirstDia(top), b = SecondDia(top);
        std::tie(bent, second) = SharedPair(a, b, FirstDia(midBottom), {a, b}, {b, a});
        bottom = midBottom;
    } else {
        const QString a = FirstDia(top);
        const QString x = FirstDia(midBottom), y = SecondDia(midBottom);
        std::tie(bent, second) = SharedPair(x, y, a, {x, y}, {y, a});
        bottom = AB_BottomDia(supBottom, bent);
    }

    // Every long row raises the counter, so the type header falls on the long bent row.
    int longRows = 0;
    const auto headed = [&](int r, const QString& label) {
        if (c.isShort)
            c.sizeHeader(r, label);
        else if (longRows == 1)
            c.typeHeader(r, label);
    };
    const auto added = [&](const QString& dia) {
        const int r = c.add(dia);
        if (c.isLong)
            ++longRows;
        return r;
    };

    const QString bentLabel = Label(c, "ﾍﾞﾝﾄﾞ筋");
    int r = added(bent);
    if (c.isShort)
        c.elementName(r, bentLabel);
    else
        c.rightName(r, bentLabel);
    headed(r, bentLabel);
    rows.Count(r) = c.middleCount(d);
    rows.Formula(r) = JoinEnds(c.fEa, c.fS + QLatin1Char('+') + h.SlabAtu, c.fEb);
    c.joint(r);

    const bool typeA = h.HaikinType == QStringLiteral("A形配筋");
    const QString secondLabel = Label(c, typeA ? "ﾄｯﾌﾟ筋" : "中央上筋");
    r = added(second);
    c.rightName(r, secondLabel);
    headed(r, secondLabel);
    rows.Count(r) = c.middleCount(d);
    if (typeA) {
        rows.Formula(r) = c.topBar();
    } else {
        rows.Formula(r) = c.straight();
        c.joint(r);
    }

    const QString bottomLabel = Label(c, "中央下筋");
    r = added(bottom);
    c.rightName(r, bottomLabel);
    if (c.isShort)
        c.sizeHeader(r, bottomLabel);
    StripRow_Write(c, r, StripRow::MiddleBottom, c.kan(4));

    EdgeStrip_Rows(c);
    Receiving_Row(c);
}

void SlabBar_C_Text(const SlabBarHead& h, BarRows& rows) { SlabBar_CSb_Rows(h, rows); }

void SlabBar_Sb_Text(const SlabBarHead& h, BarRows& rows) { SlabBar_CSb_Rows(h, rows); }

void SlabBar_NF_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const QString& top = c.kei(1);
    QVector<BarEntryRow> centre = EntryRows(top, c.kan(1));
    if (HasPlus(top)) {
        const QString a = FirstDia(top), b = SecondDia(top);
        const auto pair = SharedPair(a, b, FirstDia(c.kei(2)), {b, a}, {a, b});
        centre[0].dia = pair.first;
        centre[1].dia = pair.second;
    }
    const QString label = Label(c, "中央上筋");
    int longCentre = 0;
    for (const BarEntryRow& e : centre) {
        const int r = c.add(e.dia);
        if (c.isShort) {
            c.elementName(r, label);
            c.sizeHeader(r, label);
        } else {
            c.rightName(r, label);
            if (++longCentre == 1)
                c.typeHeader(r, label);
        }
        rows.Count(r) = c.middleCount(e.spacing);
        rows.Formula(r) = c.straight();
        c.joint(r);
    }
    StripEntry_Rows(c, StripRow::MiddleBottom, Label(c, "中央下筋"), c.kei(4), c.kan(4));
    EdgeStrip_Rows(c);
}

void SlabBar_Sa_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const QString& top = c.kei(1);
    const SheetCount d = Doubled(c.kan(1));
    QStringList topDias;
    if (!HasPlus(top))
        topDias = {top};
    else if (c.isShort)
        topDias = {FirstDia(top), SecondDia(top)};
    else   // one long row: the half that Kei08 does not share
        topDias = {SharedPair(FirstDia(top), SecondDia(top), FirstDia(c.kei(2)), {SecondDia(top), {}},
                              {FirstDia(top), {}})
                       .first};
    const QString label = Label(c, "ﾄｯﾌﾟ筋");
    for (const QString& dia : topDias) {
        const int r = c.add(dia);
        if (c.isShort) {
            c.elementName(r, label);
            c.sizeHeader(r, label);
        } else {
            c.typeHeader(r, label);
        }
        rows.Count(r) = c.middleCount(d);
        rows.Formula(r) = c.topBar();
    }
    StripEntry_Rows(c, StripRow::MiddleBottom, Label(c, "中央下筋"), c.kei(4), c.kan(4));
    EdgeStrip_Rows(c);
    Receiving_Row(c);
}

void SlabBar_DF_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    int longTop = 0;
    for (const bool topLayer : {true, false}) {
        const int k = topLayer ? 1 : 4;
        if (!HasPlus(c.kei(k)) && !(fieldNumber(c.kei(k)) > 0 && fieldNumber(c.kan(k)) > 0))
            continue;
        const QString label = Label(c, topLayer ? "全域上筋" : "全域下筋");
        for (const WholeAreaRow& e : WholeArea_Rows(c.kei(k), c.kan(k), c.across())) {
            const int r = c.add(e.dia);
            if (c.isShort) {
                if (r == 1)
                    c.name(r, topLayer ? h.BuiMei + QStringLiteral(".") + label : HeaderName(h.BuiMei, label));
                else
                    c.rightName(r, label);
                c.sizeHeader(r, label);
            } else {
                c.rightName(r, label);
                if (topLayer && ++longTop == 1)
                    c.typeHeader(r, label, 26);
            }
            rows.Count(r) = e.count;
            if (topLayer)
                rows.Formula(r) = WholeAreaTop_Length(c);
            else
                c.hook(r);
            c.joint(r);
        }
    }
}

void SlabBar_E_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const QString label = Label(c, "全域筋");
    for (const WholeAreaRow& e : WholeArea_Rows(c.kei(1), c.kan(1), c.across())) {
        const int r = c.add(e.dia);
        if (c.isShort && r == 1)
            c.elementName(r, label);
        else
            c.rightName(r, label);
        c.sizeHeader(r, label);
        rows.Count(r) = e.count;
        rows.Formula(r) = WholeAreaTop_Length(c);
        c.joint(r);
    }
}

void SlabBar_vD_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const SheetFormula L2d = SheetFormula(CalcField_AsEntered(jobSettings().Syoki_L2)) + QLatin1Char('d');
    const SheetFormula& shortSpan = h.TanHen;
    const int32_t voids = VoidCount(h.BuiMei);
    int longRows = 0;
    for (const bool topLayer : {true, false}) {
        const int k = topLayer ? 1 : 4;
        const SheetCount N = c.isShort && voids > 0 ? SheetCount::Counted(double(voids), &NumberText10)
                                                    : IntDivCount(SpanMm(c.across().text()), wholeMm(fieldNumber(c.kan(k))));
        const QString label = c.isShort ? QString::fromUtf8(topLayer ? "主方向全域上筋" : "主方向全域下筋")
                                         : QString::fromUtf8(topLayer ? "配力方向全域上筋" : "配力方向全域下筋");
        for (const VoidGroup& g : VoidEntry_Rows(c.kei(k), c.kan(k))) {
            const int r = c.add(g.dia);
            if (c.isLong)
                ++longRows;
            if (c.isShort && topLayer && r == 1)
                c.voidElementName(r, label);
            else
                c.rightName(r, label);
            if (c.isShort)
                c.sizeHeader(r, label, QString());
            else if (topLayer && longRows == 1)
                c.typeHeader(r, label, 26);
            if (c.isShort)
                rows.Formula(r) = topLayer ? SheetFormula::Joined(L2d, QLatin1Char('+'), shortSpan, QLatin1Char('+'), L2d)
                                           : SheetFormula::Joined("15d+", shortSpan, "+15d");
            else if (topLayer)
                rows.Formula(r) = c.straight();
            else
                c.hook(r);
            c.joint(r);
            rows.Count(r) = VoidSteps(g.count, N);
        }
    }
}

void SlabBar_vF_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows, float(std::min(fieldNumber(h.ChoHen.text()), fieldNumber(h.TanHen.text()))));
    if (!c.active())
        return;
    struct Group {
        int k;
        bool top, middle;
    };
    const Group groups[] = {{1, true, true}, {3, true, false}, {4, false, true}, {6, false, false}};
    int longCentre = 0;
    for (const Group& g : groups) {
        const SheetCount& spacing = c.kan(g.k);
        const QString label = Label(c, g.top ? (g.middle ? "中央上筋" : "両端上筋") : (g.middle ? "中央下筋" : "両端下筋"));
        const bool longCentreTop = c.isLong && g.top && g.middle;
        // An edge strip opens by the count of its layer's middle-strip entry.
        const int gate = g.middle ? g.k : (g.top ? 1 : 4);
        for (const VoidGroup& v : VoidEntry_Rows(c.kei(g.k), spacing, c.kei(gate))) {
            const int r = c.add(v.dia);
            if (c.isShort && g.top && g.middle && r == 1) {
                c.voidElementName(r, label);
            } else {
                c.rightName(r, label);
                if (longCentreTop) {
                    if (++longCentre == 1)
                        c.typeHeader(r, label, 26);
                } else {
                    c.sizeHeader(r, label);
                }
            }
            rows.Formula(r) = g.top ? c.straight() : SheetFormula::Joined("15d+", c.fS, "+15d");
            c.joint(r);
            rows.Count(r) = g.middle ? VoidSteps(v.count, c.middleCount(spacing))
                                     : v.count + QLatin1Char('*') + c.edgeCount(spacing);
        }
    }
}

void SlabBar_vB_Text(const SlabBarHead& h, BarRows& rows)
{
    SlabBarCall c(h, rows);
    if (!c.active())
        return;
    const SheetFormula L2d = SheetFormula(CalcField_AsEntered(jobSettings().Syoki_L2)) + QLatin1Char('d');
    const SheetFormula fullLength =
        SheetFormula::Joined(L2d, QLatin1Char('+'), h.TanHen, QLatin1Char('+'), L2d);
    const int32_t V = VoidCount(h.BuiMei);
    const auto text = [](double n) { return SheetCount::Counted(n, &NumberText10); };
    const auto spacingOf = [&c](int n) { return wholeMm(fieldNumber(c.kan(n))); };
    // A row named right-aligned, or by the element on row 1 where the label allows it.
    const auto voidRow = [&](const QString& label, const QString& dia, bool elementNamed) {
        const int r = c.add(dia);
        if (elementNamed && r == 1)
            c.voidElementName(r, label);
        else
            c.rightName(r, label);
        if (c.isShort)
            c.sizeHeader(r, label);
        return r;
    };

    if (c.isLong) {
        for (const bool topLayer : {true, false}) {
            const int k = topLayer ? 1 : 4;
            const SheetCount N = IntDivCount(SpanMm(h.TanHen.text()), spacingOf(k));
            const QString label = QString::fromUtf8(topLayer ? "配力方向全域上筋" : "配力方向全域下筋");
            for (const VoidGroup& g : VoidEntry_Rows(c.kei(k), c.kan(k))) {
                const int r = voidRow(label, g.dia, false);
                if (topLayer)
                    rows.Formula(r) = c.straight();
                else
                    c.hook(r);
                c.joint(r);
                rows.Count(r) = VoidSteps(g.count, N);
            }
        }
        return;
    }

    const VoidEntry e1 = VoidEntry_Read(c.kei(1)), e2 = VoidEntry_Read(c.kei(2));
    if (!HasPlus(c.kei(1))) {
        const double c1 = e1.countValue, c2 = e2.countValue;
        if (c1 > 0 && c2 > 0 && c1 - c2 > 0) {
            // E: the bars of both edge strips at the spacing of Kan03.
            const int32_t kan03 = spacingOf(3);
            const int32_t E = kan03 != 0 ? (vb::CLng(c.hasiHaba * 1000.0f) / kan03 + 1) * 2 : 0;
            const int32_t mm = SpanMm(h.ChoHen.text());
            // Bar positions less the edge bars, from the voids, else the span over the
            // divisor; where the edge bars take them all, none are left (-1 + 1).
            const auto lessEdge = [&](int32_t divisor) {
                if (kan03 == 0 || (V <= 0 && divisor == 0))
                    return SheetCount::Literal(u"0/0");
                const int32_t n = (V > 0 ? V : mm / divisor) - E;
                return n < 0 ? SheetCount::Literal(u"-1") : text(n);
            };
            const QString dia = e1.groups.front().dia;
            const SheetCount t = SheetCount::Counted(c1 - c2, &NumberText10);
            QString label = QStringLiteral("主方向ﾄｯﾌﾟ筋");
            int r = voidRow(label, dia, true);
            rows.Formula(r) = SheetFormula::Joined(L2d, QLatin1Char('+'), c.fHasi, "+15d");
            c.joint(r);
            rows.Count(r) = V > 0 ? t + "*2*(" + lessEdge(0) + "+1)"
                                  : VoidSteps(t, lessEdge(wholeMm(2 * fieldNumber(c.kan(1)))));
            label = QStringLiteral("主方向中央上筋");
            r = voidRow(label, dia, false);
            rows.Formula(r) = fullLength;
            c.joint(r);
            rows.Count(r) = VoidSteps(e2.groups.front().count, lessEdge(spacingOf(1)));
        }
    } else {
        const SheetCount N = V > 0 ? text(V) : IntDivCount(SpanMm(h.ChoHen.text()), spacingOf(1));
        for (const VoidGroup& g : e1.groups) {
            const int r = voidRow(QStringLiteral("主方向全域上筋"), g.dia, true);
            rows.Formula(r) = fullLength;
            c.joint(r);
            rows.Count(r) = VoidSteps(g.count, N);
        }
    }

    // Receiving bars from the diameter texts of the four entries.
    const auto diaText = [](const QString& e) {
        if (!HasPlus(e))
            return vb::Right(e, 2);
        return Mid(e, InStr(e, QStringLiteral("D")) + 1, 2) + kPlus + vb::Right(e, 2);
    };
    int r = voidRow(QStringLiteral("主方向Bend部受筋"),
                    SlabBarCall::receivingDia(diaText(c.kei(1)), diaText(c.kei(2)), diaText(c.kei(4)),
                                              diaText(c.kei(5))),
                    false);
    rows.Formula(r) = fullLength;
    c.joint(r);
    rows.Count(r) = SheetCount::Counted(2);

    const SheetCount N4 = V > 0 ? text(V) : IntDivCount(SpanMm(h.ChoHen.text()), spacingOf(4));
    for (const VoidGroup& g : VoidEntry_Rows(c.kei(4), c.kan(4))) {
        r = voidRow(QStringLiteral("主方向全域下筋"), g.dia, false);
        c.hook(r);
        c.joint(r);
        rows.Count(r) = VoidSteps(g.count, N4);
    }
}

void SlabBar_Dispatch(SlabBarCaller caller, const SlabBarHead& h, BarRows& rows)
{
    const QString& t = h.HaikinType;
    const bool slab = caller == SlabBarCaller::Slab;
    const auto is = [&t](const char* code) { return t == QString::fromUtf8(code); };
    if (is("A形配筋") || is("B形配筋"))
        SlabBar_AB_Text(h, rows);
    if (is("C形配筋"))
        SlabBar_C_Text(h, rows);
    if (is("D形配筋") || is("F形配筋") || (!slab && (is("nF形配筋") || is("NF形配筋"))))
        SlabBar_DF_Text(h, rows);
    if (slab && (is("nF形配筋") || is("NF形配筋")))
        SlabBar_NF_Text(h, rows);
    if (is("E形配筋"))
        SlabBar_E_Text(h, rows);
    if (is("Sa形配筋"))
        SlabBar_Sa_Text(h, rows);
    if (is("Sb形配筋"))
        SlabBar_Sb_Text(h, rows);
    if (slab && is("vD形配筋"))
        SlabBar_vD_Text(h, rows);
    if (slab && is("vF形配筋"))
        SlabBar_vF_Text(h, rows);
    if (slab && is("vB形配筋"))
        SlabBar_vB_Text(h, rows);
}

QString SlabBar_DirectionType(const QString& typeField, const QString& tanChoSw)
{
    const int slash = InStr(typeField, QStringLiteral("/"));
    if (slash == 0)
        return typeField;
    if (tanChoSw == kShort)
        return Mid(typeField, 1, slash - 1) + QStringLiteral("形配筋");
    return Mid(typeField, slash + 1, 10);
}

void SlabBar_Panel(SlabBarCaller caller, SlabBarHead h, const QString& typeField, BarRows& rows)
{
    for (const QString& side : {kShort, kLong}) {
        h.TanChoSw = side;
        h.HaikinType = SlabBar_DirectionType(typeField, side);
        SlabBar_Dispatch(caller, h, rows);
    }
}

} // namespace qrt95
