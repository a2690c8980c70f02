/*
 * Checks when a beam mark counts as complete and what the test itself writes into the record.
 * Cases start from a fully filled mark, change a field or two, and pass it to BemMark_IsComplete
 * with a switch text: "0" for the sizes, "1" for the cases with bars. The record goes in by
 * reference and comes back altered, so later tests read its fields after the call for copies and
 * defaults. The last test works through BemDoneFlags, which keeps the flags by floor and mark
 * number and sums them up for the whole list.
 */
#include "shared/model/beamlist/bem_complete.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qrt95;

namespace {

using R = BeamMarkRecord;

// A mark with every value its type asks for, with bars.
BeamMarkRecord complete(const QString& name, const QString& type)
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = "300";
    m.DanmenType = type;
    // Left, middle and right get the same text in all bar groups, so when a case expects 0, its
    // own edit is the cause and not some other bar field. A test on copying between positions must
    // first set a different value, or the copy would not show.
    for (const BemPosField& g : kBemBarGroups)
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R})
            m.*g.at(p) = "4";
    for (BemText f : {&R::Lhanti, &R::Rhanti})
        m.*f = "0";
    for (BemText f : {&R::Lwide, &R::Mwide, &R::Rwide})
        m.*f = "300";
    for (BemText f : {&R::Lheigt, &R::Mheigt, &R::Rheigt})
        m.*f = "700";
    m.BodyHon = "2";
    m.BodyKei = "10";
    m.HBtomeKei = "10";
    m.HBtomeKan = "1000";
    m.GLCL = "+0";
    m.StCon = "50";
    m.Guri = "100";
    // With a count of 0 the joint bars need no diameter or spacing, which is why RkSkKei,
    // RkStrpKei and RkStrpKan are left unset here. A case that raises the count to 3 has to supply
    // them itself.
    m.RkSkHon = "0";
    return m;
}

// A mark with only its name and section type.
BeamMarkRecord bare(const QString& name, const QString& type)
{
    // Sizes, bars and level keep their default values, so a mark made here passes only where the
    // rules ask for none of them, as for a V mark with switch "0".
    BeamMarkRecord m;
    m.MarkName = name;
    m.DanmenType = type;
    return m;
}

} // namespace

