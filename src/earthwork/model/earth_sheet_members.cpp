/*
 * Turns foundation members, found by the number inside their list names, into named volume
 * formulas with values for the earthwork sheet. An `EarthMemberContext` carries the members, the
 * ground level, the floor names, the columns read so far and the done flags that the
 * `EarthFormula_` functions share. The row functions clear the caller's rows, parse the member
 * number, give up when it is out of range or already done, and then add the pieces that reach
 * below the current ground. Dimensions are turned from millimetres into two-decimal metre texts,
 * and many decisions use those texts read back, so that they agree with what the sheet shows.
 * `clearDone` has to run before the same members can give rows again.
 */
#include "earthwork/model/earth_sheet_members.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace qrt95 {

double Earth_LeadNumber(QStringView s)
{
    // An infinite or NaN reading becomes 0, so the arithmetic on member dimensions starts from
    // finite numbers.
    const double v = SheetText_Lead(s);
    return std::isfinite(v) ? v : 0;
}

int Earth_WholeNumber(double v)
{
    // The negated comparison also catches NaN, for which every ordered comparison is false. Since
    // a result never goes beyond 32767 either way, the member numbers taken from here fit the
    // int16_t they are later cast to; a larger number reads as 0, which the callers treat as no
    // member.
    if (!(std::fabs(v) < 32767))
        return 0;
    return int(std::nearbyint(v));   // halves to the even number
}

int Earth_NumberAfter(const QString& N, const QString& marker, int maxChars)
{
    // Without the marker, a two-character marker makes the reading start at the second character,
    // which skips a leading "№": for "独基" the name "№12-1F1" is read from "12-1F1". A
    // one-character marker that is missing makes it start at the very first character, so callers
    // with such a marker need their own fallback if a sign stands in front.
    const qsizetype at = N.indexOf(marker);
    qsizetype from = 0;
    if (at >= 0)
        from = at + marker.size();
    else if (marker.size() == 2)
        from = 1;
    return Earth_WholeNumber(Earth_LeadNumber(QStringView(N).mid(std::min(from, N.size()), maxChars)));
}

namespace {
QString& currentTag()
{
    // One tag for the whole process, shared by all contexts. It is changed through
    // `EarthFormulaTag` objects.
    static QString tag;
    return tag;
}
} // namespace

// Keeps the tag that was in force and puts it back on destruction, so tags nest as long as the
// objects end in reverse order, as locals do.
EarthFormulaTag::EarthFormulaTag(const QString& tag) : outer_(currentTag()) { currentTag() = tag; }
EarthFormulaTag::~EarthFormulaTag() { currentTag() = outer_; }

bool Earth_FormulaValue(const QString& formula, float& value)
{
    QString text = formula;
    QString result;
    // The error place is set only under a tag and cleared straight after the evaluation, so that a
    // later formula elsewhere is not reported under this one's name.
    if (!currentTag().isEmpty())
        Formula_SetErrorPlace(currentTag() + QStringLiteral("･") + formula, 0);
    Formula_Eval(text, result);
    if (!currentTag().isEmpty())
        Formula_SetErrorPlace(QString(), 0);
    // On failure `value` keeps what the caller put there; callers have to look at the result
    // before using it.
    if (result.isEmpty() || result == kFormulaError)
        return false;
    value = float(Earth_LeadNumber(Fmt2dec(LeadNum(result))));
    return true;
}

QString Earth_ValueText(const QString& formula)
{
    float v = 0;
    // An empty text means the formula gave no value, which stays distinct from a computed "0.00".
    return Earth_FormulaValue(formula, v) ? Fmt2dec(v) : QString();
}

