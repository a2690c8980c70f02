// Main bars of a beam: continuous, cut-off and centre bars of each layer with their end
// terms (anchorage, extension into wall columns and columns that stop at the beam, plates,
// continuations into the neighbour beams).
#include "calc/beamcalc/beam_support_geom.h"
#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/bar_count_runs.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_extra_bars.h"
#include "shared/model/rebar/beam_wall_columns.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <atomic>
#include <bit>

using namespace qrt95;

namespace calc {

namespace {

// Gives a beam its main-bar rows, taken from a set kept for an equal beam when one fits and
// otherwise built by layerPass, one diameter layer at a time. While rows are built, the look-ups
// about the beam's ends go through endAnswer, which records them; a kept set is taken for another
// beam only if answersAsKept finds the same answers there. End codes, mechanical lengths and end
// terms change as rows are made and are read by later rows, so the order of the rows is fixed. The
// BeamRunKept methods number the texts that the keys of kept rows are made of.
const QString kA = QStringLiteral("A");
const QString kJ = QStringLiteral("J");
bool hasAnc(const QString& support) { return BeamSupport_HasAnc(support); }

// What an extra bar's builder reads of its end's code: "A", "" and "J" apart, all else alike.
int8_t codeKind(const QString& code)
{
    if (code == kA)
        return 1;
    if (code.isEmpty())
        return 2;
    if (code == kJ)
        return 3;
    return 0;
}

bool isCantilever(const QString& name) { return name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('C')); }

// An L2 of 35 starts as "35d"; Anchor_Min40d may then change it by the beam's name.
SheetFormula raised(const SheetDimension& L2, const QString& name)
{
    SheetFormula t = SheetFormula(L2) + QLatin1Char('d');
    Anchor_Min40d(t, name, L2);
    return t;
}

// A figure the calculation counted, in metres to two decimals.
SheetFormula metres(float v) { return SheetFormula::Counted(v, &Fmt2dec<float>); }

// Gives for instance "P+0.65", and endPlate the mirrored "0.65+P". Callers take an empty result to
// mean that the end has no plate. Both read the mechanical lengths, so BeamMainBar_Row must have
// set those first.
SheetFormula startPlate(const BeamWork& w)
{
    return hasAnc(w.b.BmSupp1) && w.mechStart > 0 ? "P+" + metres(w.mechStart) : SheetFormula();
}
SheetFormula endPlate(const BeamWork& w)
{
    return hasAnc(w.b.BmSupp2) && w.mechEnd > 0 ? metres(w.mechEnd) + "+P" : SheetFormula();
}

float mechLength(BeamWork& w, PlanPoint p)
{
    const ColumnPlan& columns = w.surroundings().columns;
    // The number found counts within the surroundings' columns, not the floor's, so the span must
    // be measured on that same plan.
    const int c = Elem_AtPoint_Find(p, columns);
    return c > 0 ? Line_CrossSpan_Len(w.b.BmCore, c, columns) : 0.0f;
}

// BeamEnds_WallColumnLen of the beam's surroundings, kept with the floor's plan by the codes.
void wallColumnLengths(BeamWork& w, BeamEndAnswer& a)
{
    // Kept per beam and by both end codes. An end's code can turn to "A" while rows are built, so
    // one beam may hold several entries.
    std::vector<BeamPlanAnswers::WallColumns>& kept = w.floor.answersOf(w.b.BmOrigNo).wallColumns;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const BeamPlanAnswers::WallColumns& k) {
        return BeamText_Same(k.code1, a.code1) && BeamText_Same(k.code2, a.code2);
    });
    if (it != kept.end()) {
        a.flag = it->flag;
        a.first = it->first;
        a.second = it->second;
        return;
    }
    const BeamSurroundings& near = w.surroundings();
    BeamEnds_WallColumnLen(near.self, a.code1, a.code2, a.flag, a.first, a.second, near.beams, near.columns);
    kept.push_back({a.code1, a.code2, a.flag, a.first, a.second});
}

// Makes the search itself, without recording it. What comes back depends on the kind: the wall
// tests fill `flag`, the column and mechanical kinds fill the lengths, and WallColumns fills both.
BeamEndAnswer lookUp(BeamWork& w, BeamEndAnswer::Kind kind, const QString& code1, const QString& code2)
{
    BeamEndAnswer a{kind, code1, code2};
    const FloorBeam& b = w.b;
    switch (kind) {
    case BeamEndAnswer::WallColumns:
        wallColumnLengths(w, a);
        break;
    case BeamEndAnswer::TopColumns: {
        const TopColumnLengths rc =
            BeamEnd_TopColumn_Len(b.BmCore, b.BmSupp1, b.BmSupp2, code1, code2, w.in.columns, w.in.togo());
        a.first = rc.start;
        a.second = rc.end;
        break;
    }
    case BeamEndAnswer::MechStart:
        a.first = mechLength(w, w.start);
        break;
    case BeamEndAnswer::MechEnd:
        a.first = mechLength(w, w.end);
        break;
    case BeamEndAnswer::WallBelowStart:
        a.flag = WallBelow_AtStart_Chk(b.BmCore, w.in.wallsBelow, w.in.floor - 1);
        break;
    case BeamEndAnswer::WallBelowEnd:
        a.flag = WallBelow_AtEnd_Chk(b.BmCore, w.in.wallsBelow, w.in.floor - 1);
        break;
    }
    return a;
}

// The answer as rows keep it: a code that is the beam's own stands for it.
BeamEndAnswer keptForm(BeamEndAnswer a, const BeamEndAnswers& e)
{
    // The column questions alone carry codes. For the others both codes are empty, and an empty
    // code of the beam's own must not mark them as its own.
    const bool column = a.kind == BeamEndAnswer::WallColumns || a.kind == BeamEndAnswer::TopColumns;
    // With the beam's start code put down as "own" rather than by its text, a set of rows can also
    // serve a beam whose start code reads differently but gets the same lengths.
    if (column && a.code1 == e.own1) {
        a.own1 = true;
        a.code1.clear();
    }
    if (column && a.code2 == e.own2) {
        a.own2 = true;
        a.code2.clear();
    }
    return a;
}

