// 作図梁 and 梁実線作図 on the window: guide lines along grid lines (distance and width on the
// calculator, a parallel face picked directly), the crossing marks, provisional beams between
// them, the finishing into beams, the step back and the undo.
#include "beam_window_fixture.h"

#include "plan/beam/beam_drawn_cmd.h"

#include <QColor>
#include <QImage>
#include <cmath>
#include <numbers>

#include "support/list_page_shots.h"
#include "support/screen_sizes.h"

using namespace beamwin;
using Step = plan::SakuzuHariCommand::Step;
using KariStep = plan::KariBemCommand::Step;

class BeamDrawnWindowTest : public BeamWindowTest {
protected:
    void SetUp() override
    {
        BeamWindowTest::SetUp();
        writeColumns(1, fourColumns());
    }
    plan::SakuzuHariCommand* sakuzu() const { return w->Command_As<plan::SakuzuHariCommand>(); }
    plan::KariBemCommand* kariBem() const { return w->Command_As<plan::KariBemCommand>(); }
    plan::BeamKari& kari() const
    {
        return static_cast<plan::SakuzuHariCommand*>(w->Command_Find(plan::kCmdSakuzuHari))->kari();
    }
    void kariEnd() { testsupport::click(w->KariEndCom, QPoint(3, 3)); }
    // A wall along y = 12000 (faces at 12100 and 11900); 作図梁 on the grid line y = 10000.
    void gridLineWithAWallAlong()
    {
        writeWalls(1, {straightWall(5000, 12000, 25000, 12000, 200)});
        open();
        w->MnuSakuzuHari->click();
        click(13000, 10000);
    }
    // A guide line centred on a grid line: the grid line at g, the first face on the side s at
    // half the width, the second face back across the grid line.
    void centredGuide(double gx, double gy, double sx, double sy, double ox, double oy, const QString& width)
    {
        click(gx, gy);
        move(sx, sy);
        click(sx, sy);
        type(QString::number(width.toInt() / 2));
        move(ox, oy);
        click(ox, oy);
        type(width);
    }
};