EarthFormula Earth_OutlineFormula(const std::vector<LineArc>& edges)
{
    const OutlineRow o(edges);
    return Earth_Formula_Text(0, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}

void MemberFormulaRows::add(const QString& name, const QString& formula)
{
    // Rows beyond the limit are dropped without a sign to the caller. The three lists grow
    // together, so that one index serves name, formula and value, and `G` stays their common
    // length.
    if (G >= kMaxMemberFormulaRows)
        return;
    ++G;
    names << name;
    formulas << formula;
    // The formula is evaluated here, so the tag in force at the time of adding is the one an error
    // is reported under. A formula without a value still keeps its row, with an empty value text.
    values << Earth_ValueText(formula);
}

void MemberFormulaRows::clear()
{
    G = 0;
    names.clear();
    formulas.clear();
    values.clear();
}

EarthMemberContext::EarthMemberContext(const EarthSheetMembers& m, float gl, QStringList kaiName,
                                       std::function<std::vector<ColumnRec>(int)> read)
    : members(m), GL(gl), KaiName(std::move(kaiName)), readColumns(std::move(read))
{
    // An empty reader would throw when called, so it is replaced by the one that reads the job's
    // files.
    if (!readColumns)
        readColumns = [](int floor) { return TogoClum_Read(floor); };
    // The flags take their sizes from `members`, so this has to come after the members are set.
    clearDone();
}

EarthSheetMembers EarthSheetMembers_Of(const EarthPlan& plan)
{
    EarthSheetMembers m;
    m.DokuKiso = plan.DokuKiso;
    m.KisoBeam = plan.KisoBeam;
    m.NunoKiso = plan.NunoKiso;
    m.BetaArea = plan.BetaArea;
    // The label points run parallel to the member lists. A footing without edges still gets a
    // point, the default one, as leaving it out would shift the labels of the footings after it.
    for (const DokuKisoRec& f : plan.DokuKiso)
        m.DokuKisoLabel.push_back(f.Edges.empty() ? PlanPoint{} : Outline_InnerPoint(f.Edges));
    for (const KisoBeamRec& b : plan.KisoBeam)
        m.KisoBeamLabel.push_back(Element_MidPoint(b.Cen));
    for (const NunoKisoRec& s : plan.NunoKiso)
        m.NunoKisoLabel.push_back(Element_MidPoint(s.Cen));
    for (const BetaAreaRec& a : plan.BetaArea)
        m.BetaAreaLabel.push_back({a.LabelX, a.LabelY});
    return m;
}

void EarthMemberContext::clearDone()
{
    // Members are numbered from 1, so the flags have one entry more than the members and entry 0
    // goes unused. That lets the range-checked number index them directly.
    footingDone.assign(members.DokuKiso.size() + 1, 0);
    beamDone.assign(members.KisoBeam.size() + 1, 0);
    stripDone.assign(members.NunoKiso.size() + 1, 0);
    matDone.assign(members.BetaArea.size() + 1, 0);
}

QString EarthMemberContext::floorName(int floor) const
{
    return floor >= 0 && floor < KaiName.size() && floor <= 26 ? KaiName.at(floor) : QString();
}

const std::vector<ColumnRec>& EarthMemberContext::floorColumns(int floor)
{
    // A floor's columns are read on the first request and kept, even when there are none. A floor
    // outside 0 to 26 gets an empty list without the reader being called.
    auto it = columns.find(floor);
    if (it == columns.end())
        it = columns.emplace(floor, floor >= 0 && floor <= 26 ? readColumns(floor) : std::vector<ColumnRec>{}).first;
    return it->second;
}

namespace {

double num(const QString& s) { return Earth_LeadNumber(s); }
QString f2(float v) { return Fmt2dec(v); }
// A two-decimal text read back as a number.
float back(const QString& t) { return float(Earth_LeadNumber(t)); }

// The volume formula of a piece: its formula text and "*", or the labelled area and ")*".
QString volume(const QString& formula, const QString& area, const QString& label, const QString& height)
{
    // With no formula text, the area stands in as a labelled value: label "(ベース面積=", area "12.50"
    // and height "0.60" give "(ベース面積=12.50)*0.60". The label brings the opening bracket that is
    // closed here.
    if (!formula.isEmpty())
        return formula + QLatin1Char('*') + height;
    return label + area + QStringLiteral(")*") + height;
}

// The up to n characters after the first occurrence of `after` ("" none: the first n).
QString partAfter(const QString& s, const QString& after, int n)
{
    const qsizetype at = s.indexOf(after);
    return at < 0 ? s.left(n) : s.mid(at + after.size(), n);
}

// The floor of a member: after "K" in a pit region's name, at the start of the list name in the
// second pass's names ("№", index, "-", list name).
int memberFloor(const QString& N)
{
    // In "№3-2FG1" the 3 is the member's number and the floor is the 2 after the first dash;
    // without a dash the floor is 0.
    if (N.startsWith(QStringLiteral("№"))) {
        const qsizetype dash = N.indexOf(QLatin1Char('-'));
        return dash < 0 ? 0 : int(num(N.mid(dash + 1, 10)));
    }
    return Earth_NumberAfter(N, QStringLiteral("K"), 10);
}

} // namespace

ColumnBaseArea EarthFormula_ColumnBase(EarthMemberContext& c, int floor, const QString& C)
{
    ColumnBaseArea a;
    const std::vector<ColumnRec>& cols = c.floorColumns(floor);
    std::vector<LineArc> edges;
    // The first column of that name wins when several share it, and `column` is its place counted
    // from 1. When none matches, the edges stay empty and the formula is made from an empty
    // outline.
    for (size_t j = 0; j < cols.size(); ++j)
        if (cols[j].Name == C) {
            a.column = int16_t(j + 1);
            edges = cols[j].Edges;
            break;
        }
    const EarthFormula f = Earth_OutlineFormula(edges);
    a.formulas = f.texts;
    a.areas = f.values;
    a.area = f.area;
    return a;
}

void EarthFormula_Footing(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k)
{
    const int floor = memberFloor(N);
    const QString F = c.floorName(floor);
    rows.clear();
    k = 0;
    const int idx = Earth_NumberAfter(N, QStringLiteral("独基"), 10);
    // A footing already done leaves with `k` 0 and no rows, so one that is named in several
    // regions is counted once.
    if (idx < 1 || idx > int(c.members.DokuKiso.size()) || c.footingDone[size_t(idx)])
        return;
    k = int16_t(idx);
    const DokuKisoRec& m = c.members.DokuKiso[size_t(idx - 1)];
    const float GL = c.GL;
    // The sign is turned here: a ground 300 mm below the design GL has GL -300 and g 0.3.
    // `EarthFormula_Beam` uses a `g` of the opposite sign.
    const float g = -GL / 1000;   // depth of the current ground below the design GL, m
    const EarthFormula base = Earth_OutlineFormula(m.Edges);
    const float kb = float(num(m.kb)), nr = float(num(m.nr)), bs = float(num(m.bs));

    // column base: only what lies below the current ground
    if (N.contains(QLatin1Char('*'))) {
        const QString C = partAfter(N, QStringLiteral("*"), 10);
        const float h = (kb + GL) / 1000;
        const QString ht = f2(h);
        // The test is on the rounded text, so a height that would show as "0.00" gives no row.
        // With kb 800 and GL -300 the height is 0.50.
        if (back(ht) > 0) {
            const ColumnBaseArea q = EarthFormula_ColumnBase(c, floor, C);
            for (qsizetype i = 0; i < q.formulas.size(); ++i)
                rows.add(QStringLiteral("柱脚(") + C + QLatin1Char(')'),
                         volume(q.formulas[i], q.areas.value(i), QStringLiteral("(柱脚面積="), ht));
        }
    }
    // h1, h2 and h3 stack downwards from the design GL. h2 stays 0 without a haunch, so the base
    // then follows directly under h1.
    const float h1 = back(f2(kb / 1000));
    float h2 = 0;
    if (nr > 0) {
        const QString C = N.contains(QLatin1Char('*')) ? partAfter(N, QStringLiteral("*"), 10) : N.left(10);
        const float A = EarthFormula_ColumnBase(c, floor, C).area;
        h2 = nr / 1000;
        // a haunch wholly above the current ground displaces nothing
        if (h1 + h2 > 0 && !(g >= h1 + h2)) {
            // Volume of a frustum between the base area and the column base area. With 4.00, 1.00
            // and a height of 0.30 it is (4 + 1 + √4) * 0.30 / 3 = 0.70. The haunch goes in with
            // its full height even when the ground line cuts through it.
            const QString b = f2(base.area), cc = f2(A), t = f2(h2);
            rows.add(F + QStringLiteral("階ﾊｶﾏ"), QLatin1Char('(') + b + QLatin1Char('+') + cc + QStringLiteral("+√(") +
                                                      b + QLatin1Char('*') + cc + QStringLiteral("))*") + t +
                                                      QStringLiteral("/3"));
        }
    }
    if (bs > 0) {
        const float h3 = bs / 1000;
        const QString L = partAfter(N, QStringLiteral("-"), 20);
        // When the ground lies within the base, only the part below it counts: h1 0.5, h2 0.3, h3
        // 0.4 and g 1.0 leave 1.2 - 1.0 = 0.20. Otherwise the full height is used.
        float hb = h3;
        if (g > 0 && h1 + h2 <= g && g <= h1 + h2 + h3)
            hb = h1 + h2 + h3 - g;
        if (!(g > h1 + h2 + h3))   // a base wholly above the current ground: no row
            for (qsizetype i = 0; i < base.texts.size(); ++i)
                rows.add(i == 0 ? F + QStringLiteral("階") + L : QString(),
                         volume(base.texts[i], base.values.value(i), QStringLiteral("(ベース面積="), f2(hb)));
    }
    // Set even when no row came out, so a footing above the ground is not tried again before
    // `clearDone`.
    c.footingDone[size_t(idx)] = 1;
}

namespace {

enum class StripKind { Strip, FoundationBeam };

void stripRows(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k, StripKind kind)
{
    rows.clear();
    k = 0;
    // either pass's names: a pit region's ("布" and the number) or the second pass's ("№")
    const QString marker = N.contains(QStringLiteral("布")) ? QStringLiteral("布") : QStringLiteral("№");
    const int idx = Earth_NumberAfter(N, marker, 20);
    if (idx < 1 || idx > int(c.members.NunoKiso.size()) || c.stripDone[size_t(idx)])
        return;
    k = int16_t(idx);
    const NunoKisoRec& m = c.members.NunoKiso[size_t(idx - 1)];
    const float GL = c.GL;
    const float kb = float(num(m.kb)), nr = float(num(m.nr)), bs = float(num(m.bs));
    const QString W = f2(float(m.Haba) / 1000);
    const QString L0 = Element_Length(m.Cen).text.isEmpty() ? QStringLiteral("0.00") : f2(Element_Length(m.Cen).metres);
    // Haunch and base use the mean length of the two side lines, while the upright wall uses the
    // length of the centre line.
    const QString La = f2((Element_Length(m.Men1).metres + Element_Length(m.Men2).metres) / 2);
    const QString Hb = f2(bs / 1000);
    // Left empty for a strip without a haunch. The empty text reads back as 0, which keeps
    // `haunch` from adding a row.
    QString Hs;
    if (kind == StripKind::FoundationBeam || nr > 0)
        Hs = f2(nr / 1000);
    // The two forms are equal on paper but may differ in the last float digit, and so in the
    // rounded second decimal; merging them could change printed heights.
    const QString Hu = kind == StripKind::Strip ? f2(kb / 1000 + GL / 1000) : f2((kb + GL) / 1000);
    const QString T = f2(float(m.BuzaiHaba) / 1000);
    const QString M = partAfter(m.Name, QStringLiteral("*"), 10);

    const float U = kb + GL;
    auto wall = [&] { rows.add(M + QStringLiteral("立上り部"), T + QLatin1Char('*') + Hu + QStringLiteral(" * ") + L0); };
    auto haunch = [&] {
        if (back(Hs) > 0)
            rows.add(M + QStringLiteral("ハカマ"), QLatin1Char('(') + W + QLatin1Char('+') + T + QStringLiteral(")/2*") +
                                                      Hs + QLatin1Char('*') + La);
    };
    auto baseRow = [&] { rows.add(M + QStringLiteral("ベース"), W + QLatin1Char('*') + Hb + QLatin1Char('*') + La); };
    // Pieces are taken whole or not at all, going by how far the ground has dropped. With kb 300,
    // nr 200 and bs 250, GL -400 gives U -100: a strip keeps haunch and base, a foundation beam
    // the base alone. GL -600 leaves the base for both, and GL -800 leaves nothing.
    if (U > 0) {
        wall();
        haunch();
        baseRow();
    } else if (kind == StripKind::Strip && U + nr >= 0) {
        haunch();
        baseRow();
    } else if (U + nr + bs >= 0) {
        baseRow();   // a base wholly above the current ground gets no row
    }
    c.stripDone[size_t(idx)] = 1;
}

} // namespace

void EarthFormula_Strip(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k)
{
    stripRows(c, N, rows, k, StripKind::Strip);
}

void EarthFormula_FoundationBeam(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k)
{
    stripRows(c, N, rows, k, StripKind::FoundationBeam);
}

struct EarthMemberContext::FootingOutlines {
    // `outlines` has to stay declared before `index`: members are initialised in declaration
    // order, and the index is built from the finished outlines.
    std::vector<OutlineRow> outlines;
    OutlineIndex index;
    explicit FootingOutlines(const std::vector<DokuKisoRec>& footings)
        : outlines([&] {
              std::vector<OutlineRow> o;
              o.reserve(footings.size());
              for (const DokuKisoRec& f : footings)
                  o.emplace_back(f.Edges);
              return o;
          }()),
          index(outlines)
    {
    }
};

int EarthMemberContext::footingAt(PlanPoint p)
{
    // Built at the first request and kept from then on, so later changes to the footings would not
    // be seen. The result counts from 1, and `EarthFormula_Beam` takes 0 as no footing at that
    // point.
    if (!footingOutlines)
        footingOutlines = std::make_shared<const FootingOutlines>(members.DokuKiso);
    return footingOutlines->index.firstContaining(p) + 1;
}

void EarthFormula_Beam(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k)
{
    rows.clear();
    k = 0;
    int idx = Earth_NumberAfter(N, QStringLiteral("梁"), 10);
    // Names of the second pass lack "梁" and begin with "№", which gives no number at the first
    // character; the reading is then repeated from the second.
    if (idx == 0)
        idx = Earth_WholeNumber(Earth_LeadNumber(QStringView(N).mid(std::min<qsizetype>(1, N.size()), 20)));
    if (idx < 1 || idx > int(c.members.KisoBeam.size()) || c.beamDone[size_t(idx)])
        return;
    k = int16_t(idx);
    const KisoBeamRec& m = c.members.KisoBeam[size_t(idx - 1)];
    const QString w = f2(m.Haba / 1000);
    const QString len = f2(Element_Length(m.Cen).metres);
    const float D = float(num(m.MidHeight)) / 1000, G = float(num(m.GLCL)) / 1000, g = c.GL / 1000;
    // Here `k` is already set although no rows follow, so a caller cannot take a nonzero `k` as
    // proof of rows.
    if (D - G <= 0)
        return;   // not below the design GL: the flag stays clear
    c.beamDone[size_t(idx)] = 1;
    // Depth of the beam below the current ground: MidHeight 900, GLCL 100 and GL -300 give 0.90 -
    // 0.10 - 0.30 = 0.50. It is read back from its text so that the notch cases below compare the
    // printed value.
    const QString r = f2(D - G + g);
    const double rv = num(r);
    if (rv <= 0)
        return;   // the beam lies wholly above the current ground
    rows.add(c.floorName(int(num(m.Name))) + QStringLiteral("階") + m.Name.mid(3, 10),
             w + QLatin1Char('*') + r + QLatin1Char('*') + len);

    // Where an end of the axis lies in a footing, the beam and the footing share space; the notch
    // rows work out that overlap for each end separately.
    const PlanEnds ends = ArcEnds_FromCentre(m.Cen);
    const int startFooting = c.footingAt(ends.start);
    const int endFooting = c.footingAt(ends.end);
    auto notch = [&](PlanPoint E, int f) {
        if (f == 0)
            return;
        const DokuKisoRec& ft = c.members.DokuKiso[size_t(f - 1)];
        // an edge of no length crosses nothing (against a curved axis the plain search fails)
        std::optional<PlanPoint> X;
        for (const LineArc& e : ft.Edges) {
            const PlanEnds fe = ArcEnds_FromCentre(e);
            // A curved footing edge is replaced by the straight line between its ends before the
            // crossing is sought.
            const LineArc straight{fe.start.x, fe.start.y, 0, fe.end.x, fe.end.y};
            if ((X = Element_Crossing(E.x, E.y, 1, m.Cen, straight)))
                break;
        }
        if (!X)
            return;
        // Length of the axis from the footing's edge to the beam's end, the stretch that lies
        // inside the footing.
        const QString L = Element_PartLength(m.Cen, *X, E, 0).text;
        const double g2 = double(c.GL) / 1000;
        const QString p = Fmt2dec(double(num(ft.kb)) / 1000 + g2);
        const QString h = Fmt2dec(double(num(ft.nr)) / 1000);
        const double pv = num(p), hv = num(h), Lv = num(L);
        const QString a = Fmt2dec(rv - pv);
        const double av = num(a);
        const QString e = Fmt2dec(rv - pv - hv);
        QString mark = partAfter(ft.Name, QStringLiteral("+"), 20);
        if (ft.Name.contains(QLatin1Char('*'))) {
            const qsizetype plus = ft.Name.indexOf(QLatin1Char('+'));
            const qsizetype star = ft.Name.indexOf(QLatin1Char('*'));
            // Keeps only what stands between "+" and "*". If the star comes before the plus, the
            // mark is empty rather than a piece of negative length.
            mark = star > plus ? ft.Name.mid(plus + 1, star - plus - 1) : QString();
        }
        const QString name = mark + QStringLiteral("切欠き");
        // Without a haunch the overlap is a plain box. Returning here also keeps the division by
        // `hv` below from meeting 0.
        if (hv == 0) {
            if (pv < rv)
                rows.add(name, QStringLiteral("▲") + w + QStringLiteral("*(") + r + QLatin1Char('-') + p +
                                   QStringLiteral(")*") + L);
            return;
        }
        // Similar triangles: the beam's bottom meets the haunch slope at the share a / h of the
        // length. With r 0.80, p 0.50, h 0.60 and L 1.20, a is 0.30 and s is 1.20 * 0.30 / 0.60 =
        // 0.60.
        const QString s = Fmt2dec(Lv * av / hv);
        // A beam ending within the haunch height overlaps it in a triangle. One reaching deeper
        // gives a trapezoid with the sides a and e: r 1.20, p 0.50 and h 0.40 make them 0.70 and
        // 0.30. A beam that stays above p gets no row.
        if (pv < rv && rv <= pv + hv)
            rows.add(name, QStringLiteral("▲(") + a + QLatin1Char('*') + s + QStringLiteral("/2)*") + w);
        else if (rv > pv + hv)
            rows.add(name, QStringLiteral("▲(") + a + QLatin1Char('+') + e + QStringLiteral(")/2*") + L +
                               QLatin1Char('*') + w);
    };
    notch(ends.start, startFooting);
    notch(ends.end, endFooting);
}

void EarthFormula_MatSlab(EarthMemberContext& c, const QString& N, MemberFormulaRows& rows, int16_t& k, float& area)
{
    rows.clear();
    k = 0;
    int idx = Earth_NumberAfter(N, QStringLiteral("耐"), 20);
    if (idx == 0)
        idx = Earth_WholeNumber(Earth_LeadNumber(QStringView(N).mid(std::min<qsizetype>(1, N.size()), 20)));
    if (idx < 1 || idx > int(c.members.BetaArea.size()) || c.matDone[size_t(idx)])
        return;
    k = int16_t(idx);
    const BetaAreaRec& m = c.members.BetaArea[size_t(idx - 1)];
    const QString t = f2(float(num(m.SlbAtu)) / 1000);
    // Takes the number after the first "-" as a depth in millimetres and corrects it by the ground
    // level: "-1500" with GL -300 gives 1.20.
    const QString d = f2(float(num(partAfter(m.TenbaFukasa, QStringLiteral("-"), 10))) / 1000 + c.GL / 1000);
    // Without "DS" or "FS" in the name the label stays empty, and the rows are added without a
    // name.
    QString label;
    if (m.Name.contains(QStringLiteral("DS")))
        label = m.Name.mid(m.Name.indexOf(QStringLiteral("DS")), 10);
    else if (m.Name.contains(QStringLiteral("FS")))
        label = m.Name.mid(m.Name.indexOf(QStringLiteral("FS")), 10);
    const QString floorName = c.floorName(int(num(m.Name)));

    const EarthFormula conc = Earth_OutlineFormula(m.Nuki);
    area = conc.area;
    // The concrete rows do not depend on the ground level; only the void rows further down are
    // left out when `d` is not above 0.
    for (qsizetype i = 0; i < conc.texts.size(); ++i) {
        const QString name = i == 0 && !label.isEmpty() ? floorName + QStringLiteral("階") + label : QString();
        const QString f = conc.texts[i].isEmpty() ? QStringLiteral("(c面積=") + conc.values.value(i) + QStringLiteral(")*") + t
                                                   : QStringLiteral("c面積(") + conc.texts[i] + QStringLiteral(")*") + t;
        rows.add(name, f);
    }
    const EarthFormula pit = Earth_OutlineFormula(m.Edges);
    // The caller receives the area of the `Edges` outline. After an early return above, `area` is
    // still whatever the caller passed in.
    area = pit.area;
    if (back(d) > 0)   // a pit wholly above the current ground has no void below it
        for (qsizetype i = 0; i < pit.texts.size(); ++i) {
            const QString name = i == 0 && !label.isEmpty() ? label + QStringLiteral("ピット空m3") : QString();
            const QString f = pit.texts[i].isEmpty() ? QStringLiteral("(r面積=") + pit.values.value(i) + QStringLiteral(")*") + d
                                                      : QStringLiteral("r面積(") + pit.texts[i] + QStringLiteral(")*") + d;
            rows.add(name, f);
        }
    c.matDone[size_t(idx)] = 1;
}

} // namespace qrt95
