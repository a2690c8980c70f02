/*
 * Gathers stair names from areas, checks and copies stair records, and commits typed entries one
 * item at a time. Small builders supply areas and filled records, and a test then changes single
 * fields to reach its case. The four ground layers share one coded string in the record, so entry
 * and copying depend on how that string is read and rewritten. The last test joins the steps: ask
 * for the next open item, commit it, settle the record, until none is left.
 */
#include "shared/model/stairlist/kdn_entry.h"
#include "shared/model/stairlist/kdn_names.h"
#include "shared/model/stairlist/kdn_record.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace qrt95;

namespace {

AreaRec area(const QString& kind, const QString& name)
{
    AreaRec a;
    a.AreaKind = kind;
    a.AreaName = name;
    return a;
}

QStringList names(const KdnCollected& c)
{
    QStringList n;
    for (const KdnListRec& r : c.marks)
        n << r.KdnName;
    return n;
}

// Fills slab, ground layers and bars, so a completeness test can clear one field and tie the
// refusal to it.
KdnListRec full(const QString& name)
{
    KdnListRec r;
    r.KdnName = name;
    r.KdnSyaAT = "150", r.KdnBaseCode = "Sc50f0p1s0", r.KdnGRisi = "100";
    r.KdnDanHon = "2", r.KdnDanKei = "13", r.KdnInaZumaKei = "10", r.KdnInaZumaKan = "200";
    r.KdnDanDneKei = "13", r.KdnSyaTyoUpKei = "13", r.KdnSyaTyoUpKan = "200";
    r.KdnSyaTyoDnKei = "13", r.KdnSyaTyoDnKan = "200";
    return r;
}

} // namespace

