#include "calc/colcalc/colcalc_bars.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/sheet_text.h"

#include <algorithm>
#include <cmath>

namespace calc {

using namespace qrt95;

void ClmBarRow_Append(ClmBarRowList& rows, const QString& label, const QString& dia, const SheetFormula& length,
                      const SheetCount& count)
{
    ClmBarRow r;
    r.title = Str_PadLeftBytes(label);
    r.dia = dia;
    r.length = length;
    r.count = count;
    rows.append(r);
}

namespace {

const SheetFormula k12d = "+12d";

// A count the calculation counted, as the rows write their counts.
SheetCount counted(double n) { return SheetCount::Counted(n, &BarCount_Text); }
const SheetFormula k15d = "+15d";

struct Member {
    const QString& (*count)(const ClmMarkBars&);
    const QString& (*dia)(const ClmMarkBars&);
    QString label;
};

const QString& mainCount(const ClmMarkBars& m) { return m.mainCount; }
const QString& mainDia(const ClmMarkBars& m) { return m.mainDia; }
const QString& subCount(const ClmMarkBars& m) { return m.subCount; }
const QString& subDia(const ClmMarkBars& m) { return m.subDia; }

// The joint count of a main or sub bar row: one lap, or by the bar's length for a
// column whose name gives its own height.
QString runJoints(const QString& name, const QString& dia, const SheetFormula& length)
{
    if (!name.contains(QLatin1Char('H')))
        return QStringLiteral("1");
    QString joints;
    Joint_Count_Text(dia, length, joints);
    return joints;
}

// The member's rows of one storey; `first` carries the member's title for the first row.
class RunWriter {
public:
    RunWriter(const ClmBarInput& in, const Member& m, ClmBarRowList& rows) : in_(in), m_(m), rows_(rows) {}

