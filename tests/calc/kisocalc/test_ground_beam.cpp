// The ground beams of a foundation floor: selection, sections, concrete, formwork and sub-base
// rows, the rows at footings and strip footings, and the beams that cannot be calculated.
#include "calc/kisocalc/ground_beam_calc.h"
#include "calc/kisocalc/ground_beam_deduct.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "colcalc/colcalc_fixture.h"
#include "ground_beam_fixture.h"
#include "kisocalc_test_data.h"

#include "calc/kisocalc/footing_rows.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "support/sheet_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace calc;
using namespace kisotest;
using qrt95::BeamMarkRecord;
using qrt95::BeamRec;
using qrt95::CftListRec;
using qrt95::DksListRec;
using qrt95::SlbListRec;

namespace {

// The parts a run left out, each as its element and reason.
QStringList elementsAndReasons(const QVector<qrt95::LeftOutPart>& parts)
{
    // The floor number of a part is not included, so the expected texts begin with the element.
    QStringList named;
    for (const qrt95::LeftOutPart& p : parts)
        named << p.element + ' ' + p.reason;
    return named;
}

// A quarter arc of radius r about (0, 0).
BeamRec arc(const QString& name, float r, int16_t w = 450)
{
    // A is the inner and B the outer side, half the width from the axis. With r = 4010.7 and w =
    // 450 the radii are 3785.7 and 4235.7, and the beam starts at (r, 0).
    BeamRec b;
    b.BemName = name;
    b.BemHaba = w;
    b.Sin = {0, 0, r, 0, 90};
    b.A = {0, 0, r - w / 2.f, 0, 90};
    b.B = {0, 0, r + w / 2.f, 0, 90};
    return b;
}

// The end heights, haunches and level stay empty, which makes a plain beam of one height. 50 and
// 75 are the blinding and gravel thicknesses, which the rows show in metres.
BeamMarkRecord bemMark(const QString& name, const QString& Hm = QStringLiteral("1200"))
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.Mheigt = Hm;
    m.StCon = QStringLiteral("50");
    m.Guri = QStringLiteral("75");
    return m;
}

// The key begins with the two-digit floor, as in "01+F1"; a column part such as "*C1" decides
// which lookups it answers. The slope of 0 gives the footing a flat top, so the deductions stay
// plain rectangles.
DksListRec dks(const QString& key, const QString& columnBase, const QString& slope = QStringLiteral("0"))
{
    DksListRec m;
    m.MarkName() = key;
    m.v(qrt95::DKSkb) = columnBase;
    m.v(qrt95::DKSnr) = slope;
    return m;
}

CftListRec cft(const QString& key, const QString& wall, const QString& slope = QStringLiteral("0"))
{
    CftListRec m;
    m.item(1) = key;
    m.item(qrt95::CFTkb) = wall;
    m.item(qrt95::CFTnr) = slope;
    return m;
}

// Builds strips along x alone, with side lines w / 2 from the axis; a strip in another direction
// needs its side lines set by hand.
qrt95::CfKisoRec strip(const QString& name, float x1, float x2, float y, float w)
{
    qrt95::CfKisoRec s;
    s.CftName = name;
    s.CftAxis = {x1, y, 0, x2, y};
    s.CftS1 = {x1, y - w / 2, 0, x2, y - w / 2};
    s.CftS2 = {x1, y + w / 2, 0, x2, y + w / 2};
    return s;
}

// Holds all inputs of one calculation. Nothing is kept between runs, so a test can change a mark
// or a footing and calculate again at once; values it does not reset stay in force for its later
// steps.
struct Floor {
    KisoFloor floor;
    std::vector<BeamMarkRecord> beamList;
    std::vector<SlbListRec> slabList;
    std::vector<DksListRec> footingList;
    std::vector<CftListRec> stripList;
    qrt95::JobSettings settings;

    Floor()
    {
        floor.floor = 1;
        // 100 is the overhang of the sub-base on each side of the beam, seen in the rows as
        // "0.10*2".
        settings.KBemSuteHaba = QStringLiteral("100");
    }
    GroundBeamResult calc() const
    {
        return GroundBeam_Calc({floor, beamList, slabList, footingList, stripList}, settings);
    }
    // The rows of the first type.
    QVector<qrt95::CalcRow> rows() const
    {
        // A problem fails the test here, but parts that were left out are not looked at. Tests
        // about left-out parts use calc() and read leftOut themselves.
        const GroundBeamResult r = calc();
        EXPECT_TRUE(r.problems.isEmpty()) << (r.problems.isEmpty() ? "" : r.problems.front().text.toStdString());
        return r.groups.typeCount() > 0 ? r.groups.types[0].rows : QVector<qrt95::CalcRow>{};
    }
};

// A missing row gives an empty text, so a comparison fails instead of reading past the end. A test
// that expects an empty cell should check the number of rows first, since a missing row would pass
// too. Rows count from 0.
QString col(const QVector<qrt95::CalcRow>& rows, int r, int c) { return rows.size() > r ? rows[r].col(c) : QString(); }

} // namespace

TEST(GroundBeamSelect, NamesWithFOrfBeforeTheThirdCharacterAreGroundBeams)
{
    KisoFloor f;
    // G1F, whose F comes third, is taken, while G1Ff, with a further f behind it, is not. Small
    // letters count as well, and G1 has neither.
    for (const char* n : {"FG1", "fb2", "CFG3", "2F1", "GfF1", "G1F", "G1", "G1Ff", "fg1"})
        f.beams.push_back(straight(QString::fromLatin1(n), 0, 6300));
    // Each text is the name followed by the beam's number in the plan: "FG11" is FG1 at 1 and
    // "fg19" is fg1 at 9. The number counts the beams passed over as well.
    QStringList selected;
    for (const GroundBeamEntry& g : GroundBeam_Select(f))
        selected << g.beam->BemName + QString::number(g.planIndex);
    EXPECT_EQ(selected, QStringList({"FG11", "fb22", "CFG33", "2F14", "GfF15", "G1F6", "fg19"}));
}

TEST(GroundBeamTexts, WidthsKeepATrueThirdDecimalAndAreasLoseTheirLeadingZero)
{
    EXPECT_EQ(GroundBeam_WidthText(0.45f), "0.45");
    // 0.325 has no exact value in single precision, yet its third decimal must come out whole, not
    // as 0.32 or 0.33.
    EXPECT_EQ(GroundBeam_WidthText(float(325 / 1000.0)), "0.325");
    EXPECT_EQ(GroundBeam_WidthText(0.5f), "0.50");
    EXPECT_EQ(GroundBeam_AreaText(0.36f), ".36");
    EXPECT_EQ(GroundBeam_AreaText(1.2f), "1.2");
    EXPECT_EQ(GroundBeam_AreaText(0.65f), ".65");
}