// The beam's answer, looked up the first time it is asked (valid until the next is asked).
const BeamEndAnswer& knownAnswer(BeamWork& w, BeamEndAnswer::Kind kind, const QString& code1, const QString& code2)
{
    BeamEndAnswers& e = w.endAnswers;
    auto it = std::find_if(e.known.begin(), e.known.end(), [&](const BeamEndAnswer& a) {
        return a.kind == kind && BeamText_Same(a.code1, code1) && BeamText_Same(a.code2, code2);
    });
    if (it == e.known.end()) {
        e.known.push_back(lookUp(w, kind, code1, code2));
        // The insertion may have moved the elements, so the iterator is taken anew.
        it = e.known.end() - 1;
    }
    return *it;
}

// The same, recorded in the kept form where the answers are being asked.
BeamEndAnswer endAnswer(BeamWork& w, BeamEndAnswer::Kind kind, const QString& code1 = {},
                        const QString& code2 = {})
{
    // The answer is returned by value: BeamMainBar_Row asks several questions in a row, and the
    // next one may move what this reference points to. Outside a recorded build `asked` is null
    // and nothing is noted.
    const BeamEndAnswer& a = knownAnswer(w, kind, code1, code2);
    BeamEndAnswers& e = w.endAnswers;
    if (e.asked)
        e.asked->push_back(keptForm(a, e));
    return a;
}

// Whether the beam's look-up of kept answer `k` answers as it did: keptForm of it equals k.
bool answersAsKept(BeamWork& w, const BeamEndAnswer& k)
{
    const BeamEndAnswers& e = w.endAnswers;
    // An "own" code is put back as this beam's own code, so the question is the one this beam's
    // rows would have asked.
    const QString& code1 = k.own1 ? e.own1 : k.code1;
    const QString& code2 = k.own2 ? e.own2 : k.code2;
    const BeamEndAnswer& a = knownAnswer(w, k.kind, code1, code2);
    const bool column = k.kind == BeamEndAnswer::WallColumns || k.kind == BeamEndAnswer::TopColumns;
    // the question's code is kept as the beam's own where it is one, and then cleared
    const auto sameEnd = [column](bool own, const QString& code, const QString& asked, const QString& mine) {
        // A code kept as foreign text must be foreign here too. If "A" was kept as a changed code
        // and this beam's own code is "A", keptForm would have marked it as own, so the two differ
        // and the set is refused.
        const bool nowOwn = column && BeamText_Same(asked, mine);
        return nowOwn == own && (own ? code.isEmpty() : BeamText_Same(code, asked));
    };
    // The lengths are compared by their bits, so a set is reused only for exactly the same
    // figures, not for ones that merely print alike.
    return a.flag == k.flag && std::bit_cast<uint32_t>(a.first) == std::bit_cast<uint32_t>(k.first) &&
           std::bit_cast<uint32_t>(a.second) == std::bit_cast<uint32_t>(k.second) &&
           sameEnd(k.own1, k.code1, a.code1, e.own1) && sameEnd(k.own2, k.code2, a.code2, e.own2);
}

BeamEndCodeForm codeForm(const QString& code)
{
    // codeKind puts "j" among the other codes; here it gets a kind of its own, so rows kept for
    // one are not taken for the other.
    const int8_t kind = code == QLatin1String("j") ? 4 : codeKind(code);
    const QChar numberSign(0x2116);
    const qsizetype no = code.indexOf(numberSign);
    // "/2" before any of its number signs
    bool half = false;
    // The two characters just before a number sign are tested, and every sign is tried until one
    // fits: "3/2№14" has its sign at index 3 and "/2" at 1 and 2, so `half` is true.
    for (qsizetype k = no; k >= 0 && !half; k = code.indexOf(numberSign, k + 1))
        half = k >= 2 && code[k - 2] == u'/' && code[k - 1] == u'2';
    // The text after the first number sign is left out, so codes that differ only in the number
    // there can share kept rows; what that number leads to enters the key through the passing
    // counts. Without a sign the whole code is kept.
    return {kind, half, no < 0 ? code : code.left(no)};
}

// codeForm of the beam's end code e (0 start, 1 end), kept with the floor's plan by its text.
const BeamEndCodeForm& endCodeForm(BeamWork& w, int e, const QString& code)
{
    // One slot for each end, refilled when the code's text differs. The reference stays good until
    // the same end is asked about another code.
    BeamPlanAnswers::Beam& a = w.floor.answersOf(w.b.BmOrigNo);
    if (!a.formsFound[e] || a.formCodes[e] != code) {
        a.forms[e] = codeForm(code);
        a.formCodes[e] = code;
        a.formsFound[e] = true;
    }
    return a.forms[e];
}

// The texts of a mark its main bars' split reads, in the order of BeamMarkBars::SplitTexts.
BeamMarkBars::SplitTexts splitTexts(const BeamMarkRecord& m)
{
    return {&m.UpLkei, &m.UpMkei, &m.UpRkei, &m.DnLkei, &m.DnMkei, &m.DnRkei,
            &m.UpLhon, &m.UpMhon, &m.UpRhon, &m.DnLhon, &m.DnMhon, &m.DnRhon};
}

// What the split of each mark beyond counted as 0, told of this floor's list mark: the passing
// counts read it, also where they or the split were kept from an earlier floor of the same texts.
void tellPassingCounts(const BeamWork& w, const BeamPlanAnswers::Beam& a)
{
    // The marks are numbered from 1, and 0 stands for an end with no beam beyond it.
    for (const int i : a.passMarkOf) {
        if (i <= 0)
            continue;
        const BeamMarkBars::Split& split = w.floor.markBars->splitOf(i);
        if (!split.counted.empty())
            qrt95::StoredZero_Retell(splitTexts(w.in.marks[size_t(i - 1)]), split.counted);
    }
}

