// The copy commands in the window: a box selects, 指示終了 ends the selection, two snapped base
// points or a grid line give the copy, which goes to the floor's column files.
#include "clm_window_fixture.h"

#include "plan/column/clm_copy_cmd.h"

using namespace clmwin;

namespace {

class ClmCopyWindowTest : public ClmWindowTest {
protected:
    void selectBox(double x0, double y0, double x1, double y1)
    {
        click(x0, y0);
        EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
        move(x1, y1);
        click(x1, y1);
        EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示して下さい。"));
        ASSERT_TRUE(w->SijiEndCom->isVisible());
    }
    void endSelection() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
};

} // namespace

TEST_F(ClmCopyWindowTest, ParallelCopyByTwoGridPoints)
{
    writeFloor(1, oneColumn());
    open();
    w->MnuClmHeikoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    selectBox(9000, 9000, 11000, 11000);
    EXPECT_TRUE(w->Command_As<plan::ClmCopyCmd>()->Sel.clmSel(1));
    EXPECT_TRUE(colourNear(9700, 9850, 0x0000FF)) << "the selection is highlighted";
    endSelection();
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点１を指示して下さい。"));
    click(13000, 13000);   // no grid point: ignored
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点１を指示して下さい。"));
    click(10010, 10010);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー先基準点２を指示して下さい。"));
    move(15000, 12000);
    click(16010, 9990);

    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    EXPECT_EQ(w->Command_As<plan::ClmCopyCmd>()->step(), plan::ClmCopyCmd::Step::PickFirstCorner);
    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.clmSu(), 2);
    EXPECT_EQ(f.column(2).Name, QStringLiteral("C1"));
    EXPECT_FLOAT_EQ(f.column(2).X, 16000);
    EXPECT_FLOAT_EQ(f.column(2).Y, 10000);
    EXPECT_EQ(f.column(2).Parts, std::vector<int16_t>{2});
    EXPECT_EQ(f.part(2).TogoFlag, 1);
    EXPECT_TRUE(colourNear(15700, 10000, plan::kClmColumnColour));
    EXPECT_TRUE(colourNear(9700, 10000, plan::kClmColumnColour)) << "the source back in its colour";

    // The same copy again lies on the first copy: refused, nothing written.
    selectBox(9000, 9000, 11000, 11000);
    endSelection();
    click(10010, 10010);
    testsupport::dialogs().answer(vbui::vbOK);
    click(16010, 9990);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の柱と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(jobFloor(1).clmSu(), 2);
    EXPECT_EQ(w->Floor.clmSu(), 2);
    EXPECT_FALSE(colourNear(9700, 9850, 0x0000FF)) << "the plan is redrawn without highlights";
}

TEST_F(ClmCopyWindowTest, MirrorCopyAboutASlantedGridLine)
{
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                QStringList{QStringLiteral("2,10000,5000,0,10000,25000,0"),
                                            QStringLiteral("2,5000,10000,0,25000,10000,0"),
                                            QStringLiteral("2,3000,7000,0,18000,22000,0")});
    writeFloor(1, oneColumn());
    open();
    w->MnuClmTaiSyoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー領域の第1点を指示。"));
    selectBox(11000, 11000, 9000, 9000);   // corners in the other order select the same
    endSelection();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピーの基準線を指示して下さい。"));
    click(8000, 12000);   // on the line y = x + 4000

    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.clmSu(), 2);
    EXPECT_NEAR(f.column(2).X, 6000, 0.05);
    EXPECT_NEAR(f.column(2).Y, 14000, 0.05);
    EXPECT_NEAR(f.column(2).Menseki, 0.36, 1e-6);
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー領域の第1点を指示。"));
    EXPECT_TRUE(colourNear(6300, 13900, plan::kClmColumnColour));
}

TEST_F(ClmCopyWindowTest, CopyOverAnotherColumnIsRefusedAndChangesNothing)
{
    // C1 on the crossing (10000, 10000); C2 and C3 off the crossings, where a parallel copy to
    // x = 16000 and a mirror copy about x = 16000 would lie over them without a shared edge.
    plan::ClmFloorData d = oneColumn();
    d.parts.push_back(rect(15900, 9900, 16500, 10500, 1));
    d.columns.push_back(column(QStringLiteral("C2"), 2, 15900, 9900, 16500, 10500));
    d.parts.push_back(rect(21900, 9900, 22500, 10500, 1));
    d.columns.push_back(column(QStringLiteral("C3"), 3, 21900, 9900, 22500, 10500));
    writeFloor(1, d);
    open();

    // A copy clear of every column goes in and can be taken back.
    w->MnuClmHeikoCopy->click();
    selectBox(9000, 9000, 11000, 11000);
    endSelection();
    click(10010, 10010);
    click(10010, 16990);
    ASSERT_EQ(jobFloor(1).clmSu(), 4);
    const QByteArray partFile = testsupport::readBytes(jobFile(plan::ClmPartFileName(1)));
    const QByteArray togoFile = testsupport::readBytes(jobFile(plan::ClmTogoFileName(1)));

    struct Case {
        const char* label;
        vbui::MenuItem* menu;
        std::vector<std::pair<double, double>> picks;   // base points or the mirror line
        QString message;
    } cases[] = {
        {"parallel copy onto C2", w->MnuClmHeikoCopy, {{10010, 10010}, {16010, 9990}},
         QStringLiteral("前の柱と重なりました。平行コピーを中止します。")},
        {"mirror copy onto C3", w->MnuClmTaiSyoCopy, {{16000, 14000}},
         QStringLiteral("前の柱と重なりました。対称コピーを中止します。")},
    };
    for (const Case& c : cases) {
        c.menu->click();
        selectBox(9000, 9000, 11000, 11000);
        endSelection();
        testsupport::dialogs().answer(vbui::vbOK);
        for (const auto& [x, y] : c.picks)
            click(x, y);
        EXPECT_EQ(testsupport::dialogs().last().text, c.message) << c.label;
        EXPECT_EQ(w->Floor.clmSu(), 4) << c.label;
        EXPECT_EQ(testsupport::readBytes(jobFile(plan::ClmPartFileName(1))), partFile) << c.label;
        EXPECT_EQ(testsupport::readBytes(jobFile(plan::ClmTogoFileName(1))), togoFile) << c.label;
    }

    // The undo still takes back the last copy that went in.
    wari(5);
    EXPECT_EQ(w->Floor.clmSu(), 3);
}

TEST_F(ClmCopyWindowTest, CopyOfAPlacedColumnOntoAnotherIsRefused)
{
    // Two placed columns, not yet named, on the crossings (10000, 10000) and (16000, 10000).
    plan::ClmFloorData d;
    d.parts.push_back(rect(9700, 9700, 10300, 10300));
    d.parts.push_back(rect(15700, 9700, 16300, 10300));
    writeFloor(1, d);
    open();
    const QByteArray partFile = testsupport::readBytes(jobFile(plan::ClmPartFileName(1)));

    w->MnuClmHeikoCopy->click();
    selectBox(9000, 9000, 11000, 11000);
    EXPECT_TRUE(w->Command_As<plan::ClmCopyCmd>()->Sel.partSel(1));
    endSelection();
    testsupport::dialogs().answer(vbui::vbOK);
    click(10010, 10010);
    click(16010, 9990);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の柱と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(w->Floor.partSu(), 2);
    EXPECT_EQ(testsupport::readBytes(jobFile(plan::ClmPartFileName(1))), partFile);
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
}
