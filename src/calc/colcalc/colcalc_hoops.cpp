/*
 * Turns a column's hoop input into bar rows, joint hoops first, then those of the run below the
 * joint, then the diamond hoop. ClmHoop_Rows picks the rows by hoop type, and HoopWriter builds
 * their length and count formulas from the section's texts, the perimeter text and the leg counts.
 * The joint depth D decides whether there is a joint at all, while its text Dt is what the
 * formulas show. Lengths and counts stay formulas rather than results, so the sheet shows how each
 * was reached.
 */
#include "calc/colcalc/colcalc_hoops.h"

#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/formula/sheet_text.h"

#include <cmath>

namespace calc {

using namespace qrt95;

namespace {

const QString kSpiral = QStringLiteral("ｽﾊﾟｲﾗﾙ");
const QString kTiedSpiral = QStringLiteral("中子入ｽﾊﾟｲﾗﾙ");

// Two decimals, or three when the value still carries a third one.
QString sectionText(float v)
{
    // The digits after the point are counted in the plain text: 0.6 has one and is written with
    // two decimals, 0.625 has three and keeps them. A whole number has no point and also takes two
    // decimals.
    const QString plain = PlainText(v);
    const int dot = int(plain.indexOf(QLatin1Char('.')));
    return dot >= 0 && plain.size() - dot - 1 >= 3 ? Fmt3dec(v) : Fmt2dec(v);
}

// A count as a number without the leading blank; a negative count gives no legs.
QString innerText(double n) { return PlainText(n > 0 ? n : 0.0); }
SheetFormula innerCount(double n) { return SheetFormula::Counted(n, &innerText); }

// Builds the formulas for one column and appends its rows in the order of the add calls. It keeps
// references to the input and the row list, so both must outlive it, but its own copies of the
// section texts.
class HoopWriter {
public:
    HoopWriter(const ClmHoopInput& in, const ClmSection& s, ClmBarRowList& rows)
        : in_(in), rows_(rows), d_(s.depthText), w_(s.widthText)
    {
    }

    void add(const QString& name, const QString& dia, const SheetFormula& length, const SheetCount& count)
    {
        ClmBarRow_Append(rows_, name, dia, length, count);
    }

    // the column's perimeter as the calculation measured it
    SheetFormula perimeterLength() const
    {
        // Drops the label so that the text can stand inside a longer formula: "周長=2.40" gives
        // "2.40". A text without the label is returned whole.
        const SheetFormula& p = in_.perimeterText;
        const qsizetype label = p.text().indexOf(QStringLiteral("周長="));
        if (label >= 0) {
            const qsizetype from = p.text().indexOf(QLatin1Char('=')) + 1;
            return p.mid(from, p.text().size() - from);
        }
        return p;
    }

    // Length of the legs in both directions, V counting those along the depth and H those along
    // the width. The cases run from single legs to the general sum, and the first match wins, so
    // their order matters.
    SheetFormula legsLength() const
    {
        const double V = CalcField_Count(in_.vCount);
        const double H = CalcField_Count(in_.hCount);
        const bool tied = in_.hoopType == kTiedSpiral;
        // the leg counts as the sheet reads them as counted here
        const SheetCount vCount = CalcField_CountAsEntered(in_.vCount), hCount = CalcField_CountAsEntered(in_.hCount);
        // Beside a tied spiral the perimeter has a row of its own, so the legs count in full.
        // Otherwise two legs in each direction are left to the outer hoop, and a count below two
        // becomes 0.
        const SheetFormula innerV = tied ? SheetFormula(vCount) : innerCount(V - 2);
        const SheetFormula innerH = tied ? SheetFormula(hCount) : innerCount(H - 2);
        const SheetFormula& d = d_;
        const SheetFormula& w = w_;
        if (V == 1 && H == 1)
            return SheetFormula::Joined(d, QLatin1Char('+'), w);
        if (V == 1 && H == 0)
            return d;
        if (V > 1 && H == 0)
            return SheetFormula::Joined(d, QLatin1Char('*'), innerV);
        if (V == 0 && H == 1)
            return w;
        if (V == 0 && H > 1)
            return SheetFormula::Joined(w, QLatin1Char('*'), innerH);
        if (V > 0 && H > 0) {
            // Here the perimeter stands for the outer hoop and only inner legs are added: V = 4
            // and H = 3 give perimeter+d*2+w*1. With H = 2 the inner count is 0 and the width part
            // is left out.
            if (in_.perimeterText.text().contains(QStringLiteral("周長=")) && !tied) {
                SheetFormula t = perimeterLength();
                if (CalcField_Count(innerV.text()) > 0)
                    t += SheetFormula::Joined(QLatin1Char('+'), d, QLatin1Char('*'), innerV);
                if (CalcField_Count(innerH.text()) > 0)
                    t += SheetFormula::Joined(QLatin1Char('+'), w, QLatin1Char('*'), innerH);
                return t;
            }
            return SheetFormula::Joined(d, QLatin1Char('*'), vCount, QLatin1Char('+'), w, QLatin1Char('*'), hCount);
        }
        return SheetFormula();
    }