// PassBeam_BarCounts of the beam's main-bar end codes; what a code names of the plan is kept
// with the floor's plan by its text, and the counts by the texts and the marks' main bars.
const PassCounts& passCounts(BeamWork& w)
{
    // There are two levels of keeping. The finished counts hold while both codes and the serial of
    // the mark index are unchanged. Which beam lies beyond an end depends on the plan and the code
    // alone, so that search is not repeated when only the marks' bars have changed.
    BeamPlanAnswers::Beam& a = w.floor.answersOf(w.b.BmOrigNo);
    const QString* codes[2] = {&w.b.BmBarEnd1, &w.b.BmBarEnd2};
    const quint64 marks = w.floor.kept().markBarsSerial();
    if (a.passMarks == marks && BeamText_Same(a.passCodes[0], *codes[0]) && BeamText_Same(a.passCodes[1], *codes[1])) {
        tellPassingCounts(w, a);
        return a.pass;
    }
    PassCounts& out = a.pass;
    // PassBeyond_Counts fills in the ends where a beam was found, so the counts of an earlier code
    // must be emptied first.
    out = PassCounts{};
    const PlanPoint at[2] = {w.start, w.end};
    for (size_t e = 0; e < 2; ++e) {
        const QString& code = *codes[e];
        if (!a.beyondFound[e] || a.beyondCodes[e] != code) {
            // the answer first: the text and the mark only for a finished answer
            a.beyond[e] = PassCode_Is(code) ? PassCode_Beyond(code, at[e].x, at[e].y, e == 1, w.floor.plan.Centre,
                                                              w.floor.plan.Count)
                                            : PassBeyond{};
            a.beyondCodes[e] = code;
            a.beyondFound[e] = true;
        }
        a.passMarkOf[e] = a.beyond[e].found ? PassBeyond_Counts(code, a.beyond[e], e, *w.floor.markBars, out) : 0;
        a.passCodes[e] = code;
    }
    // The serial ties the counts to this state of the mark index; markBars gives a new one when a
    // mark's texts change.
    a.passMarks = marks;
    tellPassingCounts(w, a);
    return out;
}

// Reads the last row's formula, so it must run after that formula is set or replaced; otherwise
// the joints would belong to the old text.
void formulaJoints(BarRows& bars)
{
    const int r = bars.Rows;
    Joint_Count_Text(bars.Dia(r), bars.Formula(r), bars.Joint(r));
}

} // namespace

const MixedSplit& BeamMainBars_SplitOf(const BeamWork& w)
{
    const BeamMarkBars::SplitTexts texts = splitTexts(w.m);
    // made of this beam's own mark, which tells what its readings count as 0; a split made for
    // another beam, also of an earlier floor's equal texts, tells it of this one's again
    const BeamMarkBars::Split& split = w.floor.markBars->splitOf(w.b.mark, &texts);
    if (!split.counted.empty())
        qrt95::StoredZero_Retell(texts, split.counted);
    return split.layers;
}

