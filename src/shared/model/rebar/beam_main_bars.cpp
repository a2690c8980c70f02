/*
 * Builds the length formula of main bars as start term, middle and end term. BeamBar_Anchor_Text
 * works it out for a row as a whole from codes, beam name, position and job settings.
 * BeamBar_Pass_Rows instead divides n bars by the passing counts in BeamEndTerms, writes the
 * groups through PassWriter and lowers the counts by the bars that ran on, so the next user of the
 * same terms sees only what is left. The split needs a current row to overwrite, and without a
 * positive continuation term it changes nothing.
 */
#include "shared/model/rebar/beam_main_bars.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_pass_counts.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace beambars {

QString halfJoints(double value, int stepTenths)
{
    const double tenths = value * 10;
    // a value beyond any plan gives no joints rather than an overflow
    const int32_t k = std::isfinite(tenths) && std::fabs(tenths) < 2.1e9 ? vb::CLng(tenths) : 0;
    return vb::Str((k / stepTenths + 1) * 0.5);
}

} // namespace beambars

namespace {

// Order and case both count, start code first: J is matched only at the start and j only at the
// end.
bool anchorJointPair(const QString& a, const QString& b)
{
    static const char* const pairs[][2] = {{"A", "A"}, {"A", "j"}, {"J", "A"}, {"J", "j"}, {"A", ""}};
    for (const auto& p : pairs)
        if (a == QLatin1String(p[0]) && b == QLatin1String(p[1]))
            return true;
    return false;
}

// Writes rows of the split: the current row first, each further one appended.
class PassWriter {
public:
    // Keeps references to the rows and texts, so these must outlive the writer.
    PassWriter(BarRows& rows, const QString& dia, const SheetFormula& middle, float span, const QString& name,
               int16_t width)
        : rows_(rows), dia_(dia), middle_(middle), span_(span), name_(name), width_(width)
    {
    }

    // Overwrites count, formula and joints but not the diameter. The row must already hold it,
    // since joints reads it for spans over 15.
    void row(const SheetCount& count, const SheetFormula& x, const SheetFormula& y)
    {
        if (rows_.Rows < 1 || rows_.Rows > rows_.capacity())
            return;
        write(count, x, y);
    }
    void newRow(const SheetCount& count, const SheetFormula& x, const SheetFormula& y)
    {
        if (!BarRow_Append(rows_, name_, width_, vb::NumText(MainBarDia_Value(dia_))))
            return;
        write(count, x, y);
    }

private:
    void write(const SheetCount& count, const SheetFormula& x, const SheetFormula& y)
    {
        const int r = rows_.Rows;
        rows_.Count(r) = count;
        Str_JoinPlus3(x, middle_, y, rows_.Formula(r));
        rows_.Joint(r) = joints(rows_.Formula(r));
    }
    // Spans up to 15 use fixed steps, where exactly 5 and exactly 10 both give 1.0; beyond that
    // the row's own diameter and formula decide.
    QString joints(const SheetFormula& formula) const
    {
        if (span_ < 5)
            return QStringLiteral("0.5");
        if (span_ <= 10)
            return QStringLiteral("1.0");
        if (span_ <= 15)
            return QStringLiteral("2.0");
        QString j;
        Joint_Count_Text(rows_.Dia(rows_.Rows), formula, j);
        return j;
    }

    BarRows& rows_;
    const QString& dia_;
    const SheetFormula& middle_;
    float span_;
    const QString& name_;
    int16_t width_;
};

SheetCount num(double v) { return SheetCount::Counted(v, &BarCount_Text); }

} // namespace

// Later steps override earlier ones: j replaces the given end term, and a positive pass code or
// length replaces it with its continuation term. A position with neither 上 nor 下 leaves formula
// and joints empty.
void BeamBar_Anchor_Text(const QString& beamName, const QString& position, const QString& startCode,
                         const QString& endCode, const QString& dia, const SheetFormula& middle, int16_t wallColumn,
                         const SheetFormula& startTerm, const SheetFormula& endTerm, SheetFormula& formula,
                         QString& joints)
{
    const JobSettings& js = jobSettings();
    const bool small = IsSmallBeamName(beamName) != 0;
    qrt95::SheetDimension A = qrt95::CalcField_AsEntered(js.Syoki_L2);
    // For a beam that is not small, an L2 of 35 counts as 40 here; a small beam keeps 35.
    if (!small && A.value() < 40)
        A = "40";
    SheetFormula t1 = startTerm;
    SheetFormula t2 = endTerm;
    formula = SheetFormula();
    joints.clear();
    const QString lowerJ = QStringLiteral("j");
    if (startCode == lowerJ)
        t1 = SheetFormula(A) + QLatin1Char('d');
    if (endCode == lowerJ)
        t2 = SheetFormula(A) + QLatin1Char('d');
    // a pass code or length stands in with its term, the width as the calculation counts it
    const bool startCoded = qrt95::CalcField_Entered(startCode).orOverflow() > 0;
    const bool endCoded = qrt95::CalcField_Entered(endCode).orOverflow() > 0;
    if (startCoded || endCoded) {
        SheetFormula c1, c2;
        LenPair_Fmt(startCode, endCode, c1, c2);
        if (startCoded)
            t1 = std::move(c1);
        if (endCoded)
            t2 = std::move(c2);
    }

    const bool top = position.contains(QStringLiteral("上"));
    const bool bottom = position.contains(QStringLiteral("下"));
    if (!top && !bottom)
        return;
    const SheetFormula plain = SheetFormula::Joined(t1, QLatin1Char('+'), middle, QLatin1Char('+'), t2);
    // The wall-column form puts the same anchor at both ends, whatever t1 and t2 hold.
    auto anchored = [&](const qrt95::SheetDimension& d) {
        return SheetFormula::Joined(d, "d+", middle, QLatin1Char('+'), d, QLatin1Char('d'));
    };
    if (top) {
        formula = plain;
        if (wallColumn == 1 && js.WallBeamSw == QStringLiteral("上ｱﾝｶｰ下ｱﾝｶｰ"))
            formula = anchored(A);
    }
    if (bottom) {
        formula = plain;
        if (wallColumn == 1
            && (js.WallBeamSw == QStringLiteral("上伸長下ｱﾝｶｰ") || js.WallBeamSw == QStringLiteral("上ｱﾝｶｰ下ｱﾝｶｰ")))
            formula = anchored(small ? qrt95::CalcField_AsEntered(js.Syoki_L3) : A);
    }
    // An empty end term takes its plus sign with it. Coming last, these two tests also replace the
    // wall-column form.
    if (t1.isEmpty())
        formula = SheetFormula::Joined(middle, QLatin1Char('+'), t2);
    if (t2.isEmpty())
        formula = SheetFormula::Joined(t1, QLatin1Char('+'), middle);

    // Outside the listed code pairs the end terms do not affect the joints: only the middle length
    // is stepped, by 5, so 12.3 gives 1.5.
    if (anchorJointPair(startCode, endCode))
        Joint_Count_Text(dia, formula, joints);
    else
        joints = beambars::halfJoints(qrt95::CalcField_Entered(middle.text()).orOverflow(), 50);
}

