/*
 * Checks the rules for storing and ordering cell entries of a column list on plain data, without a
 * window. Wall cells go through WcCell_Store, which validates the typed text, writes it to the
 * mark, updates the remembered values and returns the outcome with the label captions to show. The
 * order functions then tell which cell opens next. ClmEntryOrder_Next also writes to the section
 * and the remembered values it is given, so the steps of a test build on one another and can't be
 * reordered.
 */
#include "lists/column/clm_list_entry.h"
#include "shared/model/plancmd/plan_entry.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

// One wall mark with a single corner group and a single hoop segment. The remembered values in
// last carry over from one put to the next, so a test that needs a clean history makes a new Wall.
struct Wall {
    ClmListMark mark = [] {
        ClmListMark m;
        m.ClmName = "W1+1";
        m.WcSK.resize(1);
        m.WcHP.resize(1);
        return m;
    }();
    // These references point into the vectors of mark, so mark has to be declared before them, and
    // resizing WcSK or WcHP later could leave them dangling.
    ClmCornerGroup& g = mark.sk(1);
    ClmHoopSeg& h = mark.hp(1);
    ClmLastValues last;
    QString pitchSeen;
    bool noSubBars = false;

    // Stores one entry in group or segment 1. The pitch callback is a stub: it notes the pitch it
    // was given and answers "7" whatever the pitch, so a stored "7" shows that the count came from
    // the callback.
    WcEntryOutcome put(const QString& itemName, const QString& typed, QString* calcAfter = nullptr)
    {
        QString calc = typed;
        const WcEntryOutcome out = WcCell_Store(itemName, calc, mark, 1, last, noSubBars, [this](const QString& p) {
            pitchSeen = p;
            return QStringLiteral("7");
        });
        // WcCell_Store may change the text it is given, so the caller can ask for what is left in
        // the calculator.
        if (calcAfter)
            *calcAfter = calc;
        return out;
    }
};

QString captionOf(const WcEntryOutcome& out, const QString& label)
{
    for (const LabelCaption& lc : out.captions)
        if (lc.label == label)
            return lc.caption;
    return QStringLiteral("<none>");
}

} // namespace

TEST(WcCellStore, CornerGroupCountsAndDiameters)
{
    // A count may go up to 15, and in a mixed entry both parts are checked: "2+0" and "2+16" fail
    // although the 2 is valid. Mixed diameters are checked by part too, so "16+14" fails on the
    // 14.
    struct Case {
        QString item, typed;
        bool accepted;
    } cases[] = {
        {item::WcSKhon, "15", true},   {item::WcSKhon, "16", false},  {item::WcSKhon, "0", false},
        {item::WcSKhon, "-2", false},  {item::WcSKhon, "2.5", true},  {item::WcSKhon, "2+2", true},
        {item::WcSKhon, "2+0", false}, {item::WcSKhon, "2+16", false}, {item::WcSKkei, "16", true},
        {item::WcSKkei, "14", false},  {item::WcSKkei, "16+13", true}, {item::WcSKkei, "16+14", false},
        {item::WcSKkei, "38", false},
    };
    for (const Case& c : cases) {
        // A new mark for each case keeps a remembered count or a stored partner value from
        // affecting the next one.
        Wall w;
        QString calc;
        const WcEntryOutcome out = w.put(c.item, c.typed, &calc);
        EXPECT_EQ(out.kind, c.accepted ? WcEntryKind::Accepted : WcEntryKind::Refused)
            << qPrintable(c.item) << " " << qPrintable(c.typed);
        const QString& stored = c.item == item::WcSKhon ? w.g.WcSKhon : w.g.WcSKkei;
        EXPECT_EQ(stored, c.accepted ? c.typed : QString()) << qPrintable(c.typed);
        if (!c.accepted)
            EXPECT_TRUE(calc.isEmpty());
        else
            EXPECT_TRUE(out.groupLabelsPlaced && out.beginHoopShapes);
    }
}

TEST(WcCellStore, CountAndDiameterOfAGroupAgreeInForm)
{
    // A mixed count needs a mixed diameter. Storing "2+2" beside the single "16" therefore empties
    // the diameter, and its caption shrinks to the bare "D". The newer entry wins, whichever of
    // the two it is.
    Wall w;
    w.g.WcSKkei = "16";
    WcEntryOutcome out = w.put(item::WcSKhon, "2+2");
    EXPECT_TRUE(w.g.WcSKkei.isEmpty());
    EXPECT_EQ(captionOf(out, "LblWcSKkei"), "D");
    EXPECT_EQ(captionOf(out, "LblWcSKhon"), "2+2-");

    Wall d;
    d.g.WcSKhon = "4";
    out = d.put(item::WcSKkei, "16+13");
    EXPECT_TRUE(d.g.WcSKhon.isEmpty());
    EXPECT_EQ(captionOf(out, "LblWcSKhon"), "-");
    EXPECT_EQ(captionOf(out, "LblWcSKkei"), "D16+13");

    Wall same;
    same.g.WcSKkei = "16+13";
    same.put(item::WcSKhon, "2+2");
    EXPECT_EQ(same.g.WcSKkei, "16+13");
}