TEST_F(BeamDrawnWindowTest, GuideLinesToBeamsBetweenTheColumns)
{
    open();
    w->MnuSakuzuHari->click();
    ASSERT_NE(sakuzu(), nullptr);
    EXPECT_EQ(w->CMDdspLabel->Caption().trimmed(), QStringLiteral("作図梁"));
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));

    click(13000, 12000);
    EXPECT_EQ(sakuzu()->step(), Step::PickReference) << "no grid line there";
    click(13000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral("梁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    move(13000, 9000);
    click(13000, 9000);
    EXPECT_EQ(prompt(), QStringLiteral("梁面までの距離を入力して下さい。"));
    EXPECT_TRUE(w->Calc_Shown());
    type(QStringLiteral("150"));
    EXPECT_EQ(prompt(), QStringLiteral("梁巾の方向を指示して下さい。"));
    EXPECT_TRUE(colourNear(13000, 9850, plan::kBeamTeal)) << "the first face below the grid line";
    move(13000, 11000);
    click(13000, 11000);
    EXPECT_EQ(prompt(), QStringLiteral("梁厚を入力して下さい。"));
    testsupport::dialogs().answer(vbui::vbOK);
    type(QStringLiteral("50"));
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u) << "a width under 100 is refused with a word";
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("梁巾は100以上の数値（mm）で入力して下さい。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("梁巾入力エラー"));
    EXPECT_TRUE(w->Calc_Shown()) << "a width under 100 is not taken";
    EXPECT_EQ(sakuzu()->step(), Step::TypeWidth);
    w->CalcDspCombo->setText(QString());
    qrt95::formState().CalcText.clear();
    type(QStringLiteral("300"));
    ASSERT_EQ(kari().sets.size(), 1u);
    const plan::ProvisionalMember& g = kari().sets[0];
    EXPECT_FLOAT_EQ(g.side1.y1, 9850);
    EXPECT_FLOAT_EQ(g.side2.y1, 10150);
    EXPECT_FLOAT_EQ(g.centre.y1, 10000);
    EXPECT_EQ(sakuzu()->step(), Step::PickReference);
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("梁仮線終了"));

    // The second guide line along x = 16000; empty entries take the last distance and width.
    click(16000, 13000);
    move(16800, 13000);
    click(16800, 13000);
    w->CalcDspCombo->setText(QString());
    type(QString());
    move(15000, 13000);
    click(15000, 13000);
    w->CalcDspCombo->setText(QString());
    type(QString());
    ASSERT_EQ(kari().sets.size(), 2u);
    EXPECT_FLOAT_EQ(kari().sets[1].side1.x1, 16150);
    EXPECT_FLOAT_EQ(kari().sets[1].centre.x1, 16000);

    kariEnd();
    ASSERT_NE(kariBem(), nullptr);
    EXPECT_EQ(w->CMDdspLabel->Caption().trimmed(), QStringLiteral("梁実線作図"));
    EXPECT_EQ(prompt(), QStringLiteral("梁始点を指示して下さい"));
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("梁実線終了"));
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_TRUE(colourNear(10300 + qrt95::planView().ZuScale, 10000, plan::kBeamRed)) << "a crossing mark";

    click(13000, 13000);
    EXPECT_EQ(kariBem()->step(), KariStep::PickStart) << "no crossing point near";
    click(10320, 10020);
    EXPECT_EQ(prompt(), QStringLiteral(" 梁の終点を指示。円弧の場合→円弧をｸﾘｯｸ"));
    click(16020, 10320);
    EXPECT_EQ(kariBem()->step(), KariStep::PickEnd) << "no guide line carries both";
    click(15680, 9990);
    EXPECT_EQ(kari().pieces.size(), 1u);
    EXPECT_EQ(prompt(), QStringLiteral(" 梁の始点を指示。"));
    EXPECT_TRUE(w->KariEndCom->isVisible());
    click(16000, 10300);
    click(16000, 16700);
    ASSERT_EQ(kari().pieces.size(), 2u);

    kariEnd();
    ASSERT_NE(sakuzu(), nullptr) << "back to 作図梁";
    EXPECT_EQ(prompt(), QStringLiteral("基準線を指示して下さい。"));
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("梁仮線終了"));
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_TRUE(kari().sets.empty());
    ASSERT_EQ(w->bemCount(), 2);
    const qrt95::BeamRec& b1 = w->Floor.beam(1);
    EXPECT_EQ(b1.BemHaba, 300);
    EXPECT_FLOAT_EQ(b1.Sin.x1, 10300);
    EXPECT_FLOAT_EQ(b1.Sin.x2, 15700);
    EXPECT_FLOAT_EQ(b1.A.y1, 9850);
    EXPECT_EQ(b1.BemTanS, QStringLiteral("C1On*1"));
    EXPECT_EQ(b1.BemTanE, QStringLiteral("C1On*2"));
    const qrt95::BeamRec& b2 = w->Floor.beam(2);
    EXPECT_FLOAT_EQ(b2.Sin.y1, 10300);
    EXPECT_FLOAT_EQ(b2.Sin.y2, 16700);
    EXPECT_EQ(qrt95::BeamFile_Read(1), w->Floor.beams) << "the beam file holds them";
    EXPECT_TRUE(colourNear(13000, 10150, plan::kBeamWhite));
    EXPECT_TRUE(w->MnuSakuzuHari->Enabled());
    EXPECT_TRUE(w->MnuHariName->Enabled()) << "the floor has beams now";

    // Undo: the floor before the last beam; undo again: both.
    wari(5);
    EXPECT_EQ(w->bemCount(), 1);
    wari(5);
    EXPECT_EQ(w->bemCount(), 2);
}

TEST_F(BeamDrawnWindowTest, AParallelWallFaceIsTakenAsTheFirstFace)
{
    gridLineWithAWallAlong();
    move(13000, 11910);
    click(13000, 11910);
    EXPECT_FALSE(w->Calc_Shown()) << "no distance asked";
    EXPECT_EQ(sakuzu()->step(), Step::PickWidthSide);
    move(13000, 11000);
    click(13000, 11000);
    type(QStringLiteral("250"));
    ASSERT_EQ(kari().sets.size(), 1u);
    EXPECT_FLOAT_EQ(kari().sets[0].side1.y1, 11900);
    EXPECT_FLOAT_EQ(kari().sets[0].side2.y1, 11650);
    EXPECT_LT(kari().sets[0].side1.x1, -90000) << "the wall face lengthened by 100000";
}