    SheetFormula outerLength() const { return SheetFormula::Joined(QLatin1Char('('), w_, QLatin1Char('+'), d_, ")*2"); }

    // The legs beyond the two that outerLength already covers in each direction. V = 5 and H = 3
    // leave 3 and 1, giving d*3+w*1; V = 3 and H = 2 leave 1 and 0, giving the depth alone.
    SheetFormula innerTieLength() const
    {
        const double v = CalcField_Count(in_.vCount) - 2;
        const double h = CalcField_Count(in_.hCount) - 2;
        const SheetFormula vt = innerCount(v);
        const SheetFormula ht = innerCount(h);
        const SheetFormula& d = d_;
        const SheetFormula& w = w_;
        if (v == 1 && h <= 0)
            return d;
        if (v <= 0 && h == 1)
            return w;
        if (v > 0 && h <= 0)
            return SheetFormula::Joined(d, QLatin1Char('*'), vt);
        if (v <= 0 && h > 0)
            return SheetFormula::Joined(w, QLatin1Char('*'), ht);
        if (v == 1 && h == 1)
            return SheetFormula::Joined(d, QLatin1Char('+'), w);
        if (v > 0 && h > 0)
            return SheetFormula::Joined(d, QLatin1Char('*'), vt, QLatin1Char('+'), w, QLatin1Char('*'), ht);
        return SheetFormula();
    }

    // Uses the same threshold of two as innerTieLength, so a caller that asks here first never
    // gets an empty length from it.
    bool hasInnerTies() const { return CalcField_Count(in_.vCount) > 2 || CalcField_Count(in_.hCount) > 2; }

    SheetCount jointCount() const
    {
        return SheetCount(in_.Dt) + QLatin1Char('@') + SheetCount::Counted(CalcField_Entered(in_.jointPitch).orZero()) + "+1";
    }

    // Hoops of the run outside the joint. A bar height of 3.5 with a joint of 0.6 at pitch 100
    // gives (3.5-0.6)@100+1; without a joint the whole height is divided.
    SheetCount mainCount() const
    {
        const SheetFormula run = in_.D > 0 ? SheetFormula::Joined(in_.barHeightFormula, QLatin1Char('-'), in_.Dt) : in_.barHeightFormula;
        return SheetCount(QLatin1Char('(') + run) + ")@" + qrt95::CalcField_SpacingAsEntered(in_.mainPitch) + "+1";
    }

