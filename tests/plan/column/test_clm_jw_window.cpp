// The drafting-program lines in the column window, taken through a stand-in companion program:
// placed on a grid point, stored per floor, and made into parts by a region click or by picking
// lines one by one.
#include "clm_window_fixture.h"

#include "plan/column/clm_jw_cmd.h"
#include "shared/ui/plancmd/jw_import.h"

#include <QFile>
#include "support/want_texts.h"

using namespace clmwin;

namespace {

// A 600 × 600 square about the reference point, each side 200 mm longer at both ends.
const QStringList kSquare = {QStringLiteral("2,-500,-300,0,500,-300,0"), QStringLiteral("2,300,-500,0,300,500,0"),
                             QStringLiteral("2,500,300,0,-500,300,0"), QStringLiteral("2,-300,500,0,-300,-500,0")};

class ClmJwWindowTest : public ClmWindowTest {
protected:
    // A companion program that writes the given lines (none: it leaves no file).
    void companion(const QStringList& lines)
    {
        winfix::writeCompanion(lines);
    }
    plan::ClmJwCmd& jw() { return *w->JwCmd; }
    std::vector<qrt95::LineArc> floorLines(const QString& suffix)
    {
        return plan::JwCLMdataInp(jobFile(QStringLiteral("JwCLM") + suffix + QStringLiteral(".d8e")));
    }
    void endButton() { testsupport::click(w->SijiEndCom, QPoint(3, 3)); }
    // The prompt box stands right of the mode's name, which its label shows whole.
    bool promptClearOfName() const
    {
        const vbui::Label& name = *w->CMDdspLabel;
        return w->CMDIfmLabel->geometry().left() > name.geometry().right() &&
               name.fontMetrics().horizontalAdvance(name.Caption()) <= name.width();
    }
    // The first line of the help button's text.
    QString helpFirstLine()
    {
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComHelpBotn, QPoint(3, 3));
        return testsupport::dialogs().last().text.section(QLatin1Char('\r'), 0, 0);
    }
};

} // namespace

TEST_F(ClmJwWindowTest, TheWaitForTheCompanionIsShown)
{
    winfix::writeCompanion(kSquare, 1.2);
    open();
    // What is painted while the companion runs: the prompt line and the window's background.
    struct Paints : QObject {
        QString running;
        QWidget* window = nullptr;
        vbui::Label* prompt = nullptr;
        QStringList seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && QFile::exists(running)) {
                if (o == prompt)
                    seen << prompt->Caption();
                else if (o == window)
                    seen << QString::number(static_cast<vbui::Form*>(window)->BackColor(), 16);
            }
            return false;
        }
    } paints;
    paints.running = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\running"));
    paints.window = w;
    paints.prompt = w->CMDIfmLabel;
    w->installEventFilter(&paints);
    w->CMDIfmLabel->installEventFilter(&paints);
    w->mnuGetNewJW->click();
    w->removeEventFilter(&paints);
    w->CMDIfmLabel->removeEventFilter(&paints);
    EXPECT_TRUE(paints.seen.contains(QStringLiteral("．．．しばらくお待ち下さい．．．"))) << paints.seen.join(u'|').toStdString();
    EXPECT_TRUE(paints.seen.contains(QStringLiteral("ff0000"))) << "the blue of the import painted";
    EXPECT_EQ(jw().Lines.waiting.lines.size(), 4u) << "and the lines taken after it";
    EXPECT_EQ(prompt(), QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)"));
}