// Forms the end terms of a through bar and, with `write`, its row. Without `write` it leaves after
// the terms, so that a layer with no through bars still hands them to its extra bars. It also sets
// the mechanical lengths, and a written row may turn the beam's end codes to "A", which the rows
// after it then see.
void BeamMainBar_Row(BeamWork& w, const QString& barName, int16_t count, const QString& dia, BeamEndTerms& ends,
                     bool write)
{
    BarRows& bars = w.rows.bars;
    FloorBeam& b = w.b;
    if (write) {
        // Asked before the append, which changes the row count.
        const bool first = bars.Rows == 0;
        const QString name = BeamBar_RowName(w, barName);
        if (!BarRow_Append(bars, name, int16_t(StrByteWidth(name)), vb::NumText(qrt95::MainBarDia_Value(dia))))
            return;
        if (first)
            bars.Name(bars.Rows) = name;   // the beam's first row is not padded
        bars.Count(bars.Rows) = SheetCount::Counted(count, &BarCount_Text);
    }
    // The face is read from the row's name: "上主筋" is a top bar and "下主筋" is not. A changed name
    // would change the terms as well.
    const bool top = barName.contains(QChar(u'上'));
    const bool small = IsSmallBeamName(b.BmName) != 0;
    SheetDimension L1, L2;
    SD390_AnchorLap_Adjust(dia, w.len.L1, w.len.L2, L1, L2);
    const SheetFormula L2d = SheetFormula(L2) + QLatin1Char('d');
    // With L2 at 35 a beam of normal name is anchored with "40d", a small one with "35d".
    const bool under40 = !small && L2.value() < 40;
    const SheetFormula anch = under40 ? SheetFormula("40d") : L2d;
    const SheetFormula middle = w.L, span = w.S;
    SheetFormula tA, tB;
    const BeamEndAnswer walls = endAnswer(w, BeamEndAnswer::WallColumns, b.BmBarEnd1, b.BmBarEnd2);
    const int16_t wallFlag = walls.flag;
    const float e1 = walls.first, e2 = walls.second;
    const int r = bars.Rows;
    if (wallFlag == 1) {
        w.mechStart = w.mechEnd = 0;
        const bool bothAnc = w.s.WallBeamSw == QStringLiteral("上ｱﾝｶｰ下ｱﾝｶｰ");
        // Under this setting bottom bars are anchored at both ends whatever the codes say, and the
        // row is finished here, without the passing rows at the end of the function.
        if (w.s.WallBeamSw == QStringLiteral("上伸長下ｱﾝｶｰ") && !top) {
            if (write)
                BeamBar_Anchor_Text(b.BmName, barName, kA, kA, dia, middle, 1, L2d, L2d, bars.Formula(r),
                                    bars.Joint(r));
            ends.tA = ends.tB = L2d;
            w.lastEnds = ends;
            return;
        }
        // With L2 35 and a length of 0.80 an end coded "A" gives "35d+0.80" and another code just
        // "0.80". The end term is the mirror image, "0.80+35d". A length of 0 falls back to "35d".
        tA = e1 == 0 || bothAnc ? L2d : (b.BmBarEnd1 == kA ? L2d + QLatin1Char('+') + metres(e1) : metres(e1));
        tB = e2 == 0 || bothAnc ? L2d : (b.BmBarEnd2 == kA ? metres(e2) + QLatin1Char('+') + L2d : metres(e2));
    } else {
        w.mechStart = hasAnc(b.BmSupp1) ? endAnswer(w, BeamEndAnswer::MechStart).first : 0.0f;
        w.mechEnd = hasAnc(b.BmSupp2) ? endAnswer(w, BeamEndAnswer::MechEnd).first : 0.0f;
        if (!small)
            tA = tB = L2d;
        const BeamEndAnswer above = endAnswer(w, BeamEndAnswer::TopColumns, b.BmBarEnd1, b.BmBarEnd2);
        const TopColumnLengths rc{above.first, above.second};
        const SheetFormula r1 = metres(rc.start), r2 = metres(rc.end);
        // a continuing end takes the continuation term
        SheetFormula cont1, cont2;
        LenPair_Fmt(b.BmBarEnd1, b.BmBarEnd2, cont1, cont2);
        const auto orElse = [](const SheetFormula& cont, const SheetFormula& t) { return cont.isEmpty() ? t : cont; };
        if (top) {
            // A column that stops at the beam adds its length to the anchorage: 0.60 with an L2 of
            // 35 gives "40d+0.60" at the start and "0.60+40d" at the end. A continuation term
            // comes before either.
            if (rc.start != 0)
                tA = orElse(cont1, (under40 ? SheetFormula("40d+") : L2d + QLatin1Char('+')) + r1);
            else {
                tA = orElse(cont1, anch);
                if (qrt95::MainBarDia_Value(dia) > 16 && !startPlate(w).isEmpty())
                    tA = startPlate(w);
            }
            if (rc.end != 0)
                tB = orElse(cont2, r2 + (under40 ? SheetFormula("+40d") : QLatin1Char('+') + L2d));
            else
                tB = orElse(cont2, anch);
            if (rc.end == 0 && !endPlate(w).isEmpty())
                tB = endPlate(w);
            // These two cases come last because they replace what was chosen above: a cantilever's
            // start takes no continuation and no column length, and a small beam goes by its plate
            // or plain L2 at both ends.
            if (isCantilever(b.BmName)) {
                tA = anch;
                if (!startPlate(w).isEmpty())
                    tA = startPlate(w);
            }
            if (small) {
                tA = startPlate(w).isEmpty() ? L2d : startPlate(w);
                tB = endPlate(w).isEmpty() ? L2d : endPlate(w);
            }
        } else {
            tA = orElse(cont1, anch);
            if (!startPlate(w).isEmpty())
                tA = startPlate(w);
            tB = orElse(cont2, anch);
            if (!endPlate(w).isEmpty())
                tB = endPlate(w);
            if (isCantilever(b.BmName))
                tA = startPlate(w).isEmpty() ? anch : startPlate(w);
            if (small) {
                // The bottom bars of a small beam are anchored by the floor's L3, which is not
                // adjusted for the diameter as L2 is.
                const SheetFormula L3d = SheetFormula(w.len.L3) + QLatin1Char('d');
                tA = startPlate(w).isEmpty() ? L3d : startPlate(w);
                tB = endPlate(w).isEmpty() ? L3d : endPlate(w);
            }
        }
        // a layer without continuous bars forms its terms only
        if (write && w.mechStart > 0 && hasAnc(b.BmSupp1))
            b.BmBarEnd1 = kA;
        if (write && w.mechEnd > 0 && hasAnc(b.BmSupp2))
            b.BmBarEnd2 = kA;
    }
    ends.tA = tA;
    ends.tB = tB;
    // The codes that the terms on the next line are made from. The wall tests below may still
    // change a code, and the comparison near the end then forms the terms again.
    const QString termCodes[2] = {b.BmBarEnd1, b.BmBarEnd2};
    LenPair_Fmt(b.BmBarEnd1, b.BmBarEnd2, ends.cA, ends.cB);
    if (!write) {
        w.lastEnds = ends;
        return;
    }

    QString& c1 = b.BmBarEnd1;
    QString& c2 = b.BmBarEnd2;
    // The list entry's value is divided by 1000, so 600 gives "0.60".
    const auto tip = [&] { return metres(float(qrt95::CalcField_Entered(w.m.Rheigt).orOverflow() / 1000)); };
    // Reads the codes and terms as they stand when it is called, so a branch that changes them
    // must do so before calling it.
    const auto anchorText = [&] {
        BeamBar_Anchor_Text(b.BmName, barName, c1, c2, dia, middle, wallFlag, ends.tA, ends.tB, bars.Formula(r),
                            bars.Joint(r));
    };
    if (c1 == kA && c2 == kA) {
        anchorText();
    } else if (c1 == kA && c2.isEmpty()) {
        // An end without a code is anchored after all when a wall of the storey below lies beyond
        // it. The question is asked just in the branches with an empty code, so it is recorded
        // only for beams where it matters.
        if (endAnswer(w, BeamEndAnswer::WallBelowEnd).flag) {
            c2 = kA;
            ends.tB = raised(L2, b.BmName);
        }
        anchorText();
        // The top bar of a cantilever runs over the span and then the tip length, for instance
        // "40d+1.50+0.60". This replaces the formula just written, so the joints are counted
        // again.
        if (isCantilever(b.BmName) && top) {
            bars.Formula(r) = SheetFormula::Joined(ends.tA, QLatin1Char('+'), span, QLatin1Char('+'), tip());
            formulaJoints(bars);
        }
    } else if (c1.isEmpty() && c2 == kA) {
        if (endAnswer(w, BeamEndAnswer::WallBelowStart).flag) {
            c1 = kA;
            ends.tA = raised(L2, b.BmName);
        }
        anchorText();
        if (isCantilever(b.BmName) && top) {
            bars.Formula(r) = SheetFormula::Joined(tip(), QLatin1Char('+'), span, QLatin1Char('+'), ends.tB);
            formulaJoints(bars);
        }
    } else if (c1.isEmpty() && c2.isEmpty()) {
        if (endAnswer(w, BeamEndAnswer::WallBelowStart).flag) {
            c1 = kA;
            ends.tA = raised(L2, b.BmName);
        }
        if (endAnswer(w, BeamEndAnswer::WallBelowEnd).flag) {
            c2 = kA;
            ends.tB = raised(L2, b.BmName);
        }
        anchorText();
    }
    // The chain above handles pairs of "A" and empty codes, and this one needs at least one "J". A
    // code changed above has become "A" beside "A" or an empty one, so no row goes through both.
    if (c1 == kJ && c2 == kJ) {
        Anchor_Min40d(ends.tA, b.BmName, L2);
        bars.Formula(r) = SheetFormula::Joined(ends.tA, QLatin1Char('+'), middle, QLatin1Char('+'), ends.tA);
        formulaJoints(bars);
    } else if (c1 == kJ && c2.isEmpty()) {
        // The end without a code adds no term: "40d" and a middle of "6.00" give "40d+6.00".
        Anchor_Min40d(ends.tA, b.BmName, L2);
        bars.Formula(r) = SheetFormula::Joined(ends.tA, QLatin1Char('+'), middle);
        formulaJoints(bars);
    } else if (c1.isEmpty() && c2 == kJ) {
        Anchor_Min40d(ends.tA, b.BmName, L2);
        bars.Formula(r) = SheetFormula::Joined(middle, QLatin1Char('+'), ends.tA);
        bars.Joint(r) = BeamJoints_BySpan(w.span, bars.Dia(r), bars.Formula(r).text());
    } else if (c1 == kA && c2 == kJ) {
        Anchor_Min40d(ends.tB, b.BmName, L2);
        anchorText();
    } else if (c1 == kJ && c2 == kA) {
        ends.tA = raised(L2, b.BmName);
        anchorText();
    }
    // the codes' terms again where the codes changed
    if (c1 != termCodes[0] || c2 != termCodes[1])
        LenPair_Fmt(c1, c2, ends.cA, ends.cB);
    // Comes after both chains because it takes the final codes and terms. w.lastEnds is stored
    // after it, for the rows that follow.
    BeamBar_Pass_Rows(count, bars.Dia(r), c1, c2, ends, w.span, middle, barName, int16_t(StrByteWidth(barName)),
                      bars);
    w.lastEnds = ends;
}

