/*
 * Turns the excavation regions and foundation members into the rows of the excavation calculation
 * sheet, and saves that sheet together with the drawing numbers of the regions. Overall-excavation
 * and buried-structure rows are laid side by side from row 1; pit groups, remaining members and
 * sub-base totals are then appended below, and the closing step runs last. One member context runs
 * through the pit and member steps, and its done marks keep the second from repeating members, so
 * their order matters. The drawing numbers come from the same pit step whether or not a sheet is
 * wanted.
 */
#include "earthwork/model/earth_sheet_build.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/regions/earth_geom.h"
#include "shared/model/state/run_state.h"

#include <algorithm>
#include <optional>

namespace qrt95 {

EarthSheetInput EarthSheetInput_Of(const EarthworkState& s, int16_t floor, EarthSheetMembers members)
{
    EarthSheetInput in;
    in.floor = floor;
    in.Dokoji = s.Dokoji();
    in.DomaHydo = s.DomaHydo;
    in.members = std::move(members);
    // Floors are added from 0 upwards, so the list index equals the floor number.
    for (int f = 0; f <= 26; ++f)
        in.KaiName << KaiName_At(f);
    return in;
}

EarthSheetInput EarthSheetInput_Load(int16_t floor, const EarthPlan& plan, QStringList* messages)
{
    EarthworkState s;
    const EarthDataLoad load = Earth_Data_Load(s);
    // The caller's list is replaced by the load messages, not extended.
    if (messages)
        *messages = load.messages;
    return EarthSheetInput_Of(s, floor, EarthSheetMembers_Of(plan));
}

namespace {

double num(const QString& s) { return Earth_LeadNumber(s); }
QString f2(double v) { return Fmt2dec(v); }
// Reads a number back from its formatted text, so that the stored value agrees with the figure
// printed in the row.
float back(const QString& t) { return float(Earth_LeadNumber(t)); }
bool holds(const QString& s, const char16_t* part) { return s.contains(QString::fromUtf16(part)); }

std::vector<LineArc> lines(const std::vector<EarthDimLine>& edges)
{
    std::vector<LineArc> out;
    out.reserve(edges.size());
    for (const EarthDimLine& d : edges)
        out.push_back(d.line);
    return out;
}

// The value of a formula text that another row already reported, without a second report.
bool quietValue(const QString& formula, float& v)
{
    // The quiet scope lasts until the return, so it covers this one evaluation and nothing after
    // it.
    const FormulaQuietScope quiet;
    return Earth_FormulaValue(formula, v);
}

// The sheet being built: rows appended after GNB up to the room.
struct SheetWriter {
    EarthSheet& s;
    int dropped = 0;
    EarthSheetRow* next()
    {
        // Rows count from 1 to kEarthSheetRows. A request beyond that is counted and answered with
        // null, so callers must test the pointer and should carry on asking, or the dropped total
        // reported to the user comes out short.
        if (s.GNB >= kEarthSheetRows) {
            ++dropped;
            return nullptr;
        }
        ++s.GNB;
        return &s.row(s.GNB);
    }
};

// A region's stored depth in metres for its volume formula: one below 0 (a negative number too long
// to hold among them, which reads as none) counted as 0, so that the region gives no volume, and
// said once with the region and the depth as stored.
QString regionDepth(const QString& depth, const QString& region, QStringList& messages)
{
    // The usual path turns millimetres into metres, so a stored 1500 becomes the text of 1.5.
    if (!(SheetText_Lead(depth) < 0))
        return f2(num(depth) / 1000);
    const QString text = Earth_BelowZeroText(region, QStringLiteral("深さ"), depth);
    // The same region text and depth can come up more than once, so the list is searched before
    // the message is added.
    if (!messages.contains(text))
        messages << text;
    return f2(0);
}

// Overall-excavation rows on the excavation side from row 1; the rows written.
int EarthSheet_AddSouHoriRows(const EarthSheetInput& in, EarthSheet& s, QStringList& messages)
{
    // Here i is the number of the last row written, raised before use. It doubles as the return
    // value from which the start of the later rows is worked out.
    int i = 0;
    for (const SouHoriAreaRec& a : in.Dokoji.SouHoriArea) {
        if (i >= kEarthSheetRows)
            break;
        const EarthFormula f = Earth_OutlineFormula(lines(a.edges));
        const QString dm = regionDepth(a.Fukasa, QStringLiteral("総掘り"), messages);
        const QString name = QStringLiteral("総堀 (基準GL-") + a.Fukasa + QLatin1Char(')');
        const EarthFormulaTag tag(name);
        for (qsizetype k = 0; k < f.texts.size() && i < kEarthSheetRows; ++k) {
            EarthSheetRow& r = s.row(++i);
            if (k == 0)
                r.D_Meis = name;
            // An outline part without a formula text is written by its area value instead: a value
            // of 12.5 and a depth text of 1.5 give "(総堀面積=12.5)*1.5".
            r.N_Siki = f.texts[k].isEmpty() ? QStringLiteral("(総堀面積=") + f.values.value(k) + QStringLiteral(")*") + dm
                                            : f.texts[k] + QLatin1Char('*') + dm;
            float v = 0;
            // When the formula cannot be evaluated the row keeps its name and formula text, but
            // its value and count are left unset.
            if (Earth_FormulaValue(r.N_Siki, v)) {
                r.Tb_key = v;
                r.Kasyo = 1;
                r.So_ANS = v;
            }
        }
    }
    return i;
}

// Buried-structure deduction rows on the surplus side, beside them from row 1; the rows written.
int EarthSheet_AddBuriedRows(const EarthSheetInput& in, EarthSheet& s, QStringList& messages)
{
    // These rows begin at row 1 as well and touch just the H_ fields, so they do not overwrite the
    // overall-excavation rows sharing those lines.
    int j = 0;
    for (const MysetuAreaRec& a : in.Dokoji.MysetuArea) {
        if (j >= kEarthSheetRows)
            break;
        const EarthFormula f = Earth_OutlineFormula(a.edges);
        const QString dm = regionDepth(a.Fukasa, QStringLiteral("埋設躯体"), messages);
        const EarthFormulaTag tag(QStringLiteral("埋設躯体 差引"));
        for (qsizetype k = 0; k < f.texts.size() && j < kEarthSheetRows; ++k) {
            EarthSheetRow& r = s.row(++j);
            if (k == 0)
                r.H_Meis = QStringLiteral("埋設躯体 差引");
            r.H_Siki = f.texts[k].isEmpty() ? QStringLiteral("(埋設面積=") + f.values.value(k) + QStringLiteral(")*") + dm
                                            : f.texts[k] + QLatin1Char('*') + dm;
            float v = 0;
            if (Earth_FormulaValue(r.H_Siki, v)) {
                r.H_key = v;
                r.H_ANS = v;
                r.H_Kso = 1;
                // The text form is stored beside the number here, unlike on the excavation side.
                r.H_ANS_Text = f2(v);
            }
        }
    }
    return j;
}

// The length rule of a region made along a strip footing or a beam: its length between the far
// end edges times its area over that length.
std::optional<QString> lengthFormula(const NGRAreaRec& g)
{
    // The two dimension points run across the strip, so L is its width. The first edge touched by
    // either point becomes the reference edge, and without such an edge the rule does not apply.
    const PlanPointD p1{g.SnpoXs, g.SnpoYs}, p2{g.SnpoXe, g.SnpoYe};
    int e = -1;
    for (size_t i = 0; i < g.edges.size() && e < 0; ++i)
        if (Point_OnElement_Check(p1, g.edges[i]) || Point_OnElement_Check(p2, g.edges[i]))
            e = int(i);
    if (e < 0)
        return std::nullopt;
    const LineArc& E = g.edges[size_t(e)];
    const float L = Dist(PlanPoint{g.SnpoXs, g.SnpoYs}, PlanPoint{g.SnpoXe, g.SnpoYe});
    const PlanPoint mid = Element_MidPoint(E);
    float D = 0;
    bool far = false;
    // Looks for a parallel edge more than twice the width away, which marks it as the far end and
    // not a neighbouring side. With a width of 600, an edge 5000 away qualifies because 5000
    // exceeds 1200.
    for (size_t d = 0; d < g.edges.size() && !far; ++d) {
        if (int(d) == e || !Element_Parallel_Check(E, g.edges[d]))
            continue;
        D = Dist_PointElement(mid, g.edges[d]).value_or(0);
        if (D > 2 * L)
            far = true;
    }
    // When no edge was far enough, D still holds the last parallel edge measured. That is accepted
    // for a four-edged region with a distance above 0; other shapes go back to the general outline
    // formula.
    if (!far && !(g.edges.size() == 4 && D > 0))
        return std::nullopt;
    const OutlineRow o(g.edges);
    const float a = ArcPolygon_Area(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
    // The area is divided by the length as printed, not by the exact D, so the two printed factors
    // multiply back to about the area. An area of 3 over a length of 5 gives 5 times 0.6.
    const QString len = f2(double(D) / 1000);
    if (num(len) == 0)
        return std::nullopt;   // shorter than 5 mm: no division by it
    return len + QLatin1Char('*') + f2(double(a) / num(len));
}

// The name the sheet shows for a region: floor name, "階" and the mark when it holds "-".
void shownName(const EarthMemberContext& c, const QString& N, QString& shown, QString& mark)
{
    if (!N.contains(QLatin1Char('-'))) {
        shown = mark = N;
        return;
    }
    const qsizetype k = N.indexOf(QLatin1Char('K'));
    // The floor number is read after the first "K", or from the start of the name when there is
    // none. With floor 2 called "2", the name "2-FG1" is shown as "2階FG1"; without a floor name
    // the mark stands alone.
    const QString after = k >= 0 ? N.mid(k + 1, 10) : N.left(10);
    const QString floorName = c.floorName(int(num(after)));
    mark = N.mid(N.indexOf(QLatin1Char('-')) + 1, 10);
    shown = floorName.isEmpty() ? mark : floorName + QStringLiteral("階") + mark;
}

// The leading number of the text after the first "f" is above 0.
bool stripMark(const QString& name)
{
    // The search is case-sensitive: "f12" qualifies, while a capital "F12" does not.
    const qsizetype f = name.indexOf(QLatin1Char('f'));
    return f >= 0 && num(name.mid(f + 1)) > 0;
}
// The pairs are matched in one case throughout, so "FG" and "fg" count but "Fg" does not.
bool foundationBeamMark(const QString& name)
{
    for (const char* m : {"FG", "FB", "fg", "fb"})
        if (name.contains(QLatin1String(m)))
            return true;
    return false;
}

// The pit-region step of the build, with the rows of one region it gathers into groups.
struct PitStep {
    // Holds references only, so the input, context, writer and message list must outlive the step.
    // Building a region also passes the shared context to the member formulas.
    const EarthSheetInput& in;
    EarthMemberContext& c;
    SheetWriter& out;
    QStringList& messages;

    // The rows of the groups of identical regions after GNB, and each region's group number.
    void EarthSheet_AddPitRows(std::vector<int16_t>& numbers)
    {
        std::vector<SheetBlockGroup> groups;
        numbers.assign(in.Dokoji.NGRArea.size(), 0);
        // All regions are grouped before a row is written, because a group's member count is not
        // final until the last region has been compared.
        for (size_t n = 0; n < in.Dokoji.NGRArea.size(); ++n)
            numbers[n] = Earth_Rows_GroupSame(region(int(n)), groups);
        for (size_t g = 0; g < groups.size(); ++g) {
            const SheetBlockGroup& grp = groups[g];
            for (int k = 0; k < grp.rowCount; ++k) {
                EarthSheetRow* r = out.next();
                // A full sheet skips the row but keeps looping, so that the writer counts the
                // remaining ones.
                if (!r)
                    continue;
                const SheetBlockRow& b = grp.rows[size_t(k)];
                r->Kasyo = grp.members;
                r->D_Meis = k == 0 ? QStringLiteral("[図№=%1] ").arg(g + 1) + b.text1 : b.text1;
                r->N_Siki = b.text2;
                float v = 0;
                const EarthFormulaTag tag(QStringLiteral("[図№=%1]").arg(g + 1));
                if (Earth_FormulaValue(r->N_Siki, v)) {
                    r->Tb_key = v;
                    // The formula is evaluated for one region and multiplied by the number of
                    // identical ones: 10.5 with three members gives 31.5. On failure both values
                    // stay unset while the row and its count remain.
                    r->Tb_ANS = back(f2(float(r->Kasyo) * v));
                }
                r->H_Meis = b.text3;
                r->H_Siki = b.text4;
                // The surplus side uses the value carried in the block and does not evaluate its
                // formula text again, so a report is not raised here for it.
                r->H_key = b.value2;
                r->H_key_Text = f2(r->H_key);
                r->H_Kso = r->Kasyo;
                r->H_ANS = float(r->H_Kso) * r->H_key;
                r->H_ANS_Text = f2(r->H_ANS);
            }
        }
    }

    SheetBlock region(int n)
    {
        const NGRAreaRec& g = in.Dokoji.NGRArea[size_t(n)];
        const QString& N = g.Name;
        SheetBlock block{};
        QStringList F, A;
        // A strip or beam region tries the length rule first. A rule that does not apply leaves F
        // empty, and the outline formula below then fills both lists.
        if (holds(N, u"布") || holds(N, u"梁"))
            if (const std::optional<QString> rule = lengthFormula(g)) {
                F << *rule;
                // Keeps A in step with F. The blank is not used, since the area value is read only
                // where the formula text is empty.
                A << QString();
            }
        if (F.isEmpty()) {
            const EarthFormula f = Earth_OutlineFormula(g.edges);
            F = f.texts;
            A = f.values;
        }
        QString shown, mark;
        shownName(c, N, shown, mark);
        const QString dm = regionDepth(g.Fukasa, QStringLiteral("根切り領域<") + shown + QLatin1Char('>'), messages);
        // The choice rests on the mark and not on the whole region name, so "SD" or "DS" ahead of
        // the first "-" does not change the label.
        const QString label = mark.contains(QStringLiteral("SD")) || mark.contains(QStringLiteral("DS"))
                                  ? QStringLiteral("(鋤取り面積=")
                                  : QStringLiteral("(つぼ堀面積=");
        // A block has a fixed number of rows; formula parts beyond it are left out.
        for (qsizetype k = 0; k < F.size() && k < kSheetBlockRows; ++k) {
            SheetBlockRow& b = block[size_t(k)];
            if (k == 0)
                b.text1 = shown;
            b.text2 = F[k].isEmpty() ? label + A.value(k) + QStringLiteral(")*") + dm : F[k] + QLatin1Char('*') + dm;
            float v = 0;
            if (quietValue(b.text2, v))   // reported once, on the group's row
                b.value1 = v;
        }
        // The member kinds below are recognised from the name, so an unnamed region ends with its
        // excavation side alone.
        if (N.isEmpty())
            return block;
        const EarthFormulaTag tag(shown);
        MemberFormulaRows rows;
        // The row set and the index are handed by reference to whichever formula builders run, so
        // both carry over from one kind to the next.
        int16_t index = 0;
        // Copies the member rows onto the surplus side, starting at the first block row on each
        // call. With formulaValue the amount comes from evaluating the formula text, and a failure
        // gives 0; otherwise the builder's own value is taken through its printed text.
        auto put = [&](bool formulaValue) {
            for (int k = 0; k < rows.G && k < kSheetBlockRows; ++k) {
                SheetBlockRow& b = block[size_t(k)];
                b.text3 = rows.names.value(k);
                b.text4 = rows.formulas.value(k);
                float v = 0;
                if (formulaValue)
                    b.value2 = quietValue(b.text4, v) ? v : 0;
                else
                    b.value2 = back(f2(num(rows.values.value(k))));
            }
        };
        const qsizetype dk = N.indexOf(QStringLiteral("独基"));
        // The searched mark is two characters long, hence the offset of 2. The number following it
        // must be above 0, so "独基3" qualifies and a bare "独基" does not.
        if (dk >= 0 && num(N.mid(dk + 2, 10)) > 0) {
            EarthFormula_Footing(c, N, rows, index);
            put(true);
        }
        // These tests are separate and not alternatives, so a name carrying several marks goes
        // through several builders.
        if (holds(N, u"梁")) {
            EarthFormula_Beam(c, N, rows, index);
            put(false);
        }
        if (holds(N, u"布") && foundationBeamMark(N)) {
            EarthFormula_FoundationBeam(c, N, rows, index);
            put(false);
        }
        if (holds(N, u"布") && stripMark(N)) {
            EarthFormula_Strip(c, N, rows, index);
            put(false);
        }
        if (holds(N, u"耐") && N.contains(QStringLiteral("FS"))) {
            float area = 0;
            EarthFormula_MatSlab(c, N, rows, index, area);
            put(false);
        }
        // The strip records are matched to the regions by position. The size test covers a strip
        // list shorter than the region list, and a strip with no depth above 0 leaves the rows as
        // they are.
        if ((N.contains(QStringLiteral("DS")) || N.contains(QStringLiteral("SD"))) && size_t(n) < in.DomaHydo.size() &&
            num(in.DomaHydo[size_t(n)].Fukasa) > 0) {
            rows = GetDomaHaydo_Siki(in.DomaHydo[size_t(n)]);
            put(false);
            for (int k = 0; k < rows.G && k < kSheetBlockRows; ++k) {
                SheetBlockRow& b = block[size_t(k)];
                // A row whose value is zero but whose formula is present shows a fixed word in
                // place of the formula. Rows without a formula text stay blank.
                if (num(rows.values.value(k)) == 0 && !b.text4.isEmpty()) {
                    b.text4 = QStringLiteral("既使用");
                    b.value2 = 0;
                }
            }
        }
        return block;
    }
};

// The member rows of the second pass: members in an excavation region not computed yet.
void EarthSheet_AddMemberRows(const EarthSheetInput& in, EarthMemberContext& c, SheetWriter& out)
{
    // The outlines are prepared once up front, because the containment test below runs for many
    // label points.
    std::vector<OutlineRow> pits;
    pits.reserve(in.Dokoji.NGRArea.size());
    for (const NGRAreaRec& g : in.Dokoji.NGRArea)
        pits.emplace_back(g.edges);
    const OutlineIndex pitIndex(pits);
    std::vector<OutlineRow> overall;
    for (const SouHoriAreaRec& a : in.Dokoji.SouHoriArea)
        overall.emplace_back(lines(a.edges));
    auto inExcavation = [&](PlanPoint p) {
        // Lying in a pit region is enough, whatever its depth. The overall excavations are
        // consulted only when no pit holds the point.
        if (pitIndex.firstContaining(p) >= 0)
            return true;
        for (size_t i = 0; i < overall.size(); ++i)
            if (overall[i].n > 0 && Point_InOutline(p, overall[i]))
                return num(in.Dokoji.SouHoriArea[i].Fukasa) > 0;
        return false;
    };
    // The done list is taken by reference, so marks set in the context while the pass runs are
    // seen by later members. The take test chooses by name, and build supplies the formula rows
    // for the kind.
    auto pass = [&](const auto& list, const std::vector<PlanPoint>& labels, const std::vector<char>& done, auto take,
                    auto build, bool formulaValue) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& m = list[i];
            // members the plan has no label point for lie in no region
            if (!take(m.Name) || done[i + 1] || i >= labels.size() || !inExcavation(labels[i]))
                continue;
            // The number in front is the member's position counted from 1, so the third footing is
            // passed on as "№3-" followed by its name.
            const QString N = QStringLiteral("№%1-").arg(i + 1) + m.Name;
            const EarthFormulaTag tag(N);
            MemberFormulaRows rows;
            build(N, rows);
            for (int k = 0; k < rows.G; ++k) {
                EarthSheetRow* r = out.next();
                if (!r)
                    continue;
                r->H_Meis = rows.names.value(k);
                r->H_Siki = rows.formulas.value(k);
                r->H_Kso = 1;
                float v = 0;
                if (formulaValue) {
                    // A formula that cannot be evaluated leaves the row in place with its text and
                    // a count of 1, but without amounts.
                    if (quietValue(r->H_Siki, v)) {
                        r->H_key = v;
                        r->H_key_Text = f2(v);
                        r->H_ANS = v;
                        r->H_ANS_Text = r->H_key_Text;
                    }
                } else {
                    // The amount is formatted first and then read back, so the number and its text
                    // cannot drift apart.
                    const QString t = f2(num(rows.values.value(k)));
                    r->H_key = back(t);
                    r->H_key_Text = t;
                    r->H_ANS = r->H_key;
                    r->H_ANS_Text = t;
                }
            }
        }
    };
    const EarthSheetMembers& m = in.members;
    // One index runs by reference through all five passes and is not reset between them.
    int16_t k = 0;
    auto all = [](const QString&) { return true; };
    pass(m.DokuKiso, m.DokuKisoLabel, c.footingDone, all,
         [&](const QString& N, MemberFormulaRows& r) { EarthFormula_Footing(c, N, r, k); }, true);
    pass(m.KisoBeam, m.KisoBeamLabel, c.beamDone, all,
         [&](const QString& N, MemberFormulaRows& r) { EarthFormula_Beam(c, N, r, k); }, false);
    // The strip list is walked twice, first for foundation beams and then for strips, as the two
    // kinds need different builders. Both passes consult the same done marks.
    pass(m.NunoKiso, m.NunoKisoLabel, c.stripDone, foundationBeamMark,
         [&](const QString& N, MemberFormulaRows& r) { EarthFormula_FoundationBeam(c, N, r, k); }, false);
    pass(m.NunoKiso, m.NunoKisoLabel, c.stripDone, stripMark,
         [&](const QString& N, MemberFormulaRows& r) { EarthFormula_Strip(c, N, r, k); }, false);
    float area = 0;
    pass(m.BetaArea, m.BetaAreaLabel, c.matDone, all,
         [&](const QString& N, MemberFormulaRows& r) { EarthFormula_MatSlab(c, N, r, k, area); }, false);
}

void EarthSheet_AddSubBaseRows(const EarthSheetInput& in, SheetWriter& out, QStringList& messages)
{
    const SubBaseTotals t = EarthSubBase_Read(SubBase_KaiNoOfFloor(in.floor), in.readSheet);
    // A partly read source sheet does not stop the build; the quantities read so far are used and
    // the user is told which sheet it was.
    for (const QString& file : t.damaged)
        messages << QStringLiteral("計算書 %1 は途中までしか読めませんでした。読めた行の数量で根切り計算書を作りました。")
                        .arg(file);
    for (size_t i = 0; i < kSubBaseRowDefs.size(); ++i) {
        // Written as a negated comparison so that a total that is not a number is skipped along
        // with zero and negative ones.
        if (!(t.total[i] > 0))
            continue;
        EarthSheetRow* r = out.next();
        if (!r)
            continue;
        const QString T = f2(t.total[i]);
        r->H_Meis = QString::fromUtf16(kSubBaseRowDefs[i].name);
        // There is no formula to show, so the total's own text fills the formula column and the
        // amounts are read back from that text.
        r->H_Siki = T;
        r->H_key = back(T);
        r->H_key_Text = T;
        r->H_Kso = 1;
        r->H_ANS = r->H_key;
        r->H_ANS_Text = T;
    }
}

// The invalid-formula list of the calculations, kept apart while the build runs.
class InvalidFormulas {
public:
    // Sets the shared error list aside and starts it empty; the destructor puts the earlier
    // content back. Errors from a build therefore do not mix with those from before, on early
    // returns as well.
    InvalidFormulas() : saved_(calcErrors()) { calcErrors().clear(); }
    ~InvalidFormulas() { calcErrors() = saved_; }
    QVector<EarthInvalidFormula> met() const
    {
        QVector<EarthInvalidFormula> out;
        const CalcErrorList& e = calcErrors();
        // The error texts are stored from index 1. Repeats are dropped and the order of first
        // appearance is kept.
        for (int k = 1; k <= e.SikiErrCount; ++k) {
            const EarthInvalidFormula f{e.SikiErrText[k]};
            if (!out.contains(f))
                out << f;
        }
        // Returned as a copy, because the shared list is overwritten when this object is
        // destroyed.
        return out;
    }

private:
    CalcErrorList saved_;
};

} // namespace

