// Deleting and copying beams in the beam window, driven by mouse clicks on the plan: the chain
// deleted with a picked beam, the box deletion, parallel and mirror copies with their refusals
// and the undo button.
#include "beam_window_fixture.h"

#include "plan/beam/beam_copy_cmd.h"

using namespace beamwin;

namespace {

class BeamCopyWindowTest : public BeamWindowTest {
protected:
    std::vector<qrt95::BeamRec> fileBeams() { return qrt95::BeamFile_Read(1); }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    plan::BeamBoxCommand* box() { return w->Command_As<plan::BeamBoxCommand>(); }
    // A parallel or mirror copy with a box from (x1, y1) to (x2, y2), ended with 指示終了.
    void chooseByBox(vbui::MenuItem* menu, double x1, double y1, double x2, double y2)
    {
        menu->click();
        click(x1, y1);
        move(x2, y2);
        click(x2, y2);
        ASSERT_TRUE(w->SijiEndCom->isVisible());
        endButton();
    }
};

} // namespace

TEST_F(BeamCopyWindowTest, ElementDeletionTakesTheChainAndUndoBringsItBack)
{
    writeBeams(1, {straightBeam(10500, 12000, 13000, 12000, 300, QStringLiteral("G1")),
                   straightBeam(13000, 12000, 15500, 12000, 300, QStringLiteral("G1")),
                   straightBeam(15500, 12000, 15500, 16000, 300, QStringLiteral("G2")),
                   straightBeam(10500, 15000, 14000, 15000, 300, QStringLiteral("G3"))});
    open();
    w->MnuYosoSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 削除する梁を指示。"));
    EXPECT_TRUE(w->BeamNumbersShown());
    click(12000, 13000);   // no beam: nothing
    EXPECT_EQ(w->bemCount(), 4);
    click(14000, 12000);   // the middle piece of a run turning a corner
    ASSERT_EQ(w->bemCount(), 1);
    EXPECT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G3"));
    EXPECT_EQ(fileBeams().size(), 1u);

    click(12000, 15000);   // the last beam: the edit menus go off
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_TRUE(fileBeams().empty());
    for (vbui::MenuItem* m : {w->MnuHariSakujyo, w->MnuHariCopy, w->MnuHariHaba, w->MnuHariName})
        EXPECT_FALSE(m->Enabled());

    wari(5);   // undo: the floor before the last deletion
    EXPECT_EQ(w->bemCount(), 1);
}

TEST_F(BeamCopyWindowTest, BoxDeletionTakesWholeBeamsOnly)
{
    writeBeams(1, {straightBeam(10500, 12000, 15500, 12000, 300), straightBeam(10500, 15000, 18000, 15000, 300)});
    open();
    w->MnuKuiSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
    click(9000, 11000);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
    move(17000, 16000);
    EXPECT_TRUE(colourNear(17000, 13500, 0x0000FF)) << "the box follows the pointer";
    click(17000, 16000);   // the second beam reaches out of the box
    ASSERT_EQ(w->bemCount(), 1);
    EXPECT_EQ(w->Floor.beam(1).Sin.x2, 18000);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    EXPECT_FALSE(colourNear(17000, 13500, 0x0000FF)) << "the box is taken off";
    EXPECT_EQ(fileBeams().size(), 1u);
    wari(5);
    EXPECT_EQ(w->bemCount(), 2);
}