TEST(GroundBeamRows, PlainBeamStraightAndArc)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300)};
    f.beamList = {bemMark("FG1")};
    auto rows = f.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(col(rows, 0, 1), pad(27, "FG1"));
    EXPECT_EQ(col(rows, 0, 2), "0.45*1.20*6.30");
    EXPECT_EQ(col(rows, 0, 3), "1.20*6.30*2");
    EXPECT_EQ(col(rows, 0, 9), "FG1");
    // The sub-base is the beam's width plus the overhang on both sides, times the length less what
    // footings take. No footing is near, so 0.00 is written, and 0.65 * 6.30 = 4.095.
    EXPECT_EQ(col(rows, 0, 10), "(0.45+0.10*2)*(6.30-0.00)");
    EXPECT_EQ(col(rows, 0, 14), "0.05");
    // 75 mm is 0.075 m, written 0.08 at two decimals.
    EXPECT_EQ(col(rows, 0, 15), "0.08");
    EXPECT_NEAR(value(col(rows, 0, 2)), 3.402, 1e-9);
    EXPECT_NEAR(value(col(rows, 0, 10)), 4.095, 1e-9);

    f.floor.beams = {arc("FG1", 4010.7f)};   // a quarter of this circle is 6.30 m
    rows = f.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(col(rows, 0, 3), "1.20*6.30*2B");

    f.settings.KBemSuteHaba = QStringLiteral("50");
    EXPECT_EQ(col(f.rows(), 0, 10), "(0.45+0.05*2)*(6.30-0.00)");
}

TEST(GroundBeamRows, HeightFromEndHeightsVoidSlabAndStripFooting)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300)};
    BeamMarkRecord m = bemMark("FG1", "1000");
    // With both end heights given, the beam is as high as their mean, (1200 + 1400) / 2 = 1300,
    // and the 1000 of the middle is not used.
    m.Lheigt = QStringLiteral("1200");
    m.Rheigt = QStringLiteral("1400");
    f.beamList = {m};
    EXPECT_EQ(col(f.rows(), 0, 2), "0.45*1.30*6.30");

    // a void-slab beam takes the slab's thickness; its concrete is the slab's, its sides keep formwork
    f.floor.beams = {straight("VFG1", 0, 6300)};
    f.beamList = {bemMark("VFG1", "900")};
    qrt95::SlabRec slab;
    slab.SlabName = QStringLiteral("VS1*1");
    for (const LineArc& e : box(-1000, 0, 8000, 10000))
        slab.SlabEdges.push_back({QString(), 0, 0, e});
    f.floor.slabs = {slab};
    // The list is keyed by the slab's name without the part from "*" on, so VS1*1 in the plan
    // takes its 350 from VS1.
    SlbListRec vs1;
    vs1.item(1) = QStringLiteral("VS1");
    vs1.item(2) = QStringLiteral("350");
    f.slabList = {vs1};
    auto rows = f.rows();
    EXPECT_EQ(col(rows, 0, 2), "ﾎﾞｲﾄﾞｽﾗﾌﾞVS1に含む");
    EXPECT_EQ(col(rows, 0, 3), "0.35*6.30*2");
    // The slab now starts at x = 20000, clear of the beam's end at 6300. With no slab found, the
    // text names none and the formwork goes back to the mark's own 900.
    f.floor.slabs[0].SlabEdges.clear();
    for (const LineArc& e : box(20000, 0, 30000, 10000))
        f.floor.slabs[0].SlabEdges.push_back({QString(), 0, 0, e});
    rows = f.rows();
    EXPECT_EQ(col(rows, 0, 2), "ﾎﾞｲﾄﾞｽﾗﾌﾞに含む");
    EXPECT_EQ(col(rows, 0, 3), "0.90*6.30*2");

    // standing on its strip footing: GL to the strip's neck, no sub-base, no deductions
    Floor s;
    s.floor.beams = {straight("FG2", 0, 6300)};
    // The height becomes the strip's 1500 plus this level of 100, hence 1.60 in place of the
    // mark's 1200. The strip must have the beam's name and lie under it; moved to y = 8000 it no
    // longer counts.
    BeamMarkRecord m2 = bemMark("FG2");
    m2.GLCL = QStringLiteral("100");
    s.beamList = {m2};
    s.floor.strips = {strip("FG2", 0, 6300, 5000, 900)};
    s.stripList = {cft("01*FG2", "1500")};
    rows = s.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(col(rows, 0, 2), "0.45*1.60*6.30");
    EXPECT_TRUE(col(rows, 0, 10).isEmpty());
    s.floor.strips = {strip("FG2", 0, 6300, 8000, 900)};   // beside the beam
    EXPECT_EQ(col(s.rows(), 0, 2), "0.45*1.20*6.30");
}

TEST(GroundBeamRows, HaunchedBeamRowsByWhichEndsAreDeeperOrWider)
{
    Floor f;
    f.floor.beams = {straight("FG5", 0, 7000, 5000, 500)};
    BeamMarkRecord m = bemMark("FG5", "1000");
    m.Lhanti = QStringLiteral("600");
    m.Rhanti = QStringLiteral("0");
    m.Lwide = m.Rwide = QStringLiteral("500");
    m.Lheigt = QStringLiteral("1300");
    m.Rheigt = QStringLiteral("1000");
    f.beamList = {m};
    auto rows = f.rows();
    // The haunch at the end has a length of 0 and gets no row, so the two rows are the start
    // haunch and the middle, whose length is 7.00 - 0.60 = 6.40.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(col(rows, 0, 1), pad(21, "(始点ﾊﾝﾁ)"));
    // The haunch is a body tapering between two sections: 1.30 * 0.50 = .65 at the end and 1.00 *
    // 0.50 = .5 at the middle. (.65 + .5 + 0.570) * 0.60 / 3 gives about 0.344.
    EXPECT_EQ(col(rows, 0, 2), "(.65+.5+√(.65*.5))*0.60/3");
    EXPECT_EQ(col(rows, 0, 3), "((1.30+1.00)*0.60) / 2 *2");
    EXPECT_EQ(col(rows, 1, 1), "FG5" + pad(21, "(中央)"));
    EXPECT_EQ(col(rows, 1, 2), "0.50*1.00*6.40");
    EXPECT_EQ(col(rows, 1, 3), "1.00*6.40*2");
    // The sub-base stands once, on the beam's first row, for the full 7.00 and not split by
    // haunch.
    EXPECT_EQ(col(rows, 0, 10), "(0.50+0.10*2)*(7.00-0.00)");
    EXPECT_NEAR(value(col(rows, 0, 2)), (0.65 + 0.5 + std::sqrt(0.65 * 0.5)) * 0.6 / 3, 1e-5);

    // The middle is 1000 high and 500 wide. An end gets its haunch row when it is higher or wider
    // than that: in the second case the start equals the middle and has none, while the end is 800
    // wide and has one. With both haunches present the middle comes first, unlike the single start
    // haunch above.
    const struct {
        const char *h1, *h2, *w1, *w2;
        QStringList tags;
    } cases[] = {
        {"1300", "1300", "500", "500", {"(中央)", "(始点ﾊﾝﾁ)", "(終点ﾊﾝﾁ)"}},
        {"1000", "1000", "500", "800", {"(中央)", "(終点ﾊﾝﾁ)"}},
        {"1000", "1000", "500", "500", {}},   // haunch lengths alone make no section rows
    };
    for (const auto& c : cases) {
        f.beamList[0].Lheigt = c.h1;
        f.beamList[0].Rheigt = c.h2;
        f.beamList[0].Lwide = c.w1;
        f.beamList[0].Rwide = c.w2;
        f.beamList[0].Rhanti = QStringLiteral("600");
        QStringList tags;
        for (const auto& r : f.rows())
            if (!r.col(1).isEmpty())
                tags << r.col(1).trimmed().remove(QStringLiteral("FG5")).trimmed();
        EXPECT_EQ(tags, c.tags) << c.h1 << c.w2;
    }
}

