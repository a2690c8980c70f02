// The beams of the floor last left copied onto this floor.
#include "beam_lines_fixture.h"

#include "plan/beam/model/beam_prevfloor.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace beamtest;
using qrt95::LineArc;
using qrt95::WallBeamRec;

// The loaded columns: squares of side 2h, edges anticlockwise from the lower left corner.
struct Columns {
    int16_t count = 0;
    vb::Array1<int16_t> edgeCount{10};
    vb::Array2<float> X1{10, 4}, Y1{10, 4}, X2{10, 4}, Y2{10, 4};
    void square(float cx, float cy, float h)
    {
        ++count;
        edgeCount(count) = 4;
        const float xs[] = {cx - h, cx + h, cx + h, cx - h};
        const float ys[] = {cy - h, cy - h, cy + h, cy + h};
        for (int e = 1; e <= 4; ++e) {
            X1(count, e) = xs[e - 1], Y1(count, e) = ys[e - 1];
            X2(count, e) = xs[e % 4], Y2(count, e) = ys[e % 4];
        }
    }
    BeamJointColumns ref() const { return {count, edgeCount, X1, Y1, X2, Y2}; }
};

WallBeamRec beam(const QString& name, float x1, float y1, float x2, float y2, int16_t w, const QString& s = {},
                 const QString& e = {})
{
    const qrt95::CornerMember m = straightBeam(x1, y1, x2, y2, w);
    return WallBeamRec{0, w, name, m.centre, m.sideA, m.sideB, s, e};
}

vb::Array1<WallBeamRec> list(std::initializer_list<WallBeamRec> beams)
{
    vb::Array1<WallBeamRec> a(int(beams.size()));
    int i = 0;
    for (const WallBeamRec& b : beams)
        a(++i) = b;
    return a;
}

TEST(BeamPrevFloor, SideLineFollowsTheLargerColumnCorner)
{
    // on the floor left the column was 600 square; here it is 700
    Columns cols;
    cols.square(5000, 5000, 350);
    const vb::Array1<WallBeamRec> source = list({beam(QStringLiteral("G1"), 5300, 5000, 11000, 5000, 600,
                                                      QStringLiteral("C1Eg*1"))});
    int16_t count = 0;
    vb::Array1<WallBeamRec> beams;
    ASSERT_EQ(BeamPrevFloor_Copy(count, beams, source, 1, cols.ref(), 999), 1);
    ASSERT_EQ(count, 1);
    const WallBeamRec& b = beams(1);
    EXPECT_FLOAT_EQ(b.Line2.x1, 5350);
    EXPECT_FLOAT_EQ(b.Line2.y1, 5350);
    EXPECT_FLOAT_EQ(b.Line.x1, 5350);
    EXPECT_FLOAT_EQ(b.Line.y1, 5050);
    EXPECT_FLOAT_EQ(b.Line3.x1, 5350);
    EXPECT_FLOAT_EQ(b.Line3.y1, 4750);
    EXPECT_FLOAT_EQ(b.Line.x2, 11000);   // the free end stays
    EXPECT_EQ(b.Text1, QStringLiteral("C1Eg*1"));
    EXPECT_EQ(b.Name, QStringLiteral("G1"));
}

TEST(BeamPrevFloor, WhatComesAsItWas)
{
    Columns cols;
    cols.square(5000, 5000, 350);
    WallBeamRec selected = beam(QStringLiteral("fb2"), 20000, 20000, 26000, 20000, 300);
    selected.Value1 = 1;
    const WallBeamRec arc{0, 300, QStringLiteral("g3"), {30000, 30000, 2000, 10, 80}, {30000, 30000, 2150, 10, 80},
                          {30000, 30000, 1850, 10, 80}, QStringLiteral("C1Eg*1"), {}};
    // shorter than 330: kept exactly although its code names the corner 50 away
    const WallBeamRec shortBeam = beam(QStringLiteral("FG1"), 5300, 5000, 5600, 5000, 600, QStringLiteral("C1Eg*1"));
    const vb::Array1<WallBeamRec> source = list({selected, arc, shortBeam});
    int16_t count = 0;
    vb::Array1<WallBeamRec> beams;
    ASSERT_EQ(BeamPrevFloor_Copy(count, beams, source, 3, cols.ref(), 999), 3);
    EXPECT_EQ(beams(1).Value1, 0);
    EXPECT_EQ(beams(1).Name, QString());
    EXPECT_EQ(beams(1).Line, selected.Line);
    EXPECT_EQ(beams(2).Line, arc.Line);
    EXPECT_EQ(beams(2).Line2, arc.Line2);
    EXPECT_EQ(beams(2).Line3, arc.Line3);
    EXPECT_EQ(beams(2).Name, arc.Name);
    EXPECT_EQ(beams(2).Text1, arc.Text1);
    EXPECT_EQ(beams(3).Line, shortBeam.Line);
    EXPECT_EQ(beams(3).Line2, shortBeam.Line2);
    EXPECT_EQ(beams(3).Name, QString());
}

TEST(BeamPrevFloor, EmptySourceAndTheBeamLimit)
{
    Columns cols;
    int16_t count = 0;
    vb::Array1<WallBeamRec> beams;
    EXPECT_EQ(BeamPrevFloor_Copy(count, beams, vb::Array1<WallBeamRec>(), 0, cols.ref(), 999), 0);
    EXPECT_EQ(count, 0);
    const vb::Array1<WallBeamRec> source = list({beam(QStringLiteral("G1"), 0, 1000, 5000, 1000, 300),
                                                 beam(QStringLiteral("G2"), 0, 2000, 5000, 2000, 300),
                                                 beam(QStringLiteral("G3"), 0, 3000, 5000, 3000, 300)});
    count = 997;
    beams.ReDim(997);
    EXPECT_EQ(BeamPrevFloor_Copy(count, beams, source, 3, cols.ref(), 999), 2);
    EXPECT_EQ(count, 999);
    EXPECT_EQ(beams(999).Name, QStringLiteral("G2"));
    // a count beyond the records given reads no further than them
    count = 0;
    EXPECT_EQ(BeamPrevFloor_Copy(count, beams, source, 50, cols.ref(), 999), 3);
}

TEST(BeamPrevFloor, FoundationNamesAreCleared)
{
    for (const char* n : {"FG1", "fb2", "Fx"})
        EXPECT_EQ(BeamPrevFloor_Name(QString::fromLatin1(n)), QString()) << n;
    for (const char* n : {"G1", "CFG1", "b1", ""})
        EXPECT_EQ(BeamPrevFloor_Name(QString::fromLatin1(n)), QString::fromLatin1(n)) << n;
}

} // namespace
} // namespace plan
