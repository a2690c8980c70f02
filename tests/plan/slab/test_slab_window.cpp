// The slab window driven by clicks and keys: a slab by a click in a bay named on the panel and on
// the keyboard, a hollow slab with its direction and layout, edge kinds toggled, deletion and
// undo, the file read back, the floors and the first pass on to the next step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <QApplication>
#include <QScreen>

#include "plan/slab/frm_slab.h"
#include "plan/slab/model/slab_name.h"
#include "plan/slab/model/slab_set.h"
#include "plan/slab/slab_commands.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

namespace {

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_床窓\\");

// Makes a beam from its axis and sets its two faces 200 to either side, perpendicular to it. The
// normal is (-dy, dx) / length × 200: the beam from (10300, 10000) to (15700, 10000) gets faces at
// y = 10200 and y = 9800. The first face lies to the left of the direction of travel, which is the
// bay side for the four fixture beams, as they run round the bay. The two ends must differ, since
// the length divides.
qrt95::BeamRec beam(float x1, float y1, float x2, float y2, const QString& name = QStringLiteral("G1"))
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * 200), ny = float((double(x2) - x1) / len * 200);
    return qrt95::BeamRec{0, 400, name, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                          {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}, {}, {}};
}

// Keys 1 to 9 carry their digit, 0 is key 10, and letters follow from 11 in the order of the
// keyboard rows: q is 11, s is 22, m is 36. Pass just a digit or a letter from a to z, in either
// case; for other characters indexOf gives -1, which lands on key 10.
int keyIndex(QChar ch)
{
    if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
        return ch.digitValue();
    if (ch == QLatin1Char('0'))
        return 10;
    return 11 + int(QStringLiteral("qwertyuiopasdfghjklzxcvbnm").indexOf(ch.toLower()));
}

// The shut menus of a running command, as a word per menu: 基本作業 床版指定 床版削除 上階へ 下階へ.
QString menusState(const plan::FrmSlab* w)
{
    QString s;
    for (const vbui::MenuItem* m : {w->file1, w->MnuSlabSitei, w->MnuSlabSakujyo, w->MNuTojyokai, w->MnuToKakai})
        s += m->Enabled() ? QLatin1Char('o') : QLatin1Char('-');
    return s;
}

// Floors 1 and 2 get four beams whose inner faces bound a bay from (10200, 10200) to (15800,
// 16800); its middle is (13000, 13500), the point the tests click for a slab. open() is left to
// the tests, so that they can first put down other files or change the job's state, which the
// window takes up when it opens.
class SlabWindowTest : public winfix::PlanWindowTest<plan::FrmSlab> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("床窓"), 9, {10});
        if (!qEnvironmentVariable("FRAMEQS_SHOTS").isEmpty())
            vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        for (int floor : {1, 2}) {
            winfix::writeCrossingColumns(floor);
            ASSERT_TRUE(qrt95::BeamFile_Write(floor, {beam(10300, 10000, 15700, 10000), beam(15700, 17000, 10300, 17000),
                                                       beam(16000, 10300, 16000, 16700), beam(10000, 16700, 10000, 10300)}, qrt95::MayRewrite::Yes));
        }
    }

    void key(int index) { testsupport::click(&w->KeyCom(index), QPoint(3, 3)); }
    // Letters and digits on the panel's keys; signs, which the panel has no keys for, typed.
    void keys(const QString& text)
    {
        for (QChar ch : text) {
            if (ch.isLetterOrNumber())
                key(keyIndex(ch));
            else
                testsupport::typeText(w->KeyDspText, QString(ch));
        }
    }
    QString box() const { return w->KeyDspText->Text(); }
    QString label() const { return w->LabelSlbIfm->Caption(); }
    // A reference to the live set, so a test sees additions, deletions and floor changes without
    // asking again. A reference to one of its slabs may not outlast the next change of the vector.
    const std::vector<qrt95::SlabRec>& slabs() const { return w->Set.slabs; }
    plan::SlabRegionCommand* cmd() const { return w->Command_As<plan::SlabRegionCommand>(); }
    // With FRAMEQS_SHOTS naming a folder, the screen as it stands (for looking at, not checked).
    void shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        // Pending paint events have to run first, or the grab may show the screen from before the
        // last click.
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

// Follows one slab through the region command: the click moves it from PickRegion to TypeName, the
// confirmed name writes the file and brings it back to PickRegion for the next bay, and the right
// button ends it.
TEST_F(SlabWindowTest, SlabByAClickNamedOnThePanelWithItsEdgeKinds)
{
    open();
    EXPECT_EQ(w->Caption(), QStringLiteral("zize 床伏図作成 工事名(床窓)"));
    EXPECT_EQ(w->SlabMidasiLAbel->Caption(), QStringLiteral("床伏図作成 1"));
    EXPECT_FALSE(w->MnuSlabSakujyo->Enabled());
    w->MnuBeamKanRyoiki->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版(領域)を指示。"));
    // The answer has to be queued before the click that raises the message box, here and in the
    // other tests.
    testsupport::dialogs().answer(vbui::vbOK);
    click(13000, 10000);   // on a beam
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("梁をｸﾘｯｸしました"));
    click(13000, 13500);
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::TypeName);
    EXPECT_EQ(prompt(), QStringLiteral("名称(普S 土間DS 構土間SD ﾃﾞｯｷDPL 中空VS 中空ﾏｯﾄFVS) 頭数字可"));

    keys(QStringLiteral("s"));
    EXPECT_EQ(box(), QStringLiteral("S"));
    EXPECT_EQ(label(), QStringLiteral("(普ｽﾗﾌﾞor構造土間)"));
    // A key is judged by what the box would then hold: SX is turned away, while S1 goes through
    // and changes the kind shown in the label.
    keys(QStringLiteral("x"));
    EXPECT_EQ(box(), QStringLiteral("S")) << "a refused key leaves the box as it was";
    keys(QStringLiteral("1"));
    EXPECT_EQ(label(), QStringLiteral("(通常ｽﾗﾌﾞ)"));
    shot(QStringLiteral("slab-name-entry"));
    key(39);
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("S1"));
    EXPECT_EQ(label(), QStringLiteral("(床版種類)"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    for (const auto& e : slabs()[0].SlabEdges)
        EXPECT_EQ(e.SlabEdgeKind, QStringLiteral("A")) << "a bay between four beams";
    EXPECT_EQ(qrt95::SlabFile_Read(1), std::vector<qrt95::SlabRec>{slabs()[0].stored()}) << "written at once";
    EXPECT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::PickRegion);
    EXPECT_TRUE(w->MnuSlabSakujyo->Enabled());

    // with no command running, a click by an edge's middle turns its kind A → P → E → none → A
    click(13000, 13500, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    const auto& e0 = slabs()[0].SlabEdges[0];
    // The middle of the edge is worked out once, as toggling changes the kind and leaves the line
    // where it is. The clicks land 100 beside the line, so being near it is enough.
    float mx = (e0.SlabEdge.x1 + e0.SlabEdge.x2) / 2, my = (e0.SlabEdge.y1 + e0.SlabEdge.y2) / 2;
    QStringList seen;
    // The letter is printed over in place: white pixels at its mark while it has one.
    auto lettered = [&] {
        const auto& ed = slabs()[0].SlabEdges[0];
        // Plan units per pixel; fabs keeps the step positive whatever the sign of the scale.
        // Stepping by px looks through a square of 25 × 25 pixels round the mark for one white
        // pixel. The edge is fetched anew on each call, since its letter changes between calls.
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy)
                if (w->Picture1->Point(ed.SlabEdgeMarkX + dx * px, ed.SlabEdgeMarkY + dy * px) == 0xFFFFFF)
                    return true;
        return false;
    };
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) {
        click(mx, my + 100);
        seen << slabs()[0].SlabEdges[0].SlabEdgeKind;
        shown << lettered();
    }
    // Starting from A, four clicks go once round, and the mark vanishes in step with the empty
    // kind. Were the old letter not wiped before the next one is printed, white pixels would
    // remain at the third click.
    EXPECT_EQ(seen, (QStringList{"P", "E", "", "A"}));
    EXPECT_EQ(shown, (QList<bool>{true, true, false, true}));
}

