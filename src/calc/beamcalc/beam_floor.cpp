#include "calc/beamcalc/beam_floor.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/beamlist/bem_entry.h"
#include "shared/model/beamlist/bem_gather.h"
#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/beam_supports.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/number_reading.h"

#include <QHash>
#include <QStringBuilder>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

using namespace qrt95;

namespace calc {

namespace {

// A failure of one beam, thrown by the builders and caught per floor.
struct BeamStop {
    CalcFailure failure;
};

QString floorLabel(int16_t floor) { return KaiName_At(floor) + QStringLiteral("階"); }

// "梁<G1>": a beam as the run's end names a part it left out.
QString beamPart(const QString& name) { return QStringLiteral("梁<") + name + QLatin1Char('>'); }

CalcFailure beamFailure(const BeamCalcInput& in, const QString& title, const QString& text, const QString& mark,
                        bool nameError = false)
{
    CalcFailure f{title, text, BemListFileName(in.floor), mark};
    f.nameError = nameError;
    return f;
}

// The text after the first "(" of a continuation code: the neighbour's name.
QStringView neighbourName(const QString& code)
{
    const int p = code.indexOf(QLatin1Char('('));
    return p < 0 ? QStringView() : QStringView(code).mid(p + 1);
}

int neighbourPosition(const QString& code)
{
    const int p = code.indexOf(QChar(u'№'));
    if (p < 0)
        return 0;
    return int(PassCode_BeamNumber(QStringView(code).mid(p + 1)));
}

bool hasHaunch(const BeamMarkRecord& m) { return qrt95::CalcField_Entered(m.Lhanti).orOverflow() > 0 || qrt95::CalcField_Entered(m.Rhanti).orOverflow() > 0; }

// A continuation whose neighbour differs in width, slope or a haunched section anchors. `pass`
// and `pos` are whether the code is a pass code and the position of the beam it names;
// `haunchDiffers` is whether the beam's mark is haunched with widths that differ.
void anchorDiffering(QString& code, bool pass, int pos, const FloorBeam& b, bool haunchDiffers,
                     const std::vector<BeamMarkRecord>& marks, const BeamMarkBars& index,
                     const std::vector<int>& floorIndexOf, const std::vector<FloorBeam>& beams)
{
    if (!pass)
        return;
    const BeamMarkRecord& q = marks[size_t(b.mark - 1)];
    const int r = index.find(neighbourName(code));
    if (haunchDiffers || !BemWidths_Same(r > 0 ? marks[size_t(r - 1)].PlanWidth : QString(), q.PlanWidth)) {
        code = QStringLiteral("A");
        return;
    }
    // a neighbour outside the table (a foundation beam) compares as level
    const int k = pos >= 1 && pos < int(floorIndexOf.size()) ? floorIndexOf[size_t(pos)] : 0;
    const int16_t flag = k > 0 ? beams[size_t(k - 1)].BmSlopeFlag : int16_t(0);
    if (flag != b.BmSlopeFlag)
        code = QStringLiteral("A");
}

// The values BemMark_RefusedField reads of a mark.
std::array<QString, 18> refusalValues(const BeamMarkRecord& m)
{
    std::array<QString, 18> v;
    size_t k = 0;
    for (const BemPosField& f : {kBemTopCount, kBemBottomCount, kBemTopDia, kBemBottomDia, kBemStrpDia, kBemStrpSpacing})
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R})
            v[k++] = m.*f.at(p);
    return v;
}

// BemMark_RefusedField of list mark `mark`, kept by its values. What the check counts as 0 is told
// to no one: the check decides whether the beam can be calculated, no figure; the rows that read
// the values tell what they count (a beam left out, or a job without bars, reads none of them).
const QString& keptRefusal(BeamRunKept& kept, int mark, const BeamMarkRecord& m, BemRefusals& refuses)
{
    std::vector<std::optional<BeamRunKept::MarkRefusal>>& all = kept.refusals;
    if (all.size() < size_t(mark))
        all.resize(size_t(mark));
    std::optional<BeamRunKept::MarkRefusal>& k = all[size_t(mark - 1)];
    std::array<QString, 18> values = refusalValues(m);
    if (k && k->values == values)
        return k->field;
    QString field;
    {
        const qrt95::StoredZeroRecorderScope untold(nullptr);
        field = BemMark_RefusedField(m, refuses);
    }
    k = BeamRunKept::MarkRefusal{std::move(values), std::move(field)};
    return k->field;
}

} // namespace