MemberFormulaRows GetDomaHaydo_Siki(const DomaHydoRec& strip)
{
    MemberFormulaRows rows;
    // An unset, zero or negative depth gives no rows at all.
    if (!(num(strip.Fukasa) > 0))
        return rows;
    // The depth is stored in millimetres, so 150 enters the formula as 0.15.
    const float d = float(num(strip.Fukasa)) / 1000;
    const EarthFormula f = Earth_OutlineFormula(strip.edges);
    const qsizetype star = strip.Name.indexOf(QLatin1Char('*'));
    const QString label = star < 0 ? QString() : strip.Name.left(star);
    for (qsizetype i = 0; i < f.texts.size(); ++i) {
        const QString area = f.texts[i].isEmpty() ? QStringLiteral("(面積=") + f.values.value(i) + QStringLiteral(")*")
                                                  : QLatin1Char('(') + f.texts[i] + QStringLiteral(")*");
        // The label is the strip's name before its first "*" and goes on the first row alone. A
        // name without "*" leaves that label empty.
        rows.add(rows.G == 0 ? label : QString(), area + f2(d));
    }
    return rows;
}

EarthSheetMade EarthSheet_Make(const EarthSheetInput& in)
{
    EarthSheetMade made;
    // The tolerance and error scopes are opened before any outline or formula is worked out and
    // last to the end of the function, so all the steps share the same drawing scale and error
    // list.
    const PlanToleranceScope tolerance(PlanTolerance::calculation(in.drawingScale));
    const InvalidFormulas invalid;
    EarthSheet& s = made.sheet;
    const int i = EarthSheet_AddSouHoriRows(in, s, made.messages);
    const int j = EarthSheet_AddBuriedRows(in, s, made.messages);
    // The two leading blocks share rows, so the next free row follows the longer one: 3 overall
    // and 5 buried rows set GNB to 5.
    s.GNB = int16_t(std::max(i, j));
    EarthMemberContext c(in.members, float(num(in.Dokoji.GenjyoGL)), in.KaiName, in.readColumns);
    SheetWriter out{s};
    // Must come before the member rows, which skip what the context has marked as done by then. It
    // also fills the drawing numbers, even when the sheet itself is not to be saved.
    PitStep{in, c, out, made.messages}.EarthSheet_AddPitRows(made.drawingNumbers);
    // Without any excavation region the sheet is flagged as not to be saved, and the member,
    // sub-base and closing steps are left out.
    if (in.Dokoji.NGRArea.empty() && in.Dokoji.SouHoriArea.empty()) {
        made.saveSheet = false;
    } else {
        EarthSheet_AddMemberRows(in, c, out);
        EarthSheet_AddSubBaseRows(in, out, made.messages);
        // Runs after the last append, since it is given the final row count.
        Get_DokojiKsansyo_End(s, s.GNB);
    }
    if (out.dropped > 0)
        made.messages << QStringLiteral("根切り計算書は%1行までです。入らなかった%2行は除きました。")
                             .arg(kEarthSheetRows)
                             .arg(out.dropped);
    // Must be read while the error scope is still open, as its end restores the earlier list.
    made.invalidFormulas = invalid.met();
    return made;
}