// A slab drawn on a floor whose slab file was not read whole (the model keeps its own undo copy)
// asks first whether that file may be written over: いいえ leaves it byte for byte, はい writes it.
TEST_F(SlabWindowTest, ASlabDrawnOverAFileNotReadWholeAsksFirst)
{
    const QString file = QStringLiteral("D:") + kJobFolder + qrt95::SlabFileName(1);
    // One round per answer. The first box, at opening, just tells and takes OK; the second comes
    // with the click that makes the slab, before a name is typed. Naming a slab and leaving the
    // floor both normally write the file, so the bytes compared after the floor change show that
    // one いいえ holds for the whole stay.
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
        // The window of the round before goes first, so that nothing it holds can touch the file
        // laid down next, and open() reads that file afresh. Deleting a null pointer does nothing.
        delete w;
        w = nullptr;
        testsupport::dialogs().reset();
        testsupport::writeCp932File(file, QStringLiteral("0\r\n1,2\r\n"));   // more than its count gives
        const QByteArray before = testsupport::readBytes(file);
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        testsupport::dialogs().answer(answer);
        w->MnuBeamKanRyoiki->click();
        click(13000, 13500);
        ASSERT_EQ(testsupport::dialogs().records().size(), 2u) << "told at opening, asked at the change";
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Slab01.d8e」は全部は読めていません。")));
        keys(QStringLiteral("s1"));
        key(39);
        ASSERT_EQ(slabs().size(), 1u);
        w->MNuTojyokai->click();
        EXPECT_EQ(w->NowKai, 2);
        if (answer == vbui::vbNo)
            EXPECT_EQ(testsupport::readBytes(file), before);
        else
            EXPECT_EQ(qrt95::SlabFile_Read(1).size(), 1u) << "the slab written";
    }
}

TEST_F(SlabWindowTest, KeyboardPanelLabelsStandClearOfTheKeysAndOfEachOther)
{
    const auto rect = [](const vbui::Control& c) { return QRectF(c.Left(), c.Top(), c.Width(), c.Height()); };
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        // The size has to be set before open(), since the panel is measured as the window lays it
        // out for that screen; the round therefore ends by clearing the dialogs and closing the
        // windows.
        vbui::Screen::setPixelSizeOverride(screen);
        open();
        w->MnuBeamKanRyoiki->click();
        click(13000, 13500);
        ASSERT_TRUE(w->KeyPicture->isVisible());
        keys(QStringLiteral("s1"));
        const QRectF panel(0, 0, w->KeyPicture->ScaleWidth(), w->KeyPicture->ScaleHeight());
        for (const QString& ground : {QStringLiteral("地中梁接続考慮"), QStringLiteral("地中梁接続無視")}) {
            w->LabelMasiConIfm->setCaption(ground);
            const std::string at = std::to_string(screen.width()) + " " + ground.toStdString();
            const QRectF g = rect(*w->LabelMasiConIfm), kind = rect(*w->LabelSlbIfm);
            EXPECT_TRUE(panel.contains(g)) << at << ": cut at the panel's edge";
            EXPECT_GE(g.left(), rect(*w->KeyDspText).right()) << at;
            for (int k = 1; k <= 10; ++k)
                EXPECT_FALSE(g.intersects(rect(w->KeyCom(k)))) << at << ": over key " << k;
            EXPECT_FALSE(g.intersects(kind)) << at;
        }
        // Every kind label whole inside the panel, right of the box.
        for (const QString& caption : plan::slab::SlabKind_Labels()) {
            w->LabelSlbIfm->setCaption(caption);
            const std::string at = std::to_string(screen.width()) + " " + caption.toStdString();
            const QRectF kind = rect(*w->LabelSlbIfm);
            EXPECT_TRUE(panel.contains(kind)) << at << ": cut at the panel's edge";
            EXPECT_GE(kind.left(), rect(*w->KeyDspText).right()) << at;
            // The rectangles alone would miss a caption wider than its label, which is cut off
            // inside the label. This compares the width of the text with that of the label, both
            // in pixels.
            EXPECT_LE(w->LabelSlbIfm->fontMetrics().horizontalAdvance(caption), w->LabelSlbIfm->width()) << at;
        }
        qrt95::setShown(*w->LabelMasiConIfm, true);
        shot(QStringLiteral("slab-ground-label-%1").arg(screen.width()));
        testsupport::dialogs().reset();
        winfix::tearDownWindows();
    }
}

TEST_F(SlabWindowTest, ANameTakesNoQuote)
{
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    ASSERT_EQ(slabs().size(), 1u);
    keys(QStringLiteral("s"));
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは床版名称に使えない"), [&] { return slabs()[0].SlabName; },
                                    false);   // the box refuses a paste its keys could not type
    // Panel keys add to what the box holds, so it is emptied before the name is typed from its
    // start.
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("s1"));
    key(39);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("S1"));
}

TEST_F(SlabWindowTest, NamesTypedOnTheKeyboardAndRulesAtEnter)
{
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    w->KeyDspText->setFocus();
    // physical keys: small letters become capitals, every edit settles
    testsupport::typeText(w->KeyDspText, QStringLiteral("s"));
    EXPECT_EQ(box(), QStringLiteral("S"));
    testsupport::dialogs().answer(vbui::vbOK);
    // Enter checks more than the keys do: S passes as the start of a name but needs a number, so
    // the slab stays unnamed and the box keeps its text for more typing.
    key(39);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("記号に続き番号を入力して下さい。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("床版名称エラー"));
    EXPECT_TRUE(slabs()[0].SlabName.isEmpty()) << "the slab waits";
    // a paste of anything neither hangs nor crashes; a refused one leaves the box
    w->KeyDspText->setText(QStringLiteral("S1#%"));
    EXPECT_EQ(box(), QStringLiteral("S"));
    // A refused paste goes back as a whole, so S1 is not kept from S1#%. The 300 signs are taken,
    // which shows that the check comes to an end on long input and that the box sets no limit
    // below that length.
    w->KeyDspText->setText(QString(300, QLatin1Char('@')));
    EXPECT_EQ(box().size(), 300);
    w->KeyDspText->setText(QString());
    keys(QStringLiteral("ds12"));
    EXPECT_EQ(box(), QStringLiteral("DS12"));
    key(39);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("DS12"));

    // right click while a slab waits for its name: it goes at once
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);   // inside a slab: nothing
    EXPECT_EQ(slabs().size(), 1u);
}