namespace {

BeamFloorWork floorWork(const BeamCalcInput& in)
{
    BeamFloorWork work;
    work.prepare(in);
    return work;
}

FloorBeamSet floorBeams(const BeamCalcInput& in, const BeamFloorWork& work, CalcMarks& marks)
{
    FloorBeamSet set;
    set.beams.reserve(in.beams.size());
    std::vector<int> floorIndexOf(in.beams.size() + 1, 0);
    const QString K = QStringLiteral("K");
    for (size_t i = 0; i < in.beams.size(); ++i) {
        const BeamRec& r = in.beams[i];
        const int pos = int(i) + 1;
        BeamPlanAnswers::Beam& found = work.answersOf(pos);
        if (found.foundation < 0)   // of the name, kept with the plan
            found.foundation = Beam_IsFoundation(r.BemName);
        if (found.foundation)
            continue;
        ZeroedReadings_PlanTaken(in.floor, ZeroedPlan::Beams, r.BemName, r.unread);
        if (!found.codesFound) {
            BeamEnd_MainBarCodes(work, in.columnPlan, pos, found.code1, found.code2);
            found.codesFound = true;
            // "K", cleared below, is no pass code either
            for (int e : {0, 1}) {
                const QString& code = e == 0 ? found.code1 : found.code2;
                found.codePass[e] = PassCode_Is(code);
                found.codePosition[e] = found.codePass[e] ? neighbourPosition(code) : 0;
            }
        }
        QString c1 = found.code1, c2 = found.code2;
        if (c1 == K)
            c1.clear();
        if (c2 == K)
            c2.clear();
        FloorBeam b;
        b.BmOrigNo = int16_t(pos);
        b.BmWidth = r.BemHaba;
        b.BmName = r.BemName;
        b.BmCore = r.Sin;
        b.BmSide1 = r.A;
        b.BmSide2 = r.B;
        b.BmSupp1 = r.BemTanS;
        b.BmSupp2 = r.BemTanE;
        b.BmBarEnd1 = std::move(c1);
        b.BmBarEnd2 = std::move(c2);
        set.beams.push_back(std::move(b));
        floorIndexOf[size_t(pos)] = int(set.beams.size());
    }
    for (FloorBeam& b : set.beams) {
        marks.shape(b.BmCore.R > 0 ? kMarkArc : kMarkLine, b.BmCore, kMarkBlue);
        // at the ends of the centre line (an arc's are not its stored points)
        const PlanEnds ends = ArcEnds_FromCentre(b.BmCore);
        marks.text(ends.start.x, ends.start.y, b.BmBarEnd1, 3, kMarkRed);
        marks.text(ends.end.x, ends.end.y, b.BmBarEnd2, 3, kMarkRed);
        // of the centre line, kept with the plan
        BeamPlanAnswers::Beam& found = work.answersOf(b.BmOrigNo);
        if (!found.length) {
            found.length = Element_Length(b.BmCore);
            found.lengthText = SheetFormula::Figure(Fmt2dec(found.length->metres));
        }
        const SheetLength& len = *found.length;
        b.BmSpan = len.metres;
        SlopeResult slope;
        Slope_Quantity_Calc(b.BmCore, slope, in.areaCount, in.areas);
        b.BmSlopeFlag = slope.slopedArea ? kLevelVaries : int16_t(0);
        b.BmArchFlag = slope.archFlag;
        b.BmSlopeVal = float(slope.totalLength);
        b.BmSlopeText = slope.lengthText;
        if (b.BmSlopeText.isEmpty()) {
            b.BmSlopeVal = len.metres;
            b.BmSlopeText = found.lengthText;
        }
        if (b.BmSlopeText.text().size() > 18)
            b.BmSlopeText = Formula_Eval(b.BmSlopeText);
    }
    const BeamMarkBars& index = *work.markBars;
    // by mark: 1 haunched with widths that differ, 0 not, -1 not yet known
    std::vector<int8_t> haunchDiffers(in.marks.size(), -1);
    const quint64 marksSerial = work.kept().markBarsSerial();
    for (FloorBeam& b : set.beams) {
        // of the name and the marks, kept with the plan while the marks' bars are the same
        BeamPlanAnswers::Beam& known = work.answersOf(b.BmOrigNo);
        if (known.markSerial != marksSerial) {
            known.mark = index.find(b.BmName);
            known.markSerial = marksSerial;
        }
        b.mark = known.mark;
        if (b.mark == 0) {
            set.failure = beamFailure(
                in, BeamNameError_Title(),
                BeamNameError_Text(b.BmName) + QStringLiteral("\r　\r") + floorLabel(in.floor) +
                    QStringLiteral("の梁リスト(") + BemListFileName(in.floor) + QStringLiteral(")に符号<") + b.BmName +
                    QStringLiteral(">がありません。梁リストに符号を入力するか、梁伏図で梁の名称を直して下さい。"),
                b.BmName, true);
            return set;
        }
        const BeamPlanAnswers::Beam& found = work.answersOf(b.BmOrigNo);
        if (!found.codePass[0] && !found.codePass[1])
            continue;
        int8_t& differs = haunchDiffers[size_t(b.mark - 1)];
        if (differs < 0) {
            const BeamMarkRecord& q = in.marks[size_t(b.mark - 1)];
            differs = hasHaunch(q) && !(q.Lwide == q.Mwide && q.Mwide == q.Rwide);
        }
        for (int e : {0, 1})
            anchorDiffering(e == 0 ? b.BmBarEnd1 : b.BmBarEnd2, found.codePass[e], found.codePosition[e], b,
                            differs > 0, in.marks, index, floorIndexOf, set.beams);
    }
    return set;
}

} // namespace