TEST(GroundBeamRows, AHaunchLengthBelowZeroWritesNoRowOfTheBeamAndIsNamed)
{
    Floor f;
    f.floor.beams = {straight("FG5", 0, 7000, 5000, 500)};
    // One bad end drops the whole beam, its middle row included. Even -1 counts as below 0 here,
    // whereas a length of 0 is accepted.
    const struct {
        const char *start, *end;
        bool rows;
        QString named;   // the element and reason; "" none
    } cases[] = {
        {"-600", "600", false, "地中梁<FG5> 左ﾊﾝﾁ長さが0未満"},
        {"-1", "0", false, "地中梁<FG5> 左ﾊﾝﾁ長さが0未満"},
        {"600", "-549", false, "地中梁<FG5> 右ﾊﾝﾁ長さが0未満"},
        {"600", "0", true, ""},
        {"0", "0", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        BeamMarkRecord m = bemMark("FG5", "1000");
        m.Lhanti = QString::fromLatin1(c.start);
        m.Rhanti = QString::fromLatin1(c.end);
        m.Lwide = m.Rwide = QStringLiteral("500");
        m.Lheigt = QStringLiteral("1300");
        m.Rheigt = QStringLiteral("1000");
        f.beamList = {m};
        const GroundBeamResult r = f.calc();
        // A bad haunch length is reported through leftOut, not as a problem, so a caller has to
        // read both lists to know what is missing.
        EXPECT_TRUE(r.problems.isEmpty());
        EXPECT_EQ(r.groups.typeCount() > 0, c.rows);
        EXPECT_EQ(elementsAndReasons(r.leftOut), c.named.isEmpty() ? QStringList() : QStringList{c.named});
    }
}

TEST(GroundBeamDeduct, AColumnBaseOrSlopeBelowZeroDeductsNothingAndIsNamed)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300)};
    BeamMarkRecord m = bemMark("FG1", "1500");
    m.GLCL = QStringLiteral("150");
    f.beamList = {m};
    const struct {
        const char* what;
        bool through;   // the footing passed right through, else at the beam's end
        const char *columnBase, *slope;
        QString deduction;   // the concrete of the deduction row; "" none
        // The beam's bottom lies 1.50 - 0.15 = 1.35 deep, and the column base is taken off that.
        // The sign is judged on metres at two decimals: -1 mm becomes 0.00 and deducts as 0 would,
        // -10 mm becomes -0.01 and is named.
        QString named;
    } cases[] = {
        {"at the end: column base -600", false, "-600", "0", "", "地中梁<FG1> F1の柱脚長が0未満"},
        {"at the end: column base -1: 0.00 m as the sheet takes it", false, "-1", "0", "-0.80*(1.50-0.15-0.00)*0.45", ""},
        {"at the end: column base -10", false, "-10", "0", "", "地中梁<FG1> F1の柱脚長が0未満"},
        {"at the end: column base 0", false, "0", "0", "-0.80*(1.50-0.15-0.00)*0.45", ""},
        {"at the end: slope -100", false, "600", "-100", "", "地中梁<FG1> F1の法面高が0未満"},
        {"passed through: column base -600", true, "-600", "0", "", "地中梁<FG1> F2の柱脚長が0未満"},
        {"passed through: column base 600", true, "600", "0", "-2.40*(1.50-0.15-0.60)*0.45", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // F1 covers the beam's start as far as x = 800, which gives 0.80. F2 runs from 2000 to
        // 4400, so the beam goes through it for 2.40.
        f.floor.footings = {c.through ? footing("F2", box(2000, 4000, 4400, 6000), 3200, 5000)
                                      : footing("F1", box(-1000, 4000, 800, 6000), -100, 5000)};
        f.footingList = {dks(c.through ? "01+F2" : "01+F1", c.columnBase, c.slope)};
        const GroundBeamResult r = f.calc();
        ASSERT_TRUE(r.problems.isEmpty());
        ASSERT_EQ(r.groups.typeCount(), 1);
        const QVector<qrt95::CalcRow>& rows = r.groups.types[0].rows;
        // A left-out deduction still leaves the beam's own row with its full length and height.
        ASSERT_EQ(rows.size(), c.deduction.isEmpty() ? 1 : 2);
        EXPECT_EQ(col(rows, 0, 2), "0.45*1.50*6.30");
        if (!c.deduction.isEmpty()) {
            EXPECT_EQ(col(rows, 1, 2), c.deduction);
        }
        EXPECT_EQ(elementsAndReasons(r.leftOut), c.named.isEmpty() ? QStringList() : QStringList{c.named});
    }
}