TEST_F(SlabWindowTest, HollowSlabWithDirectionAndLayout)
{
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    // The v key puts VS into the box, and the signs come from the keyboard. Enter leads to the
    // direction step and writes nothing yet: without a layout the slab is one that Slab_IsKept
    // turns down, so it has no place in the file.
    keys(QStringLiteral("v1-150@500"));
    EXPECT_EQ(box(), QStringLiteral("VS1-150@500"));
    EXPECT_EQ(label(), QStringLiteral("(パイプ型中空ｽﾗﾌﾞ)"));
    key(39);
    ASSERT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::PickVoidDirection);
    EXPECT_EQ(prompt(), QStringLiteral("ボイドの方向を指示(座布団形も)"));
    EXPECT_TRUE(qrt95::SlabFile_Read(1).empty()) << "not written before its layout";
    ASSERT_EQ(cmd()->candidates().size(), 2u);
    shot(QStringLiteral("slab-void-direction"));
    const qrt95::LineArc c = cmd()->candidates()[0];
    // A click at the middle of a candidate line takes it as the direction. The name then grows by
    // * with the direction and by the layout text, and the file is written. SlabVoidText repeats
    // the end of the name, so the two must change together.
    click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    ASSERT_EQ(slabs().size(), 1u);
    const qrt95::SlabRec& s = slabs()[0];
    EXPECT_TRUE(s.SlabName.startsWith(QStringLiteral("VS1-150@500*"))) << qPrintable(s.SlabName);
    EXPECT_TRUE(s.SlabName.contains(QStringLiteral("L1L")));
    EXPECT_FALSE(s.SlabVoidEdge.empty());
    EXPECT_TRUE(s.SlabName.endsWith(s.SlabVoidText));
    EXPECT_EQ(qrt95::SlabFile_Read(1), std::vector<qrt95::SlabRec>{s.stored()});
    shot(QStringLiteral("slab-hollow-done"));

    // a second hollow slab cancelled at its direction goes at once
    click(13000, 13500, 2);
    // Deleting and undoing both write the file at once, so it is read after each step. The second
    // deletion clears the bay again, which the next hollow slab needs and without which the empty
    // set after its cancelling would prove nothing.
    w->MnuSlabSakujyo->click();
    w->MnuYosoSakujyo->click();
    click(13000, 13500);
    EXPECT_TRUE(slabs().empty());
    EXPECT_TRUE(qrt95::SlabFile_Read(1).empty());
    wari(5);   // undo
    EXPECT_EQ(slabs().size(), 1u);
    EXPECT_EQ(qrt95::SlabFile_Read(1).size(), 1u);
    click(13000, 13500, 2);
    w->MnuYosoSakujyo->click();
    click(13000, 13500);
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    // The digits after + are taken as decimals behind 0.0: 294 becomes 0.0294 in the box, so the
    // name differs from what was typed.
    keys(QStringLiteral("v2+294@600"));
    EXPECT_EQ(box(), QStringLiteral("VS2+0.0294@600"));
    key(39);
    ASSERT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::PickVoidDirection);
    click(13000, 13500, 2);
    EXPECT_TRUE(slabs().empty()) << "the hollow slab without layout is gone";
}

TEST_F(SlabWindowTest, HollowSlabWaitingForItsDirectionShowsTheViewButtonsWhenItIsARectangle)
{
    // Four beams meeting at their ends round a bay above the columns' row; the slab between them
    // has four straight edges.
    struct Case {
        const char* what;
        std::array<qrt95::PlanPoint, 4> corners;
        // Four straight edges are not enough: the two diagonals must be equal. The rectangle has
        // (18000, 5000) for both; the isosceles trapezoid has (14000, 5000) for both and so passes
        // as well; the right trapezoid has 18000 and 14000 across and gets no buttons.
        bool buttons;
    } cases[] = {
        {"rectangle", {{{6000, 19000}, {24000, 19000}, {24000, 24000}, {6000, 24000}}}, true},
        {"isosceles trapezoid (equal diagonals)", {{{6000, 19000}, {24000, 19000}, {20000, 24000}, {10000, 24000}}}, true},
        {"right trapezoid", {{{6000, 19000}, {24000, 19000}, {24000, 24000}, {10000, 24000}}}, false},
    };
    for (const Case& c : cases) {
        std::vector<qrt95::BeamRec> beams;
        for (size_t k = 0; k < 4; ++k) {
            const qrt95::PlanPoint a = c.corners[k], b = c.corners[(k + 1) % 4];
            beams.push_back(beam(a.x, a.y, b.x, b.y));
        }
        ASSERT_TRUE(qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes));
        open();
        w->MnuBeamKanRyoiki->click();
        click(15000, 21500);
        ASSERT_EQ(slabs().size(), 1u) << c.what;
        ASSERT_EQ(slabs()[0].SlabEdges.size(), 4u) << c.what;
        EXPECT_FALSE(w->WariCom(0).isVisible()) << c.what << ": hidden while the name is typed";
        keys(QStringLiteral("v1-150@500"));
        key(39);
        ASSERT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::PickVoidDirection) << c.what;
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(w->WariCom(i).isVisible(), c.buttons) << c.what << " button " << i;
        // The old window goes with the forms, so w is cleared and the next round's open() starts
        // from the new beam file.
        vbui::Forms::reset();
        w = nullptr;
    }
}

TEST_F(SlabWindowTest, FloorsAndTheFirstPassOnToTheNextStep)
{
    // a damaged slab file opens with what could be read
    testsupport::writeCp932File(QStringLiteral("D:") + kJobFolder + QStringLiteral("Slab02.d8e"),
                                QStringList{QStringLiteral("2"), QStringLiteral("\"S7\",13000,13500,4"),
                                            QStringLiteral("\"A\",0,0,10200,10200,0,15800,10200"),
                                            QStringLiteral("\"A\",0,0,15800,10200,0,15800,16800"),
                                            QStringLiteral("\"A\",0,0,15800,16800,0,10200,16800"),
                                            QStringLiteral("\"A\",0,0,10200,16800,0,10200,10200"),
                                            QStringLiteral("\"S8\",1,")});
    // The bytes are kept from before the window opens. S7 can be read whole and S8 breaks off
    // after its first coordinate, so floor 2 shows a slab and must still not be written back when
    // it is left.
    const QByteArray damaged = testsupport::readBytes(QStringLiteral("D:") + kJobFolder + QStringLiteral("Slab02.d8e"));
    qrt95::jobContext().SinkouStep = 8;
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    keys(QStringLiteral("s1"));
    key(39);
    // Both arrivals on floor 2 tell of the damaged file, so one OK is queued for the first visit
    // here and another for the second further down.
    testsupport::dialogs().answer(vbui::vbOK);
    w->MNuTojyokai->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「Slab02.d8e」")));
    EXPECT_EQ(w->SlabMidasiLAbel->Caption(), QStringLiteral("床伏図作成 2"));
    ASSERT_GE(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("S7"));
    w->MnuToKakai->click();
    EXPECT_EQ(testsupport::readBytes(QStringLiteral("D:") + kJobFolder + QStringLiteral("Slab02.d8e")), damaged)
        << "the file not read whole is left as it was";
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("S1")) << "shown again";
    testsupport::dialogs().answer(vbui::vbOK);   // floor 2 again
    // Three steps up from floor 1 reach the floor where 上階へ changes its caption; from there the
    // same button leaves the window, and SinkouStep goes from 8 to 9.
    for (int i = 0; i < 3; ++i)
        w->MNuTojyokai->click();
    EXPECT_EQ(w->MNuTojyokai->Caption(), QStringLiteral("次処理へ"));
    w->MNuTojyokai->click();
    EXPECT_EQ(opened[10], 1) << "the first pass goes on to the footing list";
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 9);
}

} // namespace

namespace {

TEST_F(SlabWindowTest, SuspendAndResumeOnAFloor)
{
    qrt95::jobContext().EntryWork = 9;
    // The 02 in the resume code makes the window open on floor 2 instead of 1. No floor change
    // follows, so the marker written at the stop begins with the same code.
    qrt95::jobContext().ResumeCode = QStringLiteral("09*02+000");
    open();
    EXPECT_EQ(w->NowKai, 2);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    const QStringList marker = testsupport::readCp932File(QStringLiteral("D:") + kJobFolder + QStringLiteral("StrStop.d8e"))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(marker.size(), 1);
    EXPECT_TRUE(marker[0].startsWith(QStringLiteral("\"09*02+000\""))) << qPrintable(marker[0]);
}

} // namespace