void BeamCentreBar_Row(BeamWork& w, const QString& barName, int16_t count, const QString& dia)
{
    BarRows& bars = w.rows.bars;
    // The key holds what the lambda reads of the beam: name, diameter, count and span. Anything
    // more read inside must join the key, or one beam's row would be given to another.
    w.floor.centreRows.build({barName, dia, count, std::bit_cast<uint32_t>(w.span)}, bars, [&] {
        if (!BarRow_Append(bars, barName, int16_t(StrByteWidth(barName)), vb::NumText(qrt95::MainBarDia_Value(dia))))
            return;
        const int r = bars.Rows;
        bars.Count(r) = SheetCount::Counted(count, &BarCount_Text);
        // The bar covers the middle half of the span and 20d beyond on both sides: a span of 6.40
        // gives "20d+3.20+20d".
        float half = w.span / 2;
        Round_ToUnit(0.01f, half);
        bars.Formula(r) = SheetFormula::Joined("20d+", metres(half), "+20d");
        formulaJoints(bars);
    });
}

namespace {

using ExtraBuilder = void (*)(const QString&, int16_t, const QString&, const QString&, const QString&, BeamEndTerms&,
                              float, const QString&, int16_t&, BarRows&);

// The order carries meaning: atEnd takes odd positions for the beam's end and even ones for its
// start. The position is also part of the key of kept rows, so a new builder must keep to this
// pattern.
constexpr ExtraBuilder kExtraBuilders[] = {BeamBar_TopEnd_Text, BeamBar_TopCont_Text, BeamBar_BottomEnd_Text,
                                           BeamBar_Bottom_Text};
bool atEnd(int builder) { return builder % 2 == 1; }

void extraRow(BeamWork& w, ExtraBuilder build, const QString& name, int16_t count, const QString& dia,
              BeamEndTerms& ends)
{
    const int builder = int(std::find(std::begin(kExtraBuilders), std::end(kExtraBuilders), build) -
                            std::begin(kExtraBuilders));
    const bool end = atEnd(builder);
    // References to the slots of the bar's own end. The key below copies them before the builder
    // can change them, and ExtraLeft copies them again afterwards.
    qrt95::SheetCount& passing = end ? ends.rB : ends.rA;
    SheetFormula& term = end ? ends.tB : ends.tA;
    SheetFormula startTerm, endTerm;
    // The builder is handed both end codes, but the key holds the kind of one code and these two
    // terms. Beams with different codes can therefore share a row when the terms agree.
    LenPair_Fmt(w.b.BmBarEnd1, w.b.BmBarEnd2, startTerm, endTerm);
    const BeamFloorWork::ExtraKey key{builder,
                                      w.b.mark,
                                      count,
                                      codeKind(end ? w.b.BmBarEnd2 : w.b.BmBarEnd1),
                                      std::bit_cast<uint32_t>(w.span),
                                      dia,
                                      name,
                                      startTerm,
                                      endTerm,
                                      passing,
                                      term,
                                      jobSettings().Syoki_L2};
    const int before = w.rows.bars.Rows;
    const BeamFloorWork::ExtraLeft left = w.floor.extraRows.build(key, w.rows.bars, [&] {
        int16_t width = 0;
        build(w.b.BmName, count, dia, w.b.BmBarEnd1, w.b.BmBarEnd2, ends, w.span, name, width, w.rows.bars);
        return BeamFloorWork::ExtraLeft{passing, term};
    });
    // a row taken: the builder rewrote the continuation terms
    if (w.rows.bars.Rows > before) {
        ends.cA = startTerm;
        ends.cB = endTerm;
        // When the row came from the memo the builder has not run, so what it would have left in
        // the count and term is put back here for the next row.
        passing = left.passing;
        term = left.term;
    }
}

// The start term of a top cut-off row: anchored with the layer's L2, then the plate.
void topStartTerm(BeamWork& w, const SheetDimension& L2, BeamEndTerms& ends)
{
    // An end with another code keeps the term that the through bar left. The plate is tested
    // second, so it wins over the anchorage.
    if (w.b.BmBarEnd1 == kA)
        ends.tA = raised(L2, w.b.BmName);
    if (!startPlate(w).isEmpty())
        ends.tA = startPlate(w);
}
void topEndTerm(BeamWork& w, const SheetDimension& L2, BeamEndTerms& ends)
{
    if (w.b.BmBarEnd2 == kA)
        ends.tB = raised(L2, w.b.BmName);
    if (!endPlate(w).isEmpty())
        ends.tB = endPlate(w);
}

// Makes the rows of one diameter layer. Top and bottom have their own end terms, both starting
// from the layer's passing counts, and within a face the extra bars go on from what the through
// bar left.
void layerPass(BeamWork& w, const QString& dia, const BarPosCounts& counts, const PassCounts& pass, bool second)
{
    // a count as counts are read: 0 bars where it is damaged or beyond a count cell
    const auto num = [&](BarPos p) { return int16_t(qrt95::CalcField_Count(counts[size_t(p)].text())); };
    BarRuns top, bot;
    BarCounts_RunSplit(num(TopStart), num(TopMid), num(TopEnd), num(BotStart), num(BotMid), num(BotEnd), top, bot);
    BeamEndTerms topEnds, botEnds;
    topEnds.rA = second ? pass.topSecond[0] : pass.topFirst[0];
    topEnds.rB = second ? pass.topSecond[1] : pass.topFirst[1];
    botEnds.rA = second ? pass.botSecond[0] : pass.botFirst[0];
    botEnds.rB = second ? pass.botSecond[1] : pass.botFirst[1];
    // the layer's terms, formed without a row when it has no continuous bars; an anchored end
    // takes the layer diameter's L2, as its continuous bars do
    SheetDimension L1, L2;
    SD390_AnchorLap_Adjust(dia, w.len.L1, w.len.L2, L1, L2);
    const auto startTerm = [&] { topStartTerm(w, L2, topEnds); };
    const auto endTerm = [&] { topEndTerm(w, L2, topEnds); };
    // an extra bar's row, its end terms set first
    const auto extra = [&](const auto& setTerms, ExtraBuilder build, const QString& name, int16_t count,
                           BeamEndTerms& ends) {
        if (count <= 0)
            return;
        // The terms are set only for a run that has bars, so an absent run leaves them untouched
        // for the next one.
        setTerms();
        extraRow(w, build, name, count, dia, ends);
    };
    // Called even without through bars, since the extra bars need the terms, mechanical lengths
    // and codes it works out.
    BeamMainBar_Row(w, QStringLiteral("上主筋"), top.through, dia, topEnds, top.through > 0);
    extra(startTerm, BeamBar_TopEnd_Text, QStringLiteral("始端上ﾄｯﾌﾟ筋"), top.startOnly, topEnds);
    extra(endTerm, BeamBar_TopCont_Text, QStringLiteral("終端上ﾄｯﾌﾟ筋"), top.endOnly, topEnds);
    extra(startTerm, BeamBar_BottomEnd_Text, QStringLiteral("始端上ﾄｯﾌﾟ中央筋"), top.startToCentre, topEnds);
    extra(endTerm, BeamBar_Bottom_Text, QStringLiteral("終端上ﾄｯﾌﾟ中央筋"), top.centreToEnd, topEnds);
    BeamMainBar_Row(w, QStringLiteral("下主筋"), bot.through, dia, botEnds, bot.through > 0);
    // Bottom extra bars change their terms for a plate alone; unlike the top ones they do not form
    // the anchorage again for an end coded "A".
    const auto plates = [&] {
        if (!startPlate(w).isEmpty())
            botEnds.tA = startPlate(w);
        if (!endPlate(w).isEmpty())
            botEnds.tB = endPlate(w);
    };
    extra(plates, BeamBar_BottomEnd_Text, QStringLiteral("始端下ﾄｯﾌﾟ中央筋"), bot.startToCentre, botEnds);
    extra(plates, BeamBar_Bottom_Text, QStringLiteral("終端下ﾄｯﾌﾟ中央筋"), bot.centreToEnd, botEnds);
    extra(plates, BeamBar_TopEnd_Text, QStringLiteral("始端下ﾄｯﾌﾟ筋"), bot.startOnly, botEnds);
    extra(plates, BeamBar_TopCont_Text, QStringLiteral("終端下ﾄｯﾌﾟ筋"), bot.endOnly, botEnds);
    if (top.centreOnly > 0)
        BeamCentreBar_Row(w, QStringLiteral("上中央筋"), top.centreOnly, dia);
    if (bot.centreOnly > 0)
        BeamCentreBar_Row(w, QStringLiteral("下中央筋"), bot.centreOnly, dia);
}

} // namespace