TEST(BemComplete, FlagByTypeKindAndSwitch)
{
    // The name is an input as much as the fields are: G, C, FG and VG marks, and a name with
    // "H-300", are judged by different rules. With switch "0" an empty Lhanti fails "両端中央" on G1
    // but passes on C1, where that type is not in the mark's set. Switch "2" tests no sizes at
    // all: G1 passes with its middle height cleared.
    struct Case {
        const char* label;
        QString name, type, sw;
        std::function<void(R&)> edit;
        int16_t flag;
    } cases[] = {
        {"no section type", "G1", "", "0", [](R&) {}, 0},
        {"全断 with bars", "G1", "全断", "1", [](R&) {}, 1},
        {"全断 without a middle stirrup type", "G1", "全断", "1", [](R& m) { m.MstrpType.clear(); }, 0},
        {"全断 sizes only, height 0 on a beam", "G1", "全断", "0", [](R& m) { m.Mheigt = "0"; }, 1},
        {"全断 sizes only, height 0 on a foundation beam", "FG1", "全断", "0", [](R& m) { m.Mheigt = "0"; }, 0},
        {"全断 sizes only, height empty", "G1", "全断", "0", [](R& m) { m.Mheigt.clear(); }, 0},
        {"両端中央 without its haunch", "G1", "両端中央", "0", [](R& m) { m.Lhanti.clear(); }, 0},
        {"両端中央 a negative width counts", "G1", "両端中央", "0", [](R& m) { m.Lwide = "-300"; }, 1},
        {"始端中央終端 without the right height", "G1", "始端中央終端", "0", [](R& m) { m.Rheigt = "x"; }, 0},
        {"元端先端 on a cantilever", "C1", "元端先端", "1", [](R&) {}, 1},
        {"元端先端 on a beam: no section test", "G1", "元端先端", "0", [](R& m) { m.Lwide.clear(); }, 1},
        {"両端中央 on a cantilever: no section test", "C1", "両端中央", "0", [](R& m) { m.Lhanti.clear(); }, 1},
        {"web bars 0 and 0 pass", "G1", "全断", "1", [](R& m) { m.BodyHon = m.BodyKei = "0"; }, 1},
        {"two web bars without a diameter", "G1", "全断", "1", [](R& m) { m.BodyKei = "D"; }, 0},
        {"ties without a spacing", "G1", "全断", "1", [](R& m) { m.HBtomeKan = "0"; }, 0},
        // a diameter by its field's reading: a number that is no whole diameter is no bar
        {"two web bars of a count's form for a diameter", "G1", "全断", "1", [](R& m) { m.BodyKei = "4*5000"; }, 0},
        {"two web bars of two diameters", "G1", "全断", "1", [](R& m) { m.BodyKei = "10+13"; }, 0},
        {"ties of no whole diameter need no spacing", "G1", "全断", "1", [](R& m) { m.HBtomeKei = "100"; m.HBtomeKan = "0"; }, 1},
        {"V mark with a stirrup diameter 4+99999", "VG1", "全断", "1", [](R& m) { m.MstrpKei = "4+99999"; }, 0},
        {"V mark with stirrup diameters 10+13", "VG1", "全断", "1", [](R& m) { m.MstrpKei = "10+13"; }, 1},
        {"foundation joint bars of a damaged half", "FG1", "全断", "1",
         [](R& m) {
             // The first half, 13, reads well, but 1e999 is beyond the range of a double. One good
             // half does not save the pair, so the flag is 0 although count and spacing are given.
             m.RkSkHon = "3";
             m.RkSkKei = "13+1e999";
             m.RkStrpKei = m.RkStrpKan = "13";
         },
         0},
        {"foundation beam without blinding", "FG1", "全断", "0", [](R& m) { m.StCon.clear(); }, 0},
        {"foundation joint bars without a diameter", "FG1", "全断", "1",
         [](R& m) {
             // Count, bar diameter and spacing are all there; the stirrup diameter of 0 alone
             // makes the mark incomplete.
             m.RkSkHon = "3";
             m.RkSkKei = m.RkStrpKan = "13";
             m.RkStrpKei = "0";
         },
         0},
        {"another switch", "G1", "全断", "2", [](R& m) { m.Mheigt.clear(); }, 1},
        {"V mark sizes only, all empty", "VG1", "両端中央", "0", [](R& m) { m = bare(m.MarkName, "x"); }, 1},
        {"V mark with bars", "VG1", "全断", "1", [](R& m) { m.UpMhon = "3+2"; }, 1},
        {"V mark with a bar value 0", "VG1", "全断", "1", [](R& m) { m.DnMkei = "0"; }, 0},
        {"V mark with a bar value no number", "VG1", "全断", "1", [](R& m) { m.MstrpKan = "L2"; }, 0},
        // a value no entry writes is 0, as the calculations count it; "D" joins the mixed main-bar diameters
        {"V mark with mixed main-bar diameters", "VG1", "全断", "1", [](R& m) { m.UpMkei = "22D19"; }, 1},
        {"V mark with a main-bar diameter 1e3", "VG1", "全断", "1", [](R& m) { m.DnMkei = "1e3"; }, 0},
        {"V mark with a stirrup spacing 2D2", "VG1", "全断", "1", [](R& m) { m.MstrpKan = "2D2"; }, 0},
        {"全断 sizes only, height 1D400", "FG1", "全断", "0", [](R& m) { m.Mheigt = "1D400"; }, 0},
        {"全断 sizes only, height ７００", "FG1", "全断", "0", [](R& m) { m.Mheigt = "７００"; }, 1},
        {"level step down, no joint bars", "G1H-300", "全断", "1", [](R& m) { m.RkSkHon.clear(); }, 0},
        {"level step down, joint bars set, sizes missing", "G1H-300", "全断", "1",
         [](R& m) {
             // Replaces the filled record, so that only name, type and joint values remain. The
             // flag is still 1, whereas the case before it has all sizes and bars but no joint
             // count and gets 0: for this level step under switch "1" the joint bars decide.
             m = bare(m.MarkName, "全断");
             m.RkSkHon = "3";
             m.RkSkKei = m.RkStrpKei = m.RkStrpKan = "13";
         },
         1},
        {"level step on a foundation beam counts 0", "FG1H-300", "全断", "1", [](R& m) { m.RkSkHon.clear(); }, 1},
        {"lower-case h is no level step", "G1h-300", "全断", "1", [](R& m) { m.RkSkHon.clear(); }, 1},
    };
    // A fresh record is built for each case because the call writes into it; a shared one would
    // carry copies from one case to the next.
    for (const Case& c : cases) {
        R m = complete(c.name, c.type);
        c.edit(m);
        EXPECT_EQ(BemMark_IsComplete(m, c.sw), c.flag) << c.label;
    }
}