namespace {

TEST_F(SlabWindowTest, PreviousFloorCopyLeavesTheGroundSlabsOut)
{
    qrt95::SlabRec ground;
    ground.SlabName = QStringLiteral("DS1");
    ground.SlabPosX = 20000;
    ground.SlabPosY = 20000;
    for (const qrt95::LineArc& e : std::vector<qrt95::LineArc>{{19000, 19000, 0, 21000, 19000}, {21000, 19000, 0, 21000, 21000},
                                                              {21000, 21000, 0, 19000, 21000}, {19000, 21000, 0, 19000, 19000}})
        ground.SlabEdges.push_back({QStringLiteral("E"), 0, 0, e});
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    keys(QStringLiteral("s1"));
    key(39);
    // Put into the set directly, past the command and its checks. Leaving the floor writes the
    // whole set, so both slabs reach the file of floor 1 and the copy has one to leave out.
    w->Set.slabs.push_back(ground);
    w->MNuTojyokai->click();
    ASSERT_EQ(qrt95::SlabFile_Read(1).size(), 2u);
    // Floor 2 has no slab file, so its set is empty and the copy is offered, with the floor it
    // comes from in the caption. After the copy DS1 is missing, the file of floor 2 is written at
    // once and the button goes.
    EXPECT_TRUE(slabs().empty());
    ASSERT_TRUE(w->ComSlabCopy->isVisible());
    EXPECT_EQ(w->ComSlabCopy->Caption(), QStringLiteral("1階スラブコピー"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComSlabCopy, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階ｽﾗﾌﾞデータコピー"));
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabName, QStringLiteral("S1"));
    EXPECT_EQ(qrt95::SlabFile_Read(2).size(), 1u);
    EXPECT_FALSE(w->ComSlabCopy->isVisible());
}

} // namespace

namespace {

TEST_F(SlabWindowTest, HollowSlabOnAVoidEndBeamIsWarnedAndCancelRemovesIt)
{
    // Replaces the beams of floor 1 from SetUp before the window reads them. The difference is the
    // name VG1 on the lower beam, whose inner face is an edge of the bay; with G1 beams alone,
    // Enter goes straight to the direction.
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam(10300, 10000, 15700, 10000, QStringLiteral("VG1")),
                                          beam(15700, 17000, 10300, 17000), beam(16000, 10300, 16000, 16700),
                                          beam(10000, 16700, 10000, 10300)}, qrt95::MayRewrite::Yes));
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    keys(QStringLiteral("v1-150@500"));
    // Cancel takes the slab out altogether, not just back to its name, and the command waits for
    // the next bay.
    testsupport::dialogs().answer(vbui::vbCancel);
    key(39);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("数値ﾁｪｯｸ"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("このボイドスラブは、ボイド端部梁に接しています。")));
    EXPECT_TRUE(slabs().empty());
    EXPECT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::PickRegion);
}

} // namespace

namespace {

TEST_F(SlabWindowTest, BoxDeleteWithACorrectionThenEnd)
{
    open();
    w->MnuBeamKanRyoiki->click();
    click(13000, 13500);
    keys(QStringLiteral("s1"));
    key(39);
    w->mnuKuiSakujyo->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
    // The box from (9000, 9000) to (17000, 18000) holds the whole bay, so its slab is marked.
    // marks() has one entry per slab, and a click on the slab flips it, so the second such click
    // marks it again. Nothing is deleted until the end button, which removes the marked slab,
    // writes the file and asks for a new box.
    click(9000, 9000);
    click(17000, 18000);
    auto* c = w->Command_As<plan::SlabBoxDeleteCommand>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->marks(), std::vector<bool>{true});
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(13000, 13500);   // taken out again
    EXPECT_EQ(c->marks(), std::vector<bool>{false});
    click(13000, 13500);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    EXPECT_TRUE(slabs().empty());
    EXPECT_TRUE(qrt95::SlabFile_Read(1).empty());
    EXPECT_EQ(prompt(), QStringLiteral(" 矩囲領域の第1点を指示。"));
}

} // namespace

namespace {

// The help button's answer: the title shown, or "" when the click showed nothing.
QString helpTitle(plan::FrmSlab* w)
{
    // A click without help shows no box, so the number of records tells the two cases apart. The
    // OK queued for it would then be left over and could answer some later question, which is why
    // the dialogs are reset. That clears the records too, so a caller must not count on older
    // ones.
    const size_t before = testsupport::dialogs().records().size();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    if (testsupport::dialogs().records().size() == before) {
        testsupport::dialogs().reset();
        return QString();
    }
    const testsupport::DialogRecord& r = testsupport::dialogs().last();
    EXPECT_EQ(r.style, vbui::vbOKOnly);
    EXPECT_TRUE(r.text.endsWith(QLatin1Char('\r')) && !r.text.contains(QLatin1Char('\n')));
    return r.title;
}

} // namespace

TEST_F(SlabWindowTest, HelpFollowsThePromptThenTheCommand)
{
    open();
    qrt95::setShown(*w->ComHelpBotn, true);
    EXPECT_EQ(helpTitle(w), QStringLiteral("床版(スラブ)　概要説明")) << "idle";
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("[床版(スラブ)伏図]は")));

    w->MnuBeamKanRyoiki->click();
    EXPECT_EQ(helpTitle(w), QStringLiteral("床版(スラブ)　概要説明")) << "a region pick";
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("スラブ領域が長方形の場合")));

    click(13000, 13500);
    ASSERT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::TypeName);
    EXPECT_EQ(helpTitle(w), QStringLiteral("床版名称　概要説明")) << "the name prompt wins over the command";
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("\r　\r耐圧スラブは")));

    w->Return_Menu();
    ASSERT_EQ(w->Command_Active(), nullptr);
    // No command runs here, as at the start, where the help did appear. The same words put up
    // through Prompt_Show get none, so the menu's prompt is not recognised by its text.
    w->Prompt_Show(want::kIdlePrompt);
    EXPECT_EQ(helpTitle(w), QString()) << "a prompt that reads like the menu's is not the menu's";
}

namespace {

// Compares start with start and end with end, so a line drawn the other way round fails; a
// difference of up to 1 is let through.
void expectLine(const qrt95::LineArc& e, float x1, float y1, float x2, float y2, const char* what)
{
    EXPECT_NEAR(e.x1, x1, 1) << what;
    EXPECT_NEAR(e.y1, y1, 1) << what;
    EXPECT_NEAR(e.x2, x2, 1) << what;
    EXPECT_NEAR(e.y2, y2, 1) << what;
}

} // namespace