TEST(GroundBeamDeduct, FootingsAtTheEndsAndPassedThrough)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300)};
    BeamMarkRecord m = bemMark("FG1", "1500");
    m.GLCL = QStringLiteral("150");
    f.beamList = {m};
    f.floor.footings = {footing("F1", box(-1000, 4000, 800, 6000), -100, 5000)};
    // At level 150 the bottom is 1.35 deep. Over a column base of 600 the beam reaches 0.75 into
    // the footing, which is deducted; over one of 1500 it stops 0.15 short, and that gap is added
    // under the beam. A level of -200 turns the sign: 1.50 + 0.2 = 1.70 deep, so a base of 1800
    // leaves 0.10 to add. "自動" writes no level term.
    const struct {
        const char* level;
        const char* columnBase;
        QString name, conc, form;
    } cases[] = {
        {"150", "600", pad(20, "(F1差引き)"), "-0.80*(1.50-0.15-0.60)*0.45", "-0.80*(1.50-0.15-0.60)*2"},
        {"150", "1500", pad(18, "(F1梁底増打)"), "0.80*(1.50+0.15-1.50)*0.45", "0.80*(1.50+0.15-1.50)*2"},
        {"自動", "600", pad(20, "(F1差引き)"), "-0.80*(1.50-0.60)*0.45", "-0.80*(1.50-0.60)*2"},
        {"-200", "600", pad(20, "(F1差引き)"), "-0.80*(1.50+0.2-0.60)*0.45", "-0.80*(1.50+0.2-0.60)*2"},
        {"-200", "1800", pad(18, "(F1梁底増打)"), "0.80*(1.80-0.2-1.50)*0.45", "0.80*(1.80-0.2-1.50)*2"},
    };
    for (const auto& c : cases) {
        f.beamList[0].GLCL = c.level;
        f.footingList = {dks("01+F1", c.columnBase)};
        const auto rows = f.rows();
        ASSERT_EQ(rows.size(), 2) << c.level;
        EXPECT_EQ(col(rows, 1, 1), c.name);
        EXPECT_EQ(col(rows, 1, 2), c.conc);
        EXPECT_EQ(col(rows, 1, 3), c.form);
        EXPECT_FALSE(col(rows, 1, 2).contains("-0.0*")) << c.level;
    }

    // passed right through: only the key without a column part, only when deeper than the column base
    f.beamList[0].GLCL = QStringLiteral("0");
    f.floor.footings = {footing("F2", box(2000, 4000, 4400, 6000), 3200, 5000)};
    f.footingList = {dks("01+F2", "600")};
    auto rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(col(rows, 1, 2), "-2.40*(1.50-0.0-0.60)*0.45");   // written also for a level of 0
    // The footing's 2.40 and the overhang of 0.10 on each side of it take 2.60 off the sub-base.
    EXPECT_EQ(col(rows, 0, 10), "(0.45+0.10*2)*(6.30-2.60)");
    f.footingList = {dks("01+F2*C1", "600")};
    EXPECT_EQ(f.rows().size(), 1);
    f.footingList = {dks("01+F2", "1500")};   // D = Lc: no row
    EXPECT_EQ(f.rows().size(), 1);

    // an arc beam's formwork rows are curved
    f.floor.beams = {arc("FG1", 4010.7f)};
    // The beam starts at (4010.7, 0), inside this footing, so this is a deduction at an end. The
    // level is still 0 from the steps above, and at an end a level of 0 writes no term, while the
    // passed-through row writes "-0.0".
    f.floor.footings = {footing("F3", box(3500, -1000, 4500, 800), 4000, -100)};
    f.footingList = {dks("01+F3", "600")};
    rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(col(rows, 1, 2), "-0.80*(1.50-0.60)*0.45");
    EXPECT_EQ(col(rows, 1, 3), "-0.80*(1.50-0.60)*2B");
}

TEST(GroundBeamDeduct, SlopedTopsOfFootingsAndStrips)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300)};
    BeamMarkRecord m = bemMark("FG1", "1500");
    m.GLCL = QStringLiteral("150");
    f.beamList = {m};
    // strip FG2 at the end, 0.30 of the beam inside it: D = 1.35 above B3 + B4 = 1.20
    f.floor.strips = {qrt95::CfKisoRec{}};
    f.floor.strips[0] = strip("FG2", 6000, 6000, 0, 0);
    // strip() cannot make a strip along y, so its side lines are set here, at x = 6000 and 6600.
    // The beam ends at 6300, halfway across.
    f.floor.strips[0].CftS1 = {6000, 0, 0, 6000, 9000};
    f.floor.strips[0].CftS2 = {6600, 0, 0, 6600, 9000};
    f.stripList = {cft("01*FG2", "1000", "200")};
    auto rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(col(rows, 1, 1), pad(8, "(布基礎 FG2による欠如)"));
    // The slope rises from 1.00 to 1.20 deep over the 0.30 inside the strip. The beam's bottom at
    // 1.35 is 0.15 below the one and 0.35 below the other, which gives the two sides of the
    // trapezoid.
    EXPECT_EQ(col(rows, 1, 2), "-(0.15+0.35)*0.30/2*0.45");
    EXPECT_EQ(col(rows, 1, 3), "-(0.15+0.35)*0.30/2*2");

    // D inside the slope: a deduction over the slope's part and an addition under the rest
    f.stripList = {cft("01*FG2", "1200", "300")};
    rows = f.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(col(rows, 1, 1), pad(1, "(布基礎 FG2による欠如)差引き)"));
    // The slope now runs from 1.20 to 1.50 over 0.30 and the bottom at 1.35 cuts it halfway. That
    // leaves a triangle of 0.15 by 0.15 to deduct on one side and an equal one to add on the
    // other, so the two rows cancel in volume.
    EXPECT_EQ(col(rows, 1, 2), "-(0.15*0.15)/2*0.45");
    EXPECT_EQ(col(rows, 2, 1), pad(17, "(FG2梁底増打)"));
    EXPECT_EQ(col(rows, 2, 2), "(0.15*0.15)/2*0.45");
    // the beam's bottom just at the top of the slope (in single precision 1.50 - 0.15 = 1.00 + 0.35):
    // the slope's triangle is taken off once
    f.stripList = {cft("01*FG2", "1000", "350")};
    rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(col(rows, 1, 2), "-(0.00+0.35)*0.30/2*0.45");
    // a strip of the wall form ("+") is not looked up; a negative slope gives nothing
    f.stripList = {cft("01+FG2", "1000", "200")};
    EXPECT_EQ(f.rows().size(), 1);
    f.stripList = {cft("01*FG2", "1000", "-200")};
    EXPECT_EQ(f.rows().size(), 1);

    // a footing whose top lies deeper than the beam's bottom over its whole slope
    f.floor.strips.clear();
    f.floor.footings = {footing("F1", box(-1000, 4000, 800, 6000), -100, 5000)};
    f.footingList = {dks("01+F1", "1500", "200")};
    rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    // The footing's slope lies between 1.50 and 1.70, all of it below the bottom at 1.35. The gaps
    // of 0.15 and 0.35 are averaged over the 0.80 inside the footing and added, so the text has no
    // minus sign.
    EXPECT_EQ(col(rows, 1, 2), "(0.35+0.15)/2*0.80*0.45");
    EXPECT_EQ(col(rows, 1, 3), "(0.35+0.15)/2*0.80*2");
}