TEST_F(BeamDrawnWindowTest, RightButtonStepsBack)
{
    open();
    w->MnuSakuzuHari->click();
    centredGuide(13000, 10000, 13000, 9000, 13000, 11000, QStringLiteral("300"));
    ASSERT_EQ(kari().sets.size(), 1u);

    click(13000, 17000);
    move(13000, 16000);
    click(13000, 16000);
    type(QStringLiteral("100"));
    ASSERT_EQ(sakuzu()->step(), Step::PickWidthSide);
    click(13000, 16000, 2);
    EXPECT_EQ(sakuzu()->step(), Step::PickDirection) << "from the width side back to the direction";
    EXPECT_FALSE(colourNear(13000, 16900, plan::kBeamTeal)) << "the first face taken off";
    click(13000, 16000, 2);
    EXPECT_EQ(sakuzu()->step(), Step::PickReference);
    click(13000, 16000, 2);
    EXPECT_TRUE(kari().sets.empty()) << "step 0: the last guide line removed";
    EXPECT_FALSE(w->KariEndCom->isVisible());
    EXPECT_FALSE(colourNear(13000, 10150, plan::kBeamTeal));
    click(13000, 16000, 2);
    EXPECT_EQ(sakuzu(), nullptr) << "nothing left: the command ends";

    // In 梁実線作図: the start dropped, then the last provisional beam, then back to the guide lines.
    w->MnuSakuzuHari->click();
    centredGuide(13000, 10000, 13000, 9000, 13000, 11000, QStringLiteral("300"));
    kariEnd();
    click(10300, 10000);
    click(15700, 10000);
    click(10300, 10000);
    ASSERT_EQ(kariBem()->step(), KariStep::PickEnd);
    click(13000, 13000, 2);
    EXPECT_EQ(kariBem()->step(), KariStep::PickStart);
    EXPECT_EQ(kari().pieces.size(), 1u);
    click(13000, 13000, 2);
    EXPECT_TRUE(kari().pieces.empty());
    ASSERT_NE(sakuzu(), nullptr);
    EXPECT_EQ(kari().sets.size(), 1u) << "the guide lines stay";
    EXPECT_TRUE(kari().marks.empty());
    EXPECT_EQ(w->KariEndCom->Caption(), QStringLiteral("梁仮線終了"));
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(w->bemCount(), 0);
}

// The beam line turned about a grid point of the picked grid line.
class BeamTurnWindowTest : public BeamDrawnWindowTest {
protected:
    void SetUp() override
    {
        BeamDrawnWindowTest::SetUp();
        open();
        w->MnuSakuzuHari->click();
    }
    // The grid line y = 10000 picked and the turn begun about its crossing (16000, 10000).
    void turnAboutCrossing()
    {
        click(13000, 10000);
        click(16020, 10010);
        ASSERT_EQ(sakuzu()->step(), Step::TurnDirection);
    }
    void key(int code) { testsupport::pressKey(w->Picture1, code); }
    // The canvas as `before` but within 3 pixels of the plan point (where a snap leaves its mark).
    bool sameAwayFrom(const QImage& before, double x, double y) const
    {
        const QImage now = w->Picture1->picture();
        const QPoint c = w->Picture1->toPixel(x, y);
        for (int py = 0; py < now.height(); ++py)
            for (int px = 0; px < now.width(); ++px)
                if (now.pixel(px, py) != before.pixel(px, py) && (std::abs(px - c.x()) > 3 || std::abs(py - c.y()) > 3))
                    return false;
        return true;
    }
};

