// Completeness of the column list marks and the copy from the floor saved last.
#include "column/clm_list_fixture.h"

#include "lists/column/clm_list_complete.h"

#include <functional>

using namespace lists;
using namespace clmlisttest;

namespace {

// A wall column whose every entry is made and whose labels are placed.
ClmListMark fullWall()
{
    // The first 2 is the number of corner groups, the second that of hoop segments, so sk(2) and
    // hp(2) exist for the cases that change them.
    ClmListMark k = wallColumn("wC1+50", 2, 2);
    k.Hen = rect(0, 0, 2000, 200);
    return k;
}

} // namespace

// The cases change what their label tells on a mark that would otherwise pass, save the one named
// X1, so a wrong result points at one rule. State 2 means complete, 0 not. A sub-bar count that is
// no usable number (なし, 1e3, 12345) means no bars, so a diameter of 0 does no harm; a count of 4
// asks for a real diameter, and 0 or 4+99999 fails.
TEST(ClmComplete, RuleOfEachKind)
{
    struct Case {
        const char* label;
        ClmListMark mark;
        std::function<void(ClmListMark&)> change;
        bool complete;
    } cases[] = {
        {"ordinary, all entered", fullOrdinary("C1"), [](ClmListMark&) {}, true},
        {"lower-case p counts as ordinary", fullOrdinary("pC1"), [](ClmListMark&) {}, true},
        {"foot joint spacing empty", fullOrdinary("C1"), [](ClmListMark& k) { k.BotHPkan.clear(); }, false},
        {"hoop type not chosen", fullOrdinary("C1"), [](ClmListMark& k) { k.HPtyp.clear(); }, false},
        {"hoop spacing 0", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkan = "0"; }, false},
        {"hoop diameter no number", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkei = "なし"; }, false},
        // a value no entry writes is none, as the column calculation counts it
        {"hoop spacing 1e3", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkan = "1e3"; }, false},
        {"hoop diameter 1D1", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkei = "1D1"; }, false},
        // a diameter of a number but no whole diameter is no bar, as the calculation reads it
        {"hoop diameter 4*5000", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkei = "4*5000"; }, false},
        {"hoop diameter 13+19", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkei = "13+19"; }, false},
        {"hoop diameter full-width", fullOrdinary("C1"), [](ClmListMark& k) { k.HPkei = "１３"; }, true},
        {"diamond hoop diameter 2＋2", fullOrdinary("C1"), [](ClmListMark& k) { k.DHPkei = "2＋2"; }, false},
        {"diamond hoop diameter 100", fullOrdinary("C1"), [](ClmListMark& k) { k.DHPkei = "100"; }, false},
        {"diamond hoop spacing &H64", fullOrdinary("C1"), [](ClmListMark& k) { k.DHPkan = "&H64"; }, false},
        {"no diamond hoops, their values 0", fullOrdinary("C1"),
         [](ClmListMark& k) { k.DHPtyp = "0"; k.DHPkei = "0"; k.DHPkan = "0"; }, true},
        {"no diamond hoops, their values empty", fullOrdinary("C1"),
         [](ClmListMark& k) { k.DHPtyp = "0"; k.DHPkei.clear(); k.DHPkan.clear(); }, true},
        {"diamond hoops without spacing", fullOrdinary("C1"), [](ClmListMark& k) { k.DHPkan = "0"; }, false},
        {"diamond hoops, spacing empty", fullOrdinary("C1"), [](ClmListMark& k) { k.DHPkan.clear(); }, false},
        {"wall, all entered and placed", fullWall(), [](ClmListMark&) {}, true},
        {"wall without corner groups", fullWall(), [](ClmListMark& k) { k.WcSK.clear(); }, false},
        {"wall corner count 0", fullWall(), [](ClmListMark& k) { k.sk(2).WcSKhon = "0"; }, false},
        {"wall labels not placed", fullWall(), [](ClmListMark& k) { k.hp(2).WcHPlx = 0; }, false},
        {"wall shape not chosen", fullWall(), [](ClmListMark& k) { k.hp(1).WcHPkj.clear(); }, false},
        {"wall sub-bars 4 with diameter 0", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "4"; k.hp(2).WcHKkei = "0"; }, false},
        {"wall sub-bars 4 with diameter 4+99999", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "4"; k.hp(2).WcHKkei = "4+99999"; }, false},
        {"wall sub-bars 4 with diameters 10+13", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "4"; k.hp(2).WcHKkei = "10+13"; }, true},
        {"wall corner diameter 4*5000", fullWall(), [](ClmListMark& k) { k.sk(2).WcSKkei = "4*5000"; }, false},
        // a pair where the corner's count is one number is no bar; where it is mixed, two
        {"wall corner diameters 13+19 of a plain count", fullWall(), [](ClmListMark& k) { k.sk(2).WcSKhon = "4"; k.sk(2).WcSKkei = "13+19"; }, false},
        {"wall corner diameters 13+19 of a mixed count", fullWall(), [](ClmListMark& k) { k.sk(2).WcSKhon = "2＋2"; k.sk(2).WcSKkei = "13+19"; }, true},
        {"wall sub-bars 0 with diameter 0", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "0"; k.hp(2).WcHKkei = "0"; }, true},
        {"wall sub-bar count no number", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "なし"; k.hp(2).WcHKkei = "0"; }, true},
        {"wall sub-bar count 1e3, no bars", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "1e3"; k.hp(2).WcHKkei = "0"; }, true},
        {"wall sub-bar count beyond a count cell", fullWall(), [](ClmListMark& k) { k.hp(2).WcHKhon = "12345"; k.hp(2).WcHKkei = "0"; }, true},
        {"wall with corners and no segments", fullWall(), [](ClmListMark& k) { k.WcHP.clear(); }, true},
        {"other first letter", fullOrdinary("X1"), [](ClmListMark&) {}, false},
    };
    // Not const, because change writes into the case's own mark, which is then copied into the
    // model.
    for (Case& c : cases) {
        c.change(c.mark);
        ClmListModel m;
        m.marks.marks.push_back(c.mark);
        // The result is stored in comp under floor 3, mark 1. Marks count from 1, so this is the
        // only entry of the list.
        ClmMark_IsComplete(m, 3, 1, true);
        EXPECT_EQ(m.comp.get(3, 1), c.complete ? 2 : 0) << c.label;
        // The same model is used again, so for a complete mark the stored 2 has to be overwritten
        // with 0, not merely left unset.
        ClmMark_IsComplete(m, 3, 1, false);
        EXPECT_EQ(m.comp.get(3, 1), 0) << c.label << " with bar entry off";
    }
}

