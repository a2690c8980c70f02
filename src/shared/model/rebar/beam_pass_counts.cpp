/*
 * Finds how many main bars of the beam beyond a support are there to run on. A pass code gives
 * that beam's number and mark: the number picks its centre line, whose nearer end tells which
 * side's bars count, and the mark picks the bar counts held in BeamMarkBars, split by diameter on
 * first use. PassBeam_BarCounts runs this chain for both ends of a beam. BeamEnd_Support_Get
 * stands apart and tells by geometry what each end rests on.
 */
#include "shared/model/rebar/beam_pass_counts.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

double MainBarDia_Value(const QString& dia) { return BarDia_Value(dia, DMark::Joins); }

// The first position whose count has a plus sets the diameter pair for all six. Without one, dia1
// and dia2 are written only if some field gives a diameter, so start from a fresh out, as splitOf
// does.
void MainBars_MixedSplit(const BarPosTexts& dias, const BarPosTexts& counts, MixedSplit& out)
{
    out.diaCount = 1;
    out.pairAt = -1;
    for (int p = 0; p < 6; ++p) {
        if (MixedCount_Join(counts[size_t(p)]) < 0)
            continue;
        out.diaCount = 2;
        out.pairAt = int16_t(p);
        // the pair as the one reading of a joined field gives it ("22D19"); "" where it gives none
        const BarDias d = BarDias_Read(dias[size_t(p)], BarDiaField::Joined);
        out.dia1 = d.row(0);
        out.dia2 = d.row(1);
        break;
    }
    if (out.diaCount == 1) {
        for (const QString& d : dias) {
            // the first diameter the one reading of a joined field gives: whole, as a row writes
            // it ("１３" as 13, "22D19" of a single count as 22); a field of no bar gives none
            if (const BarDias b = BarDias_Read(d, BarDiaField::Joined); !b.none()) {
                out.dia1 = b.text(0);
                out.dia2.clear();
                break;
            }
        }
        // each count as the sheet reads it as counted: a neighbour's passing count is written as
        // it is held here ("4*5000" would read as 20000 bars)
        for (size_t p = 0; p < 6; ++p)
            out.first[p] = qrt95::CalcField_CountAsEntered(counts[p]);
        out.second = BarPosCounts{};
        return;
    }
    for (size_t p = 0; p < 6; ++p) {
        const QString& c = counts[p];
        // the count before "+" as a count is read: 0 bars where it is damaged or beyond a count cell
        out.first[p] = SheetCount::Counted(qrt95::CalcField_Count(c), &BarCount_Text);
        // In "3+2" the plus sits at 1 and up to four characters after it give the second count, 2.
        // A count without a plus leaves its second part empty.
        const int plus = int(MixedCount_Join(c));
        // a count damaged as a whole ("1E+308") is 0 bars in both parts
        out.second[p] = plus < 0                         ? SheetCount()
                        : qrt95::CalcField_CountsDamaged(c) ? qrt95::CalcField_CountAsEntered(QStringLiteral("0"))
                                                            : qrt95::CalcField_CountAsEntered(c.mid(plus + 1, 4));
    }
}

BeamMarkBars::BeamMarkBars(int marks)
{
    Name.ReDim(marks);
    for (auto& a : Dia)
        a.ReDim(marks);
    for (auto& a : Num)
        a.ReDim(marks);
}

// Marks are numbered from 1, and one index serves all the arrays, so they grow together: a full 10
// becomes 20, an empty store 8. A repeated name is stored again, but first_ keeps its first index.
int BeamMarkBars::add(const QString& name, const BarPosTexts& dias, const BarPosTexts& counts)
{
    const int i = Count + 1;
    if (i > Name.UBound()) {
        const int n = std::max(8, Name.UBound() * 2);
        Name.ReDimPreserve(n);
        for (auto& a : Dia)
            a.ReDimPreserve(n);
        for (auto& a : Num)
            a.ReDimPreserve(n);
    }
    Count = int16_t(i);
    Name(i) = name;
    for (size_t p = 0; p < 6; ++p) {
        Dia[p](i) = dias[p];
        Num[p](i) = counts[p];
    }
    if (!first_.contains(name))
        first_.insert(name, i);
    return i;
}

// The split is worked out once per mark and kept, so texts matters only on the first call, and
// later edits to Dia or Num go unseen. texts holds six diameters, then six counts. i must not
// exceed Count, to which the store is sized.
const BeamMarkBars::Split& BeamMarkBars::splitOf(int i, const SplitTexts* texts) const
{
    if (size_t(i) >= splits_.size())
        splits_.resize(size_t(Count) + 1);
    std::optional<Split>& s = splits_[size_t(i)];
    if (!s) {
        BarPosTexts dias, counts;
        SplitTexts read{};
        for (size_t p = 0; p < 6; ++p) {
            dias[p] = texts ? *(*texts)[p] : Dia[p](i);
            counts[p] = texts ? *(*texts)[6 + p] : Num[p](i);
            read[p] = &dias[p];
            read[6 + p] = &counts[p];
        }
        s.emplace();
        const StoredZero_Watch watch(read, s->counted);
        MainBars_MixedSplit(dias, counts, s->layers);
    }
    return *s;
}

// "12(G1)" gives 12 from its leading digits. In "12.5" the digits are followed by neither the end
// nor a bracket, so the general reading takes over.
double PassCode_BeamNumber(QStringView afterSign)
{
    qsizetype n = 0;
    while (n < afterSign.size() && afterSign[n] >= u'0' && afterSign[n] <= u'9')
        ++n;
    if (n == afterSign.size() || afterSign[n] == u'(')
        if (const int v = DigitsNumber(afterSign.first(n)); v >= 0)
            return v;
    return qrt95::CalcField_Read(afterSign).orOverflow();
}