TEST(WcCellStore, EmptyEntryStoresTheRememberedCount)
{
    Wall w;
    EXPECT_EQ(w.put(item::WcSKhon, "").kind, WcEntryKind::Refused);
    w.put(item::WcSKhon, "4");
    // Only the mark is emptied here; last still holds "4", which the empty entry then stores. The
    // first empty entry was refused because nothing was remembered yet.
    w.g.WcSKhon.clear();
    EXPECT_EQ(w.put(item::WcSKhon, "").kind, WcEntryKind::Accepted);
    EXPECT_EQ(w.g.WcSKhon, "4");
}

TEST(WcCellStore, HoopDiameterAndSpacing)
{
    Wall w;
    EXPECT_EQ(w.put(item::WcHPkei, "10+13").kind, WcEntryKind::Accepted);
    EXPECT_EQ(captionOf(w.put(item::WcHPkei, "13"), "LblWcHPkei"), "D13-");
    // Mixed hoop diameters are taken with the smaller one first: "10+13" passes, "13+10" does not.
    // The refusal also empties the "13" stored just before, so a refused entry doesn't leave the
    // old value in place.
    EXPECT_EQ(w.put(item::WcHPkei, "13+10").kind, WcEntryKind::Refused);
    EXPECT_TRUE(w.h.WcHPkei.isEmpty());
    // The lower limit is exclusive: 30 is refused and 31 is the first spacing taken.
    EXPECT_EQ(w.put(item::WcHPkan, "30").kind, WcEntryKind::Refused);
    EXPECT_EQ(w.put(item::WcHPkan, "31").kind, WcEntryKind::Accepted);
    EXPECT_EQ(captionOf(w.put(item::WcHPkan, "5000"), "LblWcHPkan"), "@5000");
}

TEST(WcCellStore, SubBarCountsAndPitches)
{
    Wall w;
    EXPECT_EQ(w.put(item::WcHKhon, "500").kind, WcEntryKind::Accepted);
    EXPECT_EQ(w.put(item::WcHKhon, "501").kind, WcEntryKind::Refused);
    EXPECT_TRUE(w.h.WcHKhon.isEmpty());

    // a pitch above 49 becomes a count; the pitch is what is remembered
    WcEntryOutcome out = w.put(item::WcHKhon, "@50");
    EXPECT_EQ(out.kind, WcEntryKind::Accepted);
    // The callback gets the pitch without its "@", while the remembered value keeps the text as
    // typed.
    EXPECT_EQ(w.pitchSeen, "50");
    EXPECT_EQ(w.h.WcHKhon, "7");
    EXPECT_EQ(w.last.WcHKhon, "@50");

    // Emptied so that the next check proves the callback is not asked at all for a refused pitch.
    w.pitchSeen.clear();
    EXPECT_EQ(w.put(item::WcHKhon, "@49").kind, WcEntryKind::Refused);
    EXPECT_TRUE(w.pitchSeen.isEmpty());

    QString calc;
    out = w.put(item::WcHKhon, "5@100", &calc);
    // A count and a pitch in one entry have an outcome of their own, apart from Refused, so the
    // caller can tell the two apart.
    EXPECT_EQ(out.kind, WcEntryKind::PitchMistake);
    EXPECT_TRUE(calc.isEmpty());
    EXPECT_TRUE(w.last.WcHKhon.isEmpty());

    // mixed sub-bars are one total
    EXPECT_EQ(w.put(item::WcHKhon, "2+2").kind, WcEntryKind::Refused);
}

TEST(WcCellStore, NoSubBarsAndTheDiameterThatFollows)
{
    Wall w;
    WcEntryOutcome out = w.put(item::WcHKhon, "0");
    EXPECT_EQ(out.kind, WcEntryKind::Accepted);
    // A count of 0 settles the diameter as well, and the two labels then read together as one
    // phrase, "副筋" and "なし".
    EXPECT_EQ(w.h.WcHKkei, "0");
    EXPECT_EQ(captionOf(out, "LblWcHKhon"), "副筋");
    EXPECT_EQ(captionOf(out, "LblWcHKkei"), "なし");

    // With this flag set, the typed 16 is dropped and "0" is stored as the diameter.
    w.noSubBars = true;
    out = w.put(item::WcHKkei, "16");
    EXPECT_EQ(w.h.WcHKkei, "0");
    EXPECT_EQ(captionOf(out, "LblWcHKkei"), "なし");

    // a later count above 0 turns the stored "0" diameter into an empty one
    w.noSubBars = false;
    out = w.put(item::WcHKhon, "4");
    EXPECT_TRUE(out.diameterCleared);
    EXPECT_TRUE(w.h.WcHKkei.isEmpty());
    EXPECT_EQ(captionOf(out, "LblWcHKkei"), "径？");
    EXPECT_EQ(w.put(item::WcHKkei, "10+13").kind, WcEntryKind::Accepted);
}