TEST_F(ClmJwWindowTest, ImportPlaceAndMakeAColumnByARegionClick)
{
    companion(kSquare);
    open();
    ASSERT_TRUE(w->mnuOpenJW->Visible());
    w->mnuGetNewJW->click();
    EXPECT_EQ(jw().Lines.waiting.lines.size(), 4u);
    EXPECT_EQ(w->BackColor(), plan::kClmJwModeBack);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwCLM);
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral(" JW柱作図 "));
    EXPECT_TRUE(promptClearOfName());
    EXPECT_EQ(prompt(), QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)"));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 取込 閉じる"));
    EXPECT_FALSE(w->MnuToJyokai->Enabled());

    // A click off the grid points places nothing; the lines keep following the pointer.
    move(13000, 13000);
    click(13000, 13000);
    EXPECT_EQ(jw().Lines.waiting.lines.size(), 4u);
    EXPECT_TRUE(jw().Lines.placed.empty());
    EXPECT_TRUE(colourNear(13300, 13200, 0x0000FF)) << "the lines follow the pointer";
    // A redraw while the lines wait: the guide drawn before is not drawn again.
    wari(0);
    move(16000, 17000);
    EXPECT_FALSE(colourNear(13300, 13200, 0x0000FF));
    EXPECT_TRUE(colourNear(16300, 17200, 0x0000FF));

    click(16020, 16990);   // snaps to the crossing (16000, 17000)
    ASSERT_EQ(jw().Lines.placed.size(), 4u);
    EXPECT_TRUE(jw().Lines.waiting.lines.empty());
    EXPECT_FLOAT_EQ(jw().Lines.placed[0].x1, 15500);
    EXPECT_FLOAT_EQ(jw().Lines.placed[0].y1, 16700);
    EXPECT_EQ(floorLines(QStringLiteral("01")).size(), 4u);
    EXPECT_EQ(prompt(), QStringLiteral("柱の線を(順に)選んで下さい(または柱領域ｸﾘｯｸ)"));
    EXPECT_TRUE(colourNear(15600, 16700, 0x808080)) << "placed lines in grey";

    click(16050, 17020);   // inside the square
    plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.partSu(), 1);
    EXPECT_EQ(f.part(1).Edges.size(), 4u);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 領域指示 終了"));
    for (const char* caption : {"JW 領域指示 終了", "JW 線指示 終了", "JW 取込 閉じる"})
        EXPECT_LT(w->SijiEndCom->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)),
                  w->SijiEndCom->width() - 8)
            << caption << " fits its button";
    EXPECT_TRUE(colourNear(15700, 16800, plan::kClmFreePartColour));

    // The same region again is refused.
    testsupport::dialogs().answer(vbui::vbOK);
    click(16000, 17050);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("前の柱と重なりました"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱作図エラー"));
    EXPECT_EQ(jobFloor(1).partSu(), 1);

    // A click with no line around it.
    testsupport::dialogs().answer(vbui::vbOK);
    click(20000, 20000);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("この位置で柱領域作成はできません"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("領域指定エラー"));

    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("指示終了"));
    EXPECT_TRUE(w->MnuToJyokai->Enabled());
    EXPECT_EQ(floorLines(QStringLiteral("01")).size(), 4u);
    EXPECT_FALSE(colourNear(15600, 16700, 0x808080)) << "the redraw leaves the lines out";
}

TEST_F(ClmJwWindowTest, StoredLinesAreReusedAndARegionPartIsTakenBackByTheRightButton)
{
    companion({});
    std::vector<qrt95::LineArc> square;
    for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{9500, 9700, 10500, 9700},
                                         std::array<float, 4>{10300, 9500, 10300, 10500},
                                         std::array<float, 4>{10500, 10300, 9500, 10300},
                                         std::array<float, 4>{9700, 10500, 9700, 9500}})
        square.push_back(qrt95::LineArc{x1, y1, 0, x2, y2});
    ASSERT_TRUE(plan::JwCLMdataOut(jobFile(QStringLiteral("JwCLM01.d8e")), square, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuUseJWdata->Enabled());
    EXPECT_EQ(w->mnuUseJWdata->Caption(), QStringLiteral("保存してあるJWcadデータ"));
    w->mnuUseJWdata->click();
    ASSERT_EQ(jw().Lines.placed.size(), 4u);
    EXPECT_EQ(w->BackColor(), plan::kClmJwModeBack);
    EXPECT_EQ(prompt(), QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)"));
    EXPECT_TRUE(promptClearOfName());

    click(10050, 10050);
    ASSERT_EQ(w->Floor.partSu(), 1);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("ダメなら右クリック！！！"));
    EXPECT_EQ(jobFloor(1).partSu(), 1);

    // The right button takes the new part back (and deletes no line away from the lines).
    click(12000, 12000, 2);
    EXPECT_EQ(w->Floor.partSu(), 0);
    EXPECT_EQ(jobFloor(1).partSu(), 0);
    EXPECT_EQ(jw().Lines.placed.size(), 4u);
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("不要なJW線を右クリックで削除できます"));
    // A second right click on a line deletes that line only.
    click(10000, 9700, 2);
    EXPECT_EQ(jw().Lines.placed.size(), 3u);
    EXPECT_EQ(w->Floor.partSu(), 0);
    endButton();
    EXPECT_EQ(floorLines(QStringLiteral("01")).size(), 3u) << "closing writes the floor's lines";
}