// A code beginning with a Latin letter, such as A or J, is turned down before any number is read.
bool PassCode_Is(const QString& code)
{
    if (code.isEmpty())
        return false;
    const char16_t c = code.front().unicode();
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return false;
    return qrt95::CalcField_Read(code).orOverflow() > 0;
}

PassBeyond PassCode_Beyond(const QString& code, float px, float py, bool forEnd, const ElementLines& centres,
                           int16_t beamCount)
{
    PassBeyond b;
    const int no = int(code.indexOf(QChar(0x2116)));
    if (no < 0)
        return b;
    const double mv = PassCode_BeamNumber(QStringView(code).mid(no + 1, 10));
    // The negated test also rejects NaN, so CInt only gets a value within the beam count.
    if (!(mv >= 1 && mv <= beamCount && centres.X1.inRange(int(mv))))
        return b;
    const int m = vb::CInt(mv);
    // Rounding can change the index: 2.7 was tested as 2 and becomes 3, so the range is checked
    // again.
    if (m < 1 || m > beamCount || !centres.X1.inRange(m))
        return b;
    b.found = true;
    // Without a bracket this is 0, and the name is read from the start of the code.
    b.nameAt = code.indexOf(QLatin1Char('(')) + 1;
    float ax = 0, ay = 0, bx = 0, by = 0;
    const LineArc c = centres.at(m);
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(c);
    ax = ends.start.x;
    ay = ends.start.y;
    bx = ends.end.x;
    by = ends.end.y;
    // dA and dB are the distances from this end to the other beam's start and end; the nearer one
    // wins. On a tie, the start of this beam picks the start side and its end picks the end side.
    float dA = 0, dB = 0;
    const auto dists = Dist_PointToTwo({px, py}, {ax, ay}, {bx, by});
    dA = dists.toA;
    dB = dists.toB;
    // the position of the beam beyond that touches this end
    b.startSide = forEnd ? !(dA >= dB) : (dB >= dA);
    return b;
}

// An unknown name uses the empty split, so slot e gets empty counts; the other slot is untouched.
int PassBeyond_Counts(const QString& code, const PassBeyond& beyond, size_t e, const BeamMarkBars& marks,
                      PassCounts& out)
{
    const int i = marks.find(QStringView(code).mid(beyond.nameAt, 10));
    static const MixedSplit none;
    const MixedSplit& split = i > 0 ? marks.split(i) : none;
    const size_t top = beyond.startSide ? TopStart : TopEnd;
    const size_t bot = beyond.startSide ? BotStart : BotEnd;
    out.topFirst[e] = split.first[top];
    out.topSecond[e] = split.second[top];
    out.botFirst[e] = split.first[bot];
    out.botSecond[e] = split.second[bot];
    return i;
}

// Slot 0 is the start and 1 the end. Because out is cleared first, an end with no pass code or no
// beam found keeps empty counts.
void PassBeam_BarCounts(const QString& startCode, const QString& endCode, float sx, float sy, float ex, float ey,
                        const BeamMarkBars& marks, const ElementLines& centres, int16_t beamCount, PassCounts& out)
{
    out = PassCounts{};
    const QString* codes[2] = {&startCode, &endCode};
    const float px[2] = {sx, ex};
    const float py[2] = {sy, ey};
    for (size_t e = 0; e < 2; ++e)
        if (PassCode_Is(*codes[e]))
            if (const PassBeyond b = PassCode_Beyond(*codes[e], px[e], py[e], e == 1, centres, beamCount); b.found)
                PassBeyond_Counts(*codes[e], b, e, marks, out);
}

namespace {

// Columns are tried before beams, so a point on both counts as a column. A column whose name
// starts with neither W nor C is passed over and the search goes on.
QString supportKind(float x, float y, int16_t self, const ColumnPlan& columns, const BeamPlan& beams)
{
    const ClumOutlines& o = columns.Outlines;
    for (int c = 1; c <= columns.Count; ++c) {
        const QString& name = o.Name(c);
        const char16_t first = name.isEmpty() ? u'\0' : name.front().unicode();
        for (int e = 1; e <= columns.edges(c); ++e) {
            const bool on = Point_OnElement_Check({x, y}, LineArc{o.X1(c, e), o.Y1(c, e), 0, o.X2(c, e), o.Y2(c, e)});
            if (on != 1)
                continue;
            if (first == u'W' || first == u'w')
                return QStringLiteral("W");
            if (first == u'C' || first == u'c')
                return QStringLiteral("C");
        }
    }
    for (int k = 1; k <= beams.Count; ++k) {
        // The beam's own side lines are left out, as its end could lie on them.
        if (k == self)
            continue;
        for (const ElementLines* side : {&beams.Side1, &beams.Side2}) {
            int16_t on = 0;
            const LineArc l = side->at(k);
            on = Point_OnElement_Check({x, y}, l);
            if (on == 1)
                return QStringLiteral("B");
        }
    }
    return {};
}

} // namespace

// Each end is tested by itself, and one that touches nothing gets an empty kind. self is the
// beam's own index in beams, counted from 1.
void BeamEnd_Support_Get(float sx, float sy, float ex, float ey, int16_t self, const ColumnPlan& columns,
                         const BeamPlan& beams, QString& startKind, QString& endKind)
{
    startKind.clear();
    endKind.clear();
    startKind = supportKind(sx, sy, self, columns, beams);
    endKind = supportKind(ex, ey, self, columns, beams);
}

} // namespace qrt95