TEST_F(BeamTurnWindowTest, ATurnOfThirtyDegreesLaysTheGuideLineAlongTheTurnedLine)
{
    click(13000, 10000);
    click(10010, 16990);   // the crossing (10000, 17000) is not on the picked grid line
    EXPECT_EQ(sakuzu()->step(), Step::PickDirection);
    click(5000, 10000);    // an end of the grid line gives no axis to turn about
    EXPECT_EQ(sakuzu()->step(), Step::PickDirection);
    EXPECT_FALSE(w->LabelKaku->isVisible());

    click(16020, 10010);
    ASSERT_EQ(sakuzu()->step(), Step::TurnDirection);
    EXPECT_EQ(prompt(), QStringLiteral("梁線の方向を指示"));
    EXPECT_TRUE(w->LabelKaku->isVisible());
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("0度"));
    move(18000, 13000);    // 56° from +x, 34° off the normal at 90°: a turn of 30°
    EXPECT_EQ(w->LabelKaku->Caption(), QStringLiteral("30度"));
    EXPECT_TRUE(colourNear(16000 + 2598, 10000 - 1500, 0x0000FF)) << "the turned line drawn";

    click(18000, 13000);
    EXPECT_EQ(prompt(), QStringLiteral("梁面までの距離を入力して下さい。"));
    type(QStringLiteral("0"));
    EXPECT_FALSE(w->LabelKaku->isVisible());
    move(18000, 11000);
    click(18000, 11000);
    type(QStringLiteral("300"));
    ASSERT_EQ(kari().sets.size(), 1u);
    const plan::ProvisionalMember& g = kari().sets[0];
    const double slope = (double(g.side1.y2) - g.side1.y1) / (double(g.side1.x2) - g.side1.x1);
    EXPECT_NEAR(slope, -std::tan(std::numbers::pi / 6), 1e-3) << "the face runs at 30° to the grid line";
    // Face A runs through the pivot; the centre line lies 150 from it, parallel.
    const double t = (16000.0 - g.side1.x1) / (double(g.side1.x2) - g.side1.x1);
    EXPECT_NEAR(g.side1.y1 + t * (double(g.side1.y2) - g.side1.y1), 10000, 1);
    EXPECT_NEAR((double(g.centre.y2) - g.centre.y1) / (double(g.centre.x2) - g.centre.x1), slope, 1e-3);
    const double nx = -std::sin(std::numbers::pi / 6), ny = -std::cos(std::numbers::pi / 6);   // unit normal
    EXPECT_NEAR(std::fabs((double(g.centre.x1) - g.side1.x1) * nx + (double(g.centre.y1) - g.side1.y1) * ny), 150, 1);
    EXPECT_EQ(sakuzu()->step(), Step::PickReference);
    EXPECT_FALSE(colourNear(16000 + 2598, 10000 - 1500, 0x0000FF)) << "the turned line taken off";
}

TEST_F(BeamTurnWindowTest, TheTurnSnapsToFifteenDegreesAndNearTheNormalIsNone)
{
    turnAboutCrossing();
    const struct {
        double x, y;
        const char* caption;
    } cases[] = {
        {16500, 15000, "0度"},    // 5.7° right of the normal
        {15400, 15000, "0度"},    // 6.8° left of it
        {17000, 15000, "15度"},   // 11.3°
        {18000, 12100, "45度"},   // 44°
        {16000, 15000, "0度"},    // on the normal
    };
    for (const auto& c : cases) {
        move(c.x, c.y);
        EXPECT_EQ(w->LabelKaku->Caption(), QString::fromUtf8(c.caption)) << c.x << ", " << c.y;
    }
    // No turn: Enter at the pointer takes the grid line's own direction through the pivot.
    key(13);
    type(QStringLiteral("200"));
    move(13000, 12000);
    key(13);
    type(QStringLiteral("300"));
    ASSERT_EQ(kari().sets.size(), 1u);
    const plan::ProvisionalMember& g = kari().sets[0];
    EXPECT_NEAR(g.side1.y1, 10200, 0.5);
    EXPECT_NEAR(g.side1.y2, 10200, 0.5);
    EXPECT_NEAR(g.centre.y1, 10350, 0.5);
}