// The section type decides which position is the source: the middle for "全断", the left end for
// "両端中央", the right end for "元端先端" on a cantilever. The values below differ from those of
// complete(), so a copy in the wrong direction shows.
TEST(BemComplete, RecordTakesTheCopiesOfItsType)
{
    R z = complete("G1", "全断");
    // Both outer values must give way to the middle's "4"; the loop below then finds the three
    // positions equal in all groups.
    z.UpLhon = "2";
    z.RstrpKan = "100";
    z.Mwide = "350";
    z.Lwide = "500";
    z.Lheigt = "900";
    z.Lhanti = "300";
    BemMark_IsComplete(z, "0");
    for (const BemPosField& g : kBemBarGroups) {
        EXPECT_EQ(z.*g.L, z.*g.M);
        EXPECT_EQ(z.*g.R, z.*g.M);
    }
    // Sizes are not treated like bars: only the right side takes the middle's width of 350 and
    // height of 700. The left width, height and haunch keep 500, 900 and 300.
    EXPECT_EQ(z.Rwide, "350");
    EXPECT_EQ(z.Rheigt, "700");
    EXPECT_EQ(z.Lwide, "500");
    EXPECT_EQ(z.Lheigt, "900");
    EXPECT_EQ(z.Lhanti, "300");

    R r = complete("G1", "両端中央");
    r.Lhanti = "400";
    r.Lwide = "450";
    r.DnLkei = "25";
    BemMark_IsComplete(r, "1");
    EXPECT_EQ(r.Rhanti, "400");
    EXPECT_EQ(r.Rwide, "450");
    EXPECT_EQ(r.DnRkei, "25");

    R c = complete("C1", "元端先端");
    c.Rwide = "250";
    c.Rheigt = "500";
    c.UpRkei = "19";
    c.Rhanti = "300";
    BemMark_IsComplete(c, "1");
    // On a cantilever the middle takes the right end's 250, 500 and 19, while the right haunch of
    // 300 is emptied and not copied.
    EXPECT_EQ(c.Mwide, "250");
    EXPECT_EQ(c.Mheigt, "500");
    EXPECT_EQ(c.UpMkei, "19");
    EXPECT_EQ(c.Rhanti, "");

    // a type outside the mark's set is not copied
    R g = complete("G1", "元端先端");
    g.Rwide = "250";
    BemMark_IsComplete(g, "1");
    EXPECT_EQ(g.Mwide, "300");
}

TEST(BemComplete, DefaultsWrittenOnTheWay)
{
    // A V mark's type is rewritten to "全断" whatever type it had, but only if it had one: the empty
    // type of VG2 stays empty and gives 0.
    R v = complete("VG1", "両端中央");
    EXPECT_EQ(BemMark_IsComplete(v, "0"), 1);
    EXPECT_EQ(v.DanmenType, "全断");

    R empty = bare("VG2", "");
    EXPECT_EQ(BemMark_IsComplete(empty, "0"), 0);
    EXPECT_EQ(empty.DanmenType, "");

    R step = complete("G1H-300", "全断");
    step.RkSkHon = "0";
    step.RkSkKei = step.RkStrpKei = step.RkStrpKan = "13";
    BemMark_IsComplete(step, "1");
    // Joined to one text, the three fields show that each became "0": a field left empty would
    // make it shorter, and a kept 13 would make it longer.
    EXPECT_EQ(step.RkSkKei + step.RkStrpKei + step.RkStrpKan, "000");

    // The "L2" default is written under switch "1" even though the mark fails, so a result of 0
    // does not mean that the record is untouched. Under "0" the anchorage stays empty.
    for (const char* sw : {"1", "0"}) {
        R f = complete("FG1", "全断");
        f.RkSkHon = "3";
        f.RkStrpAnkL.clear();
        f.GLCL.clear();   // incomplete all the same
        EXPECT_EQ(BemMark_IsComplete(f, sw), 0);
        EXPECT_EQ(f.RkStrpAnkL, QString(sw) == "1" ? "L2" : "") << sw;
    }

    // a second test gives the same flag and leaves the record as the first left it
    R twice = complete("G1", "両端中央");
    twice.Rheigt = "x";
    const int16_t first = BemMark_IsComplete(twice, "1");
    // Taken after the first call, since that call may already change the record; only the second
    // one must change nothing.
    const R after = twice;
    EXPECT_EQ(BemMark_IsComplete(twice, "1"), first);
    EXPECT_EQ(twice, after);
}

TEST(BemComplete, ListCompleteWhenNoFloorHoldsAnIncompleteMark)
{
    BemDoneFlags flags;
    EXPECT_TRUE(flags.listComplete());   // no floor shown
    std::vector<R> floor1{complete("G1", "全断"), bare("G2", "")};
    flags.testFloor(1, floor1, "1");
    // Floor and mark numbers count from 1, so flag(1, 2) belongs to floor1[1]. Mark 3 does not
    // exist and reads 0, yet it does not hold the list back: listComplete() turns true below once
    // marks 1 and 2 pass.
    EXPECT_EQ(flags.flag(1, 1), 1);
    EXPECT_EQ(flags.flag(1, 2), 0);
    EXPECT_EQ(flags.flag(1, 3), 0);
    EXPECT_FALSE(flags.listComplete());
    floor1[1] = complete("G2", "両端中央");
    // Tests one mark again and replaces its stored flag, without another testFloor for the whole
    // floor.
    EXPECT_EQ(flags.testMark(1, 2, floor1[1], "1"), 1);
    EXPECT_TRUE(flags.listComplete());
    // One incomplete mark on another floor is enough to make the list incomplete, though floor 1
    // still passes.
    std::vector<R> floor3{bare("VG1", "")};
    flags.testFloor(3, floor3, "0");
    EXPECT_FALSE(flags.listComplete());
    std::vector<R> none;
    flags.testFloor(3, none, "0");   // the floor shown again without marks
    EXPECT_TRUE(flags.listComplete());
    EXPECT_EQ(flags.flag(27, 1), 0);
}