// An ordinary mark is matched by name and round flag, a wall column by its corner places and
// number of edges, whatever its name. The result is the position in mae counted from 1, or 0 for
// none.
TEST(ClmComplete, PreviousFloorMatch)
{
    ClmListModel m;
    m.marks.marks.push_back(fullOrdinary("C1"));
    m.marks.marks.push_back(fullWall());
    m.marks.marks.push_back(fullOrdinary("C5"));

    ClmListMark roundC1 = fullOrdinary("C1");
    roundC1.EnFlag = 1;
    ClmListMark shifted = fullWall();
    shifted.sk(2).WcSKy += 1;            // 1 mm off: no match
    ClmListMark fewerEdges = fullWall();
    fewerEdges.Hen.pop_back();
    ClmListMark near = fullWall();
    near.ClmName = "wC7+3";              // another name at the same place
    // 0.9 still matches while the 1 above does not, so the limit lies between them.
    near.sk(1).WcSKx += 0.9f;
    // The order carries the test. C1 passes over its round namesake at 1 and reaches 4. The wall
    // column passes over 2 and 3 and stops at 5, though 6 is its exact equal, since the first
    // match wins.
    m.mae.marks = {roundC1, shifted, fewerEdges, fullOrdinary("C1"), near, fullWall()};

    EXPECT_EQ(ClmPrevFloor_Find(m, 1, true), 4);
    EXPECT_EQ(ClmPrevFloor_Find(m, 2, true), 5);
    EXPECT_EQ(ClmPrevFloor_Find(m, 3, true), 0);
    EXPECT_EQ(ClmPrevFloor_Find(m, 1, false), 0);
}