std::vector<int16_t> EarthSheet_DrawingNumbers(const EarthSheetInput& in)
{
    const PlanToleranceScope tolerance(PlanTolerance::calculation(in.drawingScale));
    const InvalidFormulas invalid;
    // The rows go into a sheet that is thrown away, and so do the messages. The numbering is
    // settled before rows are written, so the room on the sheet does not affect it.
    EarthSheet scratch;
    EarthMemberContext c(in.members, float(num(in.Dokoji.GenjyoGL)), in.KaiName, in.readColumns);
    SheetWriter out{scratch};
    std::vector<int16_t> numbers;
    QStringList said;
    PitStep{in, c, out, said}.EarthSheet_AddPitRows(numbers);
    return numbers;
}

std::vector<int16_t> NegiriZuNb_OrMade(const EarthSheetInput& in)
{
    std::vector<int16_t> numbers = NegiriZuNb_Read(int(in.Dokoji.NGRArea.size()));
    // One missing number causes the whole set to be made again, so old and new numbers are not
    // mixed. With no regions the test holds for the empty list and nothing is built.
    if (std::all_of(numbers.begin(), numbers.end(), [](int16_t n) { return n > 0; }))
        return numbers;
    return EarthSheet_DrawingNumbers(in);
}

EarthSheetSaved EarthSheet_Build(const EarthSheetInput& in, MayRewrite sheetRewrite, MayRewrite numbersRewrite)
{
    EarthSheetSaved r;
    r.made = EarthSheet_Make(in);
    // Nothing is written here, not even numbers that may be rewritten, because they must match the
    // sheet on disk. The caller gets the built sheet back with no failure message.
    if (r.made.saveSheet && sheetRewrite != MayRewrite::Yes)
        return r;   // the numbers wait with the sheet for the user's word
    std::vector<JobFileWrite> files;
    // The write callbacks refer to r and run inside the rewrite call below, while r is still
    // alive. When there is no sheet to save, the numbers can go out alone.
    if (numbersRewrite == MayRewrite::Yes)
        files.push_back({JobFilePath(NegiriZuNbFileName()),
                         [&](vb::OutputFile& o) { NegiriZuNbFile_Write(o, r.made.drawingNumbers); }});
    if (r.made.saveSheet) {
        // Checked before any file is touched, so a sheet that cannot be written leaves the
        // existing sheet and numbers as they were.
        const QString why = DokojiKsansyo_Unwritable(r.made.sheet);
        if (!why.isEmpty()) {
            r.failedFile = DoKJKsanSyoFileName();
            r.message = why;
            return r;
        }
        files.push_back({JobFilePath(DoKJKsanSyoFileName()),
                         [&](vb::OutputFile& o) { DokojiKsansyo_Write(o, r.made.sheet); }});
    }
    if (files.empty())
        return r;
    QString failed;
    // Both files go through one rewrite call and share one result, and the file that failed is
    // named in the message.
    r.written = JobFiles_RewriteAll(files, &failed);
    if (!r.written) {
        r.failedFile = failed;
        r.message = QStringLiteral("%1 に書き込めませんでした。根切り計算書は保存されていません。").arg(failed);
    }
    return r;
}