FloorBeamSet FloorBeam_Build(const BeamCalcInput& in, CalcMarks& marks)
{
    BeamFloorWork work = floorWork(in);
    work.enterPlan(in);
    return floorBeams(in, work, marks);
}

namespace {

struct FloorPass {
    const BeamCalcInput& in;
    const JobSettings& s;
    BeamFloorWork work;
    BeamFloorResult& out;
    CalcMarks* marks = nullptr;

    void deductions(BeamWork& w, const SheetFormula& W, const SheetFormula& D)
    {
        SheetFormula formula;   // made at the first end deducted
        QString columnName;   // at the first column end
        std::optional<bool> deduct;
        EndLines* lines = nullptr;   // of the beam's key, found at the first end deducted
        for (const QString* supp : {&w.b.BmSupp1, &w.b.BmSupp2}) {
            const QChar first = supp->isEmpty() ? QChar() : supp->front();
            const bool column = first == u'C', beam = first == u'W';
            if (!(column || beam))
                continue;
            if (!deduct)
                deduct = deducted(W.text(), D.text());
            if (!*deduct)
                continue;
            // a line of the beam's name, W and D has its name and formula
            if (!lines)
                lines = &endLinesOf(w.b.BmName, W.text(), D.text());
            qsizetype& at = lines->at[column ? 0 : 1];
            QVector<DeductionLine>& list = column ? out.columnEnds : out.beamEnds;
            if (at >= 0) {
                if (!DeductionLine_CountAgain(list, at))
                    throw tooManyEnds(w);
                continue;
            }
            if (formula.isEmpty())
                formula = SheetFormula::Joined("-1*", W, QLatin1Char('*'), D);
            const QString name = column ? columnEnd(w, formula, columnName) : beamEnd(w, formula);
            const DeductionLineIndex& index = column ? columnEndIndex : beamEndIndex;
            at = index.value({name, formula.text()});
        }
    }
    // the line of a beam's name, W and D in the column-end and the beam-end lists, -1 none yet
    struct EndLines {
        QString name, W, D;
        qsizetype at[2] = {-1, -1};
    };
    ProbedEntries<EndLines> endLines;
    EndLines& endLinesOf(const QString& name, const QString& W, const QString& D)
    {
        // a beam's name has few widths and depths
        const size_t h = BeamText_Hash(name, 0xcbf29ce484222325ull);
        if (EndLines* l = endLines.find(h, [&](const EndLines& k) {
                return BeamText_Same(k.name, name) && BeamText_Same(k.W, W) && BeamText_Same(k.D, D);
            }))
            return *l;
        return endLines.add(h, {name, W, D});
    }
    bool deducted(const QString& W, const QString& D)
    {
        if (!deductsBy)   // the setting's texts, read once a floor
            deductsBy = std::pair{s.KataSasihiki == QStringLiteral("1"), s.KataSasihiki == QStringLiteral("2")};
        return (deductsBy->first && qrt95::CalcField_Entered(D).orOverflow() * qrt95::CalcField_Entered(W).orOverflow() > 1) || deductsBy->second;
    }
    std::optional<std::pair<bool, bool>> deductsBy;   // large sections, every section
    DeductionLineIndex columnEndIndex, beamEndIndex;
    QString columnEndHead;   // the floor's part of a column-end row's name
    int columnEndHeadWidth = 0;
    QVector<CalcRow> grouped;   // the rows handed to the grouping, beam after beam
    // The types beams went to by the kept sets of their bar rows and their concrete rows.
    using RepeatKey = BeamRowSetsKey;
    struct Repeat {
        QVector<QString> name;
        QVector<SheetFormula> concrete, formwork;
        int type = 0;
    };
    QHash<RepeatKey, std::vector<Repeat>> repeats;
    BeamJointForms jointForms;   // of the floor's rows