BeamPlanAnswers& BeamRunKept::planAnswers(const std::vector<BeamRec>& beams, const std::vector<FloorColumn>& columns)
{
    // What is kept for the beams was found by searching this plan, so it is dropped as a whole
    // when a beam or column differs. On a floor with an equal plan it is used again. The list is
    // sized to the beams because answersOf indexes it by beam number.
    if (!plan_.isOf(beams, columns)) {
        plan_ = BeamPlanKey::of(beams, columns);
        planAnswers_.beams.assign(beams.size(), {});
        beamPlan_ = BeamPlan_FromRecords(beams);
    }
    return planAnswers_;
}

namespace {

// What the main-bar index reads of a mark: its name, then its diameters and counts as it takes them.
constexpr std::array<BemText, 13> kMarkBarTexts{
    &BeamMarkRecord::MarkName, &BeamMarkRecord::UpLkei, &BeamMarkRecord::UpMkei, &BeamMarkRecord::UpRkei,
    &BeamMarkRecord::DnLkei,   &BeamMarkRecord::DnMkei, &BeamMarkRecord::DnRkei, &BeamMarkRecord::UpLhon,
    &BeamMarkRecord::UpMhon,   &BeamMarkRecord::UpRhon, &BeamMarkRecord::DnLhon, &BeamMarkRecord::DnMhon,
    &BeamMarkRecord::DnRhon};

} // namespace