TEST_F(ClmJwWindowTest, OutlinePickedLineByLine)
{
    companion({});
    std::vector<qrt95::LineArc> lines = {qrt95::LineArc{9000, 9700, 0, 11000, 9700},
                                         qrt95::LineArc{10300, 9000, 0, 10300, 11000},
                                         qrt95::LineArc{11000, 10300, 0, 9000, 10300},
                                         qrt95::LineArc{9700, 11000, 0, 9700, 9000}};
    ASSERT_TRUE(plan::JwCLMdataOut(jobFile(QStringLiteral("JwCLM01.d8e")), lines, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    w->mnuUseJWdata->click();
    click(9500, 9700);
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 線指示 終了"));
    EXPECT_EQ(prompt(), QStringLiteral(" 柱の第2 線を指示。"));
    EXPECT_EQ(helpFirstLine(), QStringLiteral("JWcadからデータを取り込みむ場合、本マシンでJW_cadが起動できる必要があります。"))
        << "picking line by line: how to take lines in";
    click(10300, 10800);
    click(9500, 10300);
    EXPECT_EQ(jw().Picks.count(), 3);
    // The right button takes the last pick back.
    click(12000, 12000, 2);
    EXPECT_EQ(jw().Picks.count(), 2);
    EXPECT_EQ(prompt(), QStringLiteral(" 柱の第3 線を指示。"));
    click(9500, 10300);
    click(9700, 10800);
    EXPECT_EQ(jw().Picks.count(), 4);
    endButton();
    EXPECT_EQ(jw().Picks.count(), 0);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwCLM) << "the mode stays";
    EXPECT_EQ(w->SijiEndCom->Caption(), QStringLiteral("JW 領域指示 終了"));
    EXPECT_EQ(prompt(), QStringLiteral("柱の線を(順に)選んで下さい(または柱領域ｸﾘｯｸ)"));
    EXPECT_EQ(helpFirstLine(), QStringLiteral("取り込んだJWcadデータから柱を作図する場合、2つの方法があります。"))
        << "a line or a region click again: both ways";
    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.partSu(), 1);
    ASSERT_EQ(f.part(1).Edges.size(), 4u);
    for (const plan::ClmEdge& e : f.part(1).Edges) {
        EXPECT_TRUE(e.e.x1 == 9700 || e.e.x1 == 10300) << e.e.x1;
        EXPECT_TRUE(e.e.y1 == 9700 || e.e.y1 == 10300) << e.e.y1;
    }
    EXPECT_FALSE(colourNear(10300, 10800, 0x0000FF)) << "the picks are taken off";
}