    BeamStop tooManyEnds(const BeamWork& w) const
    {
        return BeamStop{beamFailure(in, BeamCalc_Title(),
                                    floorLabel(in.floor) + QStringLiteral("の梁の小口差引が多すぎるため計算できません。"),
                                    w.b.BmName)};
    }
    void add(QVector<DeductionLine>& list, DeductionLineIndex& index, const QString& name, const SheetFormula& formula,
             const BeamWork& w)
    {
        if (!DeductionLines_Add(list, index, name, formula.text(), kBeamDeductionGroups))
            throw tooManyEnds(w);
    }
    // `name` is the beam's row name once made; returns it.
    QString columnEnd(const BeamWork& w, const SheetFormula& formula, QString& name)
    {
        if (columnEndHead.isEmpty()) {
            columnEndHead = floorLabel(in.floor) + QStringLiteral(" 梁の小口差引");
            columnEndHeadWidth = StrByteWidth(columnEndHead);
        }
        if (name.isEmpty()) {
            // the brackets round the beam's name take a column each
            static const QString blanks(30, QLatin1Char(' '));
            const int pad = std::max(0, 30 - columnEndHeadWidth - (StrByteWidth(w.b.BmName) + 2));
            name = columnEndHead % QStringView(blanks).left(pad) % QLatin1Char('(') % w.b.BmName % QLatin1Char(')');
        }
        add(out.columnEnds, columnEndIndex, name, formula, w);
        return name;
    }
    QString beamEnd(const BeamWork& w, const SheetFormula& formula)
    {
        const QString name = QStringLiteral("梁小口差引(") % w.b.BmName % QLatin1Char(')');
        add(out.beamEnds, beamEndIndex, name, formula, w);
        return name;
    }

    // Texts of values kept by the values' bits: a floor's beams are of few widths, depths and spans
    template <QString (*Text)(float)>
    struct TextsByBits {
        QHash<quint32, QString> texts;
        QString of(float v)
        {
            const quint32 bits = std::bit_cast<quint32>(v);
            auto it = texts.constFind(bits);
            if (it == texts.cend())
                it = texts.insert(bits, Text(v));
            return *it;
        }
    };
    static QString twoDecimalText(float v) { return Fmt2dec(v); }
    TextsByBits<Beam_WidthText> widthTexts;
    TextsByBits<twoDecimalText> twoDecimalTexts;
    QString widthText(float metres) { return widthTexts.of(metres); }
    QString twoDecimals(float v) { return twoDecimalTexts.of(v); }

    // What a plain beam reads of its list mark's numbers, worked out once a floor by mark - 1.
    struct MarkValues {
        bool haunched;
        float depth;   // m
    };
    std::vector<std::optional<MarkValues>> markValues;
    const MarkValues& valuesOf(int mark, const BeamMarkRecord& m)
    {
        if (markValues.size() < size_t(mark))
            markValues.resize(size_t(mark));
        std::optional<MarkValues>& v = markValues[size_t(mark - 1)];
        if (!v) {
            float depth = float(qrt95::CalcField_Entered(m.Mheigt).orOverflow() / 1000);
            if (m.Mheigt.isEmpty() || m.DanmenType == kBemMotoSaki) {
                depth = float((qrt95::CalcField_Entered(m.Lheigt).orOverflow() + qrt95::CalcField_Entered(m.Rheigt).orOverflow()) / 2 / 1000);
                Round_ToUnit(0.01f, depth);
            }
            v = MarkValues{qrt95::CalcField_Entered(m.Lhanti).orOverflow() != 0 || qrt95::CalcField_Entered(m.Rhanti).orOverflow() != 0, depth};
        }
        return *v;
    }
    // The rows of a plain beam of a mark outside void slabs and without a downturn, as its last
    // one's were made of its name, W, Dt, L and curve: a mark's beams mostly repeat them.
    struct PlainRows {
        QString name, W, Dt, L;
        bool curved = false;
        QString nameRow;
        SheetFormula concrete, formwork;
    };
    std::vector<std::optional<PlainRows>> plainRows;   // by list mark - 1