    void add(const SheetFormula& length, const SheetCount& count)
    {
        ClmBarRow r;
        r.title = first_ ? in_.title + QStringLiteral("(h=") + in_.h.text() + QLatin1Char(')') + m_.label
                         : Str_PadLeftBytes(m_.label);
        first_ = false;
        r.dia = m_.dia(in_.self);
        r.length = length;
        r.count = count;
        r.joint = runJoints(in_.name, r.dia, length);
        rows_.append(r);
    }

private:
    const ClmBarInput& in_;
    const Member& m_;
    ClmBarRowList& rows_;
    bool first_ = true;
};

// The top-storey hook: left out only when the setting asks for it and the anchorage
// L2 × d is shorter than the connected beam depth.
SheetFormula topHook(const ClmBarInput& in, const QString& dia)
{
    // an item in a form no entry writes ("x", "1e+15") counts as 0: always hooked, and named
    if (Settings_TopHookDamaged(in.topHook))
        StoredZero_Report(in.topHook);
    if (!Settings_TopHookAlways(in.topHook)) {
        const float anchorage = float(CalcField_Entered(dia).orZero()) * float(in.L2.value()) / 1000.0f;
        if (anchorage < in.D)
            return SheetFormula();
    }
    return k12d;
}

void barRun(const ClmBarInput& in, const Member& m, ClmBarRowList& rows)
{
    const int U = ClmWholeCount(m.count(in.upper));
    const int C = ClmWholeCount(m.count(in.self));
    const int L = ClmWholeCount(m.count(in.lower));
    // the bar height as the calculation formatted it
    const SheetFormula& h = in.h;
    // the count as the sheet reads it as counted here ("3*5" as 3)
    const SheetCount asEntered = CalcField_CountAsEntered(m.count(in.self));
    const SheetFormula hook = topHook(in, m.dia(in.self));
    const SheetFormula anchor = SheetFormula(in.L2) + "d+";
    const SheetFormula starts = SheetFormula::Joined(h, QLatin1Char('+'), in.L2, QLatin1Char('d'));   // bar starts here, goes up
    RunWriter w(in, m, rows);
    if (U == 0) {
        w.add(h + hook, L > 0 && C > L ? counted(L) : asEntered);
        if (L > 0 && C > L)
            w.add(anchor + h + hook, counted(C - L));
        return;
    }
    if (L == 0) {
        w.add(h, C > U ? counted(U) : asEntered);
        if (C > U)
            w.add(h + k15d, counted(C - U));
        return;
    }
    if (C <= U && C <= L) {
        w.add(h, asEntered);
    } else if (C <= U) {   // L < C <= U
        w.add(h, counted(L));
        w.add(starts, counted(C - L));
    } else if (C <= L) {   // U < C <= L
        w.add(h, counted(U));
        w.add(h + k15d, counted(C - U));
    } else if (U == L) {
        w.add(h, counted(U));
        w.add(anchor + h + k15d, counted(C - U));
    } else if (U > L) {
        w.add(h, counted(L));
        w.add(starts, counted(U - L));
        w.add(anchor + h + k15d, counted(C - U));
    } else {
        w.add(h, counted(U));
        w.add(h + k15d, counted(L - U));
        w.add(anchor + h + k15d, counted(C - L));
    }
}

// The bar height less the beam depth ("3.50-0.60"), as the calculation formatted them.
SheetFormula halfParts(const ClmBarInput& in)
{
    return SheetFormula::Joined(in.h, QLatin1Char('-'), in.Dt);
}

void baseBars(const ClmBarInput& in, ClmBarRowList& rows)
{
    const int B = ClmWholeCount(in.self.baseCount);
    const int Hl = std::max(0, ClmWholeCount(in.lower.headCount));   // a count below 0 holds no bar
    const int L = ClmWholeCount(in.lower.mainCount);
    const QString label = QStringLiteral("柱脚筋");
    const SheetFormula half = SheetFormula::Joined(QLatin1Char('('), halfParts(in), ")/2+15d");
    if (L < 0)
        return;
    if (L == 0 || B <= Hl) {
        ClmBarRow_Append(rows, label, in.self.baseDia, half, CalcField_CountAsEntered(in.self.baseCount));
        return;
    }
    if (Hl > 0)
        ClmBarRow_Append(rows, label, in.self.baseDia, half, counted(Hl));
    ClmBarRow_Append(rows, label, in.self.baseDia, SheetFormula::Joined(in.L2, "d+", half), counted(B - Hl));
}

void headBars(const ClmBarInput& in, ClmBarRowList& rows)
{
    const int P = ClmWholeCount(in.self.headCount);
    const int Bu = std::max(0, ClmWholeCount(in.upper.baseCount));
    const int U = ClmWholeCount(in.upper.mainCount);
    const QString label = QStringLiteral("柱頭筋");
    const SheetFormula half =
        SheetFormula::Joined(QLatin1Char('('), halfParts(in), ")/2+", in.Dt, k15d);
    const SheetFormula anchored = SheetFormula::Joined(in.L2, "d+", half);
    if (U == 0) {
        ClmBarRow_Append(rows, label, in.self.headDia, "12d+" + half, CalcField_CountAsEntered(in.self.headCount));
    } else if (U > 0 && Bu == 0) {
        ClmBarRow_Append(rows, label, in.self.headDia, anchored, CalcField_CountAsEntered(in.self.headCount));
    } else if (U > 0 && Bu > 0 && P > Bu) {
        ClmBarRow_Append(rows, label, in.self.headDia, half, counted(Bu));
        ClmBarRow_Append(rows, label, in.self.headDia, anchored, counted(P - Bu));
    }
}

} // namespace

int ClmWholeCount(const QString& text)
{
    return int(std::nearbyint(CalcField_Count(text)));   // half to even
}

bool ClmMainBars_Counted(const QString& mainCount)
{
    return CalcField_Count(mainCount) > 0;
}

void ClmBar_Rows(ClmBarInput& in, ClmBarRowList& rows)
{
    static const Member mainBars{mainCount, mainDia, QStringLiteral("主筋")};
    static const Member subBars{subCount, subDia, QStringLiteral("副筋")};

    if (ClmMainBars_Counted(in.self.mainCount))
        barRun(in, mainBars, rows);

    if (in.headBeamDepth > 0 && in.D == 0) {
        in.D = in.headBeamDepth;
        in.Dt = SheetFormula::Figure(Fmt2dec(in.headBeamDepth));
    }
    // A beam whose name lifts it above its own depth leaves no depth text: the clear
    // height is then the whole bar height, and the formulas stay valid.
    if (in.Dt.isEmpty())
        in.Dt = "0";

    if (CalcField_Count(in.self.baseCount) > 0)
        baseBars(in, rows);
    if (CalcField_Count(in.self.headCount) > 0)
        headBars(in, rows);
    if (CalcField_Count(in.self.subCount) > 0)
        barRun(in, subBars, rows);
}

} // namespace calc
