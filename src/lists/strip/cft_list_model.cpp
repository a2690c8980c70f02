/*
 * Builds the marks of the strip footing list from floor plans and stored records, fills in the
 * values a plan dictates, judges completeness and passes the marks on for writing. CftMarks_Gather
 * sorts the strips, merges equal names and takes over stored values before CftMark_PlanValues
 * overrides some of them. CftCell_Opens tells entered values from derived ones, which CftList_Held
 * needs to decide whether a stored mark is worth naming. Foundation beams take a separate path,
 * from CftBeamFloors_Read through a gathered list to a lookup by mark name. No state is kept
 * between calls: the caller holds the marks, beams and damage texts.
 */
#include "lists/strip/cft_list_model.h"

#include "lists/common/list_file_fields.h"
#include "lists/common/list_marks.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

std::vector<CftFloorPlan> CftPlans_Read(int kaiSu, QStringList* damage)
{
    std::vector<CftFloorPlan> plans;
    // Both bounds apply: kaiSu 2 reads floors 1 to 3, while kaiSu 7 still stops at floor 5.
    for (int f = 1; f <= kCftLastFloor && f <= kaiSu + 1; ++f) {
        qrt95::ReadReport report;
        plans.push_back({f, qrt95::CfKisoFile_Read(f, qrt95::kMaxStripFootings, &report)});
        if (damage)
            ListPlanDamage_Add(*damage, report);
    }
    return plans;
}

// The key is built as digits and read back as one number: floor, then 10 for "+" or 20 for "*",
// then four digits of the name's number. "01+f12" gives "0110" and "0012", so 1100012; "01*FG1"
// gives "0120" and "0001", so 1200001. The number is read from the fifth character after "+" and
// from the sixth otherwise, which steps over one or two letters.
int64_t CftSort_Key(const QString& name)
{
    const QChar sep = name.size() > 2 ? name.at(2) : QChar();
    QString t = name.left(2);
    int from = 6;
    if (sep == QLatin1Char('+')) {
        t += QStringLiteral("10");
        from = 5;
    } else if (sep == QLatin1Char('*')) {
        t += QStringLiteral("20");
    }
    // The sign is dropped and the text cut to four characters, then padded with zeros on the left,
    // so that 2 sorts before 12.
    const QString digits = QString::number(std::fabs(qrt95::Stored_Number(name.mid(from - 1, 4))), 'g', 15).left(4);
    t += (QStringLiteral("000") + digits).right(4);
    const double v = qrt95::Stored_Number(t);
    // Converting a value that is not finite to an integer is undefined, so such a key becomes 0.
    return std::isfinite(v) ? int64_t(std::nearbyint(v)) : 0;
}

QString CftGatherResult::leftOutText() const
{
    return ListMarks_LeftOutText(QStringLiteral("布基礎リストの布基礎"), kCftMaxMarks, leftOut);
}

namespace {

// One strip as placed on a plan, before equal names are merged. The key is worked out once here,
// so sorting need not parse the name again.
struct Entry {
    QString name;
    int16_t width = 0, left = 0, right = 0, wall = 0;
    int64_t key = 0;
};

constexpr std::initializer_list<CftItem> kWallBars{CFTtopHon, CFTtopKei, CFTbotHon, CFTbotKei,
                                                   CFTVkei,   CFTVkan,   CFTHhon,   CFTHkei};
constexpr std::initializer_list<CftItem> kHakama{CFTHakKan, CFTHakEdgHon, CFTHakEdgKei, CFTHaktyoHon, CFTHaktyoKei};

} // namespace