bool EarthSheet_SaveWithNumbers(const EarthSheet& sheet, const std::vector<int16_t>& numbers, MayRewrite sheetRewrite,
                                MayRewrite numbersRewrite)
{
    // A withheld permission, an unwritable sheet and a failed write all come back as false, so the
    // caller cannot tell them apart from the result.
    if (sheetRewrite != MayRewrite::Yes || !DokojiKsansyo_Unwritable(sheet).isEmpty())
        return false;
    std::vector<JobFileWrite> files{
        {JobFilePath(DoKJKsanSyoFileName()), [&](vb::OutputFile& o) { DokojiKsansyo_Write(o, sheet); }}};
    // The sheet is still saved when the numbers may not be rewritten; the number file is then left
    // as it is.
    if (numbersRewrite == MayRewrite::Yes)
        files.push_back({JobFilePath(NegiriZuNbFileName()), [&](vb::OutputFile& o) { NegiriZuNbFile_Write(o, numbers); }});
    return JobFiles_RewriteAll(files);
}

bool EarthSheet_Saved() { return JobFileExists(DoKJKsanSyoFileName()); }

void EarthSheet_DropFiles()
{
    // The sheet and the numbers are removed together, since the numbers refer to the groups shown
    // on that sheet.
    Kill_DokojiKsansyo();
    JobFile_KillQuietly(NegiriZuNbFileName());
}

bool NegiriZuNb_Stale(const std::vector<NGRAreaRec>& before, const std::vector<NGRAreaRec>& after)
{
    DokojiRec a, b;
    a.NGRArea = before;
    b.NGRArea = after;
    // Compares the regions in the form in which they are stored, so a difference that storing
    // removes does not count as a change. Order matters: the same regions in another sequence are
    // unequal, because the numbers go by position.
    return a.stored().NGRArea != b.stored().NGRArea;
}

QString EarthSheet_DropAskText(bool earth, bool fill)
{
    // Both flags name both sheets and fill alone names the fill sheet. The remaining cases,
    // including neither flag, name the excavation sheet.
    const QString sheets = earth && fill ? QStringLiteral("根切り計算書と盛土計算書")
                           : fill        ? QStringLiteral("盛土計算書")
                                         : QStringLiteral("根切り計算書");
    return QStringList{QStringLiteral("保存されている%1を削除します。").arg(sheets), QStringLiteral("　"),
                       QStringLiteral("計算書で直した行・計算式・ヵ所数は失われ、"),
                       QStringLiteral("次の「土工事計算書編集＆印刷」で作り直されます。")}
        .join(QLatin1Char('\r'));
}

} // namespace qrt95