TEST(ClmComplete, PreviousFloorCopyTakesEveryEntryButTheDiamondCounts)
{
    ClmListModel m;
    ClmListMark target;
    target.ClmName = "C1";
    // These counts have to differ from the source's, or the checks after the copy would prove
    // nothing; fullOrdinary has 3 for HdiaHon against the 5 here.
    target.VdiaHon = "4";
    target.HdiaHon = "5";
    target.WcHP.resize(1);
    m.marks.marks.push_back(target);
    ClmListMark source = fullOrdinary("C1");
    source.LayOfsX = 25;
    // A text found nowhere else, so meeting it in the target proves that the hoop segments are
    // copied too.
    source.WcHP.at(0).WcHPkei = "x";
    m.mae.marks.push_back(source);

    ClmPrevFloor_Copy(m, 1, 1);
    const ClmListMark& k = m.mark(1);
    EXPECT_EQ(k.ClmName, "C1");
    EXPECT_EQ(k.SKhon, "12");
    EXPECT_EQ(k.BotHPkan, "150普");
    EXPECT_EQ(k.DHPtyp, "2diaVH3");
    EXPECT_EQ(k.VdiaHon, "4");
    EXPECT_EQ(k.HdiaHon, "5");
    EXPECT_FLOAT_EQ(k.LayOfsX, 25);
    EXPECT_EQ(k.hp(1).WcHPkei, "x");
}

// KaiClmSu holds the number of marks on a floor, and 0 takes the floor out of the check. Passing 3
// covers floors 1 to 4.
TEST(ClmComplete, ListCompleteOverTheFloorsOpened)
{
    ClmListModel m;
    m.st.KaiClmSu[1] = 2;
    m.st.KaiClmSu[3] = 1;
    m.comp.set(1, 1, 2);
    m.comp.set(1, 2, 2);
    m.comp.set(2, 1, 0);   // floor 2 not opened: not examined
    m.comp.set(3, 1, 2);
    EXPECT_TRUE(ClmList_AllComplete(m, 3, true));
    m.comp.set(3, 1, 0);
    EXPECT_FALSE(ClmList_AllComplete(m, 3, true));
    // Mark 1 of floor 3 is still at 0 here, but with the bar entry off it no longer counts.
    EXPECT_TRUE(ClmList_AllComplete(m, 3, false));
    m.st.KaiClmSu[4] = 1;   // the top floor (KaiSu + 1) counts too
    // Put back to 2, so that floor 4 alone can make the answer false: its mark has no state set,
    // which counts as incomplete.
    m.comp.set(3, 1, 2);
    EXPECT_FALSE(ClmList_AllComplete(m, 3, true));
}

TEST(ClmComplete, TheFirstIncompleteMarkFloorByFloor)
{
    ClmListModel m;
    m.st.KaiClmSu[1] = 2;
    m.st.KaiClmSu[2] = 3;
    m.st.KaiClmSu[3] = 1;
    for (auto [f, k] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}})
        m.comp.set(f, k, 2);
    EXPECT_FALSE(ClmList_FirstIncomplete(m, 2, true).found());
    m.comp.set(3, 1, 0);
    // Two marks are now incomplete. The one on floor 3 has the lower mark number, but floor 2
    // comes first, so the answer is floor 2, mark 3.
    m.comp.set(2, 3, 0);
    const ClmListPlace p = ClmList_FirstIncomplete(m, 2, true);
    EXPECT_EQ(p.floor, 2);
    EXPECT_EQ(p.mark, 3);
    EXPECT_FALSE(ClmList_FirstIncomplete(m, 2, false).found()) << "bar entry off";
}