TEST_F(ClmJwWindowTest, UnusableImportsAndADamagedFloorFile)
{
    // A companion program that leaves only garbage: no line, the no-data message.
    companion({QStringLiteral("garbage"), QStringLiteral("2,a,b,c")});
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuGetNewJW->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(want::kJwNoDataText));
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_EQ(prompt(), want::kIdlePrompt);

    // A damaged floor file: the lines before the damage, with a message; closing the mode leaves
    // the file as it was, also after a line was deleted.
    const QString file = jobFile(QStringLiteral("JwCLM01.d8e"));
    testsupport::writeCp932File(file, QStringList{QStringLiteral("4"), QStringLiteral("9000,9700,0,11000,9700"),
                                                  QStringLiteral("9000,1e999")});
    const QByteArray damaged = testsupport::readBytes(file);
    w->mnuOpenJW->click();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuUseJWdata->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("柱作図エラー"));
    EXPECT_EQ(jw().Lines.placed.size(), 1u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwCLM);
    click(10000, 9700, 2);
    EXPECT_TRUE(jw().Lines.placed.empty());
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(testsupport::readBytes(file), damaged);
}

// An import closed before its lines were placed (here a block read in part) keeps the lines saved
// before; once new lines are placed they take the place of the old ones.
TEST_F(ClmJwWindowTest, AnImportNotPlacedKeepsTheSavedLines)
{
    const QString file = jobFile(QStringLiteral("JwCLM01.d8e"));
    std::vector<qrt95::LineArc> saved;
    for (int k = 0; k < 4; ++k)
        saved.push_back(qrt95::LineArc{9000, 9000 + 100.0f * k, 0, 11000, 9000 + 100.0f * k});
    ASSERT_TRUE(plan::JwCLMdataOut(file, saved, qrt95::MayRewrite::Yes));
    companion({kSquare[0]});
    {
        QFile script(testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\CadPick.exe")));
        ASSERT_TRUE(script.open(QIODevice::Append));
        script.write("exit 2\n");   // the companion's code for a block read in part
    }
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuGetNewJW->click();
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("JWのデータの一部を読み取れませんでした。読み取れた 1 本を取り込みます。"));
    ASSERT_EQ(jw().Lines.waiting.lines.size(), 1u);
    endButton();
    EXPECT_TRUE(w->Command_Name().isEmpty());
    EXPECT_EQ(floorLines(QStringLiteral("01")), saved);

    // The saved lines shown, a new import over them, closed unplaced: the file still holds them.
    companion(kSquare);
    w->mnuOpenJW->click();
    w->mnuUseJWdata->click();
    ASSERT_EQ(jw().Lines.placed.size(), 4u);
    w->mnuGetNewJW->click();
    EXPECT_TRUE(jw().Lines.placed.empty());
    endButton();
    EXPECT_EQ(floorLines(QStringLiteral("01")), saved);

    // Placed, they replace the saved ones.
    w->mnuGetNewJW->click();
    click(16020, 16990);
    endButton();
    EXPECT_EQ(floorLines(QStringLiteral("01")).size(), 4u);
    EXPECT_FLOAT_EQ(floorLines(QStringLiteral("01"))[0].x1, 15500);
}

TEST_F(ClmJwWindowTest, AFloorWithoutItsOwnLinesTakesThoseOfTheFloorLeftLast)
{
    companion({});
    ASSERT_TRUE(plan::JwCLMdataOut(jobFile(QStringLiteral("JwCLM03.d8e")),
                                   {qrt95::LineArc{9000, 9700, 0, 11000, 9700}, qrt95::LineArc{10300, 9000, 0, 10300, 11000}}, qrt95::MayRewrite::Yes));
    open();
    w->mnuOpenJW->click();
    EXPECT_FALSE(w->mnuUseJWdata->Enabled()) << "no floor left yet";
    w->MaeKaiStr = QStringLiteral("03");
    w->mnuOpenJW->click();
    EXPECT_TRUE(w->mnuUseJWdata->Enabled());
    EXPECT_EQ(w->mnuUseJWdata->Caption(), QStringLiteral("03階で取り込んだJW柱データ"));
    w->mnuUseJWdata->click();
    EXPECT_EQ(w->mnuUseJWdata->Caption(), QStringLiteral("保存してあるJWcadデータ"));
    EXPECT_EQ(floorLines(QStringLiteral("01")).size(), 2u) << "copied to the floor shown";
    EXPECT_EQ(jw().Lines.placed.size(), 2u);
    EXPECT_EQ(w->Command_Name(), want::kCmdJwCLM);
}