// Returns the index made earlier as long as the thirteen texts of each mark are unchanged, and
// otherwise builds it anew under a new serial. The texts are kept here for that comparison, since
// the next floor brings its own records.
const BeamMarkBars& BeamRunKept::markBars(const std::vector<BeamMarkRecord>& marks)
{
    const auto unchanged = [&] {
        if (!markBarsMade_ || markBarTexts_.size() != marks.size())
            return false;
        for (size_t i = 0; i < marks.size(); ++i)
            for (size_t k = 0; k < kMarkBarTexts.size(); ++k)
                if (markBarTexts_[i][k] != marks[i].*kMarkBarTexts[k])
                    return false;
        return true;
    };
    if (unchanged())
        return markBars_;
    // One counter for the whole program, and atomic, so two indexes do not get the same serial
    // even when built by different objects or threads. It starts at 1.
    static std::atomic<quint64> made{0};
    markBarsSerial_ = ++made;
    markBars_ = BeamMarkBars(int(marks.size()));
    markBarTexts_.resize(marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        const BeamMarkRecord& m = marks[i];
        markBars_.add(m.MarkName, {m.UpLkei, m.UpMkei, m.UpRkei, m.DnLkei, m.DnMkei, m.DnRkei},
                      {m.UpLhon, m.UpMhon, m.UpRhon, m.DnLhon, m.DnMhon, m.DnRhon});
        for (size_t k = 0; k < kMarkBarTexts.size(); ++k)
            markBarTexts_[i][k] = m.*kMarkBarTexts[k];
    }
    markBarsMade_ = true;
    return markBars_;
}

// Going up from floor 3 to floor 4 keeps the run's rows; a floor that is not above the last, such
// as 4 again or 2, starts afresh.
void BeamRunKept::enterFloor(int16_t floor)
{
    if (floor <= lastFloor_) {
        // The rows are keyed by numbers given out in the lists below, and numbering restarts at 1
        // when those are emptied. Rows left behind would then match quite different entries, so
        // they must be cleared together.
        mainBarRows.clear();
        entries_.clear();
        floorTexts_.clear();
        stirrupRows.clear();
        stirrupsEntries_.clear();
        groupedRows_.clear();   // of the sets cleared
    }
    lastFloor_ = floor;
    floorEntries_.clear();
    floorStirrupsEntries_.clear();
    // This number indexes floorTexts_, which may just have been emptied.
    floorTextsNow_ = 0;
}

namespace {

// The number of a list entry of the floor, read by make() once a floor, the same for equal
// entries throughout the run.
template <class Entry, class Make>
int runEntryNumber(std::vector<int>& floorEntries, QHash<Entry, int>& entries, int mark, Make&& make)
{
    int* known = nullptr;
    // A beam without a list mark has no slot on the floor, so its entry is made and looked up at
    // each call.
    if (mark >= 1) {
        if (size_t(mark) > floorEntries.size())
            floorEntries.resize(size_t(mark));
        known = &floorEntries[size_t(mark - 1)];
        if (*known > 0)
            return *known;
    }
    const Entry entry = make();
    auto it = entries.constFind(entry);
    if (it == entries.cend())
        it = entries.insert(entry, int(entries.size()) + 1);
    if (known)
        *known = *it;
    return *it;
}

} // namespace

int BeamRunKept::entryNumber(int mark, const MixedSplit& layers, const QString& endDepth)
{
    // The mark's name is not part of the entry, so marks with equal layers and end depth share a
    // number, and with it their kept rows.
    return runEntryNumber(floorEntries_, entries_, mark, [&] { return BeamBarsEntry{layers, endDepth}; });
}

int BeamRunKept::stirrupsEntryNumber(int mark, const BeamMarkRecord& m)
{
    if (mark >= 1 && size_t(mark) <= floorStirrupsEntries_.size() && floorStirrupsEntries_[size_t(mark - 1)] > 0)
        return floorStirrupsEntries_[size_t(mark - 1)];
    // the mark's texts looked up in place
    const size_t h = BeamStirrupsEntry::hashOf(m);
    // The search compares the record itself; an entry is made from its texts only when none is
    // found.
    const NumberedStirrups* e =
        stirrupsEntries_.find(h, [&](const NumberedStirrups& n) { return n.entry.isOf(m); });
    if (!e)
        e = &stirrupsEntries_.add(h, {BeamStirrupsEntry::of(m), int(stirrupsEntries_.size()) + 1});
    if (mark >= 1) {
        if (size_t(mark) > floorStirrupsEntries_.size())
            floorStirrupsEntries_.resize(size_t(mark));
        floorStirrupsEntries_[size_t(mark - 1)] = e->number;
    }
    return e->number;
}