TEST(GroundBeamDeduct, SubBaseLengthOverFootingsAndWallEnds)
{
    KisoFloor fl;
    fl.floor = 1;
    fl.footings = {footing("F1", box(2000, 4000, 4400, 6000), 3200, 5000),
                   footing("F2", box(5850, 4000, 7000, 6000), 6400, 5000)};
    const std::vector<DksListRec> none;
    const std::vector<CftListRec> noStrips;
    const GroundBeamPlan plan(fl, none, noStrips);
    const LineArc axis{0, 5000, 0, 6300, 5000};
    // F1 takes 2.40 and 0.10 on both sides; F2 holds the last 0.45 of the axis and adds 0.10 on
    // the side facing the beam. Together 2.60 + 0.55 = 3.15.
    EXPECT_FLOAT_EQ(KisoBeam_SubBaseDeduct_Len(plan, axis, "", "", "100"), 3.15f);
    EXPECT_FLOAT_EQ(KisoBeam_SubBaseDeduct_Len(plan, axis, "W1", "W2", "50"), 3.25f);
    EXPECT_FLOAT_EQ(KisoBeam_SubBaseDeduct_Len(plan, axis, "C1W", "W2", "75"), 3.15f);

    // nothing left of the strip: no sub-base row, the deduction rows still come
    Floor f;
    // The beam starts inside the footing and ends 50 past its edge at 4400. The overhang of 100
    // covers that rest, so no sub-base is left, while the 2.30 inside the footing is still
    // deducted.
    f.floor.beams = {straight("FG1", 2100, 4450)};
    f.beamList = {bemMark("FG1", "1500")};
    f.floor.footings = {footing("F1", box(2000, 4000, 4400, 6000), 3200, 5000)};
    f.footingList = {dks("01+F1", "600")};
    const auto rows = f.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(col(rows, 0, 10).isEmpty());
    EXPECT_EQ(col(rows, 1, 2), "-2.30*(1.50-0.60)*0.45");
}

TEST(GroundBeamEndColumn, DepthAtAnAnchoredEndAlongAMatEdge)
{
    KisoFloor fl;
    fl.floor = 1;
    fl.beams = {straight("FG1", 300, 6300, 5000, 450), straight("FG2", -6300, -300, 5000, 450)};
    fl.columns.columns = {column("C1", 0, 5000)};
    qrt95::BetaKisoRec mat;
    // The mat's lower edge is put at y = 4775, exactly on the side line of the beam, which is 450
    // wide about y = 5000. The anchored depth is given for a beam that runs along such an edge.
    mat.BetaEdge = box(-2000, 5000 - 225, 8000, 12000);
    fl.mats = {mat};
    const std::vector<DksListRec> none;
    const std::vector<CftListRec> noStrips;
    {
        // FG2 ends at the far side of C1 and would count as the beam going on, so it is removed to
        // make C1 a true end. A small "a" is not an anchor and gives 0.
        KisoFloor one = fl;
        one.beams.pop_back();
        const GroundBeamPlan plan(one, none, noStrips);
        EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(plan, 1, "A", "A").start, 0.6f);
        EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(plan, 1, "a", "A").start, 0);
        EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(plan, 1, "A", "A").end, 0);   // no column there
    }
    const GroundBeamPlan plan(fl, none, noStrips);
    EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(plan, 1, "A", "A").start, 0);   // FG2 goes on beyond C1
    KisoFloor off = fl;
    off.beams.pop_back();
    // With the mat's edge moved to y = 8000 the beam no longer runs along it, and the depth is 0
    // even without FG2.
    off.mats[0].BetaEdge = box(-8000, 8000, 8000, 12000);
    const GroundBeamPlan offPlan(off, none, noStrips);
    EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(offPlan, 1, "A", "A").start, 0);

    // an arc beam measures along its own circle
    KisoFloor curved;
    curved.floor = 1;
    curved.beams = {arc("FG1", 6000)};
    curved.columns.columns = {column("C1", 6000, -300)};
    qrt95::BetaKisoRec round;
    // 6225 is the outer side of the arc beam, 6000 + 450 / 2, so here too the beam's side lies on
    // the mat's edge.
    round.BetaEdge = {{0, 0, 6225, 0, 90}};
    curved.mats = {round};
    const GroundBeamPlan arcPlan(curved, none, noStrips);
    EXPECT_FLOAT_EQ(KisoBeam_EndColumn_Len(arcPlan, 1, "A", "").start, 0.6f);
}

TEST(GroundBeamProblems, BeamsWithoutAMarkOrWithAnUnreadableValueAreNamed)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 6300), straight("FG9", 0, 6300, 9000), straight("FG3", 0, 6300, 12000)};
    BeamMarkRecord bad = bemMark("FG3");
    // The first character is the letter O, not a zero, so the thickness cannot be read as a
    // number.
    bad.StCon = QStringLiteral("O50");
    f.beamList = {bemMark("FG1"), bad};
    const GroundBeamResult r = f.calc();
    ASSERT_EQ(r.problems.size(), 2);
    EXPECT_EQ(r.problems[0].kind, GroundBeamProblem::NoMark);
    EXPECT_EQ(r.problems[0].beam, 2);
    EXPECT_EQ(r.problems[0].title, "地中梁名称エラー");
    EXPECT_EQ(r.problems[0].text, "処理できない地中梁<FG9>があります。\r　\rご面倒をおかけしますが、本プログラムを"
                                  "再起動し、梁伏図で、該当地中梁名称を変更して下さい。");
    EXPECT_EQ(r.problems[1].kind, GroundBeamProblem::BadValue);
    EXPECT_EQ(r.problems[1].item, "捨ｺﾝ厚");
    EXPECT_TRUE(r.problems[1].text.startsWith("地中梁<FG3>の符号の「捨ｺﾝ厚」"));
    // A beam with a problem is dropped alone; the others are still calculated and grouped.
    EXPECT_EQ(r.groups.typeCount(), 1);   // FG1 still calculated

    // An empty middle height counts as unreadable as well, and is named by its own item. Only FG1
    // is kept in the plan, so its problem is the single one.
    f.beamList = {bemMark("FG1", "")};
    f.floor.beams.resize(1);
    const GroundBeamResult h = f.calc();
    ASSERT_EQ(h.problems.size(), 1);
    EXPECT_EQ(h.problems[0].item, "中梁高");
}