    // Beam_Calc's concrete and formwork of a beam without haunches, then its main bars and stirrups.
    void plainBeam(BeamWork& w);
    // Beam_Calc's haunched beam: concrete, formwork and deductions of its haunches, then its bars.
    void haunchBeam(BeamWork& w);
    bool voidDepth(BeamWork& w);
    // A void slab's thickness as the step beam takes it, in m.
    float slabDepth(const SlbListRec& m);
    void finish(BeamWork& w);

};

float FloorPass::slabDepth(const SlbListRec& m)
{
    return float(qrt95::CalcField_Entered(m.SlbAtu).orOverflow() / 1000);
}

bool FloorPass::voidDepth(BeamWork& w)
{
    int slab = 0;
    for (int k = 1; k <= in.slabCount && slab == 0; ++k)
        if (Point_InPolygon(w.mid, int16_t(k), in.slabOutlines.EdgeCount(k), in.slabOutlines.X1, in.slabOutlines.Y1,
                            in.slabOutlines.R, in.slabOutlines.X2, in.slabOutlines.Y2))
            slab = k;
    const QString slabName = slab > 0 ? in.slabs[size_t(slab - 1)].SlabName : QString();
    float depth = 0;
    if (slabName.contains(QLatin1Char('*'))) {
        const QString head = slabName.left(slabName.indexOf(QLatin1Char('*')));
        for (const SlbListRec& m : in.slabMarks) {
            const int t = m.SlbName.indexOf(QLatin1Char('T'));
            const QString cmp = t >= 0 ? m.SlbName.left(t) : m.SlbName;
            if (cmp == head) {
                depth = slabDepth(m);
                w.voidMark = m.SlbName;
                break;
            }
        }
    }
    if (depth == 0 && slab > 0)
        for (const SlbListRec& m : in.slabMarks)
            if (m.SlbName == slabName) {
                depth = slabDepth(m);
                w.voidMark = m.SlbName;
                break;
            }
    if (depth != 0) {
        w.D = depth;
        return true;
    }
    // outside every void slab the beam's own list depth stands
    w.voidMark.clear();
    if (w.D > 0)
        return false;
    const QString& name = w.b.BmName;
    if (marks)
        marks->named(name, w.b.BmCore, w.b.BmSide1, w.b.BmSide2, kMarkRed);
    const QString cr = QStringLiteral("\r");
    throw BeamStop{beamFailure(
        in, QStringLiteral("梁処理エラー"),
        QStringLiteral("ボイド段差梁<") + name +
            QStringLiteral(">がボイドスラブ領域に含まれないために、梁成が決まりません。") + cr + QStringLiteral("　") + cr +
            QStringLiteral("ご面倒をおかけしますが、Frameqsを再起動し、梁伏図とスラブ伏図をやり直す必要があります。") +
            QStringLiteral("　") + cr +
            QStringLiteral("梁伏図の名称で、VG1などとボイド段差梁指定した場合、実線と点線の位置にご注意下さい") + cr +
            QStringLiteral("　") + cr + QStringLiteral("スラブ伏図では、ボイド段差梁の点線は無視されます。ボイドスラブ領域端に") +
            name + QStringLiteral("を納めるよう作図して下さい"),
        name, true)};
}

void FloorPass::plainBeam(BeamWork& w)
{
    const BeamMarkRecord& m = w.m;
    w.span = w.b.BmSlopeVal;
    w.B = w.b.BmWidth / 1000;
    w.D = valuesOf(w.b.mark, m).depth;
    const bool isVoid = Beam_IsVoidStep(w.b.BmName) && voidDepth(w);
    if (!(w.D > 0))
        throw BeamStop{beamFailure(in, BeamCalc_Title(),
                                   floorLabel(in.floor) + QStringLiteral("の梁リスト(") + BemListFileName(in.floor) +
                                       QStringLiteral(")の符号<") + w.b.BmName + QStringLiteral(">に梁成がありません。"),
                                   w.b.BmName)};
    w.W = SheetFormula::Figure(widthText(w.B));
    w.Dt = SheetFormula::Figure(twoDecimals(w.D));
    w.S = SheetFormula::Figure(twoDecimals(w.span));
    w.L = w.b.BmSlopeText;
    const float h = Beam_Downturn(w.b.BmName);
    const bool curved = w.b.BmCore.R > 0 || (w.b.BmArchFlag != 0 && w.b.BmSpan * 1.01f < w.b.BmSlopeVal);
    std::optional<PlainRows>* kept = nullptr;
    if (!isVoid && !(h > 0)) {
        if (plainRows.size() < size_t(w.b.mark))
            plainRows.resize(size_t(w.b.mark));
        kept = &plainRows[size_t(w.b.mark - 1)];
    }
    const PlainRows* same = kept && *kept ? &**kept : nullptr;
    if (same && !(same->curved == curved && BeamText_Same(same->name, w.b.BmName) && BeamText_Same(same->W, w.W.text()) &&
                  BeamText_Same(same->Dt, w.Dt.text()) && BeamText_Same(same->L, w.L.text())))
        same = nullptr;
    if (same) {
        w.rows.addConcrete(same->nameRow) = same->concrete;
        w.rows.formwork.last() = same->formwork;
    } else {
        const bool joined = w.L.text().contains(QLatin1Char('+'));
        const SheetFormula Lf = joined ? SheetFormula::Joined(QLatin1Char('('), w.L, QLatin1Char(')')) : w.L;
        const SheetFormula inVoid = isVoid ? SheetFormula::Note(u"ﾎﾞｲﾄﾞｽﾗﾌﾞ", w.voidMark, u"に含む") : SheetFormula();

        SheetFormula& conc = w.rows.addConcrete(QStringLiteral("梁・(") % w.b.BmName % QLatin1Char(')'));
        conc = SheetFormula::Joined(w.W, QLatin1Char('*'), w.Dt, QLatin1Char('*'), Lf);
        if (isVoid)
            conc = inVoid;
        if (h > 0) {
            conc = SheetFormula::Joined(w.W, "*(", w.Dt, QLatin1Char('+'), SheetFormula::Counted(h, &Fmt2dec<float>), ")*", Lf);
            w.Dt = SheetFormula::Figure(Fmt2dec(float(qrt95::CalcField_Entered(m.Mheigt).orOverflow() / 1000) + h));
        }
        SheetFormula& form = w.rows.formwork.last();
        form = SheetFormula::Joined(QLatin1Char('('), w.W, QLatin1Char('+'), w.Dt, "*2)*", Lf);
        if (curved)
            form += QLatin1Char('B');
        if (isVoid)
            form = inVoid;
        if (kept)
            *kept = PlainRows{w.b.BmName, w.W.text(), w.Dt.text(), w.L.text(), curved, w.rows.name.last(), conc, form};
    }
    deductions(w, w.W, w.Dt);
    if (s.TekkinInpSw != QStringLiteral("1"))
        return;
    BeamMainBars_Rows(w);
    BeamStirrups_Rows(w);
}

void FloorPass::haunchBeam(BeamWork& w)
{
    const BeamMarkRecord& m = w.m;
    BeamHaunchTexts h;
    w.span = w.b.BmSlopeVal;
    h.Ls = float(qrt95::CalcField_Entered(m.Lhanti).orOverflow() / 1000);
    h.Le = float(qrt95::CalcField_Entered(m.Rhanti).orOverflow() / 1000);
    if (h.Ls < 0 || h.Le < 0) {
        // a haunch length below 0 would give a haunch of negative concrete and formwork and a
        // centre longer than the span: the beam writes no row and is named
        LeftOut_Add(out.leftOut, {in.floor, beamPart(w.b.BmName),
                                  LeftOut_FieldBelowZero(h.Ls < 0 ? QStringLiteral("左ﾊﾝﾁ長さ") : QStringLiteral("右ﾊﾝﾁ長さ"))});
        return;
    }
    if (!(h.Ls > 0) && !(h.Le > 0))
        return;
    Round_ToUnit(0.01f, h.Ls);
    Round_ToUnit(0.01f, h.Le);
    float lc = w.span - float((qrt95::CalcField_Entered(m.Lhanti).orOverflow() + qrt95::CalcField_Entered(m.Rhanti).orOverflow()) / 1000);
    Round_ToUnit(0.01f, lc);
    h.Wc = w.b.BmWidth / 1000;
    h.Ws = float(qrt95::CalcField_Entered(m.Lwide).orOverflow() / 1000);
    h.We = float(qrt95::CalcField_Entered(m.Rwide).orOverflow() / 1000);
    h.Ds = float(qrt95::CalcField_Entered(m.Lheigt).orOverflow() / 1000);
    h.Dc = float(qrt95::CalcField_Entered(m.Mheigt).orOverflow() / 1000);
    h.De = float(qrt95::CalcField_Entered(m.Rheigt).orOverflow() / 1000);
    if (lc < 0) {
        // haunches longer together than the span leave the centre no length: a centre of negative
        // concrete and haunches (and their stirrup zones) past the span's ends. The beam writes no
        // row and is named (its sections read, as a beam whose haunches fit its span reads them)
        LeftOut_Add(out.leftOut, {in.floor, beamPart(w.b.BmName), LeftOut_HaunchesOverSpan()});
        return;
    }
    w.B = h.Wc;
    w.D = h.Dc;
    w.S = SheetFormula::Figure(Fmt2dec(w.span));
    w.L = w.b.BmSlopeText;
    w.W = SheetFormula::Figure(widthText(h.Wc));
    w.Dt = SheetFormula::Figure(Fmt2dec(h.Dc));
    h.LsT = SheetFormula::Counted(h.Ls, &Fmt2dec<float>);
    h.LeT = SheetFormula::Counted(h.Le, &Fmt2dec<float>);
    h.LcT = SheetFormula::Counted(lc, &Fmt2dec<float>);
    h.WsT = SheetFormula::Figure(widthText(h.Ws));
    h.WeT = SheetFormula::Figure(widthText(h.We));
    h.DsT = SheetFormula::Counted(h.Ds, &Fmt2dec<float>);
    h.DeT = SheetFormula::Counted(h.De, &Fmt2dec<float>);
    const auto area = [](float a, float b) {
        float v = a * b;
        Round_ToUnit(0.01f, v);
        return SheetFormula::Figure(PlainText(v).left(10));
    };
    const SheetFormula As = area(h.Ws, h.Ds), Ac = area(h.Wc, h.Dc), Ae = area(h.We, h.De);
    w.firstSpanText.clear();

    const QString title = QStringLiteral("梁・(") + w.b.BmName + QLatin1Char(')');
    const QString pad(std::max(0, 30 - StrByteWidth(title)), QLatin1Char(' '));
    const auto centre = [&] {
        w.rows.addConcrete(title + QStringLiteral("(中央)")) = SheetFormula::Joined(w.W, QLatin1Char('*'), w.Dt, QLatin1Char('*'), h.LcT);
        w.rows.formwork.last() = SheetFormula::Joined("(", w.Dt, "*2+", w.W, ")*", h.LcT);
    };
    const auto haunch = [&](const QString& word, const SheetFormula& A, const SheetFormula& WT, const SheetFormula& DT,
                            const SheetFormula& LT) {
        w.rows.addConcrete(pad + word) = SheetFormula::Joined("(", A, QLatin1Char('+'), Ac, u"+√(", A, QLatin1Char('*'), Ac,
                                                              "))*", LT, "/3");
        w.rows.formwork.last() = SheetFormula::Joined("(", DT, "*2+", WT, QLatin1Char('+'), w.Dt, "*2+", w.W, ")/2*", LT);
    };
    const auto startHaunch = [&] { haunch(QStringLiteral("(始点ﾊﾝﾁ)"), As, h.WsT, h.DsT, h.LsT); };
    const auto endHaunch = [&] { haunch(QStringLiteral("(終点ﾊﾝﾁ)"), Ae, h.WeT, h.DeT, h.LeT); };
    const bool startOnly = (h.Ws > h.Wc && h.We == h.Wc) || (h.Ds > h.Dc && h.De == h.Dc);
    const bool endOnly = !startOnly && ((h.Ws == h.Wc && h.We > h.Wc) || (h.Ds == h.Dc && h.De > h.Dc));
    const bool both = !startOnly && !endOnly && ((h.Ws > h.Wc && h.We > h.Wc) || (h.Ds > h.Dc && h.De > h.Dc));
    // a haunch's end section below 0 gives it no sound volume (the root of a negative area) and
    // a wrong formwork, and the stirrups of an end with a haunch length, whatever the shape, no
    // sound girth: the beam writes no row and is named
    const std::pair<float, const char*> ends[] = {{h.Ws, "左梁巾"}, {h.Ds, "左梁高"}, {h.We, "右梁巾"}, {h.De, "右梁高"}};
    for (size_t k = 0; k < std::size(ends); ++k)
        if ((k < 2 ? startOnly || both || h.Ls > 0 : endOnly || both || h.Le > 0) && ends[k].first < 0) {
            LeftOut_Add(out.leftOut, {in.floor, beamPart(w.b.BmName),
                                      LeftOut_FieldBelowZero(QString::fromUtf8(ends[k].second))});
            return;
        }
    if (!startOnly && !endOnly && !both) {
        // end sections that fit none of the shapes (both as the centre's, or not given) make no
        // concrete or formwork row; the bars are still written. Named, as the quantity left out
        LeftOut_Add(out.leftOut, {in.floor, beamPart(w.b.BmName) + QStringLiteral("のｺﾝｸﾘｰﾄ･型枠"),
                                  LeftOut_HaunchNoShape()});
    }
    if (startOnly) {
        startHaunch();
        centre();
    } else if (endOnly) {
        centre();
        endHaunch();
    } else if (both) {
        centre();
        startHaunch();
        endHaunch();
    }
    deductions(w, w.W, w.Dt);
    if (s.TekkinInpSw != QStringLiteral("1"))
        return;
    BeamHaunchBars_Rows(w, h);
    BeamStirrups_HaunchRows(w, h);
}

void FloorPass::finish(BeamWork& w)
{
    if (w.rows.barRows() > kBeamBarRows)
        throw BeamStop{beamFailure(in, BeamCalc_Title(),
                                   floorLabel(in.floor) + QStringLiteral("の梁<") + w.b.BmName +
                                       QStringLiteral(">の計算行が多すぎるため計算できません。"),
                                   w.b.BmName)};
    if (w.rows.rowCount() == 0)
        return;
    double x = w.mid.x, y = w.mid.y;
    const auto tooManyTypes = [&] {
        return BeamStop{beamFailure(in, BeamCalc_Title(),
                                    floorLabel(in.floor) + QStringLiteral("の梁の種類が多すぎるため計算できません。"),
                                    w.b.BmName)};
    };
    // bar rows all of kept sets: the same sets and concrete rows give the same rows
    const bool known = w.keptKnown && w.keptRows == w.rows.barRows();
    const RepeatKey key{w.keptSets, w.keptSetCount};
    if (known) {
        const auto it = repeats.constFind(key);
        if (it != repeats.cend())
            for (const Repeat& r : *it)
                if (BeamTexts_Same(r.name, w.rows.name) && BeamTexts_Same(r.concrete, w.rows.concrete) &&
                    BeamTexts_Same(r.formwork, w.rows.formwork)) {
                    if (!CalcRowType_AddPlace(out.groups, r.type, int16_t(w.n), x, y))
                        throw tooManyTypes();
                    ++out.beamsCalculated;
                    return;
                }
    }
    // the rows as an equal beam of the run gave them to the grouping, else made of the buffer
    BeamRunKept& kept = work.kept();
    const BeamGroupedRows* same = known ? kept.groupedRows(key, w.rows.name, w.rows.concrete, w.rows.formwork) : nullptr;
    Repeat made;
    if (known)
        made = {w.rows.name, w.rows.concrete, w.rows.formwork, 0};
    QVector<CalcRow> sameRows;
    if (same) {
        sameRows = same->rows;
    } else {
        w.rows.settle();
        BeamRows_NormaliseJoints(w.rows.bars, jointForms);
        w.rows.takeForGrouping(grouped);
    }
    const int types = out.groups.typeCount();
    const quint64 invalid = Formula_InvalidCount();
    if (!BarRows_GroupSame(std::move(same ? sameRows : grouped), int16_t(w.n), x, y, out.groups, &made.type))
        throw tooManyTypes();
    ++out.beamsCalculated;
    if (!known || Formula_InvalidCount() != invalid)
        return;
    // kept where no invalid formula was met on the way and the rows met a type of the table,
    // or made one they would meet: an element of these rows meets that type first again
    bool meets = true;
    if (out.groups.typeCount() != types) {
        // whether rows meet their own type is of the rows alone
        meets = same ? same->meetsItsType : CalcRowType_MeetsItsRows(out.groups, made.type);
        if (!same)   // the new type holds the rows the buffer gave
            kept.keepGroupedRows(key, {made.name, made.concrete, made.formwork,
                                       out.groups.types.at(made.type - 1).rows, meets});
    }
    if (meets)
        repeats[key].push_back(std::move(made));
}

} // namespace