// Plan dimensions come from the strips and entered values from the stored records; a stored record
// whose name is on no plan adds no mark.
CftGatherResult CftMarks_Gather(const std::vector<CftFloorPlan>& plans, const std::vector<qrt95::CftListRec>& stored)
{
    CftGatherResult r;
    std::vector<Entry> entries;
    for (const CftFloorPlan& plan : plans) {
        if (plan.floor < 1 || plan.floor > kCftLastFloor)
            continue;
        for (const qrt95::CfKisoRec& s : plan.strips) {
            const QString name = qrt95::StripMark_Name(plan.floor, s.CftName);
            // The limit counts placed strips over all floors, not marks. Strips past it are not
            // merged or counted as places, and their name is noted once.
            if (int(entries.size()) == kCftMaxStrips) {
                if (!r.leftOut.contains(name))
                    r.leftOut.push_back(name);
                continue;
            }
            entries.push_back({name, s.CftWidth, s.CftSplit1, s.CftSplit2, s.CftSrcCode, CftSort_Key(name)});
        }
    }
    // Without strips unitSet stays false and CftUnit 0, and the stored records are not looked at.
    if (entries.empty())
        return r;
    ListMarks_ExchangeSort(entries, [](const Entry& e) { return e.key; });
    // Reads the name from an entry as well as from a finished mark, because the merge compares the
    // two kinds with one function.
    auto name = [](const auto& x) -> const QString& {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Entry>)
            return x.name;
        else
            return x.CftName();
    };
    auto make = [](const Entry& e) {
        CftMark m;
        m.CftName() = e.name;
        m.CftPlaces = 1;
        m.CftBaseWidth = e.width;
        m.CftBaseLeft = e.left;
        m.CftBaseRight = e.right;
        m.CftWallWidth = e.wall;
        return m;
    };
    // The dimensions of a mark come from the entry that makes it; a further strip of that name
    // just raises CftPlaces. Three strips named alike give one mark with 3 places.
    r.marks = ListMarks_Merge<CftMark>(entries, kCftMaxMarks, name, make, [](CftMark& m) { ++m.CftPlaces; }, r.leftOut);

    int w = 0;
    for (const CftMark& m : r.marks)
        w = std::max<int>(w, m.CftBaseWidth);
    // The drawing unit follows the widest base: a width of 600 gives (1200 + 1000) / 40 = 55.
    r.CftUnit = float(w * 2 + 1000) / 40;
    r.unitSet = true;

    ListMarks_TakeStored(
        r.marks, stored, [](const CftMark& m) -> const QString& { return m.CftName(); },
        [](const qrt95::CftListRec& s) -> const QString& { return s.item(1); },
        [](CftMark& m, const qrt95::CftListRec& s) {
            // Item 1, the name, is what the records are matched by, so copying starts at CFTHb.
            // Places and plan dimensions stay as gathered.
            for (int n = CFTHb; n <= CFTHaktyoKei; ++n)
                m.item(n) = s.item(n);
        });
    // This has to follow the stored values, which would otherwise overwrite what the plan
    // dictates.
    for (CftMark& m : r.marks)
        CftMark_PlanValues(m);
    return r;
}

// Repeating the call changes nothing further, so it can run after each entry and before each
// check. The hakama test compares text: an empty CFTHakKei means not yet entered and leaves the
// other five alone.
void CftMark_PlanValues(CftMark& m)
{
    if (m.beamStrip()) {
        m.v(CFTHb) = QString::number(m.CftWallWidth);
        for (CftItem i : kWallBars)
            m.v(i) = QStringLiteral("0");
    }
    if (m.v(CFTHakKei) == QLatin1String("0"))
        for (CftItem i : kHakama)
            m.v(i) = QStringLiteral("0");
}

// Looks at nothing but the name and the CFTHakKei text, so a record without plan dimensions can be
// tested too.
bool CftCell_Opens(const CftMark& m, CftItem item)
{
    if (m.beamStrip() && (item == CFTHb || std::find(kWallBars.begin(), kWallBars.end(), item) != kWallBars.end()))
        return false;
    return !(m.v(CFTHakKei) == QLatin1String("0") &&
             (item == CFTHakEdgHon || item == CFTHakEdgKei || item == CFTHaktyoHon || item == CFTHaktyoKei));
}

// Flag 1 stands for the base bars, 2 for wall and hakama bars, 3 for the section dimensions; flag
// 0 stays 1. The flags are reset first, so a corrected mark recovers, and they remain in the mark
// for colouring its figures.
bool CftMark_IsComplete(CftMark& m, const QString& sw)
{
    m.CftFlags = {1, 1, 1, 1};
    auto zero = [&](CftItem i) { return qrt95::ListField_Number(m.v(i)) == 0; };
    auto empty = [&](CftItem i) { return m.v(i).isEmpty(); };
    if (sw == QLatin1String("1")) {
        // A typed 0 is an answer for CFTkb, CFTsc and CFTgr, which need only be filled in, but not
        // for CFTbs.
        if (zero(CFTbs) || empty(CFTkb) || empty(CFTsc) || empty(CFTgr))
            m.CftFlags[3] = 0;
        // CFTtyoHon may be 0 and then needs no diameter; with 4 bars an empty or zero CFTtyoKei
        // leaves the mark incomplete.
        if (zero(CFTEdgKei) || zero(CFTtankei) || zero(CFTtanKan) || empty(CFTtyoHon) ||
            (qrt95::ListField_Count(m.v(CFTtyoHon)) > 0 && zero(CFTtyoKei)))
            m.CftFlags[1] = 0;
        const QString plan = m.CftName().mid(3);
        if (qrt95::StripFooting_IsWallStrip(plan) && m.CftName().mid(2, 1) == QLatin1String("+")) {
            if (zero(CFTHb))
                m.CftFlags[3] = 0;
            for (CftItem i : kWallBars)
                if (zero(i))
                    m.CftFlags[2] = 0;
        }
        if (m.v(CFTHakKei) != QLatin1String("0"))
            for (CftItem i : kHakama)
                if (zero(i))
                    m.CftFlags[2] = 0;
    } else if (sw == QLatin1String("0")) {
        // Without bar entry just the dimensions are asked for, zeros count as filled in, and the
        // two bar flags stay 1.
        for (CftItem i : {CFTHb, CFTkb, CFTnr, CFTbs, CFTsc, CFTgr})
            if (empty(i))
                m.CftFlags[3] = 0;
    }
    return m.CftFlags[1] != 0 && m.CftFlags[2] != 0 && m.CftFlags[3] != 0;
}

