// Construction points and arcs in the window, driven by clicks and calculator keys.
#include "kjs_more_fixture.h"

using namespace kjstest;

TEST_F(KjsMoreTest, SinglePointStoresTheClickUnlessADefinedPointIsThere)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}});
    open();
    w->ten1(0).click();
    click(10050, 10060);                      // the line's start is a defined point
    EXPECT_EQ(work().size(), 1);
    click(20000, 20000);
    ASSERT_EQ(work().size(), 2);
    const qrt95::GridLine p = work()[1];
    EXPECT_EQ(p.kind, 1);
    EXPECT_TRUE(near(p.e.x1, 20000, 40) && near(p.e.y1, 20000, 40));
    EXPECT_EQ(p.e.x2, 0);
    EXPECT_EQ(w->CmdStep, 0);
    EXPECT_EQ(prompt(), QStringLiteral("点を指示して下さい。"));
    EXPECT_EQ(job().size(), 2) << "the appending click saved the job";
}

TEST_F(KjsMoreTest, RelativePointFromADefinedAndFromAFreeBase)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}});
    open();
    w->ten1(1).click();
    click(10040, 9970);                       // snaps onto the line's start
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])"));
    keys(QStringLiteral("5500,3000"));
    enter();
    ASSERT_EQ(work().size(), 2);
    EXPECT_TRUE(sameLine(work()[1], gl(1, 15500, 13000, 0, 0, 0)));
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい。"));

    click(20000, 20000);                      // a free base point is stored too, after the point
    keys(QStringLiteral("1000,2000"));
    enter();
    ASSERT_EQ(work().size(), 4);
    EXPECT_TRUE(near(work()[2].e.x1 - work()[3].e.x1, 1000, 0.01));
    EXPECT_TRUE(near(work()[2].e.y1 - work()[3].e.y1, 2000, 0.01));

    click(20000, 25000);
    keys(QStringLiteral("1000"));             // no comma: ignored, the command waits
    enter();
    EXPECT_EQ(work().size(), 4);
    EXPECT_EQ(w->Cmd.CmdName, QStringLiteral("相対点"));
}

TEST_F(KjsMoreTest, DivisionAndIntervalPointsOnALine)
{
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}});
    open();
    w->ten1(2).click();
    click(14000, 10000);                      // the line
    ASSERT_EQ(w->CmdStep, 1);
    click(13000, 10500);                      // a free point is refused
    EXPECT_EQ(w->CmdStep, 1);
    click(10000, 10000);
    click(10000, 10000);                      // the end equal to the start is refused
    EXPECT_FALSE(w->CalcPicture->isVisible());
    click(18000, 10000);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("4"));
    enter();
    ASSERT_EQ(countKind(1), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameLine(work()[1 + i], gl(1, 12000 + 2000 * i, 10000, 0, 0, 0))) << i;
    EXPECT_EQ(prompt(), QStringLiteral(" 分割する線を指示して下さい。"));

    w->ten1(3).click();
    click(15000, 10000);                      // the line
    click(10000, 10000);                      // base point
    click(13500, 10300);                      // direction towards the end
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("1200*3"));
    enter();
    const QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 7);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameLine(recs[4 + i], gl(1, 10000 + 1200 * (i + 1), 10000, 0, 0, 0))) << i;

    w->ten1(2).click();
    click(15000, 10000);
    click(10000, 10000);
    click(18000, 10000);
    keys(QStringLiteral("100"));              // more than 99 divisions: refused, command cancelled
    enter();
    EXPECT_TRUE(w->Cmd.CmdName.isEmpty());
    EXPECT_EQ(work().size(), 7);
}