TEST(WcCellStore, NoWallCellOpenOnlyRefreshes)
{
    Wall w;
    QString calc;
    // An item that isn't a wall cell leaves the calculator text alone, whereas a refused entry
    // empties it.
    EXPECT_EQ(w.put(item::HoopShapeMode, "12", &calc).kind, WcEntryKind::NotWallItem);
    EXPECT_EQ(calc, "12");
}

TEST(CalcKeys, KeyboardCharacters)
{
    // 8 and 13 are backspace and Enter. The codes from 0xFF10 on are full-width forms, which lie
    // 0xFEE0 above their ASCII characters: 0xFF11 - 0xFEE0 = 0x31, the digit 1. A result of -1
    // means no key: '@' has none, although WcCell_Store takes it in a pitch.
    const std::pair<int, int> keys[] = {{'0', 0}, {'9', 9}, {8, 17}, {13, 16}, {'*', 14}, {'+', 12},
                                        {',', 10}, {'-', 13}, {'.', 11}, {'/', 15}, {'a', -1}, {'@', -1},
                                        {'(', -1}, {0xFF11, 1}, {0xFF10, 0}, {0xFF0A, 14}, {0xFF0E, 11},
                                        {0xFF58, -1}};
    for (auto [ch, key] : keys)
        EXPECT_EQ(qrt95::CalcKey_ForChar(ch), key) << ch;
}

TEST(ClmEntryOrder, OrdinaryCellsInOrder)
{
    ClmSection c;
    ClmLastValues l;
    EXPECT_EQ(ClmEntryOrder_Next(c, l).openItem, item::SKhon);
    c.SKhon = "12";
    c.SKkei = "25";
    // "0" and "なし" both count as given, so the order moves past the foot bars to the head bars.
    c.KYhon = "0";
    c.KYkei = "なし";
    EXPECT_EQ(ClmEntryOrder_Next(c, l).openItem, item::CThon);
    c.CThon = c.CTkei = c.HKhon = c.HKkei = "0";

    // the hoop type is filled from the last one, or the plain hoop
    l.HPkei = "13";
    // This call writes the hoop type into the section, which is why the figure has to be redrawn,
    // and empties the remembered diameter of the cell it opens.
    OrderStep step = ClmEntryOrder_Next(c, l);
    EXPECT_EQ(step.openItem, item::HPkei);
    EXPECT_TRUE(step.redrawFigure);
    EXPECT_EQ(c.HPtyp, "通常");
    EXPECT_TRUE(l.HPkei.isEmpty());

    c.HPkei = "13";
    c.HPkan = "100";
    l.DHPtyp.clear();
    step = ClmEntryOrder_Next(c, l);
    EXPECT_EQ(step.openItem, item::DHPkei);
    EXPECT_EQ(c.DHPtyp, "*");
    EXPECT_EQ(c.VhoopHon, "2");
    EXPECT_EQ(c.HhoopHon, "2");

    c.DHPkei = "10";
    EXPECT_EQ(ClmEntryOrder_Next(c, l).openItem, item::DHPkan);
    c.DHPkan = "200";
    // Nothing was left to fill in, so the step reports the end without a redraw.
    step = ClmEntryOrder_Next(c, l);
    EXPECT_TRUE(step.openItem.isEmpty());
    EXPECT_TRUE(step.finished);
    EXPECT_FALSE(step.redrawFigure);
}

TEST(ClmEntryOrder, NoDiamondHoopsAskNoDiameterNorSpacing)
{
    ClmSection c;
    ClmLastValues l;
    c.SKhon = c.SKkei = c.KYhon = c.KYkei = c.CThon = c.CTkei = c.HKhon = c.HKkei = "1";
    c.HPkei = "10";
    c.HPkan = "100";
    // Either way the type ends up as "0", and the order finishes with the diamond diameter still
    // empty.
    for (const char* kept : {"", "0"}) {   // chosen on this mark, or kept from the last one
        c.DHPtyp = QString::fromLatin1(kept);
        l.DHPtyp = "0";
        const OrderStep step = ClmEntryOrder_Next(c, l);
        EXPECT_TRUE(step.finished) << kept;
        EXPECT_TRUE(step.openItem.isEmpty()) << kept;
        EXPECT_EQ(c.DHPtyp, "0");
        EXPECT_TRUE(c.DHPkei.isEmpty());
    }
}