TEST_F(SlabWindowTest, BoundaryLinesDrawnCopiedAndDeleted)
{
    open();
    // An ASSERT inside a lambda leaves just the lambda, so after a hidden button the test is
    // marked failed but runs on with the checks that follow.
    auto endButton = [&](vbui::CommandButton* b) {
        ASSERT_TRUE(b->isVisible());
        testsupport::click(b, QPoint(3, 3));
    };
    const std::vector<qrt95::LineArc>& lines = w->Scene.boundary;
    w->MnuKyokaiLine->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiSen);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の線を指示"));
    EXPECT_EQ(w->LineSourceMode, plan::LineSource::ThisFloor) << "the walls and boundary lines of this floor are shown";
    EXPECT_FALSE(w->MNuTojyokai->Enabled());

    // 3000 right of the grid line x = 10000, held 100000 longer at each end.
    click(10000, 13000);
    click(11000, 12500);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("3000"));
    ASSERT_EQ(w->Build.KariSen.size(), 1u);
    // 10000 + 3000 = 13000. The grid line runs from y = 5000 to 25000, and 100000 more at each end
    // gives -95000 and 125000.
    expectLine(w->Build.KariSen[0], 13000, -95000, 13000, 125000, "offset and lengthened");
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示")) << "after a line at a distance";
    EXPECT_TRUE(w->KariEndCom->isVisible());
    EXPECT_EQ(menusState(w), QStringLiteral("oo-oo")) << "a line at a distance opens the menus (no slab to delete)";

    // A beam face parallel to the grid line picked as the side: the line along it, no distance.
    click(12000, 10000);
    // The side picked is a beam face at y = 10200, parallel to the grid line y = 10000, so its
    // place gives the distance and the calculator stays shut.
    click(12000, 10200);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    ASSERT_EQ(w->Build.KariSen.size(), 2u);
    EXPECT_NEAR(w->Build.KariSen[1].y1, 10200, 1);
    EXPECT_NEAR(w->Build.KariSen[1].y2, 10200, 1);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の線を指示")) << "after a line along a face";
    EXPECT_EQ(menusState(w), QStringLiteral("-----")) << "a line along a face keeps the menus shut";
    EXPECT_FALSE(w->WariCom(0).isVisible());
    EXPECT_TRUE(w->ComHelpBotn->isVisible());
    // A beam face at an angle asks for the distance; the right button goes back.
    click(10000, 13000);
    click(10200, 13000);
    EXPECT_EQ(w->Build.KariSen.size(), 3u) << "the left beam's face is parallel to x = 10000";
    click(10000, 13000);
    click(12000, 10200);
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "a face across the grid line";
    // The right button goes back to the side of the same grid line, then to the grid line.
    click(0, 0, 2);
    // A right click undoes one stage: the distance goes back to the side, and the side to the grid
    // line, taking the newest temporary line with it. That is why 3 lines become 2 here and the
    // face at x = 10200 is picked again below.
    EXPECT_FALSE(w->CalcPicture->isVisible());
    using OfsStep = qrt95::BoundaryOffsetCommand::Step;
    EXPECT_EQ(w->Command_As<qrt95::BoundaryOffsetCommand>()->step(), OfsStep::PickSide);
    EXPECT_EQ(prompt(), QStringLiteral("境界線の方向を指示(基準線の交点ｸﾘｯｸ→回転)"));
    click(12000, 10200);
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "the side asked again from the same grid line";
    click(0, 0, 2);
    click(0, 0, 2);
    EXPECT_EQ(w->Command_As<qrt95::BoundaryOffsetCommand>()->step(), OfsStep::PickGridLine);
    EXPECT_EQ(w->Build.KariSen.size(), 2u) << "the right button at the side removes the newest line";
    click(10000, 13000);
    click(10200, 13000);
    ASSERT_EQ(w->Build.KariSen.size(), 3u);

    // The real lines between the snap points; each takes two picks.
    endButton(w->KariEndCom);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiJitu);
    EXPECT_EQ(w->CMDdspLabel->Caption(), want::kCmdKyokaiSen) << "the label keeps the first phase's name";
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の始点を指示"));
    // Clicks snap to where lines meet. (13010, 10210) becomes (13000, 10200), the crossing of the
    // first two temporary lines; (12990, 16790) becomes (13000, 16800), where the first meets the
    // upper beam's inner face. Picking the start point twice would give a line of no length, so
    // the second click is passed over.
    click(13010, 10210);
    click(13000, 10200);
    EXPECT_TRUE(w->Build.JituSen.empty()) << "the start point again is ignored";
    move(13000, 14000);
    click(12990, 16790);
    ASSERT_EQ(w->Build.JituSen.size(), 1u);
    expectLine(w->Build.JituSen[0], 13000, 10200, 13000, 16800, "from snap point to snap point");
    shot(QStringLiteral("slab-boundary-real-lines"));
    endButton(w->KariEndCom);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), lines) << "written when the real lines end";
    EXPECT_TRUE(w->Build.empty());
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiSen) << "ready for the next lines";
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));
    EXPECT_TRUE(w->MNuTojyokai->Enabled());
    EXPECT_TRUE(w->MnuKyokaiLineKill->Enabled());

    // Parallel copy by the grid points (10000, 10000) → (16000, 10000).
    w->KKSheikoCopy->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 平行コピー領域の第1点を指示。"));
    // The box encloses the line from (13000, 10200) to (13000, 16800) whole. The two base points
    // give the shift, (16000, 10000) - (10000, 10000) = (6000, 0), so the copy stands at x = 19000
    // with the same ends in y.
    click(12000, 10100);
    click(14000, 16900);
    EXPECT_EQ(w->Command_As<qrt95::BoundaryCopyCommand>()->marks(), std::vector<char>{1});
    endButton(w->SijiEndCom);
    EXPECT_EQ(prompt(), QStringLiteral(" コピー元の基点(通芯交点)を指示して下さい。"));
    click(10000, 10000);
    click(16000, 10000);
    ASSERT_EQ(lines.size(), 2u);
    expectLine(lines[1], 19000, 10200, 19000, 16800, "moved by the base points");
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(1), lines);
    // The same copy again lies on the copy: refused, nothing added.
    testsupport::dialogs().answer(vbui::vbOK);
    // The box misses the copy at x = 19000, so the first line is taken again and shifted by the
    // same 6000. It would land exactly on lines[1] and is refused.
    click(12000, 10100);
    click(14000, 16900);
    endButton(w->SijiEndCom);
    click(10000, 10000);
    click(16000, 10000);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("境界線平行コピーエラー"));
    EXPECT_EQ(lines.size(), 2u);

    // Deleted by a box, then by a click.
    w->RSsakujyo2->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiDeleteRect);
    // The corners may come in either order. The box spans x = 18000 to 20000 and holds the copy at
    // 19000, while the line at 13000 lies outside and is left for the click.
    click(20000, 17000);   // drawn from the lower right corner
    click(18000, 10000);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 13000, 1);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    w->RSsakujyo1->click();
    click(15000, 13000);
    EXPECT_EQ(lines.size(), 1u) << "a click on empty plan deletes nothing";
    click(13000, 13000);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(qrt95::KyoKaiSenFile_Read(1).empty());
    click(0, 0, 2);
    EXPECT_FALSE(w->MnuKyokaiLineKill->Enabled()) << "no lines left to delete";
}

TEST_F(SlabWindowTest, RightButtonRemovesTheNewestTemporaryLineAtEveryStep)
{
    open();
    using OfsStep = qrt95::BoundaryOffsetCommand::Step;
    auto ofs = [&] { return w->Command_As<qrt95::BoundaryOffsetCommand>(); };
    auto layAlongFace = [&] {   // the beam face y = 10200, picked from the grid line y = 10000
        click(12000, 10000);
        click(12000, 10200);
    };
    // What the three right clicks must lead to: the grid line step, the line at x = 13000 as the
    // sole one left, no angle shown and the menus open. The second line is laid again before each
    // of the later two, since the right click has just removed it.
    auto expectBackAtGridLine = [&](const char* what) {
        ASSERT_NE(ofs(), nullptr) << what;
        EXPECT_EQ(ofs()->step(), OfsStep::PickGridLine) << what;
        ASSERT_EQ(w->Build.KariSen.size(), 1u) << what;
        EXPECT_NEAR(w->Build.KariSen[0].x1, 13000, 1) << what << ": the older line kept";
        EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示")) << what;
        EXPECT_FALSE(w->LabelKaku->isVisible()) << what;
        EXPECT_TRUE(w->MNuTojyokai->Enabled()) << what << ": the menus open again";
    };
    w->MnuKyokaiLine->click();
    click(10000, 13000);
    click(11000, 12500);
    type(QStringLiteral("3000"));
    layAlongFace();
    ASSERT_EQ(w->Build.KariSen.size(), 2u);

    click(0, 0, 2);
    expectBackAtGridLine("at the grid line");

    layAlongFace();
    click(10000, 13000);
    ASSERT_EQ(ofs()->step(), OfsStep::PickSide);
    click(0, 0, 2);
    expectBackAtGridLine("at the side");

    layAlongFace();
    click(10000, 13000);
    // A click on the crossing (10000, 10000) of the picked grid line chooses no side but turns the
    // line, and the angle label appears. The right click there does more than stop the turning: it
    // also drops the line laid last.
    click(10000, 10000);   // the grid point turns the line
    ASSERT_EQ(ofs()->step(), OfsStep::PickTurnedSide);
    EXPECT_TRUE(w->LabelKaku->isVisible());
    move(11000, 11000);
    click(0, 0, 2);
    expectBackAtGridLine("at the turned side");

    // The last line removed ends the command; so does the right button with no line at the side.
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(w->Build.KariSen.empty());
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    // With no temporary line laid there is nothing to take back, so the right click at the side
    // ends the command at once instead of going to the grid line.
    w->MnuKyokaiLine->click();
    click(10000, 13000);
    ASSERT_EQ(ofs()->step(), OfsStep::PickSide);
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
}