TEST_F(KjsMoreTest, RadiusCircleAndTwoPointArc)
{
    writeJobLines({{2, 10000, 10000, 0, 12000, 10000}});
    open();
    w->enko1(0).click();
    click(20000, 20000);
    keys(QStringLiteral("2500"));
    enter();
    QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 3);
    EXPECT_EQ(recs[1].kind, 3);
    EXPECT_EQ(recs[1].e.R, 2500);
    EXPECT_EQ(recs[1].e.x2, 0);
    EXPECT_EQ(recs[1].e.y2, 360);
    EXPECT_EQ(recs[2].kind, 1) << "the centre point after the arc";
    EXPECT_EQ(recs[2].e.x1, recs[1].e.x1);
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい。"));

    w->enko1(1).click();
    click(15000, 15000);                      // free: refused
    EXPECT_EQ(w->CmdStep, 0);
    click(10000, 10000);
    click(12000, 10000);
    ASSERT_EQ(w->CmdStep, 2);
    move(11000, 10800);
    EXPECT_TRUE(redNear(11000, 10800 - std::hypot(1000, 800))) << "the guide arc follows the pointer";
    click(11000, 10800);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("（1001以上）"));
    keys(QStringLiteral("2000"));
    enter();
    recs = work();
    ASSERT_EQ(recs.size(), 5);
    EXPECT_EQ(recs[3].kind, 3);
    EXPECT_TRUE(near(recs[3].e.x1, 11000, 0.01) && near(recs[3].e.y1, 10000 + 1732.05, 0.01));
    EXPECT_TRUE(near(recs[3].e.x2, 240, 0.001) && near(recs[3].e.y2, 60, 0.001));
    EXPECT_EQ(prompt(), QStringLiteral("２点円弧の第１点を指示して下さい。"));

    click(10000, 10000);
    click(12000, 10000);
    click(11000, 9000);
    keys(QStringLiteral("999"));              // under half the chord: refused
    enter();
    EXPECT_TRUE(w->Cmd.CmdName.isEmpty());
    EXPECT_EQ(work().size(), 5);
}

TEST_F(KjsMoreTest, ThreePointArcAndFillet)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                lineRecords({{1, 10000, 10000, 0, 0, 0}, {1, 11000, 11000, 0, 0, 0},
                                             {1, 12000, 10000, 0, 0, 0}, {2, 10000, 20000, 0, 15000, 20000},
                                             {2, 10000, 20000, 0, 10000, 25000}}));
    open();
    w->enko1(2).click();
    click(10000, 10000);
    click(11000, 11000);
    move(11500, 10600);
    click(15000, 15000);                      // not a defined point: ignored
    EXPECT_EQ(w->CmdStep, 2);
    click(12000, 10000);
    QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 7);
    EXPECT_EQ(recs[5].kind, 3);
    EXPECT_TRUE(near(recs[5].e.x1, 11000, 0.01) && near(recs[5].e.y1, 10000, 0.01) && near(recs[5].e.R, 1000, 0.01));
    EXPECT_TRUE(near(recs[5].e.x2, 180, 0.001) && near(recs[5].e.y2, -180, 0.001));
    EXPECT_EQ(recs[6].kind, 1);
    EXPECT_EQ(recs[6].e.x1, recs[5].e.x1);

    w->enko1(3).click();
    click(13000, 20000);
    click(12000, 12000);                      // no line: ignored
    EXPECT_EQ(w->CmdStep, 1);
    click(10000, 23000);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("500"));
    enter();
    recs = work();
    ASSERT_EQ(recs.size(), 9);
    EXPECT_TRUE(near(recs[7].e.x1, 10500, 0.01) && near(recs[7].e.y1, 20500, 0.01));
    EXPECT_TRUE(near(recs[7].e.x2, 270, 0.001) && near(recs[7].e.y2, -90, 0.001));
    EXPECT_TRUE(sameLine(recs[3], gl(2, 10000, 20000, 0, 15000, 20000))) << "the lines keep their ends";

    click(13000, 20000);
    click(10000, 23000);
    keys(QStringLiteral("9.9"));
    enter();
    EXPECT_TRUE(w->Cmd.CmdName.isEmpty()) << "a fillet under 10 is refused";
    EXPECT_EQ(work().size(), 9);
}