// A bar value of the mark in a form no entry writes ("1e999", "1D999" where the field joins no
// numbers by "D") is no diameter: it stops nothing, both beams are calculated, and no row of the
// beam carries it or a number made of it.
TEST(GroundBeamProblems, ABarValueNoEntryWritesIsNoDiameter)
{
    using Field = QString BeamMarkRecord::*;
    for (const char* damaged : {"1e999", "1e3"}) {
        SCOPED_TRACE(damaged);
        Floor f;
        // The bar rows have to be switched on, or the damaged diameter would never be looked at
        // and the test would pass without checking anything.
        f.settings.TekkinInpSw = QStringLiteral("1");
        f.floor.beams = {straight("FG3", 0, 6300), straight("FG1", 0, 6300, 9000)};
        BeamMarkRecord bad = bemMark("FG3");
        // The section width, the section type and the three counts are filled in so that the
        // beam's top bars are complete except for the one damaged diameter.
        bad.PlanWidth = QStringLiteral("300");
        bad.DanmenType = QStringLiteral("全断");
        for (Field c : {&BeamMarkRecord::UpLhon, &BeamMarkRecord::UpMhon, &BeamMarkRecord::UpRhon})
            bad.*c = QStringLiteral("3");
        bad.UpLkei = QString::fromLatin1(damaged);   // the first diameter of the top bars
        bad.UpMkei = bad.UpRkei = QStringLiteral("22");
        f.beamList = {bemMark("FG1"), bad};
        const GroundBeamResult r = f.calc();
        EXPECT_TRUE(r.problems.empty());
        EXPECT_EQ(r.groups.typeCount(), 2);
        for (const qrt95::CalcRowType& t : r.groups.types)
            for (const qrt95::CalcRow& row : t.rows) {
                // Both traces of a bad reading are excluded: the text copied as it stands, and the
                // 1 left when reading stops at the "e".
                EXPECT_FALSE(row.col(5).contains(QLatin1Char('e'))) << row.col(5).toStdString();
                EXPECT_NE(row.col(5), "1");
            }
    }
}

TEST(GroundBeamCalc, IdenticalBeamsShareATypeAtTheirMiddlePoints)
{
    Floor f;
    f.floor.beams = {straight("G1", 0, 6300, 0), straight("FG1", 0, 6300, 1000), straight("FG2", 0, 6300, 3000),
                     straight("FG1", 0, 6300, 8000)};
    f.beamList = {bemMark("FG1"), bemMark("FG2", "1000")};
    const GroundBeamResult r = f.calc();
    ASSERT_EQ(r.groups.typeCount(), 2);
    const auto& places = r.groups.types[0].places;
    ASSERT_EQ(places.size(), 2);
    // G1 is no ground beam and is not counted, so the two FG1 are numbers 1 and 3 although they
    // stand second and fourth in the plan.
    EXPECT_EQ(places[0].elementNo, 1);
    EXPECT_EQ(places[1].elementNo, 3);
    EXPECT_DOUBLE_EQ(places[1].x, 3150);
    EXPECT_DOUBLE_EQ(places[1].y, 8000);
}

TEST(GroundBeamSheet, FloorWritesKbemRowsAndItsDrawingNumbersByGroundBeamNumber)
{
    KisoFloor fl;
    fl.floor = 3;
    fl.beams = {straight("G1", 0, 6300, 0), straight("FG1", 0, 6300, 1000), straight("FG2", 0, 6300, 3000),
                straight("G2", 0, 6300, 4000), arc("FG3", 4010.7f), straight("FG1", 0, 6300, 8000)};
    fl.beamList.marks = {bemMark("FG1"), bemMark("FG2", "1000"), bemMark("FG3")};
    const KisoLists lists;
    const CalcFloorResult r = KisoFloor_Calc(fl, lists, qrt95::JobSettings{});
    ASSERT_FALSE(r.failure) << r.failure->text.toStdString();
    const CalcSheetOut* kbem = nullptr;
    for (const CalcSheetOut& s : r.output.sheets)
        if (s.kind == qrt95::KBEM)
            kbem = &s;
    ASSERT_NE(kbem, nullptr);
    // The sheet stores the floor one lower than its number, 2 for floor 3, while the drawing
    // numbers further down carry the 3 itself.
    EXPECT_EQ(kbem->kaiNo, 2);
    ASSERT_EQ(kbem->rows.size(), 3);
    const qrt95::SheetRow& fg1 = kbem->rows[0];
    EXPECT_TRUE(fg1.C_MeiSyo.startsWith("図№1】")) << fg1.C_MeiSyo.toStdString();
    EXPECT_EQ(fg1.C_ConcSiki, "0.45*1.20*6.30");
    EXPECT_EQ(fg1.C_ConcKasyo, 2);
    EXPECT_DOUBLE_EQ(fg1.C_ConcVol.toDouble(), 6.80);   // 3.40 twice
    EXPECT_FLOAT_EQ(fg1.KisoSuteAtu, 0.05f);
    const qrt95::SheetRow& fg3 = kbem->rows[2];
    // On the sheet the formula has lost its B. That the beam is curved shows in the amount
    // instead: 1.20 * 6.30 * 2 = 15.12 stands under curved formwork and flat formwork stays 0.
    EXPECT_EQ(fg3.C_KataSiki, "1.20*6.30*2");
    EXPECT_DOUBLE_EQ(fg3.C_KyokumenKata.toDouble(), 15.12);
    EXPECT_EQ(fg3.C_HeimenKata.raw(), 0);

    const CalcDrawingNumbersOut* zunb = nullptr;
    for (const CalcDrawingNumbersOut& d : r.output.drawingNumbers)
        if (d.file == qrt95::ZuNbFile::KSbeam)
            zunb = &d;
    ASSERT_NE(zunb, nullptr);
    EXPECT_EQ(zunb->floor, 3);
    ASSERT_EQ(zunb->types.size(), 3u);
    ASSERT_EQ(zunb->types[0].size(), 2u);
    EXPECT_EQ(zunb->types[0][0].ZuNbNo, 1);
    // FG1 is used twice, as ground beams 1 and 4. The two G beams have no number, and FG2 and the
    // arc FG3 take 2 and 3.
    EXPECT_EQ(zunb->types[0][1].ZuNbNo, 4);
    EXPECT_FLOAT_EQ(zunb->types[0][1].ZuNbX, 3150);
    EXPECT_FLOAT_EQ(zunb->types[0][1].ZuNbY, 8000);
    EXPECT_EQ(zunb->types[2][0].ZuNbNo, 3);

    // a floor without ground beams: an empty sheet and a drawing-number file of no types
    fl.beams = {straight("G1", 0, 6300, 0)};
    const CalcFloorResult none = KisoFloor_Calc(fl, lists, qrt95::JobSettings{});
    ASSERT_FALSE(none.failure);
    bool empty = false;
    for (const CalcSheetOut& s : none.output.sheets)
        empty |= s.kind == qrt95::KBEM && s.rows.isEmpty();
    EXPECT_TRUE(empty);
}