TEST(KdnNames, SortKeys)
{
    // Keys stand here without the factor 10000. KD starts at 1000 and K at 2000, plus at most
    // three digits read as a number: KD05 gives 1005, KD1234 stops at 123 and gives 1123. A1 and
    // kd1 get 0 and so sort before the stairs. XKD7 still lands on 1000, but its 7 does not count.
    const std::pair<const char*, int64_t> cases[] = {
        {"KD1", 1001}, {"KD12", 1012}, {"KD05", 1005}, {"KD123", 1123}, {"K3", 2003}, {"K10", 2010},
        {"K123", 2123}, {"KD", 1000}, {"KDA", 1000}, {"KD1234", 1123}, {"A1", 0}, {"XKD7", 1000}, {"kd1", 0},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(KdnSort_Key(QString::fromUtf8(name)), key * 10000) << name;
}

// Stair areas over two floors: each name once, in stair order, with its stored fields; other
// attributes and stored stairs without an area are left out.
TEST(KdnNames, GatheredFromTheStairAreasOfEveryFloor)
{
    const QString st = want::kAreaStairs;
    // KD1 stands on both floors and must come out once. 階段1 has key 0 and leads the list although
    // it is gathered last. K2 precedes K10 because 2002 is less than 2010, where text order would
    // reverse them.
    const std::vector<std::vector<AreaRec>> floors{
        {area(st, "K2"), area(st, "KD1"), area(want::kAreaLevel, "KD9"), area(st, "K10"), area(st, "KD3")},
        {area(st, "KD1"), area(st, "階段1")},
    };
    // KD1 is stored twice, first with slab 120 and last with 150, so the test can tell which
    // record was taken. KD7 has a record but no area, and K2 an area but no record, which leaves
    // its fields blank.
    KdnListRec kd3 = full("KD3"), gone = full("KD7"), older = full("KD1"), newer = full("KD1");
    older.KdnSyaAT = "120";
    const KdnCollected c = KdnNames_Collect(floors, {older, gone, kd3, newer});
    EXPECT_EQ(names(c), (QStringList{"階段1", "KD1", "KD3", "K2", "K10"}));
    EXPECT_EQ(c.marks[1], newer) << "the last record of a name wins";
    EXPECT_EQ(c.marks[2], kd3);
    EXPECT_TRUE(c.marks[3].KdnSyaAT.isEmpty());
    EXPECT_TRUE(c.leftOut.isEmpty());

    // the exchange sort carries B past A
    const KdnCollected u = KdnNames_Collect({{area(st, "KDA"), area(st, "KD"), area(st, "K1"), area(st, "KDB")}}, {});
    // KDA, KD and KDB have no digits and share the key of 1000, so they keep the order they were
    // gathered in; only K1, with 2001, moves to the end.
    EXPECT_EQ(names(u), (QStringList{"KDA", "KD", "KDB", "K1"}));
    EXPECT_TRUE(KdnNames_Collect({{area(want::kAreaLevel, "+350")}}, {full("KD1")}).marks.empty());
}

// Beyond the capacity the list names what it left out.
TEST(KdnNames, CapacityNamesWhatItLeftOut)
{
    std::vector<AreaRec> areas;
    for (int i = 1; i <= 5; ++i)
        areas.push_back(area(want::kAreaStairs, QStringLiteral("KD%1").arg(i)));
    // This repeat arrives when the three places are already taken. It must be recognised as listed
    // and not reported as left out.
    areas.push_back(area(want::kAreaStairs, "KD1"));
    const KdnCollected c = KdnNames_Collect({areas}, {}, 3);
    EXPECT_EQ(names(c), (QStringList{"KD1", "KD2", "KD3"}));
    EXPECT_EQ(c.leftOut, (QStringList{"KD4", "KD5"}));
    EXPECT_TRUE(KdnLeftOut_Text(c.leftOut, 3).contains("KD4、KD5"));
}

TEST(KdnRecord, BaseCodeUpgradeAndParts)
{
    // A bare number becomes the blinding, and the other parts become 0. The code reads Sc
    // blinding, f foam, p sheet, s sand, with nl for a part not entered.
    EXPECT_EQ(KdnBaseCode_Upgrade("100"), "Sc100f0p0s0");
    EXPECT_EQ(KdnBaseCode_Upgrade("0"), "Sc0f0p0s0");
    EXPECT_EQ(KdnBaseCode_Upgrade(""), "") << "not entered: no layers made up";
    EXPECT_EQ(KdnBaseCode_Upgrade("Sc50fnlpnlsnl"), "Sc50fnlpnlsnl");
    EXPECT_EQ(KdnBase_Text("Sc50f25p1s30", KdnBasePart::Foam), "25");
    EXPECT_EQ(KdnBase_Text("Sc50f25p1s30", KdnBasePart::Sand), "30");
    EXPECT_EQ(KdnBase_Text("Scnlf0pnlsnl", KdnBasePart::Blinding), "nl");
    EXPECT_EQ(KdnBase_Text("", KdnBasePart::Sheet), "nl");
    // Setting one part of an empty code leaves the other three at nl, so an entered 0 stays
    // distinct from no entry.
    EXPECT_EQ(KdnBase_With("", KdnBasePart::Foam, "0"), "Scnlf0pnlsnl");
    // a value no entry writes stays as the file holds it: not widened, not rewritten with another
    // part, shown as the calculation counts it
    EXPECT_EQ(KdnBaseCode_Upgrade("1e3"), "1e3");
    EXPECT_EQ(KdnBase_Text("Sc1e3f25p1s30", KdnBasePart::Blinding), "0");
    EXPECT_EQ(KdnBase_With("Sc1e3f25p1s30", KdnBasePart::Foam, "40"), "Sc1e3f40p1s30");
    EXPECT_EQ(KdnBase_With("Sc50f25p&H1s12345678", KdnBasePart::Blinding, "60"), "Sc60f25p&H1s12345678");
}

TEST(KdnRecord, Completeness)
{
    KdnListRec r;
    r.KdnName = "KD1";
    r.KdnSyaAT = "150";
    EXPECT_TRUE(KdnMark_IsComplete(r, "0")) << "bars off: the slab thickness alone";
    EXPECT_FALSE(KdnMark_IsComplete(r, "1"));
    r.KdnSyaAT = "1e999";   // a thickness too large to hold is none
    EXPECT_FALSE(KdnMark_IsComplete(r, "0"));
    r.KdnSyaAT = "150";
    KdnListRec k = full("K1");
    k.KdnGRisi.clear(), k.KdnBaseCode.clear();
    EXPECT_TRUE(KdnMark_IsComplete(k, "1")) << "a K stair needs no base layers";
    KdnListRec kd = full("KD1");
    kd.KdnGRisi.clear();
    EXPECT_FALSE(KdnMark_IsComplete(kd, "1"));
    kd = full("KD1");
    // Top bars of "0" still need a spacing text: empty counts as not entered, and "0" completes
    // the pair. Once the diameter is 13, a spacing of "0" no longer does.
    kd.KdnSyaTyoUpKei = "0", kd.KdnSyaTyoUpKan = "";
    EXPECT_FALSE(KdnMark_IsComplete(kd, "1")) << "the empty spacing counts";
    kd.KdnSyaTyoUpKan = "0";
    EXPECT_TRUE(KdnMark_IsComplete(kd, "1"));
    kd.KdnSyaTyoUpKei = "13";
    EXPECT_FALSE(KdnMark_IsComplete(kd, "1"));
}

// The name is never copied. K2 keeps its own layer code, while KD5 takes the empty layers of K1
// and loses both its code and its gravel.
TEST(KdnRecord, CopyTakesBaseLayersOnlyIntoAGroundStair)
{
    const KdnListRec kd = full("KD1");
    KdnListRec k;
    k.KdnName = "K2";
    k.KdnBaseCode = "keep";
    KdnMark_Copy(kd, k);
    EXPECT_EQ(k.KdnName, "K2");
    EXPECT_EQ(k.KdnSyaAT, "150");
    EXPECT_EQ(k.KdnDanKei, "13");
    EXPECT_EQ(k.KdnBaseCode, "keep");
    KdnListRec to = full("KD5");
    KdnListRec from;
    from.KdnName = "K1";
    KdnMark_Copy(from, to);
    EXPECT_EQ(to.KdnName, "KD5");
    EXPECT_TRUE(to.KdnBaseCode.isEmpty()) << "copied as it is, empty included";
    EXPECT_TRUE(to.KdnGRisi.isEmpty());
}

// Each item's acceptance rule: entry, the code or field before, accepted, what is stored.
TEST(KdnEntry, CommitRules)
{
    using I = KdnItem;
    struct Case {
        I item;
        const char* entry;
        const char* before;
        bool accepted;
        const char* after;   // the field (or code) afterwards
    };
    // Limits are tried from both sides, such as slab 50 and 51. A refused slab or bar clears its
    // field, refused foam or sand leaves the code alone, and refused blinding empties the whole
    // code. Accepted blinding 0 also sets the sand to 0: Sc50f25p1s30 becomes Sc0f25p1s0. For the
    // sheet, 5 is stored as 1 and an empty entry as 0.
    const Case cases[] = {
        {I::SyaAT, "50", "150", false, ""},          {I::SyaAT, "51", "", true, "51"},
        {I::Stylo, "0", "", true, "Scnlf0pnlsnl"},   {I::Stylo, "9", "Sc50f25p1s30", false, "Sc50f25p1s30"},
        {I::Stylo, "301", "", false, ""},            {I::Stylo, "300", "Sc50fnlpnlsnl", true, "Sc50f300pnlsnl"},
        {I::Suna, "199", "Sc50f0p1snl", true, "Sc50f0p1s199"}, {I::Suna, "200", "x", false, "x"},
        {I::STcon, "99", "Scnlf0p1s0", true, "Sc99f0p1s0"},    {I::STcon, "100", "Sc50f0p1s0", false, ""},
        {I::STcon, "0", "Sc50f25p1s30", true, "Sc0f25p1s0"},
        {I::PolyFilm, "5", "Sc50f0pnls0", true, "Sc50f0p1s0"}, {I::PolyFilm, "", "", true, "Scnlfnlp0snl"},
        {I::GRisi, "20", "100", false, ""},          {I::GRisi, "21", "", true, "21"},
        {I::DanHon, "3", "", true, "3"},             {I::DanHon, "4", "2", false, ""}, {I::DanHon, "0", "", false, ""},
        {I::DanKei, "13", "", true, "13"},           {I::DanKei, "38", "13", false, ""},
        {I::DanKei, "31", "", false, ""},            {I::DanKei, "9", "", false, ""}, {I::DanKei, "01", "", false, ""},
        {I::InaZumaKei, "10+13", "", true, "10+13"}, {I::InaZumaKei, "D13", "", false, ""},
        {I::InaZumaKei, "38", "", true, "38"},       {I::InaZumaKei, "10+12", "", false, ""},
        {I::InaZumaKei, "9+13", "", false, ""},
        {I::SyaTyoUpKei, "0", "", true, "0"},        {I::SyaTyoDnKei, "0", "13", false, ""},
        {I::InaZumaKan, "1000", "", true, "1000"},   {I::InaZumaKan, "1001", "200", false, ""},
    };
    for (const Case& c : cases) {
        KdnListRec r;
        // Needs to be new for each case: an empty entry takes a remembered value, so the empty
        // PolyFilm case could otherwise pick up what the one before it left.
        KdnItemMemo memo;
        QString entry = QString::fromUtf8(c.entry);
        // The lambda runs at once and returns a reference into r, so the same name seeds the field
        // before the commit and reads the result after it. The ground layers share the code in the
        // default branch; another item added to the table needs its own case here.
        QString& field = [&]() -> QString& {
            switch (c.item) {
            case I::SyaAT: return r.KdnSyaAT;
            case I::GRisi: return r.KdnGRisi;
            case I::DanHon: return r.KdnDanHon;
            case I::DanKei: return r.KdnDanKei;
            case I::InaZumaKei: return r.KdnInaZumaKei;
            case I::InaZumaKan: return r.KdnInaZumaKan;
            case I::SyaTyoUpKei: return r.KdnSyaTyoUpKei;
            case I::SyaTyoDnKei: return r.KdnSyaTyoDnKei;
            default: return r.KdnBaseCode;
            }
        }();
        field = QString::fromUtf8(c.before);
        const KdnCommit k = KdnItem_Commit(c.item, entry, r, memo);
        EXPECT_EQ(k.accepted, c.accepted) << int(c.item) << " " << c.entry;
        EXPECT_EQ(field, QString::fromUtf8(c.after)) << int(c.item) << " " << c.entry;
        if (c.accepted) {
            EXPECT_FALSE(memo[c.item].isEmpty());
        }
    }
}

TEST(KdnEntry, EmptyEntryTakesTheRememberedValue)
{
    KdnListRec r;
    KdnItemMemo memo;
    memo[KdnItem::SyaAT] = "150";
    QString entry;
    EXPECT_TRUE(KdnItem_Commit(KdnItem::SyaAT, entry, r, memo).accepted);
    EXPECT_EQ(r.KdnSyaAT, "150");
    // a refused slab empties the entry; a refused bar keeps it shown
    entry = "40";
    EXPECT_FALSE(KdnItem_Commit(KdnItem::SyaAT, entry, r, memo).accepted);
    EXPECT_TRUE(entry.isEmpty());
    entry = "31";
    EXPECT_FALSE(KdnItem_Commit(KdnItem::DanKei, entry, r, memo).accepted);
    EXPECT_EQ(entry, "31");
}

// The keyboard's walk over a new ground stair: slab, foam, sheet, sand, blinding, gravel, then the bars.
TEST(KdnEntry, OrderOfANewGroundStair)
{
    // KdnEntry_Next is given only the record and the bar setting, so the next item follows from
    // what is filled in. The KD in the name brings the ground layers into the walk.
    KdnListRec r;
    r.KdnName = "KD1";
    KdnItemMemo memo;
    const std::pair<KdnItem, const char*> walk[] = {
        {KdnItem::SyaAT, "150"},      {KdnItem::Stylo, "0"},       {KdnItem::PolyFilm, "1"},
        {KdnItem::Suna, "0"},         {KdnItem::STcon, "50"},      {KdnItem::GRisi, "100"},
        {KdnItem::DanHon, "2"},       {KdnItem::DanKei, "13"},     {KdnItem::DanDneKei, "13"},
        {KdnItem::InaZumaKei, "10"},  {KdnItem::InaZumaKan, "200"}, {KdnItem::SyaTyoUpKei, "0"},
        {KdnItem::SyaTyoDnKei, "13"}, {KdnItem::SyaTyoDnKan, "200"},
    };
    for (const auto& [item, value] : walk) {
        ASSERT_EQ(KdnEntry_Next(r, "1"), item) << value;
        QString e = QString::fromUtf8(value);
        ASSERT_TRUE(KdnItem_Commit(item, e, r, memo).accepted) << value;
        // Must run before the next item is asked for. After SyaTyoUpKei is "0" it fills the top
        // spacing, which is why the walk has no step for SyaTyoUpKan.
        KdnMark_SheetSettle(r);   // the top-bar spacing follows "0"
    }
    EXPECT_EQ(KdnEntry_Next(r, "1"), KdnItem::None);
    EXPECT_TRUE(KdnMark_IsComplete(r, "1"));
    // Built up by four separate commits: foam 0, sheet 1, sand 0, then blinding 50.
    EXPECT_EQ(r.KdnBaseCode, "Sc50f0p1s0");

    KdnListRec k;
    k.KdnName = "K1";
    k.KdnSyaAT = "150";
    EXPECT_EQ(KdnEntry_Next(k, "0"), KdnItem::None) << "bars off and no ground layers";
}