TEST_F(SlabWindowTest, PresetLinesForVoidsInARectangularBay)
{
    open();
    w->MnuPriSetLine->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdPriSetLine);
    EXPECT_EQ(prompt(), QStringLiteral(" 中空スラブ領域を指示。"));
    click(13000, 13500);
    ASSERT_EQ(w->Build.KariSen.size(), 8u) << "two centre lines, two diagonals, four inner sides";
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiSen);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));
    EXPECT_TRUE(w->KariEndCom->isVisible());
    // the bay 5600 × 6600 between the beam faces: sides 1400 inside, reaching the faces
    bool inner = false;
    // A quarter of the shorter side, 5600 / 4 = 1400, from the left face at 10200 gives x = 11600.
    // The loop looks for a vertical line there and leaves open at which place in the list it
    // stands.
    for (const qrt95::LineArc& k : w->Build.KariSen)
        inner = inner || (std::abs(k.x1 - k.x2) < 1 && std::abs(k.x1 - 11600) < 1);
    EXPECT_TRUE(inner) << "the left side moved in by a quarter of the shorter side";
    shot(QStringLiteral("slab-void-preset-lines"));
    click(0, 0, 2);
    EXPECT_EQ(w->Build.KariSen.size(), 7u) << "the right button takes the newest line back";
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));
    // To the real lines and, with none drawn, straight back.
    ASSERT_TRUE(w->KariEndCom->isVisible());
    testsupport::click(w->KariEndCom, QPoint(3, 3));
    EXPECT_EQ(prompt(), QStringLiteral(" 境界線の始点を指示"));
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Name(), want::kCmdKyokaiSen);
    EXPECT_EQ(prompt(), QStringLiteral("基準線又は柱･壁の端点を指示"));
    w->MnuBeamKanRyoiki->click();
    EXPECT_TRUE(w->Build.empty()) << "another command takes the construction off";
}

TEST_F(SlabWindowTest, SlabBySidesPickedOneByOne)
{
    open();
    w->MnuBeamKanKyokai->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamKanKyokai);
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版の第1線を指示。"));
    // the inner faces of the four beams, one after another
    click(13000, 10200);
    click(15800, 13500);
    click(13000, 16800);
    EXPECT_TRUE(w->SijiEndCom->isVisible()) << "offered from the third side on";
    click(10200, 13500);
    ASSERT_EQ(cmd()->sideCount(), 4);
    shot(QStringLiteral("slab-sides-picked"));
    // The right button takes back the fourth side alone. Three are enough for the end button, so
    // it stays, and the side is picked again before the end.
    click(0, 0, 2);
    EXPECT_EQ(cmd()->sideCount(), 3);
    EXPECT_EQ(prompt(), QStringLiteral("境界の第4線を指示。"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(10200, 13500);
    // The end button joins the picked sides into an outline of 4 edges and makes the slab, which
    // then waits for its name like one made by a click in the bay. Once it is named no side is
    // left picked.
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabEdges.size(), 4u);
    EXPECT_EQ(cmd()->step(), plan::SlabRegionCommand::Step::TypeName);
    keys(QStringLiteral("s1"));
    key(39);
    EXPECT_EQ(qrt95::SlabFile_Read(1).size(), 1u);
    EXPECT_EQ(cmd()->sideCount(), 0);
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版の第1線を指示。")) << "ready for the next slab";

    // the right button takes every side back, the last one ends the command
    click(13000, 10200);
    click(0, 0, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);

    // under the current floor's walls the first prompt has no leading blank
    w->MnuNowWallKyokai->click();
    EXPECT_EQ(prompt(), QStringLiteral("境界の第1線を指示。"));
}

TEST_F(SlabWindowTest, ABoundaryFileWithMoreLinesThanCanBeReadIsNeverWrittenOver)
{
    // The count line matches the lines that follow, so nothing in the file is damaged: it merely
    // holds 6 more than are read. A window that wrote its list back would lose those 6, hence the
    // file has to stay as it is.
    QStringList lines{QString::number(qrt95::kMaxBoundaryLines + 6)};
    for (int i = 0; i < qrt95::kMaxBoundaryLines + 6; ++i)
        lines << QStringLiteral("%1,20000,0,%1,21000").arg(6000 + 10 * i);   // above the bays
    const QString path = QStringLiteral("D:") + kJobFolder + QStringLiteral("KyoKaiSen01.d8e");
    testsupport::writeCp932File(path, lines);
    const QByteArray before = testsupport::readBytes(path);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("KyoKaiSen01.d8e")));
    EXPECT_EQ(w->Scene.boundary.size(), size_t(qrt95::kMaxBoundaryLines));

    // a line deleted is gone from the screen, the file stays as it was and the user is told
    EXPECT_FALSE(w->MnuKyokaiLineKill->Enabled()) << "boundary lines are not shown under the beams alone";
    w->MnuNowWallRyoiki->click();
    EXPECT_TRUE(w->MnuKyokaiLineKill->Enabled());
    w->RSsakujyo1->click();
    testsupport::dialogs().answer(vbui::vbOK);
    // The lines stand 10 apart from x = 6000 on, so a click there may reach more than one. The
    // check asks for fewer than before and leaves the number open.
    click(6000, 20500);
    EXPECT_LT(w->Scene.boundary.size(), size_t(qrt95::kMaxBoundaryLines));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("保存できませんでした")));
    EXPECT_EQ(testsupport::readBytes(path), before);
}

namespace {

// The faces are set off by 100 in x alone, which fits walls that run along y: the one at x = 13000
// has its sides at 12900 and 13100, the points the tests look at.
qrt95::WallRec wall(float x1, float y1, float x2, float y2)
{
    qrt95::WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = QStringLiteral("W20");
    w.Sin = {x1, y1, 0, x2, y2};
    w.L1 = {x1 - 100, y1, 0, x2 - 100, y2};
    w.L2 = {x1 + 100, y1, 0, x2 + 100, y2};
    return w;
}

qrt95::SlabRec squareSlab(const QString& name, float x1, float y1, float x2, float y2)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabPosX = (x1 + x2) / 2;
    s.SlabPosY = (y1 + y2) / 2;
    for (const qrt95::LineArc& e : std::vector<qrt95::LineArc>{{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2},
                                                              {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}})
        s.SlabEdges.push_back({QStringLiteral("A"), 0, 0, e});
    return s;
}