TEST_F(BeamTurnWindowTest, RightButtonFromTheTurnBackToTheDirectionLeavesNoMarks)
{
    click(13000, 10000);
    move(13000, 12000);
    const QImage before = w->Picture1->picture().copy();
    click(16020, 10010);
    ASSERT_EQ(sakuzu()->step(), Step::TurnDirection);
    move(18000, 13000);
    move(18000, 12100);

    click(18000, 12100, 2);
    EXPECT_EQ(sakuzu()->step(), Step::PickDirection);
    EXPECT_EQ(prompt(), QStringLiteral("梁線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    EXPECT_FALSE(w->LabelKaku->isVisible());
    move(13000, 12000);    // the arrow to the grid line as before the turn
    EXPECT_TRUE(sameAwayFrom(before, 16000, 10000)) << "the guide, arrow and turned line taken off";

    // Along the grid line after all.
    click(13000, 9000);
    type(QStringLiteral("150"));
    ASSERT_EQ(sakuzu()->step(), Step::PickWidthSide);
    EXPECT_FLOAT_EQ(sakuzu()->reference().face().y1, 9850);
}

TEST_F(BeamTurnWindowTest, CancelWhileTheDistanceIsTypedTakesTheTurnOff)
{
    turnAboutCrossing();
    move(18000, 13000);
    click(18000, 13000);
    ASSERT_TRUE(w->Calc_Shown());
    click(18000, 13000, 2);
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_FALSE(w->LabelKaku->isVisible());
    EXPECT_FALSE(colourNear(16000 + 2598, 10000 - 1500, 0x0000FF));
    EXPECT_FALSE(colourNear(17000, 11500, 0x0000FF)) << "no arrow left";
}


TEST_F(BeamDrawnWindowTest, AParallelFaceClickedInATurnTakesTheTurnOff)
{
    gridLineWithAWallAlong();
    click(16020, 10010);
    ASSERT_EQ(sakuzu()->step(), Step::TurnDirection);
    move(18000, 13000);
    ASSERT_EQ(w->LabelKaku->Caption(), QStringLiteral("30度"));
    // The wall face is parallel to the grid line: it is the first face, the turn given up.
    click(13000, 11910);
    EXPECT_EQ(sakuzu()->step(), Step::PickWidthSide);
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_FALSE(w->LabelKaku->isVisible());
    EXPECT_FALSE(colourNear(16000 + 2598, 10000 - 1500, 0x0000FF)) << "the turned line taken off";
    EXPECT_FLOAT_EQ(sakuzu()->reference().face().y1, 11900);
}

namespace {

// The mean colour of a button's face in a picture, its caption's (dark) pixels left out.
QColor faceMean(const QImage& picture, const QRect& face)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightness() < 80)
                continue;
            r += c.red(), g += c.green(), b += c.blue(), ++n;
        }
    return n == 0 ? QColor() : QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

// The toggle in the picture shows its face as the style draws a coloured button of its size,
// caption and font in that colour.
testing::AssertionResult faceInColour(const QImage& picture, const QRect& at, const vbui::CommandButton& toggle,
                                      int vbColour)
{
    vbui::CommandButton ref(nullptr, toggle.Caption());
    ref.setStyle(1);
    ref.setBackColor(vbColour);
    ref.setFont(toggle.font());
    ref.resize(toggle.size());
    const QRect inside = ref.rect().adjusted(2, 2, -2, -2);
    const QColor want = faceMean(ref.grab().toImage(), inside), got = faceMean(picture, inside.translated(at.topLeft()));
    if (std::abs(want.red() - got.red()) <= 8 && std::abs(want.green() - got.green()) <= 8 &&
        std::abs(want.blue() - got.blue()) <= 8)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the face is " << got.name().toStdString() << ", a button in the colour "
                                       << want.name().toStdString();
}

class BeamTogglesTest : public BeamDrawnWindowTest, public testing::WithParamInterface<QSize> {
protected:
    // Floor 2 with a wall, over floor 1 with wall columns.
    void writeFloorWithWallsOverWallColumns()
    {
        writeColumns(1, fourColumns(QStringLiteral("WC")));
        writeColumns(2, fourColumns());
        writeWalls(2, {straightWall(5000, 12000, 25000, 12000, 200)});
    }
    // One guide line of 作図梁: a grid line, a side, a distance and a depth.
    void drawOneGuideLine()
    {
        w->MnuSakuzuHari->click();
        click(13000, 10000);
        move(13000, 9000);
        click(13000, 9000);
        type(QStringLiteral("150"));
        move(13000, 11000);
        click(13000, 11000);
        type(QStringLiteral("300"));
    }
};

} // namespace