    // One count for legs of the same diameter in the run and in the joint:
    // (3.5-0.6)@100+0.6@100+1. The closing +1 is added once, since the two runs meet.
    SheetCount wholeHeightCount() const
    {
        if (!(in_.D > 0))
            return mainCount();
        // the two runs after the first's height: the main pitch's, then the joint's
        const SheetCount runs = QLatin1Char('@') + qrt95::CalcField_SpacingAsEntered(in_.mainPitch) + QLatin1Char('+') + in_.Dt +
                                QLatin1Char('@') + qrt95::CalcField_SpacingAsEntered(in_.jointPitch) + "+1";
        const SheetCount t =
            SheetCount(SheetFormula::Joined(QLatin1Char('('), in_.barHeightFormula, QLatin1Char('-'), in_.Dt, QLatin1Char(')'))) + runs;
        // Beyond 30 characters the bracketed difference is replaced by its worked-out figure, so
        // 3.5 less 0.6 goes in as 2.9. Both pitches and the joint's text stay as they are.
        if (t.text().size() > 30)
            return SheetCount(SheetFormula::Counted(double(in_.barHeightValue) - LeadNum(in_.Dt.text()), &Fmt2dec<double>)) + runs;
        return t;
    }

private:
    const ClmHoopInput& in_;
    ClmBarRowList& rows_;
    SheetFormula d_, w_;   // the section's depth and width as the calculation measured them
};

} // namespace

ClmSection ClmSection_Of(const QVector<LineArc>& outline)
{
    ClmSection s;
    const int n = int(outline.size());
    // The extents are measured over at most 32 edges; a finer outline has none.
    if (n < 3 || n > 32)
        return s;
    // The arrays count from 1 and the outline from 0, hence the shift by one. Only the end points
    // of an edge are passed on, so the bulge of an arc does not enter the extents.
    vb::Array1<float> xs(n), ys(n), xe(n), ye(n);
    for (int k = 1; k <= n; ++k) {
        const LineArc& e = outline.at(k - 1);
        xs(k) = e.x1;
        ys(k) = e.y1;
        xe(k) = e.x2;
        ye(k) = e.y2;
    }
    const auto extents2 = Outline_Extents(int16_t(n), xs, ys, xe, ye);
    s.depth = extents2.across;
    s.width = extents2.along;
    s.depthText = SheetFormula::Figure(sectionText(s.depth));
    s.widthText = SheetFormula::Figure(sectionText(s.width));
    s.measured = true;
    return s;
}

// Compared in whole hundredths, so that a remainder too small to show does not count as height:
// 0.604 over a joint of 0.6 leaves 0.4 of a hundredth, which rounds to 0. Without a joint the
// answer is always false.
bool ClmHoops_NoHeight(float barHeight, float D) { return D > 0 && !(std::round((double(barHeight) - D) * 100) > 0); }

bool ClmHoops_NoRun(const ClmHoopInput& in) { return ClmHoops_NoHeight(in.barHeightValue, in.D); }

void ClmHoop_Rows(const ClmHoopInput& in, ClmBarRowList& rows)
{
    // a column whose bars are no higher than the joint over it has no hoops on this floor
    if (!ClmMainBars_Counted(in.mainCount) || ClmHoops_NoRun(in))
        return;
    // A section already measured by the caller is used as it is; otherwise the outline is measured
    // here. The diamond hoop below uses the same one.
    const ClmSection s = in.section ? *in.section : ClmSection_Of(in.outline);
    HoopWriter w(in, s, rows);
    const bool joint = in.D > 0;
    const QString& type = in.hoopType;
    const SheetFormula perimeter = w.perimeterLength();

    if (type == QStringLiteral("通常")) {
        if (joint)
            w.add(QStringLiteral("仕口通常ﾌｰﾌﾟ筋"), in.jointDia, perimeter, w.jointCount());
        w.add(QStringLiteral("通常ﾌｰﾌﾟ筋"), in.mainDia, perimeter, w.mainCount());
    } else if (type == QStringLiteral("縦横指定")) {
        if (joint)
            w.add(QStringLiteral("仕口縦横ﾌｰﾌﾟ筋"), in.jointDia, w.legsLength(), w.jointCount());
        w.add(QStringLiteral("縦横ﾌｰﾌﾟ筋"), in.mainDia, w.legsLength(), w.mainCount());
    } else if (type == QStringLiteral("ウルボン縦横指定")) {
        // The grade read from the joint pitch names the joint rows only; the main rows keep their
        // fixed names.
        const QString grade = in.jointPitch.contains(QStringLiteral("普")) ? QStringLiteral("普通筋")
                                                                            : QStringLiteral("ウルボン筋");
        if (joint) {
            w.add(QStringLiteral("仕口ﾌｰﾌﾟ") + grade + QStringLiteral("(外周)"), in.jointDia, w.outerLength(),
                  w.jointCount());
            if (w.hasInnerTies())
                w.add(QStringLiteral("仕口ﾌｰﾌﾟ") + grade + QStringLiteral("(中子)"), in.jointDia, w.innerTieLength(),
                      w.jointCount());
        }
        w.add(QStringLiteral("ﾌｰﾌﾟウルボン筋(外周)"), in.mainDia, w.outerLength(), w.mainCount());
        if (w.hasInnerTies())
            w.add(QStringLiteral("ﾌｰﾌﾟウルボン筋(中子)"), in.mainDia, w.innerTieLength(), w.mainCount());
    } else if (type == kSpiral) {
        if (joint)
            w.add(QStringLiteral("仕口通常ﾌｰﾌﾟ筋"), in.jointDia, perimeter, w.jointCount());
        w.add(QStringLiteral("ｽﾊﾟｲﾗﾙﾌｰﾌﾟ筋"), in.mainDia, perimeter, w.mainCount());
    } else if (type == kTiedSpiral) {
        // With equal diameters the joint's legs get no row of their own, because the last row
        // counts them through wholeHeightCount. With different ones they get a row, and the last
        // row covers the main run only. Both tests of sameDia must agree, or the joint's legs
        // would be counted twice or lost.
        const bool sameDia = in.jointDia == in.mainDia;
        if (joint)
            w.add(QStringLiteral("仕口通常ﾌｰﾌﾟ筋"), in.jointDia, perimeter, w.jointCount());
        if (joint && !sameDia)
            w.add(QStringLiteral("仕口縦横ﾌｰﾌﾟ筋"), in.jointDia, w.legsLength(), w.jointCount());
        w.add(QStringLiteral("ｽﾊﾟｲﾗﾙﾌｰﾌﾟ筋"), in.mainDia, perimeter, w.mainCount());
        w.add(QStringLiteral("縦横ﾌｰﾌﾟ筋"), in.mainDia, w.legsLength(), sameDia ? w.wholeHeightCount() : w.mainCount());
    }

    // Reached for every hoop type, even one that matched no branch above. The copy takes the
    // column's full bar height formula in place of its own, so diamond hoops run through the joint
    // as well.
    ClmDiaHoopInput diamond = in.diamond;
    diamond.barHeightFormula = in.barHeightFormula;
    ClmDiaHoop_Rows(diamond, s, rows);
}

} // namespace calc