class SlabLineSourceTest : public SlabWindowTest {
protected:
    // Pixels of the plan box that are not the canvas's black, one sample per screen pixel.
    int litPixels(float x1, float y1, float x2, float y2) const
    {
        // The step is one pixel in plan units, so the box is read about once per pixel. The same
        // drawing gives the same count, which lets a test check that a spot was restored without
        // knowing the picture.
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        int n = 0;
        for (double x = x1; x <= x2; x += px)
            for (double y = y1; y <= y2; y += px)
                n += w->Picture1->Point(x, y) != 0 ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(SlabLineSourceTest, BeamsAloneTakeWallsAndBoundaryLinesOffWithoutARedraw)
{
    // A wall across the bay, a boundary line through a slab beside it, a level area below them.
    ASSERT_TRUE(qrt95::WallFile_Write(1, {wall(13000, 10200, 13000, 16800)}, qrt95::MayRewrite::Yes));
    // The line from 17500 to 21500 runs right through the slab from 18500 to 20500 and sticks out
    // by 1000 on either side. Taking it off the canvas must therefore repair the slab, and at
    // 17800 the line shows outside the slab.
    const std::vector<qrt95::LineArc> boundary{{17500, 13500, 0, 21500, 13500}};
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, boundary, qrt95::MayRewrite::Yes));
    qrt95::AreaRec area;
    area.AreaKind = QStringLiteral("水平");
    area.AreaX = 19000;
    area.AreaY = 16000;
    area.AreaHen = {{18000, 15500, 0, 20000, 15500}, {20000, 15500, 0, 20000, 16500},
                    {20000, 16500, 0, 18000, 16500}, {18000, 16500, 0, 18000, 15500}};
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {area}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {squareSlab(QStringLiteral("S1"), 18500, 12500, 20500, 14500)}, qrt95::MayRewrite::Yes));
    const QString kyokaiPath = QStringLiteral("D:") + kJobFolder + QStringLiteral("KyoKaiSen01.d8e");
    const QByteArray kyokaiBefore = testsupport::readBytes(kyokaiPath);
    open();
    const float px = float(std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width());
    auto lit = [&](float x, float y) { return litPixels(x - px, y - px, x + px, y + px) > 0; };
    EXPECT_FALSE(lit(12900, 13500)) << "beams alone: no wall shown";
    // The beam the wall ends on: the wall's end line lies on its face.
    const int beamLit = litPixels(12850, 9700, 13150, 10300);
    ASSERT_GT(beamLit, 0);
    // The slab the boundary line crosses, edges included.
    const int slabLit = litPixels(18300, 13200, 20700, 13800);
    ASSERT_GT(slabLit, 0);

    w->MnuNowWallRyoiki->click();
    ASSERT_EQ(w->LineSourceMode, plan::LineSource::ThisFloor);
    EXPECT_TRUE(lit(12900, 13500)) << "wall side";
    EXPECT_TRUE(lit(13100, 13500)) << "wall side";
    EXPECT_TRUE(lit(17800, 13500)) << "boundary line";
    const int areaLit = litPixels(18300, 15700, 19700, 16300);
    ASSERT_GT(areaLit, 0);
    click(0, 0, 2);
    ASSERT_EQ(menusState(w), QStringLiteral("ooooo"));
    // A mark of our own on the canvas: only a full redraw takes it off.
    qrt95::Shape_Draw(2, 11000, 12000, 0, 12000, 12000, 0x00FF00, 0);
    ASSERT_TRUE(colourNear(11500, 12000, 0x00FF00));
    shot(QStringLiteral("slab-walls-shown"));

    // Going from a wall source to beams alone takes just the walls and boundary lines off the
    // canvas and leaves what they crossed whole, which the counts for beam and slab verify. The
    // green mark and the area are still there afterwards, so the canvas was not cleared.
    w->MnuBeamKanRyoiki->click();
    EXPECT_EQ(w->LineSourceMode, plan::LineSource::BeamsOnly);
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamKanRyoiki);
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版(領域)を指示。"));
    EXPECT_TRUE(colourNear(11500, 12000, 0x00FF00)) << "no full redraw";
    EXPECT_FALSE(lit(12900, 13500)) << "wall side drawn over";
    EXPECT_FALSE(lit(13100, 13500)) << "wall side drawn over";
    EXPECT_FALSE(lit(17800, 13500)) << "boundary line drawn over";
    EXPECT_EQ(litPixels(12850, 9700, 13150, 10300), beamLit) << "the beam under the wall's end is drawn again";
    EXPECT_EQ(litPixels(18300, 13200, 20700, 13800), slabLit) << "the slab the line crossed is whole";
    EXPECT_EQ(litPixels(18300, 15700, 19700, 16300), areaLit) << "the area stays until a full redraw";
    EXPECT_EQ(menusState(w), QStringLiteral("-----")) << "walls were shown: the menus are shut";
    EXPECT_FALSE(w->MnuKyokaiLineKill->Enabled());
    EXPECT_FALSE(w->SlabKyokaiCopy->Enabled());
    EXPECT_EQ(testsupport::readBytes(kyokaiPath), kyokaiBefore);
    EXPECT_EQ(w->Scene.boundary, boundary) << "kept for the next wall source";
    // The click lies right of the wall at 13000. Had the wall still counted, the region would
    // start at its side, 13100; the smallest x over the edges is instead the left beam's face,
    // 10200.
    click(15000, 13500);
    ASSERT_EQ(slabs().size(), 2u);
    float left = 1e9f;
    for (const auto& e : slabs().back().SlabEdges)
        left = std::min({left, e.SlabEdge.x1, e.SlabEdge.x2});
    EXPECT_NEAR(left, 10200, 1) << "the wall no longer bounds the region";
    shot(QStringLiteral("slab-walls-taken-off"));
    click(15000, 13500, 2);   // the new slab goes, with a full redraw

    // Beams alone again: nothing drawn, the menus as they were.
    click(0, 0, 2);
    ASSERT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(menusState(w), QStringLiteral("ooooo"));
    qrt95::Shape_Draw(2, 11000, 12000, 0, 12000, 12000, 0x00FF00, 0);
    w->MnuBeamKanKyokai->click();
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版の第1線を指示。"));
    EXPECT_EQ(menusState(w), QStringLiteral("ooooo"));
    EXPECT_TRUE(colourNear(11500, 12000, 0x00FF00));

    // Button 0 draws the whole plan anew, which removes both witnesses of the partial redraw. The
    // area does not come back, because beams alone is still the source.
    wari(0);   // 清
    EXPECT_FALSE(colourNear(11500, 12000, 0x00FF00));
    EXPECT_EQ(litPixels(18300, 15700, 19700, 16300), 0) << "the area is gone with the full redraw";
    EXPECT_FALSE(lit(17800, 13500));
}

namespace {

struct PickMenuCase {
    const char* what;
    vbui::MenuItem* plan::FrmSlab::*menu;
    plan::LineSource from;     // the line source before
    plan::LineSource source;   // and after
    QString command, prompt;
    QString menus;      // 基本作業 床版指定 床版削除 上階へ 下階へ, o enabled
};

} // namespace