TEST_F(BeamCopyWindowTest, ParallelCopyByTwoGridPoints)
{
    writeBeams(1, {straightBeam(10500, 12000, 15500, 12000, 300, QStringLiteral("G1")),
                   straightBeam(10500, 13000, 15500, 13000, 250, QStringLiteral("B1"))});
    open();
    chooseByBox(w->MnuHeikoCopy, 9000, 11000, 17000, 12500);
    EXPECT_EQ(w->Floor.beam(1).BemSel, 1);
    EXPECT_EQ(w->Floor.beam(2).BemSel, 0);
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点１を指示して下さい。"));
    EXPECT_FALSE(w->SijiEndCom->isVisible());

    click(12000, 12000);   // no grid point: ignored
    EXPECT_EQ(box()->step(), plan::BeamBoxCommand::Step::PickBase1);
    click(10050, 9950);    // snaps to (10000, 10000)
    EXPECT_EQ(prompt(), QStringLiteral(" 基準点２を指示して下さい。"));
    click(9990, 10020);    // the same grid point: nothing copied, base point 2 asked again
    EXPECT_EQ(w->bemCount(), 2);
    EXPECT_EQ(box()->step(), plan::BeamBoxCommand::Step::PickBase2);
    click(10020, 17030);   // (10000, 17000)
    ASSERT_EQ(w->bemCount(), 3);
    EXPECT_EQ(w->Floor.beam(3).BemName, QStringLiteral("G1"));
    EXPECT_EQ(w->Floor.beam(3).BemHaba, 300);
    EXPECT_EQ(w->Floor.beam(3).Sin, (qrt95::LineArc{10500, 19000, 0, 15500, 19000}));
    EXPECT_EQ(fileBeams().size(), 3u);
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));

    // The same copy again lands on the copy: refused, nothing changes, the undo copy included.
    testsupport::dialogs().answer(vbui::vbOK);
    chooseByBox(w->MnuHeikoCopy, 9000, 11000, 17000, 13500);
    click(10000, 10000);
    click(10000, 17000);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("梁平行コピーエラー"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の梁と重なりました。平行コピーを中止します。"));
    EXPECT_EQ(w->bemCount(), 3) << "B1 would not overlap, but nothing is copied";
    EXPECT_EQ(fileBeams().size(), 3u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(w->Floor.beam(i).BemSel, 0);
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    wari(5);
    EXPECT_EQ(w->bemCount(), 2) << "undo still takes back the copy made before";
}

TEST_F(BeamCopyWindowTest, SelectionClicksAndMirrorCopy)
{
    writeBeams(1, {straightBeam(11000, 12000, 14000, 12000, 300, QStringLiteral("G1")),
                   straightBeam(11000, 14000, 14000, 14000, 300, QStringLiteral("G2"))});
    open();
    w->MnuTaisyoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー領域の第1点を指示。"));
    click(10500, 11000);
    click(15000, 13000);
    EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示して下さい。"));
    click(12500, 14000);   // G2 joins
    EXPECT_EQ(w->Floor.beam(2).BemSel, 1);
    click(12500, 12000);   // G1 leaves
    EXPECT_EQ(w->Floor.beam(1).BemSel, 0);
    click(12500, 12000);   // and comes back
    EXPECT_EQ(w->Floor.beam(1).BemSel, 1);
    endButton();
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー基準直線を指示して下さい。"));
    click(13000, 16000);   // no grid line there: ignored
    EXPECT_EQ(box()->step(), plan::BeamBoxCommand::Step::PickMirror);
    click(16000, 13000);   // the grid line x = 16000
    ASSERT_EQ(w->bemCount(), 4);
    EXPECT_EQ(w->Floor.beam(3).Sin, (qrt95::LineArc{21000, 12000, 0, 18000, 12000}));
    EXPECT_EQ(w->Floor.beam(4).BemName, QStringLiteral("G2"));
    EXPECT_EQ(fileBeams().size(), 4u);
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー領域の第1点を指示。"));
    wari(5);
    EXPECT_EQ(w->bemCount(), 2) << "one undo takes back the whole run";
}

TEST_F(BeamCopyWindowTest, BeamsChangedInPlaceAreHeldAsTheFileReadsThemBack)
{
    writeBeams(1, {straightBeam(10500, 12000, 13000, 12000, 300, QStringLiteral("G1"))});
    open();
    // A move leaves values the file cannot hold to the last bit.
    qrt95::BeamRec& b = w->Floor.beams.at(0);
    b.Sin.x1 += 1.0f / 3;
    b.A.y2 += 2.0f / 7;
    ASSERT_TRUE(w->Beam_Write());
    EXPECT_EQ(fileBeams(), w->Floor.beams);
}
