/*
 * Loads the foundation members of floors 1 to k from the job's member and list files into one
 * EarthPlan. Each reader empties its own list, looks up the member's mark by name, turns the
 * mark's dimensions into checked texts and appends a record; beams, isolated footings and strips
 * also feed the shared corner and line lists. Values that cannot be used become 0 and are reported
 * in plan.messages along with full lists and damaged files. Earth_Plan_Load runs the readers in a
 * fixed order, since the copy of the lines it takes midway depends on what has been added by then.
 */
#include "earthwork/model/earth_structure.h"

#include "earthwork/model/earth_plan_values.h"
#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/state/job_context.h"

#include <QStringBuilder>
#include <algorithm>

namespace qrt95 {

namespace {

QString twoDigits(int floor) { return FloorSuffix(floor); }

// A ground beam's mark: "F" or "f" anywhere (full-width letters do not count).
bool isGroundBeamMark(const QString& mark)
{
    return mark.contains(QLatin1Char('F')) || mark.contains(QLatin1Char('f'));
}

// Each text is kept once, so a faulty mark used by fifty footings is reported a single time and
// callers need not check for repeats.
void say(EarthPlan& plan, const QString& text)
{
    if (!text.isEmpty() && !plan.messages.contains(text))
        plan.messages << text;
}

// A footing list's marks with its damage said; `damaged(mark)` tells a mark not read whole (a
// value not read, or the mark the end of a cut file fell within), whose footings (`what`) are left
// out rather than taken with its unread values as 0, and says so.
template <class Rec> struct FootingMarks {
    ListTextsRead<Rec> read;
    FootingMarks(EarthPlan& plan, ListTextsRead<Rec> r, const char* what) : read(std::move(r))
    {
        if (!read.whole())
            say(plan, read.message());
        // Said only when some mark is really left out: a file cut before its first mark has no
        // mark to drop, and the list's own message is enough.
        if (!read.damaged.isEmpty() || (read.cut && !read.marks.empty()))
            say(plan, QStringLiteral("読めない値のある符号の%1は読み込みません。").arg(QString::fromUtf8(what)));
    }
    // The pointer must point into read.marks, because the mark's index comes from subtracting the
    // start of that vector. The damaged list counts from 1, so the third mark has i = 2 and is
    // looked up as 3. In a cut file the last mark counts as damaged too.
    bool damaged(const Rec* m) const
    {
        const qsizetype i = m - read.marks.data();
        return read.damaged.contains(int(i) + 1) || (read.cut && size_t(i) + 1 == read.marks.size());
    }
};

// A list value the earthwork keeps for its depths, read as the calculations read it
// (CalcField_Entered), so that each of its readings takes the calculations' number: a plain decimal
// as it stands, another number ("３５００") as its plain text, one in a form no entry writes ("1e4",
// "1D400", "12345678") as "0", said with its list, mark and field; a text holding no number as it is.
QString listValue(EarthPlan& plan, const QString& where, const char* field, const QString& value)
{
    const FieldNumber f = CalcField_Entered(value);
    if (f.damaged()) {
        say(plan, Earth_DamagedText(where, QString::fromUtf8(field), value));
        return QStringLiteral("0");
    }
    return !f.isNumber() || StoredNumber_IsPlain(value) ? value : PlainText(f.value);
}

// A stored dimension of a member (a height, thickness or depth) as listValue reads it, one below 0
// counted as 0, as the calculations count it, so that the part it gives has no volume; said with
// its list, mark and field.
QString dimensionValue(EarthPlan& plan, const QString& where, const char* field, const QString& value)
{
    const QString v = listValue(plan, where, field, value);
    // Both readings are tested: a text that holds no number for the calculations passes listValue
    // unchanged, yet its leading number could still be negative when the sheet reads it. The
    // message shows the stored value, not the converted one.
    if (CalcField_Entered(v).orZero() < 0 || SheetText_Lead(v) < 0) {
        say(plan, Earth_BelowZeroText(where, QString::fromUtf8(field), value));
        return QStringLiteral("0");
    }
    return v;
}

// A width of a member's plan record, one below 0 counted as 0, said with the member and field.
int16_t widthValue(EarthPlan& plan, const QString& where, const char* field, int16_t width)
{
    if (width >= 0)
        return width;
    say(plan, Earth_BelowZeroText(where, QString::fromUtf8(field), QString::number(width)));
    return 0;
}

QString markAt(const QString& list, const QString& file, const QString& mark)
{
    return list + QLatin1Char('(') + file + QStringLiteral(")の符号<") + mark + QLatin1Char('>');
}

QString structureFullText(const char* what, int limit, const char* unit)
{
    return QStringLiteral("%1は全階で%2%3までです。超えた分は読み込みません。")
        .arg(QString::fromUtf8(what))
        .arg(limit)
        .arg(QString::fromUtf8(unit));
}

// An element's ends into KakuTen, then (with line) the element into BuzaiLine; a full list is said.
void addCorner(EarthPlan& plan, const LineArc& e)
{
    if (Earth_KakuTen_Add(plan, e) == EarthListAdd::Full)
        say(plan, EarthList_FullText(EarthList::KakuTen));
}
void addLine(EarthPlan& plan, const LineArc& e)
{
    if (Earth_BuzaiLine_Add(plan, e) == EarthListAdd::Full)
        say(plan, EarthList_FullText(EarthList::BuzaiLine));
}

bool samePoint(PlanPoint a, PlanPoint b)
{
    return geom::fixZero(double(a.x) - double(b.x)) && geom::fixZero(double(a.y) - double(b.y));
}

} // namespace

// Marks the ends at which a beam meets an end of another beam. For one beam from (0,0) to (5000,0)
// and another from (5000,0) to (5000,4000), the first gets EJ = "J" and the second SJ = "J", while
// the other two stay empty. An end that touches another beam between its ends is not marked. Old
// marks are cleared first, so the function can be run again on the same list.
void Earth_KisoBeam_JoinEnds(std::vector<KisoBeamRec>& beams)
{
    std::vector<PlanEnds> ends;
    ends.reserve(beams.size());
    for (KisoBeamRec& b : beams) {
        b.SJ.clear();
        b.EJ.clear();
        ends.push_back(ArcEnds_FromCentre(b.Cen));
    }
    // The index test keeps a beam from being compared with itself; without it each end would meet
    // its own point and every beam would be marked at both ends.
    auto meets = [&](size_t b, PlanPoint p) {
        for (size_t c = 0; c < ends.size(); ++c)
            if (c != b && (samePoint(p, ends[c].start) || samePoint(p, ends[c].end)))
                return true;
        return false;
    };
    for (size_t b = 0; b < beams.size(); ++b) {
        if (meets(b, ends[b].start))
            beams[b].SJ = QStringLiteral("J");
        if (meets(b, ends[b].end))
            beams[b].EJ = QStringLiteral("J");
    }
}

namespace {

// The beam stands on a strip footing of its own name: its centre line's middle inside the
// strip's outline.
bool onOwnStrip(const BeamRec& beam, const std::vector<CfKisoRec>& strips)
{
    // The name alone does not decide, as a strip of the same name may lie elsewhere on the floor.
    // A strip whose two sides give no outline is passed over and the search goes on with the next
    // one.
    const PlanPoint m = Element_MidPoint(beam.Sin);
    for (const CfKisoRec& s : strips) {
        if (s.CftName != beam.BemName)
            continue;
        const auto outline = Outline_FromSides(s.CftS1, s.CftS2);
        if (!outline)
            continue;
        if (Point_InOutline(m, OutlineRow(*outline)))
            return true;
    }
    return false;
}

// Infinity and NaN become 0 here because EarthKey_Floor converts the result to int, which is
// undefined for them.
double leadNumber(const QString& text)
{
    const double v = LeadNum(text);
    return std::isfinite(v) ? v : 0;
}

} // namespace

// The floor stands at the front of a record's name: "02+FG1" gives 2, the number ending at the
// plus sign.
int EarthKey_Floor(const QString& key) { return int(leadNumber(key)); }

QString Earth_BelowZeroText(const QString& where, const QString& field, const QString& value)
{
    return QStringLiteral("%1の%2 %3 は0未満のため 0 とします。").arg(where, field, value);
}

QString Earth_DamagedText(const QString& where, const QString& field, const QString& value)
{
    return QStringLiteral("%1の%2 %3 は入力できない値のため 0 とします。").arg(where, field, value);
}

// Splits a slab mark's sub-base text into its layer thicknesses. It has no plan to report to, so
// parts that were damaged or below 0 are returned by name, and Earth_BetaArea_Read reports them
// together with the mark they belong to.
EarthSubBase Earth_SubBase(const QString& code)
{
    const QString c = SlbSubBase_Counted(code);
    EarthSubBase b;
    // each part as the slab calculation reads it: one in a form no entry writes ("1e3") is 0
    auto part = [&b](QStringView text, const char* name) {
        const FieldNumber f = CalcField_Entered(text);
        if (f.damaged())
            b.damaged << QString::fromUtf8(name);
        if (f.orZero() < 0) {   // no layer, as the calculations count it
            b.belowZero << QString::fromUtf8(name);
            return QStringLiteral("0");
        }
        return PlainText(f.orZero());
    };
    // The search is case-sensitive, so 's' does not stop at the capital S of "Sc". At most ten
    // characters after the letter are read; when the letter is absent, the whole text goes to part
    // instead.
    auto after = [&c, &part](QChar letter, const char* name) {
        const qsizetype i = c.indexOf(letter);
        return part(i < 0 ? QStringView(c) : QStringView(c).mid(i + 1, 10), name);
    };
    b.StCon = part(QStringView(c).mid(2, 10), "捨ｺﾝ厚さ");
    // Tests the code as stored rather than c, and only when it lacks the "Sc" of the newer layout.
    if (!code.contains(QLatin1String("Sc")) && StoredNumber_Damaged(code))   // the older layout's value
        b.damaged << QStringLiteral("捨ｺﾝ厚さ");
    b.Stylo = after(QLatin1Char('f'), "断熱ﾌｫｰﾑ厚さ");
    b.Suna = after(QLatin1Char('s'), "砂敷き厚さ");
    return b;
}

// Collects the ground beams of floors 1 to k, leaving out those that stand on a strip of their own
// name. A beam with no mark in the list is still kept, with its level and depths unset, whereas
// footings, strips and mats without a mark are dropped.
void Earth_KisoBeam_Read(EarthPlan& plan, int k)
{
    plan.KisoBeam.clear();
    bool full = false;
    for (int i = 1; i <= k; ++i) {
        const QString nn = twoDigits(i);
        jobContext().FloorNo = nn;
        const BemListRead list = BemList_Read(i);
        if (!list.whole())
            say(plan, list.message(BemListFileName(i)));
        // These point into list.marks, so they hold only as long as this floor's list does.
        std::vector<const BeamMarkRecord*> marks;
        for (const BeamMarkRecord& m : list.marks)
            if (isGroundBeamMark(m.MarkName))
                marks.push_back(&m);
        const std::vector<CfKisoRec> strips = CfKisoFile_Read(i);
        // Set again after the list and strip reads, so that the beam file is read with the shared
        // floor number at this floor.
        jobContext().FloorNo = nn;
        for (const BeamRec& beam : BeamFile_Read(i)) {
            if (!isGroundBeamMark(beam.BemName) || onOwnStrip(beam, strips))
                continue;
            // Checked after the filters, so the limit is reported only when a real ground beam is
            // left out; exactly kMaxKisoBeams beams give no message. The break ends this floor
            // only: the later floors' lists are still read and their damage is still reported.
            if (int(plan.KisoBeam.size()) >= kMaxKisoBeams) {
                full = true;
                break;
            }
            KisoBeamRec b;
            b.Name = nn % QLatin1Char('+') % beam.BemName;
            b.Haba = widthValue(plan, KaiName_At(i) + QStringLiteral("階の地中梁<") + beam.BemName + QLatin1Char('>'), "梁巾",
                                beam.BemHaba);
            b.Cen = beam.Sin;
            b.Men1 = beam.A;
            b.Men2 = beam.B;
            // There is no break on a match, so of two marks with the same name the later one's
            // values stand. The footing and strip readers take the first match instead.
            for (const BeamMarkRecord* m : marks) {
                if (m->MarkName != beam.BemName)
                    continue;
                const QString at = KaiName_At(i) + QStringLiteral("階の") +
                                   markAt(QStringLiteral("梁リスト"), BemListFileName(i), m->MarkName);
                b.GLCL = listValue(plan, at, "地中梁天端位置", m->GLCL);
                b.MidHeight = dimensionValue(plan, at, "中梁高", m->Mheigt);
                b.StCon = dimensionValue(plan, at, "捨ｺﾝ", m->StCon);
                b.Guri = dimensionValue(plan, at, "栗石", m->Guri);
            }
            addCorner(plan, b.Men1);
            addCorner(plan, b.Men2);
            addLine(plan, b.Men1);
            addLine(plan, b.Men2);
            plan.KisoBeam.push_back(std::move(b));
        }
    }
    if (full)
        say(plan, structureFullText("地中梁", kMaxKisoBeams, "本"));
    // Joined only after all floors are read, since a beam may meet one that comes later in the
    // list.
    Earth_KisoBeam_JoinEnds(plan.KisoBeam);
}

// Collects the isolated footings of floors 1 to k, taking the outline from the footing file and
// the depths from the mark. Footings with no mark are passed over without a message; those with a
// damaged mark were already reported when the list was read.
void Earth_DokuKiso_Read(EarthPlan& plan, int k)
{
    plan.DokuKiso.clear();
    const FootingMarks<DksListRec> list(plan, DksList_Read(), "独立基礎");
    const std::vector<DksListRec>& marks = list.read.marks;
    bool full = false;
    for (int i = 1; i <= k && !full; ++i) {
        const ClmFloorData clm = PartTogoClum_Read(i);
        const std::vector<BeamRec> beams = BeamFile_Read(i);
        for (const KisoRec& f : KisoFile_Read(i)) {
            const QString key = Footing_KeyOnFloor(i, f, clm, beams);
            const qsizetype star = key.indexOf(QLatin1Char('*'));
            const QStringView base = star < 0 ? QStringView() : QStringView(key).left(star);
            const DksListRec* mark = nullptr;
            // A key with a star matches its full text or the part before the star: "F1*2" takes
            // the mark "F1*2" or "F1", whichever comes first in the list. A key without a star
            // needs an exact match.
            for (const DksListRec& m : marks)
                if (m.MarkName() == key || (star >= 0 && m.MarkName() == base)) {
                    mark = &m;
                    break;
                }
            if (!mark || list.damaged(mark))
                continue;
            if (int(plan.DokuKiso.size()) >= kMaxDokuKiso) {
                full = true;
                break;
            }
            DokuKisoRec d;
            d.Name = key;
            d.Edges.reserve(f.DksEdge.size());
            // The edge is taken by value, so the record, the corner list and the line list all
            // receive the same altered copy.
            for (LineArc e : f.DksEdge) {
                e.R = 0;
                d.Edges.push_back(e);
                addCorner(plan, e);
                addLine(plan, e);
            }
            const QString at = markAt(QStringLiteral("独立基礎リスト"), DksListFileName(), mark->MarkName());
            d.kb = dimensionValue(plan, at, "柱脚長", mark->v(DKSkb));
            d.nr = dimensionValue(plan, at, "法面高", mark->v(DKSnr));
            d.bs = dimensionValue(plan, at, "ベース高", mark->v(DKSbs));
            d.StCon = dimensionValue(plan, at, "捨ｺﾝ高", mark->v(DKSsc));
            d.Guri = dimensionValue(plan, at, "砂利高", mark->v(DKSgr));
            plan.DokuKiso.push_back(std::move(d));
        }
    }
    if (full)
        say(plan, structureFullText("独立基礎", kMaxDokuKiso, "か所"));
    // Leaves the shared floor number at k even when a full list ended the loop on an earlier
    // floor.
    jobContext().FloorNo = twoDigits(k);
}

// Collects the strip footings of floors 1 to k. Depths come from the strip list, found by the key
// made of floor and strip name, while widths, centre line and side lines come from the strip's own
// plan record.
void Earth_NunoKiso_Read(EarthPlan& plan, int k)
{
    plan.NunoKiso.clear();
    const FootingMarks<CftListRec> list(plan, CftList_Read(), "布基礎");
    const std::vector<CftListRec>& marks = list.read.marks;
    bool full = false;
    for (int i = 1; i <= k && !full; ++i) {
        for (const CfKisoRec& s : CfKisoFile_Read(i)) {
            const QString key = StripMark_Name(i, s.CftName);
            const CftListRec* mark = nullptr;
            for (const CftListRec& m : marks)
                if (m.item(1) == key) {
                    mark = &m;
                    break;
                }
            if (!mark || list.damaged(mark))
                continue;
            if (int(plan.NunoKiso.size()) >= kMaxNunoKiso) {
                full = true;
                break;
            }
            NunoKisoRec n;
            n.Name = key;
            const QString at = markAt(QStringLiteral("布基礎リスト"), CftListFileName(), key);
            n.kb = dimensionValue(plan, at, "立上壁高さ", mark->item(CFTkb));
            n.nr = dimensionValue(plan, at, "法面高", mark->item(CFTnr));
            n.bs = dimensionValue(plan, at, "ベース高", mark->item(CFTbs));
            n.StCon = dimensionValue(plan, at, "捨ｺﾝ高", mark->item(CFTsc));
            n.Guri = dimensionValue(plan, at, "砂利高", mark->item(CFTgr));
            const QString strip = KaiName_At(i) + QStringLiteral("階の布基礎<") + key + QLatin1Char('>');
            // Widths belong to the single strip, so a negative one is reported with the floor and
            // strip name, unlike the depths above, which are reported against the list mark that
            // strips can share.
            n.Haba = widthValue(plan, strip, "ベース幅", s.CftWidth);
            n.Cen = s.CftAxis;
            n.BuzaiHaba = widthValue(plan, strip, "部材幅", s.CftSrcCode);
            n.Men1 = s.CftS1;
            n.Men2 = s.CftS2;
            n.SJ = s.CftStartCode;
            n.EJ = s.CftEndCode;
            addCorner(plan, n.Men1);
            addCorner(plan, n.Men2);
            addLine(plan, n.Men1);
            addLine(plan, n.Men2);
            plan.NunoKiso.push_back(std::move(n));
        }
    }
    if (full)
        say(plan, structureFullText("布基礎", kMaxNunoKiso, "本"));
    jobContext().FloorNo = twoDigits(k);
}

// Collects the mat slabs of floors 1 to k. Slab marks are matched by bare name, without the floor;
// the floor is put in front only in the record's name. Mats add nothing to the corner and line
// lists.
void Earth_BetaArea_Read(EarthPlan& plan, int k)
{
    plan.BetaArea.clear();
    const SlbListRead list = SlbList_Read();
    if (!list.whole())
        say(plan, list.message());
    // Parsed once for each mark and kept in the order of list.marks, so that one index serves both
    // vectors below.
    std::vector<EarthSubBase> bases;
    bases.reserve(list.marks.size());
    for (const SlbListRec& m : list.marks)
        bases.push_back(Earth_SubBase(m.SlbSubBase));
    bool full = false;
    for (int i = 1; i <= k && !full; ++i) {
        const QString nn = twoDigits(i);
        for (const BetaKisoRec& mat : BetaKisoFile_Read(i)) {
            // The first mark of the name is taken; at equal to the size means none was found, and
            // the mat is skipped before list.marks[at] is read.
            size_t at = 0;
            while (at < list.marks.size() && list.marks[at].SlbName != mat.BetaName)
                ++at;
            if (at == list.marks.size())
                continue;
            if (int(plan.BetaArea.size()) >= kMaxBetaArea) {
                full = true;
                break;
            }
            const SlbListRec& m = list.marks[at];
            BetaAreaRec b;
            b.Name = nn % QLatin1Char('+') % mat.BetaName;
            b.Edges = mat.BetaEdge;
            b.Nuki = mat.BetaCut;
            b.LabelX = mat.BetaX;
            b.LabelY = mat.BetaY;
            b.TenbaFukasa = mat.BetaDepth;
            const QString where = markAt(QStringLiteral("床版リスト"), SlbListFileName(), m.SlbName);
            b.SlbAtu = dimensionValue(plan, where, "ｽﾗﾌﾞ厚さ", m.SlbAtu);
            b.Stylo = bases[at].Stylo;
            b.Suna = bases[at].Suna;
            b.Guri = dimensionValue(plan, where, "砂利厚さ", m.SlbGuri);
            b.StCon = bases[at].StCon;
            // Reported here rather than while the list is parsed, so only marks that a loaded mat
            // uses give a message.
            for (const QString& part : bases[at].damaged)
                say(plan, QStringLiteral("%1の%2 %3 は入力できない値のため 0 とします。").arg(where, part, m.SlbSubBase));
            for (const QString& part : bases[at].belowZero)
                say(plan, Earth_BelowZeroText(where, part, m.SlbSubBase));
            plan.BetaArea.push_back(std::move(b));
        }
    }
    if (full)
        say(plan, structureFullText("べた基礎", kMaxBetaArea, "か所"));
    jobContext().FloorNo = twoDigits(k);
}

// Grid lines go to the line list alone, without corners, and only those with a kind above 1.
void Earth_GridLine_Add(EarthPlan& plan)
{
    for (const GridLine& g : GridLines_Read(GridWorkFile_Path(GridFileKind::Lines)))
        if (g.kind > 1)
            addLine(plan, g.e);
}

EarthPlan Earth_Plan_Load(int k)
{
    EarthPlan plan;
    plan.Kai = int16_t(k);
    Earth_KisoBeam_Read(plan, k);
    Earth_DokuKiso_Read(plan, k);
    Earth_NunoKiso_Read(plan, k);
    // KutaiLine must be copied after the three readers that add member lines and before the grid
    // lines come in; moved below Earth_GridLine_Add it would hold grid lines as well. Adding the
    // grid last also means that a line list near its limit loses grid lines before member lines.
    plan.KutaiLine = plan.BuzaiLine;
    Earth_BetaArea_Read(plan, k);
    Earth_GridLine_Add(plan);
    plan.KaiFukasa = Earth_KaiFukasa_Make(k);
    // the settings the floors' levels take, counted as 0 where no entry could have written them
    for (const SettingsDamagedValue& v : Settings_DamagedItems(jobSettings())) {
        // Only settings that bear on this floor are reported: for k = 2, the storey heights of
        // floors below 2 and the level of floor 2 itself. Damage in other settings is passed over
        // here.
        const bool read = (v.kind == SettingsDamagedValue::Kind::StoreyHeight && v.floor < k) ||
                          (v.kind == SettingsDamagedValue::Kind::Level && v.floor == k);
        if (read)
            say(plan, (v.kind == SettingsDamagedValue::Kind::StoreyHeight ? KaiName_At(v.floor) + QStringLiteral("階の") : QString()) +
                          QStringLiteral("初期設定(VuvSyoki.d8e)の%1 %2 は入力できない値のため 0 とします。").arg(v.item, v.value));
    }
    return plan;
}

} // namespace qrt95