TEST(ClmEntryOrder, KeptHoopTypeAndDiamondTypeFromTheLastValues)
{
    ClmSection c;
    ClmLastValues l;
    c.SKhon = c.SKkei = c.KYhon = c.KYkei = c.CThon = c.CTkei = c.HKhon = c.HKkei = "1";
    c.HPkei = "10";
    // A hoop spacing of "0" counts as not given, unlike the "0" of a bar count, so this cell opens
    // again.
    c.HPkan = "0";
    l.HPtyp = "ｽﾊﾟｲﾗﾙ";
    l.HPkan = "100";
    EXPECT_EQ(ClmEntryOrder_Next(c, l).openItem, item::HPkan);
    EXPECT_EQ(c.HPtyp, "ｽﾊﾟｲﾗﾙ");
    EXPECT_TRUE(l.HPkan.isEmpty());
    c.HPkan = "100";
    l.DHPtyp = "+";
    ClmEntryOrder_Next(c, l);
    EXPECT_EQ(c.DHPtyp, "+");
    // The plain hoop type of the earlier test brought counts of "2"; with this type they stay
    // empty.
    EXPECT_TRUE(c.VhoopHon.isEmpty());
}

TEST(WcEntryOrder, NextWallCells)
{
    ClmListMark m;
    m.ClmName = "W1+1";
    m.WcSK.resize(2);
    m.WcHP.resize(2);
    m.sk(1).WcSKhon = "4";
    // counts run through the groups, then the first group without a diameter
    WcOrderStep step = WcEntryOrder_Next(item::WcSKhon, 1, m);
    EXPECT_EQ(step.openItem, item::WcSKhon);
    EXPECT_EQ(step.index, 2);
    m.sk(2).WcSKhon = "4";
    m.sk(1).WcSKkei = "16";
    // From the last group the search goes back to the start: group 1 already has "16", so the
    // diameter of group 2 opens.
    step = WcEntryOrder_Next(item::WcSKhon, 2, m);
    EXPECT_EQ(step.openItem, item::WcSKkei);
    EXPECT_EQ(step.index, 2);
    m.sk(2).WcSKkei = "16";
    step = WcEntryOrder_Next(item::WcSKkei, 2, m);
    EXPECT_TRUE(step.openItem.isEmpty());
    EXPECT_TRUE(step.placeFirstHoopLabels);
    // A non-zero label position means that the first segment's labels have been placed, so they
    // aren't asked for again.
    m.hp(1).WcHPpx = 120;
    EXPECT_FALSE(WcEntryOrder_Next(item::WcSKkei, 2, m).placeFirstHoopLabels);

    // a segment's cells: diameter, spacing, sub-bar count, sub-bar diameter, then the next segment
    const std::pair<QString, QString> chain[] = {
        {item::WcHPkei, item::WcHPkan}, {item::WcHPkan, item::WcHKhon}, {item::WcHKhon, item::WcHKkei}};
    for (const auto& [from, to] : chain) {
        step = WcEntryOrder_Next(from, 1, m);
        EXPECT_EQ(step.openItem, to);
        EXPECT_EQ(step.index, 1);
    }
    step = WcEntryOrder_Next(item::WcHKkei, 1, m);
    EXPECT_EQ(step.openItem, item::WcHPkei);
    EXPECT_EQ(step.index, 2);
    EXPECT_TRUE(WcEntryOrder_Next(item::WcHKkei, 2, m).openItem.isEmpty());
    // The chain looks only at the very next cell: with the spacing filled it stops, though the
    // sub-bar cells after it are still empty.
    m.hp(1).WcHPkan = "100";
    EXPECT_TRUE(WcEntryOrder_Next(item::WcHPkei, 1, m).openItem.isEmpty());
}

TEST(WcEntryOrder, SecondEnterOnlyWithSomethingToStore)
{
    // For a count, either of the two texts is enough to repeat the Enter. With both empty it isn't
    // repeated and the order stops.
    EXPECT_TRUE(WcEntryOrder_Repeat(item::WcSKhon, "4", "").again);
    EXPECT_TRUE(WcEntryOrder_Repeat(item::WcSKhon, "", "4").again);
    const WcRepeat r = WcEntryOrder_Repeat(item::WcSKhon, "", "");
    EXPECT_FALSE(r.again);
    EXPECT_TRUE(r.stopOrder);
    // The corner diameter repeats even with both texts empty; the hoop diameter does not.
    EXPECT_TRUE(WcEntryOrder_Repeat(item::WcSKkei, "", "").again);
    EXPECT_FALSE(WcEntryOrder_Repeat(item::WcHPkei, "", "").again);
}