ListWriteResult CftList_Write(const std::vector<CftMark>& marks, const qrt95::ListKept<qrt95::CftListRec>& kept)
{
    return ListMarks_Write<qrt95::CftListRec>(
        marks, [&](const std::vector<qrt95::CftListRec>& recs) { return qrt95::CftListFile_Write(recs, kept); });
}

ListHeld<qrt95::CftListRec> CftList_Held(const qrt95::CftListRead& read, const std::vector<CftMark>& marks)
{
    const auto key = [](const qrt95::CftListRec& m) { return m.item(1); };
    // A damaged record is known by the first text of its lines; value(0) yields an empty name when
    // there is none.
    return ListHeld<qrt95::CftListRec>(
        read.kept, read.marks, marks, key, [](const QByteArray& lines) { return ListLines_LeadTexts(lines, 1).value(0); },
        {}, [](const qrt95::CftListRec& r) {
            // a beam strip's wall values and the hakama bars of a mark without them are the list's own
            CftMark m;
            // Copies the stored part into a fresh mark so that CftCell_Opens can be asked. A beam
            // strip holding nothing but its wall thickness and "0" wall bars then counts as having
            // no entered value.
            static_cast<qrt95::CftListRec&>(m) = r;
            for (int n = CFTHb; n <= qrt95::kCftListItems; ++n)
                if (!r.item(n).isEmpty() && CftCell_Opens(m, CftItem(n)))
                    return true;
            return false;
        });
}

QStringList CftList_WriteLoses(const std::vector<CftMark>& marks, const qrt95::CftListRead& read,
                               const ListHeld<qrt95::CftListRec>& held, const std::function<bool(int)>& edited,
                               bool plansWhole, const QStringList& leftOut)
{
    return held.gatheredLoses(marks, read, edited, plansWhole, leftOut);
}

QString CftWriteLoses_Question(const QStringList& lost)
{
    return ListWriteLoses_Question(QStringLiteral("布基礎リスト"), qrt95::CftListFileName(), lost);
}

QString CftWrite_Message(const ListWriteResult& r)
{
    return ListWrite_Message(r, QStringLiteral("布基礎リスト"), qrt95::CftListFileName());
}

QString CftList_FloorsNote()
{
    return QStringLiteral("布基礎リストは1階から5階までの基礎伏図から作ります");
}

std::vector<CftBeamFloor> CftBeamFloors_Read(int kaiSu, QStringList* damage)
{
    std::vector<CftBeamFloor> floors;
    for (int f = 1; f <= kCftLastFloor && f <= kaiSu + 1; ++f) {
        CftBeamFloor floor{f, {}};
        const qrt95::BemListRead read = qrt95::BemList_Read(f);
        if (damage && !read.whole())
            *damage << read.message(qrt95::BemListFileName(f));
        // The order mark, top, depth is what CftFoundationBeams_Gather unpacks by position.
        for (const qrt95::BeamMarkRecord& m : read.marks)
            floor.beams.push_back({m.MarkName, m.GLCL, m.Mheigt});
        floors.push_back(std::move(floor));
    }
    return floors;
}

CftBeamGather CftFoundationBeams_Gather(const std::vector<CftBeamFloor>& floors)
{
    CftBeamGather g;
    for (const CftBeamFloor& f : floors)
        for (const auto& [mark, top, depth] : f.beams) {
            if (!mark.startsWith(QLatin1Char('F'), Qt::CaseInsensitive))
                continue;
            // The key has the form of a beam strip's name, "01*FG1" for FG1 on floor 1. The single
            // leading zero gives two digits because floors end at 5.
            const QString key = QStringLiteral("0") + QString::number(f.floor) + QLatin1Char('*') + mark;
            if (int(g.beams.size()) < kCftMaxFoundationBeams)
                g.beams.push_back({key, top, depth});
            else
                g.leftOut << key;
        }
    return g;
}

QString CftBeamGather::leftOutText() const
{
    return ListMarks_LeftOutText(QStringLiteral("布基礎リストの基礎梁"), kCftMaxFoundationBeams, leftOut);
}

// The comparison is exact, including case, and the first of equal keys wins. The pointer leads
// into the caller's vector and is valid only while that stays unchanged.
const CftFoundationBeam* CftFoundationBeam_Find(const std::vector<CftFoundationBeam>& beams, const QString& markName)
{
    for (const CftFoundationBeam& b : beams)
        if (b.key == markName)
            return &b;
    return nullptr;
}

} // namespace lists