// After a guide line of 作図梁 on a floor with walls and wall columns below, the toggles stand on
// the end button's top edge, 壁柱 at its left and 壁線 at its right, each half its width, whole on
// the canvas; no control covers the button, and 壁線無効 is grey, 壁線有効 light blue.
TEST_P(BeamTogglesTest, TheTogglesStandAboveTheEndButtonInTheirColours)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    writeFloorWithWallsOverWallColumns();
    qrt95::jobContext().ReturnKai = 2;
    open();
    ASSERT_EQ(w->BemKai, 2);
    ASSERT_EQ(w->WallClmAri, 1);
    drawOneGuideLine();
    ASSERT_EQ(kari().sets.size(), 1u);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const auto inWindow = [this](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    const QRect end = inWindow(w->KariEndCom), canvas = inWindow(w->Picture1);
    ASSERT_TRUE(w->KariEndCom->isVisible());
    EXPECT_TRUE(canvas.contains(end));
    for (vbui::CommandButton* t : {w->ComWCLM, w->ComWsenYK}) {
        SCOPED_TRACE(t->Caption().toStdString());
        ASSERT_TRUE(t->isVisible());
        const QRect r = inWindow(t);
        EXPECT_NEAR(r.width(), end.width() / 2, 1);
        EXPECT_EQ(r.bottom() + 1, end.top()) << "just above the button";
        EXPECT_TRUE(canvas.contains(r)) << "whole on the canvas";
    }
    EXPECT_EQ(inWindow(w->ComWCLM).left(), end.left());
    EXPECT_EQ(inWindow(w->ComWsenYK).right(), end.right());
    // nothing shown on the canvas covers the button: the window shows it as it draws itself
    for (QWidget* c : w->Picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != w->KariEndCom && c->isVisible()) {
            EXPECT_FALSE(inWindow(c).intersects(end)) << c->objectName().toStdString();
        }
    const QImage window = w->grab().toImage();
    const QRect inside = w->KariEndCom->rect().adjusted(2, 2, -2, -2);   // within its rounded corners
    EXPECT_EQ(window.copy(inside.translated(end.topLeft())),
              w->KariEndCom->grab().toImage().convertToFormat(window.format()).copy(inside))
        << "the button's caption whole";
    const QRect toggle = inWindow(w->ComWsenYK);
    EXPECT_TRUE(faceInColour(window, toggle, *w->ComWsenYK, plan::kBeamGrey)) << "壁線無効 on grey";
    testsupport::shot(*w, QStringLiteral("beam-toggles-%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    testsupport::click(w->ComWsenYK, QPoint(3, 3));
    ASSERT_EQ(w->ComWsenYK->Caption(), QStringLiteral("壁線有効"));
    EXPECT_TRUE(faceInColour(w->grab().toImage(), toggle, *w->ComWsenYK, plan::kBeamLightBlue))
        << "壁線有効 on light blue";
    vbui::Screen::setPixelSizeOverride(QSize());
}

// The drafting-program mode on such a floor: the wall-column toggle stands on its close button's
// top edge at its left, whole on the canvas. Closed, the toggles of 作図梁 after it stand alike on
// the end button's top edge: of one size and font, each touching the button.
TEST_P(BeamTogglesTest, TheWallColumnToggleStandsAboveTheDraftingModesCloseButton)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    writeFloorWithWallsOverWallColumns();
    winfix::writeCompanion({QStringLiteral("2,500,1850,0,5500,1850,0"), QStringLiteral("2,500,2150,0,5500,2150,0")});
    qrt95::jobContext().ReturnKai = 2;
    open();
    ASSERT_EQ(w->WallClmAri, 1);
    w->mnuOpenJW->click();
    w->mnuJwNew->click();
    const auto inWindow = [this](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    ASSERT_TRUE(w->SijiEndCom->isVisible());
    ASSERT_TRUE(w->ComWCLM->isVisible());
    const QRect end = inWindow(w->SijiEndCom), toggle = inWindow(w->ComWCLM);
    EXPECT_EQ(toggle.bottom() + 1, end.top()) << "just above the button";
    EXPECT_EQ(toggle.left(), end.left());
    EXPECT_TRUE(inWindow(w->Picture1).contains(toggle)) << "whole on the canvas";
    testsupport::shot(*w, QStringLiteral("beam-jw-toggle-%1x%2").arg(GetParam().width()).arg(GetParam().height()));

    testsupport::click(w->SijiEndCom, QPoint(5, 5));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(w->SijiEndCom->isVisible());
    drawOneGuideLine();
    ASSERT_TRUE(w->KariEndCom->isVisible());
    ASSERT_TRUE(w->ComWCLM->isVisible());
    ASSERT_TRUE(w->ComWsenYK->isVisible());
    EXPECT_EQ(w->ComWCLM->size(), w->ComWsenYK->size());
    EXPECT_EQ(w->ComWCLM->font().pointSizeF(), w->ComWsenYK->font().pointSizeF());
    for (vbui::CommandButton* t : {w->ComWCLM, w->ComWsenYK}) {
        SCOPED_TRACE(t->Caption().toStdString());
        EXPECT_EQ(t->geometry().bottom() + 1, w->KariEndCom->y()) << "just above the button";
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, BeamTogglesTest, testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);