TEST(GroundBeamProblems, ABeamWithMoreRowsThanItHoldsIsNamed)
{
    Floor f;
    f.floor.beams = {straight("FG1", 0, 100000), straight("FG2", 0, 6300, 9000)};
    f.beamList = {bemMark("FG1", "1500"), bemMark("FG2")};
    // Each of the 32 footings lies across FG1 and asks for a deduction row of its own, beside the
    // beam's own row. FG2 runs at y = 9000, outside the footings' 4000 to 6000, and is not
    // affected.
    for (int k = 0; k < 32; ++k) {
        const float x = 1000 + 2500 * k;
        f.floor.footings.push_back(footing("F1", box(x, 4000, x + 1000, 6000), x + 500, 5000));
    }
    f.footingList = {dks("01+F1", "600")};
    const GroundBeamResult r = f.calc();
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_EQ(r.problems[0].kind, GroundBeamProblem::RowsFull);
    EXPECT_EQ(r.problems[0].name, "FG1");
    EXPECT_EQ(r.groups.typeCount(), 1);   // FG2 still calculated
}

namespace {

// Puts a small job on disk, so that these tests run the calculation from its files to its written
// sheets. The ground beam list is left to each test, which has to write one before it starts the
// run.
class GroundBeamJob : public colcalctest::ColumnJob {
protected:
    void SetUp() override
    {
        // The base fixture goes first; the settings and files below are written into the job that
        // it prepares.
        ColumnJob::SetUp();
        setFloors(0, 3000);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
        qrt95::jobSettings().KBemSuteHaba = QStringLiteral("100");
        writeColumns(1, {{"C1", 1000, 5000, 600, 600}, {"C1", 7600, 5000, 600, 600}});
        // The columns are 600 wide about x = 1000 and 7600, so the beam from 1300 to 7300 spans
        // between their faces, 6.00 long. G1 is there to be passed over.
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {straight("FG1", 1300, 7300), straight("G1", 1000, 7600, 9000)}, qrt95::MayRewrite::Yes));
        qrt95::KisoRec f = footing("F1", box(100, 4000, 2000, 6000), 1000, 5000);
        f.DksArea = 4;
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {f}, qrt95::MayRewrite::Yes));
        DksListRec m = dks("01+F1*C1", "600");
        m.v(qrt95::DKSsc) = QStringLiteral("50");
        m.v(qrt95::DKSgr) = QStringLiteral("100");
        ASSERT_TRUE(qrt95::DksListFile_Write({m}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    }
};

} // namespace

TEST_F(GroundBeamJob, FloorReadsItsBeamListAndWritesKbemAndKsbeamZuNb)
{
    std::vector<BeamMarkRecord> marks{bemMark("FG1", "1500")};
    ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    const CalcRunResult r = CalcRun(KisoCalculation(), {}, 150);
    ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
    const QVector<qrt95::SheetRow> rows =
        qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QStringLiteral("KBEM_CT00.d8e")), qrt95::KBEM);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].C_ConcSiki, "0.45*1.50*6.00");
    // The footing ends at x = 2000 and the beam starts at 1300, so 0.70 lies inside it. With the
    // overhang of 0.10 that makes the 0.80 taken off the sub-base in the next check.
    EXPECT_EQ(rows[1].C_ConcSiki, "-0.70*(1.50-0.60)*0.45");
    EXPECT_EQ(rows[0].StGr_Siki, "(0.45+0.10*2)*(6.00-0.80)");
    // The rows are written to two files, which must be the same byte for byte.
    EXPECT_EQ(read("KBEM_CT00.d8e"), read("KBEM_CTG_LST00.d8e"));
    const auto zunb = qrt95::ZuNbFile_ReadPath(qrt95::JobFilePath(QStringLiteral("KSbeamZuNb01.d8e")));
    ASSERT_EQ(zunb.size(), 1u);
    ASSERT_EQ(zunb[0].size(), 1u);
    EXPECT_EQ(zunb[0][0].ZuNbNo, 1);
    EXPECT_FLOAT_EQ(zunb[0][0].ZuNbX, 4300);
}

TEST_F(GroundBeamJob, ABlindingOrGravelBelowZeroIsNoLayerAndIsNamed)
{
    struct Case {
        const char* what;
        const char* blinding;
        const char* gravel;
        QStringList named;
    } cases[] = {
        {"blinding -549", "-549", "100", {"1階の地中梁<FG1> 捨ｺﾝ厚が0未満"}},
        {"blinding -1", "-1", "100", {"1階の地中梁<FG1> 捨ｺﾝ厚が0未満"}},
        {"blinding 0", "0", "100", {}},
        {"blinding 1", "1", "100", {}},
        {"gravel -549", "50", "-549", {"1階の地中梁<FG1> 栗石厚が0未満"}},
        {"gravel 0", "50", "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BeamMarkRecord> marks{bemMark("FG1", "1500")};
        marks[0].StCon = QString::fromLatin1(c.blinding);
        marks[0].Guri = QString::fromLatin1(c.gravel);
        ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        const CalcRunResult r = CalcRun(KisoCalculation(), {}, 150);
        ASSERT_TRUE(r.completed) << r.failure.text.toStdString();
        EXPECT_EQ(testsupport::leftOutTexts(r.leftOut), c.named);
        const QVector<qrt95::SheetRow> rows =
            qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QStringLiteral("KBEM_CT00.d8e")), qrt95::KBEM);
        // The beam itself must survive: a bad layer thickness drops that layer, not the beam's
        // rows, and the rows written have to pass the general checks on a sheet as well.
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows[0].StGr_Siki, "(0.45+0.10*2)*(6.00-0.80)");   // the sub-base area is kept
        testsupport::expectSoundRows(rows, "KBEM_CT00");
    }
}

TEST_F(GroundBeamJob, ADamagedBeamListStopsTheFloorNamingItsFile)
{
    // The list announces two marks and breaks off after the first name. The run must stop and name
    // this file, without leaving a sheet behind that looks complete.
    write(QStringLiteral("BEMlist01.d8e"), {QStringLiteral("2"), QStringLiteral("\"FG1\"")});
    const CalcRunResult r = CalcRun(KisoCalculation(), {}, 150);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::BemListFileName(1));
    EXPECT_FALSE(exists("KBEM_CT00.d8e"));
}