// A group takes cA or cB where it runs on and tA or tB where it stops. Rows are written before rA
// and rB are reduced, because those counts go into the rows themselves.
void BeamBar_Pass_Rows(int16_t n, const QString& dia, const QString& startCode, const QString& endCode,
                       BeamEndTerms& e, float span, const SheetFormula& middle, const QString& rowName,
                       int16_t nameWidth, BarRows& rows)
{
    PassWriter w(rows, dia, middle, span, rowName, nameWidth);
    // a negative passing count lets no bar run on
    const double a = std::max(0.0, qrt95::CalcField_Entered(e.rA.text()).orOverflow());
    const double b = std::max(0.0, qrt95::CalcField_Entered(e.rB.text()).orOverflow());
    const double cA = qrt95::CalcField_Entered(e.cA.text()).orOverflow();
    const double cB = qrt95::CalcField_Entered(e.cB.text()).orOverflow();
    const SheetCount nt = num(n);
    const SheetCount zero = SheetCount::Counted(0);

    if (cA > 0 && cB > 0) {
        if (n <= a && n <= b) {
            w.row(nt, e.cA, e.cB);
            e.rA = num(a - n);
            e.rB = num(b - n);
        } else if (a < n && n <= b) {
            // With n = 5, a = 2 and b = 6, 2 bars run on at both ends, 3 at the end only, and rB
            // is left at 1. With a = 0 the first group vanishes and one row holds all the bars.
            if (a == 0) {
                w.row(nt, e.tA, e.cB);
            } else {
                w.row(e.rA, e.cA, e.cB);
                w.newRow(num(n - a), e.tA, e.cB);
            }
            e.rA = zero;
            e.rB = num(b - n);
        } else if (b < n && n <= a) {
            if (b == 0) {
                w.row(nt, e.cA, e.tB);
            } else {
                w.row(e.rB, e.cA, e.cB);
                w.newRow(num(n - b), e.cA, e.tB);
            }
            e.rA = num(a - n);
            e.rB = zero;
        } else {
            if (a == b) {
                if (b > 0) {
                    w.row(e.rB, e.cA, e.cB);
                    w.newRow(num(n - b), e.tA, e.tB);
                } else {
                    w.row(nt, e.tA, e.tB);
                }
            } else if (b > a) {
                // With n = 8, a = 2 and b = 5 there are three rows: 2 bars through both ends, 3
                // through the end only and 3 through neither.
                if (a == 0) {
                    w.row(e.rB, e.tA, e.cB);
                } else {
                    w.row(e.rA, e.cA, e.cB);
                    w.newRow(num(b - a), e.tA, e.cB);
                }
                w.newRow(num(n - b), e.tA, e.tB);
            } else {
                if (b == 0) {
                    w.row(e.rA, e.cA, e.tB);
                } else {
                    w.row(e.rB, e.cA, e.cB);
                    w.newRow(num(a - b), e.cA, e.tB);
                }
                w.newRow(num(n - a), e.tA, e.tB);
            }
            e.rA = zero;
            e.rB = zero;
        }
    } else if (cA > 0 && cB == 0) {
        // Only the start can pass here. For code J the new tB stays in e, so later users of the
        // same terms get it too.
        if (endCode == QStringLiteral("J"))
            e.tB = SheetFormula(qrt95::CalcField_AsEntered(jobSettings().Syoki_L2)) + QLatin1Char('d');
        if (a >= n) {
            w.row(nt, e.cA, e.tB);
            e.rA = num(a - n);
        } else if (a > 0) {
            w.row(e.rA, e.cA, e.tB);
            w.newRow(num(n - a), e.tA, e.tB);
            e.rA = zero;
        } else {
            w.row(nt, e.tA, e.tB);
        }
    } else if (cA == 0 && cB > 0) {
        if (startCode == QStringLiteral("J"))
            e.tA = SheetFormula(qrt95::CalcField_AsEntered(jobSettings().Syoki_L2)) + QLatin1Char('d');
        if (b >= n) {
            w.row(nt, e.tA, e.cB);
            e.rB = num(b - n);
        } else if (b > 0) {
            w.row(e.rB, e.tA, e.cB);
            w.newRow(num(n - b), e.tA, e.tB);
            e.rB = zero;
        } else {
            w.row(nt, e.tA, e.tB);
            e.rB = zero;
        }
    }
}

} // namespace qrt95