BeamFloorResult BeamFloor_Calc(const BeamCalcInput& in, const JobSettings& s, CalcMarks& marks, BeamRunKept* kept)
{
    BeamFloorResult out;
    FloorPass pass{in, s, floorWork(in), out, &marks, {}, {}, {}, {}, {}, 0, {}, {}, {}, {}, {}, {}, {}};
    if (kept)
        kept->enterFloor(in.floor);
    pass.work.runKept = kept;
    pass.work.enterPlan(in);
    FloorBeamSet set = floorBeams(in, pass.work, marks);
    if (set.failure) {
        out.failure = set.failure;
        return out;
    }
    // what the parsers refuse of a mark, found once for all its beams
    std::vector<std::optional<QString>> refusedOf(in.marks.size());
    BemRefusals refuses;
    const BeamAnchorLengths len = BeamAnchor_Lengths(s, in.floor);
    BeamRowBuffer rows;   // each beam's in turn
    BeamSurroundings near;   // each beam's in turn
    QString current;
    try {
        for (size_t i = 0; i < set.beams.size(); ++i) {
            FloorBeam& b = set.beams[i];
            current = b.BmName;
            const BeamMarkRecord& m = in.marks[size_t(b.mark - 1)];
            std::optional<QString>& known = refusedOf[size_t(b.mark - 1)];
            if (!known)
                known = keptRefusal(pass.work.kept(), b.mark, m, refuses);
            const QString& refused = *known;
            if (!refused.isEmpty())
                throw BeamStop{beamFailure(in, BeamCalc_Title(),
                                           floorLabel(in.floor) + QStringLiteral("の梁リスト(") +
                                               BemListFileName(in.floor) + QStringLiteral(")の符号<") + b.BmName +
                                               QStringLiteral(">の値を読めません: ") + refused,
                                           b.BmName)};
            if (b.BmWidth < 0) {
                // a plan width below 0 would give negative concrete, written as a deduction from
                // the other beams: the beam writes no row and is named
                LeftOut_Add(out.leftOut, {in.floor, beamPart(b.BmName),
                                          LeftOut_FieldBelowZero(QStringLiteral("梁巾"))});
                continue;
            }
            BeamWork w(in, s, pass.work, b, m, len, rows);
            w.n = int(i) + 1;
            const PlanEnds se = ArcEnds_FromCentre(b.BmCore);
            w.start = se.start;
            w.end = se.end;
            w.mid = Element_MidPoint(b.BmCore);
            w.nearBuffer = &near;
            if (pass.valuesOf(b.mark, m).haunched)
                pass.haunchBeam(w);
            else
                pass.plainBeam(w);
            pass.finish(w);
        }
    } catch (const BeamStop& e) {
        out.failure = e.failure;
    } catch (const vb::Error& e) {
        out.failure = beamFailure(in, BeamCalc_Title(),
                                  floorLabel(in.floor) + QStringLiteral("の梁<") + current +
                                      QStringLiteral(">を計算できませんでした。\r") + e.text,
                                  current);
    }
    return out;
}

} // namespace calc