TEST_F(GroundBeamJob, ADamagedColumnListStopsTheFloorNamingItsFile)
{
    // The beam list is sound here, so the failure can come only from the column list that is cut
    // short below.
    std::vector<BeamMarkRecord> marks{bemMark("FG1", "1500")};
    ASSERT_TRUE(qrt95::BemList_Write(1, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    // the file's bytes end within its first mark
    testsupport::writeBytes(jobFile(QStringLiteral("CLMlist01.d8e")), "2\r\n0,\"C1\",0,0");
    const CalcRunResult r = CalcRun(KisoCalculation(), {}, 150);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure.file, qrt95::ClmListFileName(1));
    EXPECT_TRUE(r.failure.text.contains(QStringLiteral("途中で切れています"))) << r.failure.text.toStdString();
    EXPECT_FALSE(exists("KCLM_CT00.d8e"));
}

TEST(GroundBeamDeduct, TheFootingsNearABeamHoldEveryFootingItCrossesOrEndsIn)
{
    // footings over 200 m, some turned, one of no finite place and one of no edges; straight and
    // arc beams, their ends inside, on the edges of and beside footings
    std::mt19937 rng(47);
    // The generator has a fixed seed, so a failure can be repeated. Sizes are half widths, which
    // makes footings from 600 to 8000 across, and turns are in radians.
    std::uniform_real_distribution<float> at(-20000, 200000), size(300, 4000), turn(0, 6.283f);
    KisoFloor fl;
    fl.floor = 1;
    for (int k = 0; k < 300; ++k) {
        const float x = at(rng), y = at(rng), w = size(rng), d = size(rng), a = turn(rng);
        std::vector<std::pair<float, float>> pts;
        for (const auto& [u, v] : {std::pair{-w, -d}, {w, -d}, {w, d}, {-w, d}})
            pts.push_back({x + u * std::cos(a) - v * std::sin(a), y + u * std::sin(a) + v * std::cos(a)});
        fl.footings.push_back(footing(QStringLiteral("F%1").arg(k), polygon(pts), x, y));
    }
    // These two are the odd ones: footing 7 has a corner at infinity and no place that an index
    // could sort it by, and footing 9 has no edges to cross.
    fl.footings[7].DksEdge[2].x2 = std::numeric_limits<float>::infinity();
    fl.footings[9].DksEdge.clear();
    const std::vector<DksListRec> none;
    const std::vector<CftListRec> noStrips;
    const GroundBeamPlan plan(fl, none, noStrips);
    // The slow but plain answer: it tests the axis against each straight edge of the footing,
    // without using the index, and so serves as the measure for the index.
    const auto crosses = [&](size_t k, const qrt95::LineArc& axis) {
        for (const qrt95::LineArc& e : Footing_StraightEdges(fl.footings[k]))
            if (qrt95::Element_Intersect({0, 0}, 1, axis, e).count > 0)
                return true;
        return false;
    };
    size_t nearest = fl.footings.size();
    for (int q = 0; q < 600; ++q) {
        // 600 rounds over 300 footings use each footing twice as the starting point.
        const qrt95::KisoRec& f = fl.footings[size_t(q) % fl.footings.size()];
        qrt95::LineArc axis;
        if (q % 4 == 3) {   // an arc about the footing's label point or off it
            // The start angle is turned from radians to degrees by the factor 57, near enough for
            // random input, and the sweep lies between 30 and 70 degrees.
            axis = {f.DksX + (q % 8 == 3 ? 0 : size(rng)), f.DksY, size(rng) * 2, turn(rng) * 57, 30 + turn(rng) * 40};
        } else {            // from the footing's middle, an edge's end or anywhere
            const qrt95::PlanPoint s = q % 3 == 0   ? qrt95::PlanPoint{f.DksX, f.DksY}
                                       : q % 3 == 1 && !f.DksEdge.empty() ? qrt95::PlanPoint{f.DksEdge[0].x1, f.DksEdge[0].y1}
                                                                          : qrt95::PlanPoint{at(rng), at(rng)};
            axis = {s.x, s.y, 0, s.x + size(rng) * 3, s.y - size(rng)};
        }
        const std::vector<size_t> near = plan.footingsNear(axis);
        // The order matters because the binary searches below rely on it.
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
        nearest = std::min(nearest, near.size());
        const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(axis);
        for (size_t k = 0; k < fl.footings.size(); ++k) {
            const bool listed = std::binary_search(near.begin(), near.end(), k);
            // The check goes one way: a footing that is crossed must be listed, but the list may
            // hold others that are merely near. Leaving one out would lose its deduction; an extra
            // one costs only time.
            if (crosses(k, axis)) {
                EXPECT_TRUE(listed) << q << " " << k;
            }
            for (const qrt95::PlanPoint p : {ends.start, ends.end})
                if (plan.inFooting(p, k)) {
                    const std::vector<size_t> at = plan.footingsNear(p);
                    EXPECT_TRUE(std::binary_search(at.begin(), at.end(), k)) << q << " " << k;
                }
        }
    }
    // An index that returned all 300 footings each time would pass the checks above, so at least
    // one query has to come back with fewer than 10.
    EXPECT_LT(nearest, 10u);   // the index leaves out the footings far off
    const std::vector<size_t> far = plan.footingsNear(qrt95::PlanPoint{1e7f, 1e7f});
    EXPECT_EQ(far, std::vector<size_t>{7});   // the footing of no place is always tested
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A point that is not a number cannot be placed, so nothing may be ruled out and all footings
    // are returned, the one without edges among them.
    EXPECT_EQ(plan.footingsNear(qrt95::PlanPoint{nan, 0}).size(), fl.footings.size());
}

TEST(GroundBeamDeduct, FootingsAndColumnsOutToTheEndsOfTheNumbersAreTestedEverywhere)
{
    // a damaged plan: a footing and a column near the largest numbers beside ordinary ones
    KisoFloor fl;
    fl.floor = 1;
    // F2 is 6e38 wide, more than single precision can hold, so its width overflows to infinity
    // although each of its corners is finite.
    fl.footings = {footing("F1", box(0, 0, 2400, 2400), 1200, 1200), footing("F2", box(-3e38f, 0, 3e38f, 2400)),
                   footing("F3", box(3e38f, 0, 3.2e38f, 2400))};
    fl.columns.columns = {column("C1", 1200, 1200), column("C2", 3e38f, 0), column("C3", 1200, 8000)};
    const std::vector<DksListRec> none;
    const std::vector<CftListRec> noStrips;
    const GroundBeamPlan plan(fl, none, noStrips);
    EXPECT_EQ(plan.footingsNear(qrt95::PlanPoint{1200, 1200}), (std::vector<size_t>{0, 1, 2}));
    // This point is far from all three footings. F1 is left out, while the two huge ones are
    // returned wherever the question is asked.
    EXPECT_EQ(plan.footingsNear(qrt95::PlanPoint{50000, 50000}), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(plan.columnAt({1500, 1200}), 1);
    // Column numbers count from 1 in the plan's order, with 0 for none. C3 is still found as
    // number 3, so the huge C2 before it neither hides it nor shifts its number.
    EXPECT_EQ(plan.columnAt({1500, 8000}), 3);
    EXPECT_EQ(plan.columnAt({50000, 50000}), 0);
}