// Sets under one key can still differ in their texts, so the three lists are compared in full.
// Null means none is kept. Use the pointer before anything more is kept, as that may move the
// entries.
const BeamGroupedRows* BeamRunKept::groupedRows(const BeamRowSetsKey& key, const QVector<QString>& name,
                                                const QVector<qrt95::SheetFormula>& concrete,
                                                const QVector<qrt95::SheetFormula>& formwork)
{
    const auto it = groupedRows_.constFind(key);
    if (it == groupedRows_.cend())
        return nullptr;
    for (const BeamGroupedRows& g : *it)
        if (BeamTexts_Same(g.name, name) && BeamTexts_Same(g.concrete, concrete) && BeamTexts_Same(g.formwork, formwork))
            return &g;
    return nullptr;
}

void BeamRunKept::keepGroupedRows(const BeamRowSetsKey& key, BeamGroupedRows rows)
{
    // Adds without looking for an equal set, so ask groupedRows first.
    groupedRows_[key].push_back(std::move(rows));
}

int BeamRunKept::floorTextsNumber(const BeamBarsFloorTexts& texts)
{
    // Beams of one floor ask for the same texts again and again, so the last answer is tried
    // before the list is searched.
    if (floorTextsNow_ > 0 && floorTexts_[size_t(floorTextsNow_ - 1)] == texts)
        return floorTextsNow_;
    const auto it = std::find(floorTexts_.begin(), floorTexts_.end(), texts);
    // The number is the position plus 1. It is taken before the insertion below, which may make
    // the iterator invalid; for new texts it is already the place they will get.
    floorTextsNow_ = int(it - floorTexts_.begin()) + 1;
    if (it == floorTexts_.end())
        floorTexts_.push_back(texts);
    return floorTextsNow_;
}

void BeamMainBars_Rows(BeamWork& w)
{
    const MixedSplit& split = BeamMainBars_SplitOf(w);
    // Without a first diameter the beam gets no main-bar rows, even if a second one is given.
    if (!(qrt95::MainBarDia_Value(split.dia1) > 0))
        return;
    // Taken before any row is made, so the counts belong to the end codes as they came, even if
    // building later turns one to "A".
    const PassCounts& pass = passCounts(w);
    FloorBeam& b = w.b;
    const JobSettings& js = jobSettings();
    BeamRunKept& kept = w.floor.kept();
    // the floor's texts are the same for all its beams
    int& floorTexts = w.floor.floorTexts;
    if (floorTexts == 0)
        floorTexts = kept.floorTextsNumber(
            {w.len.L1, w.len.L2, w.len.L3, w.s.WallBeamSw, js.Syoki_L2, js.Syoki_L3, js.WallBeamSw, js.SD390Dia});
    // the parts in place: the key is made only for rows kept anew
    const BeamMainBarsProbe key{kept.entryNumber(b.mark, split, w.m.Rheigt),
                                floorTexts,
                                b.BmName,
                                endCodeForm(w, 0, b.BmBarEnd1),
                                endCodeForm(w, 1, b.BmBarEnd2),
                                hasAnc(b.BmSupp1),
                                hasAnc(b.BmSupp2),
                                w.rows.barRows() == 0,
                                std::bit_cast<uint32_t>(w.span),
                                std::bit_cast<uint32_t>(w.mechStart),
                                std::bit_cast<uint32_t>(w.mechEnd),
                                pass,
                                w.firstSpanText,
                                w.L.text(),
                                w.S.text()};
    BeamEndAnswers& e = w.endAnswers;
    // The codes as they came, set before the first comparison or recording, which both measure
    // against them. They stay as they are while the beam's own codes may change.
    e.own1 = b.BmBarEnd1;
    e.own2 = b.BmBarEnd2;
    const auto ask = [&](const BeamEndAnswer& a) { return answersAsKept(w, a); };
    const auto layers = [&](std::vector<BeamEndAnswer>& asked) {
        // Ends the recording however the lambda is left, since the list belongs to the caller and
        // must not be written to later.
        struct Asking {
            BeamEndAnswers& e;
            ~Asking() { e.asked = nullptr; }
        } asking{e};
        e.asked = &asked;
        layerPass(w, split.dia1, split.first, pass, false);
        if (split.diaCount > 1 && qrt95::MainBarDia_Value(split.dia2) > 0)
            layerPass(w, split.dia2, split.second, pass, true);
        // Code changes are noted as yes or no against the codes as they came, so they can be
        // repeated on another beam.
        return BeamMainBarsLeft{b.BmBarEnd1 != e.own1, b.BmBarEnd2 != e.own2, w.mechStart, w.mechEnd, w.lastEnds,
                                w.firstSpanText};
    };
    const int before = w.rows.barRows();
    quint64 keptAs = 0;
    BeamMainBarsLeft built;
    const BeamMainBarsLeft* left = &built;
    if (const auto* k = kept.mainBarRows.findBy(key, w.rows.bars, before, ask)) {
        // On a hit the rows are only pended and no builder runs.
        w.rows.pend(k->rows);
        keptAs = k->rows.serial();
        left = &k->extra;
    } else {
        // The builders append to rows.bars directly, so sets pended earlier must be put there
        // first to keep the order.
        w.rows.settle();
        built = kept.mainBarRows.buildBy(key, w.rows.bars, ask, layers, &keptAs);
    }
    w.keptSet(keptAs, before);
    // the codes change only to "A"
    if (left->anchored1)
        b.BmBarEnd1 = kA;
    if (left->anchored2)
        b.BmBarEnd2 = kA;
    // Building changes more than the rows. After a hit these assignments give the beam the same
    // lengths, terms and span text that building would have left; after a fresh build they repeat
    // values already there.
    w.mechStart = left->mechStart;
    w.mechEnd = left->mechEnd;
    w.lastEnds = left->lastEnds;
    w.firstSpanText = left->firstSpanText;
}

} // namespace calc