TEST_F(SlabLineSourceTest, SlabPickMenusShutTheOtherMenusByTheirLineSource)
{
    // A slab on floor 2 is needed for the full ooooo, since 床版削除 is shut on a floor without slabs.
    // The test runs there so that there is a floor below to take walls from.
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {squareSlab(QStringLiteral("S1"), 19000, 19000, 21000, 21000)}, qrt95::MayRewrite::Yes));
    open();
    w->MNuTojyokai->click();
    ASSERT_EQ(w->NowKai, 2);
    using F = plan::FrmSlab;
    const QString ryoiki = want::kCmdBeamWallRyoiki, kyokai = plan::kCmdBeamWallKyokai;
    constexpr auto beams = plan::LineSource::BeamsOnly, here = plan::LineSource::ThisFloor,
                   below = plan::LineSource::FloorBelow;
    // A region menu shuts the others when this floor's walls become the source. Beams alone shuts
    // them, for sides as for a region, when walls were shown before. The floor below as source
    // leaves them open, and so do the side menus of both wall sources.
    const std::vector<PickMenuCase> cases{
        {"beams, region, from beams", &F::MnuBeamKanRyoiki, beams, beams, want::kCmdBeamKanRyoiki, " 梁間床版(領域)を指示。", "ooooo"},
        {"beams, region, from walls", &F::MnuBeamKanRyoiki, here, beams, want::kCmdBeamKanRyoiki, " 梁間床版(領域)を指示。", "-----"},
        {"beams, region, from below", &F::MnuBeamKanRyoiki, below, beams, want::kCmdBeamKanRyoiki, " 梁間床版(領域)を指示。", "-----"},
        {"this floor, region", &F::MnuNowWallRyoiki, beams, here, ryoiki, " 梁壁間床版(領域)を指示。", "-----"},
        {"this floor, region, again", &F::MnuNowWallRyoiki, here, here, ryoiki, " 梁壁間床版(領域)を指示。", "-----"},
        {"floor below, region", &F::MnuKakaiWallRyoiki, here, below, ryoiki, " 梁壁間床版(領域)を指示。", "ooooo"},
        {"beams, sides, from beams", &F::MnuBeamKanKyokai, beams, beams, want::kCmdBeamKanKyokai, " 梁間床版の第1線を指示。", "ooooo"},
        {"beams, sides, from walls", &F::MnuBeamKanKyokai, here, beams, want::kCmdBeamKanKyokai, " 梁間床版の第1線を指示。", "-----"},
        {"this floor, sides", &F::MnuNowWallKyokai, beams, here, kyokai, "境界の第1線を指示。", "ooooo"},
        {"floor below, sides", &F::MnuKakaiWallKyokai, beams, below, kyokai, " 梁壁間床版の第1線を指示。", "ooooo"},
    };
    for (const PickMenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The source set by a menu that shuts nothing, then back to no command.
        (w->*(c.from == plan::LineSource::BeamsOnly ? &F::MnuBeamKanKyokai
               : c.from == plan::LineSource::ThisFloor ? &F::MnuNowWallKyokai
                                                       : &F::MnuKakaiWallKyokai))->click();
        // The right button ends the command and opens the menus but keeps the line source, which
        // gives each case its starting state whatever the case before left behind.
        click(0, 0, 2);
        ASSERT_EQ(w->LineSourceMode, c.from);
        ASSERT_EQ(menusState(w), QStringLiteral("ooooo"));
        (w->*c.menu)->click();
        EXPECT_EQ(w->LineSourceMode, c.source);
        EXPECT_EQ(w->Command_Name(), c.command);
        EXPECT_EQ(prompt(), c.prompt);
        EXPECT_EQ(menusState(w), c.menus);
        EXPECT_TRUE(w->WariCom(0).isVisible()) << "no pick yet: the interrupt buttons stay";
        click(0, 0, 2);
        EXPECT_EQ(menusState(w), QStringLiteral("ooooo")) << "the right button opens them again";
    }
}

TEST_F(SlabLineSourceTest, BoundaryLineDrawingShowsWhatIsMissingWithoutARedraw)
{
    // The floors have their walls at different x, 13000 on floor 1 and 14500 on floor 2, so a lit
    // side at 12900 or 14400 tells which floor's walls are drawn. The boundary line belongs to
    // floor 2.
    ASSERT_TRUE(qrt95::WallFile_Write(1, {wall(13000, 10200, 13000, 16800)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::WallFile_Write(2, {wall(14500, 10200, 14500, 16800)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(2, {{17500, 13500, 0, 21500, 13500}}, qrt95::MayRewrite::Yes));
    open();
    w->MNuTojyokai->click();
    ASSERT_EQ(w->NowKai, 2);
    const float px = float(std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width());
    auto lit = [&](float x, float y) { return litPixels(x - px, y - px, x + px, y + px) > 0; };
    using F = plan::FrmSlab;
    // The two rounds differ in what has to come off: from beams alone nothing does, while from the
    // floor below its wall must go as this floor's wall and boundary line are added.
    const std::vector<std::pair<const char*, vbui::MenuItem* F::*>> sources{
        {"from beams alone", &F::MnuBeamKanKyokai}, {"from the floor below's walls", &F::MnuKakaiWallKyokai}};
    for (const auto& [what, menu] : sources) {
        SCOPED_TRACE(what);
        (w->*menu)->click();
        click(0, 0, 2);
        ASSERT_EQ(w->Command_Active(), nullptr);
        const bool below = w->LineSourceMode == plan::LineSource::FloorBelow;
        ASSERT_EQ(lit(12900, 13500), below) << "the floor below's wall";
        ASSERT_FALSE(lit(14400, 13500));
        // A mark of our own: only a full redraw takes it off.
        qrt95::Shape_Draw(2, 11000, 12000, 0, 12000, 12000, 0x00FF00, 0);
        w->MnuKyokaiLine->click();
        EXPECT_EQ(w->LineSourceMode, plan::LineSource::ThisFloor);
        EXPECT_TRUE(colourNear(11500, 12000, 0x00FF00)) << "no full redraw";
        EXPECT_TRUE(lit(14400, 13500)) << "this floor's wall";
        EXPECT_TRUE(lit(14600, 13500)) << "this floor's wall";
        EXPECT_TRUE(lit(17800, 13500)) << "the boundary line";
        EXPECT_FALSE(lit(12900, 13500)) << "the floor below's wall drawn over";
        EXPECT_TRUE(w->MnuKyokaiLineKill->Enabled());
        shot(below ? QStringLiteral("slab-boundary-drawing-from-below") : QStringLiteral("slab-boundary-drawing-from-beams"));
        click(0, 0, 2);
    }
}

TEST_F(SlabWindowTest, PickedSidesStayWhenAnotherSlabMenuIsChosen)
{
    open();
    w->MnuBeamKanKyokai->click();
    click(13000, 10200);
    click(15800, 13500);
    click(13000, 16800);
    ASSERT_EQ(w->SijiSen.count(), 3);
    // The colour at a point on the third side while it is picked. Comparing it after each change
    // of menu shows that the picked look ends up on top of the beam face that shares the same
    // pixels.
    const int32_t pickedLook = w->Picture1->Point(13000, 16800);
    // A region menu with a full redraw, then beams alone again taking the walls off.
    w->MnuNowWallRyoiki->click();
    EXPECT_EQ(w->Command_Name(), want::kCmdBeamWallRyoiki);
    EXPECT_EQ(w->SijiSen.count(), 3);
    EXPECT_EQ(w->Picture1->Point(13000, 16800), pickedLook) << "drawn again after the redraw";
    w->MnuBeamKanKyokai->click();
    EXPECT_EQ(w->LineSourceMode, plan::LineSource::BeamsOnly);
    EXPECT_EQ(w->SijiSen.count(), 3);
    EXPECT_EQ(w->Picture1->Point(13000, 16800), pickedLook) << "drawn again over the beams";
    EXPECT_EQ(prompt(), QStringLiteral(" 梁間床版の第1線を指示。"));
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    shot(QStringLiteral("slab-sides-kept-across-menus"));
    click(10200, 13500);
    ASSERT_EQ(w->SijiSen.count(), 4);
    testsupport::click(w->SijiEndCom, QPoint(3, 3));
    ASSERT_EQ(slabs().size(), 1u);
    EXPECT_EQ(slabs()[0].SlabEdges.size(), 4u) << "the fourth side closed the sides picked before";
    keys(QStringLiteral("s1"));
    key(39);

    // Under a region command the right button takes the kept sides off with the command.
    click(13000, 13000);   // inside the new slab: no side there
    // y = 9800 is the outer face of the lower beam; it lies outside the new slab and can still be
    // picked.
    click(13000, 10000 - 200);
    ASSERT_EQ(w->SijiSen.count(), 1);
    w->MnuBeamKanRyoiki->click();
    EXPECT_EQ(w->SijiSen.count(), 1);
    // The region command picked no side itself, but its right button still clears those kept, or
    // they would turn up in the next slab made by sides.
    click(0, 0, 2);
    EXPECT_EQ(w->SijiSen.count(), 0);
    EXPECT_EQ(w->Command_Active(), nullptr);
}
