// Naming beams on the keyboard panel, rounding a corner, anchoring and reversing beam ends, and
// copying the beams of the floor last left, driven through the beam window's menus, canvas,
// panel keys and keyboard.
#include "beam_window_fixture.h"

#include "plan/beam/beam_names_cmd.h"
#include "shared/ui/forms/form_keyboard.h"

#include <QCoreApplication>
#include <functional>
#include <QKeyEvent>
#include "support/box_seen_whole.h"
#include "support/want_texts.h"
#include "../plan_name_quote_case.h"

using namespace beamwin;

namespace {

// The panel key of a letter or digit (the case comes from CAPS); 0 for a character the panel
// has no key for.
int panelKeyOf(QChar ch)
{
    static const QString rows = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
    if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
        return ch.digitValue();
    if (ch == QLatin1Char('0'))
        return 10;
    const qsizetype k = rows.indexOf(ch.toUpper());
    return k < 0 ? 0 : int(k) + 11;
}

const QString kNameTitle = QStringLiteral("梁名称エラー");

} // namespace

class BeamNamesWindowTest : public BeamWindowTest {
protected:
    // Three unnamed beams on floor 1: two of width 300 along y = 10000 and y = 17000, one of 400
    // along x = 10000.
    void openThree()
    {
        writeColumns(1, fourColumns());
        writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300), straightBeam(10300, 17000, 15700, 17000, 300),
                       straightBeam(10000, 10300, 10000, 16700, 400)});
        open();
        qrt95::formState().KeyCapsFlag = 1;
    }
    plan::BeamNameCommand* naming() const { return w->Command_As<plan::BeamNameCommand>(); }
    // Empties the entry with BS.
    void clearEntry()
    {
        for (int n = 0; n < 40 && !w->KeyDspText->Text().isEmpty(); ++n)
            testsupport::click(&w->KeyCom(38), QPoint(3, 3));
    }
    // Clears the entry and types the text on the panel, then its Return.
    void typeName(const QString& text)
    {
        clearEntry();
        // signs come from the keyboard, which sends them on as panel keys
        for (QChar ch : text) {
            if (const int k = panelKeyOf(ch))
                testsupport::click(&w->KeyCom(k), QPoint(3, 3));
            else
                testsupport::typeText(w->KeyDspText, QString(ch));
        }
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
    QString fileName(int floor, int beam) const { return qrt95::BeamFile_Read(floor).at(size_t(beam - 1)).BemName; }
};

TEST_F(BeamNamesWindowTest, NamesAreTypedOnThePanelStoredAndWritten)
{
    openThree();
    w->MnuHariName->click();
    ASSERT_NE(naming(), nullptr);
    EXPECT_EQ(prompt(), QStringLiteral("名称入力する梁を指示して下さい。"));
    click(13000, 10000);
    EXPECT_EQ(naming()->step(), plan::BeamNameCommand::Step::TypeName);
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("梁名称を入力(例→FG1[Ret] G1[Ret] B1A[Ret])"));
    typeName(QStringLiteral("G1"));
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G1"));
    EXPECT_EQ(fileName(1, 1), QStringLiteral("G1")) << "written at once";
    EXPECT_EQ(prompt(), QStringLiteral("名称入力する梁を指示して下さい。"));
    EXPECT_EQ(naming()->maeHabaText(), QStringLiteral("300"));

    // A beam of the same width takes the same name by Return alone.
    click(13000, 17000);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G1"));
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    EXPECT_EQ(w->Floor.beam(2).BemName, QStringLiteral("G1"));

    // G1 is taken by beams 300 wide: refused for the 400 beam, which keeps no name.
    click(10000, 13500);
    testsupport::dialogs().answer(vbui::vbOK);
    typeName(QStringLiteral("G1"));
    EXPECT_EQ(testsupport::dialogs().last().title, kNameTitle);
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("梁名称（G1）は他の梁に使用されています。別の名称を入力して下さい。"));
    EXPECT_TRUE(w->KeyPicture->isVisible()) << "the panel stays on the same beam";
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G"));
    EXPECT_EQ(w->Floor.beam(3).BemName, QString());
    typeName(QStringLiteral("G2"));
    EXPECT_EQ(fileName(1, 3), QStringLiteral("G2"));

    // CAPS does not switch the mode while the entry holds text; a named beam shows its name.
    testsupport::click(&w->KeyCom(37), QPoint(3, 3));
    EXPECT_EQ(qrt95::formState().KeyCapsFlag, 1);
    click(13000, 10000);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G1"));
    EXPECT_EQ(w->LabelBigSmall->Caption(), QStringLiteral("大梁"));
    // In the small-beam mode the name is shown, and checked, in lower case.
    qrt95::formState().KeyCapsFlag = 0;
    click(13000, 17000);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("g1"));
    EXPECT_EQ(w->LabelBigSmall->Caption(), QStringLiteral("小梁"));
    EXPECT_EQ(w->Labelcaps->Caption(), QStringLiteral("[CAPS]→大梁"));
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    EXPECT_EQ(w->Floor.beam(2).BemName, QStringLiteral("g1"));
}

TEST_F(BeamNamesWindowTest, RefusedNamesKeepTheOldNameAndShowTheirMessage)
{
    openThree();
    w->Floor.beam(1).BemName = QStringLiteral("G5");
    ASSERT_TRUE(w->Beam_Write());
    w->MnuHariName->click();
    struct {
        const char* entry;
        int16_t caps;
        const char* messageStart;
    } cases[] = {
        {"M1", 1, "梁名称には Ｇ ｇ Ｂ ｂ"},
        {"FG1H100", 1, "地中梁名称に、－や＋"},
        {"G1F", 1, "地中梁名称のｷｰﾜｰﾄﾞであるＦ f が後半"},
        {"G1H", 1, "Hのあとは数値"},
        {"X1G", 1, "梁名称のキーワードは"},
        {"GA1", 1, "梁名称のキーワード　[　GA1　]"},
        // more than ten characters after the level mark: refused, not cut
        {"g1h-1234567890", 0, "梁名称（g1h-1234567890）のｈのあと"},
    };
    for (const auto& c : cases) {
        click(13000, 10000);
        clearEntry();
        if (c.caps == 0)
            testsupport::click(&w->KeyCom(37), QPoint(3, 3));
        ASSERT_EQ(qrt95::formState().KeyCapsFlag, c.caps);
        testsupport::dialogs().answer(vbui::vbOK);
        typeName(QString::fromLatin1(c.entry));
        EXPECT_EQ(testsupport::dialogs().last().title, kNameTitle) << c.entry;
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QString::fromUtf8(c.messageStart)))
            << c.entry << ": " << testsupport::dialogs().last().text.toStdString();
        EXPECT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G5")) << c.entry;
        EXPECT_EQ(fileName(1, 1), QStringLiteral("G5")) << c.entry;
        click(13000, 10000, 2);
        w->MnuHariName->click();
        qrt95::formState().KeyCapsFlag = 1;
    }
}

TEST_F(BeamNamesWindowTest, KeyboardTypingGoesThroughThePanelKeys)
{
    openThree();
    w->MnuHariName->click();
    click(13000, 10000);
    w->KeyDspText->clear();
    qrt95::formState().KeyText.clear();
    // Lower-case letters act as their keys: in the large-beam mode they come out upper case.
    testsupport::typeText(w->KeyDspText, QStringLiteral("g1h250"));
    EXPECT_EQ(qrt95::formState().KeyText, QStringLiteral("G1H250"));
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::typeText(w->KeyDspText, QStringLiteral("'"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("ダッシュは梁名称に使えない"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G1H250")) << "the quote is dropped";
    testsupport::typeText(w->KeyDspText, QStringLiteral("\r"));
    EXPECT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G1H250"));
}

// A beam named G"7 in a plan file from elsewhere: picked, its name is offered and Enter refuses it
// with the quote's message; the name mended on the panel is taken.
TEST_F(BeamNamesWindowTest, ANameHoldingAQuoteIsMendedHere)
{
    writeColumns(1, fourColumns());
    std::vector<qrt95::BeamRec> beams{straightBeam(10300, 10000, 15700, 10000, 300)};
    beams[0].BemName = QStringLiteral("GQ7");
    writeBeams(1, beams);
    const QString file = QStringLiteral("D:") + kJobFolder + qrt95::BeamFileName(1);
    testsupport::writeCp932File(file, testsupport::readCp932File(file).replace("GQ7", "G\"7"));
    open();
    qrt95::formState().KeyCapsFlag = 1;
    ASSERT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G\"7"));
    w->MnuHariName->click();
    click(13000, 10000);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G\"7")) << "the beam's own name offered";
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("ダッシュは梁名称に使えない"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("梁名称の後半部に¨や´は使えません")));
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは梁名称に使えない"), [&] { return fileName(1, 1); });
    typeName(QStringLiteral("G7"));
    EXPECT_EQ(fileName(1, 1), QStringLiteral("G7"));
}

TEST_F(BeamNamesWindowTest, TheFloorIsLeftOnlyWhenEveryBeamHasAName)
{
    openThree();
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("名称の無い梁があります。全部の梁に名称をして階を移動して下さい。"));
    EXPECT_EQ(w->BemKai, 1);
    ASSERT_NE(naming(), nullptr) << "the naming command starts";
    for (double y : {10000.0, 17000.0}) {
        click(13000, y);
        typeName(QStringLiteral("G1"));
    }
    click(10000, 13500);
    typeName(QStringLiteral("B1"));
    w->MnuToJyokai->click();
    EXPECT_EQ(w->BemKai, 2);
    EXPECT_EQ(fileName(1, 3), QStringLiteral("B1"));
}

TEST_F(BeamNamesWindowTest, RightButtonGivesTheBeamBackItsName)
{
    openThree();
    w->Floor.beam(1).BemName = QStringLiteral("G5");
    w->MnuHariName->click();
    click(13000, 10000);
    click(13000, 10000, 2);
    EXPECT_EQ(w->Command_Name(), QString());
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G5"));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(BeamNamesWindowTest, CornerRoundingAddsTheArcBeamAndUndoTakesItBack)
{
    writeColumns(1, fourColumns());
    writeBeams(1, {straightBeam(10000, 10000, 13000, 10000, 300, QStringLiteral("G1")),
                   straightBeam(13000, 10000, 13000, 15000, 300, QStringLiteral("G1"))});
    open();
    w->Mnu2Enko->click();
    auto* round = w->Command_As<plan::BeamRoundCommand>();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(prompt(), QStringLiteral(" 第１梁を指示して下さい。"));
    EXPECT_FALSE(w->MnuToJyokai->Enabled());
    click(11000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 第２壁を指示して下さい。"));
    click(11500, 10000);   // the first beam again
    EXPECT_EQ(round->step(), plan::BeamRoundCommand::Step::SecondBeam);
    click(13000, 12000);
    EXPECT_EQ(prompt(), QStringLiteral(" 半径を入力して下さい。( 2850以内 )"));
    ASSERT_TRUE(w->CalcPicture->isVisible());
    type(QStringLiteral("149"));
    EXPECT_TRUE(w->CalcPicture->isVisible()) << "refused without a message";
    EXPECT_EQ(w->bemCount(), 2);
    type(QStringLiteral("500"));
    ASSERT_EQ(w->bemCount(), 3);
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.x2, 12500);
    EXPECT_FLOAT_EQ(w->Floor.beam(2).Sin.y1, 10500);
    const qrt95::BeamRec& arc = w->Floor.beam(3);
    EXPECT_FLOAT_EQ(arc.Sin.R, 500);
    EXPECT_EQ(arc.BemHaba, 300);
    EXPECT_EQ(arc.BemName, QString());
    EXPECT_EQ(round->step(), plan::BeamRoundCommand::Step::FirstBeam);
    EXPECT_TRUE(w->MnuToJyokai->Enabled());

    wari(5);
    EXPECT_EQ(w->bemCount(), 2);
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.x2, 13000);

    // A first beam gone before the second click (as an undo takes it away): the click starts over.
    wari(5);
    ASSERT_EQ(w->bemCount(), 3);
    w->Floor.beams.push_back(w->Floor.beam(1));
    w->Floor.beam(4).Sin.y1 = w->Floor.beam(4).Sin.y2 = 9000;
    click(11000, 9000);
    EXPECT_EQ(round->step(), plan::BeamRoundCommand::Step::SecondBeam);
    w->Floor.beams.pop_back();
    click(13000, 12000);
    EXPECT_EQ(round->step(), plan::BeamRoundCommand::Step::FirstBeam);
    EXPECT_EQ(w->bemCount(), 3);
}

TEST_F(BeamNamesWindowTest, CornerRoundingOnAFullFloorSaysSoAndChangesNothing)
{
    writeBeams(1, {straightBeam(10000, 10000, 13000, 10000, 300, QStringLiteral("G1")),
                   straightBeam(13000, 10000, 13000, 15000, 300, QStringLiteral("G1"))});
    open();
    while (w->bemCount() < qrt95::kMaxBeams)
        w->Floor.beams.push_back(straightBeam(30000, 30000, 33000, 30000, 300, QStringLiteral("G9")));
    const std::vector<qrt95::BeamRec> before = w->Floor.beams;
    w->Mnu2Enko->click();
    click(11000, 10000);
    click(13000, 12000);
    testsupport::dialogs().answer(vbui::vbOK);
    type(QStringLiteral("500"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("１つの階の梁は９９９までです。"));
    EXPECT_EQ(w->Floor.beams, before);
    EXPECT_EQ(w->Command_Name(), QString());
}

TEST_F(BeamNamesWindowTest, AnchorMarksToggleAtColumnEndsOnly)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    writeColumns(1, fourColumns());
    qrt95::BeamRec b = straightBeam(10300, 10000, 16300, 10000, 300, QStringLiteral("G1"));
    b.BemTanS = QStringLiteral("C1On*3");
    b.BemTanE = QStringLiteral("W1On*2");
    writeBeams(1, {b});
    open();
    ASSERT_TRUE(w->mnuKikaiAnchor->Enabled());
    w->mnuKikaiAnchor->click();
    EXPECT_EQ(prompt(), QStringLiteral("機械定着の梁端を指示して下さい"));
    click(10600, 10000);
    EXPECT_EQ(w->Floor.beam(1).BemTanS, QStringLiteral("C1On*3ANC"));
    EXPECT_TRUE(colourNear(10300, 10000, 0xFF00FF)) << "the anchor symbol";
    click(16000, 10000);
    EXPECT_EQ(w->Floor.beam(1).BemTanE, QStringLiteral("W1On*2")) << "a beam end takes no mark";
    click(13300, 10000);
    click(10600, 10000);
    EXPECT_EQ(w->Floor.beam(1).BemTanS, QStringLiteral("C1On*3"));
    EXPECT_FALSE(colourNear(10300, 10000, 0xFF00FF));
}

TEST_F(BeamNamesWindowTest, PlainClickNearTheMiddleReversesTheBeam)
{
    writeColumns(1, fourColumns());
    qrt95::BeamRec b = straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("G1"));
    b.BemTanS = QStringLiteral("C1Eg*1ANC");
    // beam 3 lies on beam 1 near its start, with its own middle at the click
    writeBeams(1, {b, straightBeam(10300, 17000, 15700, 17000, 300, QStringLiteral("VG1")),
                   straightBeam(10500, 10000, 11500, 10000, 300, QStringLiteral("G2"))});
    open();
    click(11000, 10000);   // far from beam 1's middle
    EXPECT_EQ(w->Floor.beam(1).Sin, b.Sin);
    EXPECT_FLOAT_EQ(w->Floor.beam(3).Sin.x1, 11500) << "the later beam near its own middle is reversed";
    click(13100, 10000);
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.x1, 15700);
    EXPECT_FLOAT_EQ(w->Floor.beam(1).Sin.x2, 10300);
    EXPECT_EQ(w->Floor.beam(1).BemTanE, QStringLiteral("C1Eg*1ANC"));
    const qrt95::BeamRec v = w->Floor.beam(2);
    click(13000, 17000);
    EXPECT_EQ(w->Floor.beam(2).Sin, v.Sin) << "a hollow-slab beam keeps its centre line";
    EXPECT_EQ(w->Floor.beam(2).A, v.B);
}

// The changes that take no undo copy (a name, an anchor mark, a reversed beam) ask too, at the
// floor's first change, before a file not read whole is written over: いいえ leaves it byte for
// byte, はい writes the change.
TEST_F(BeamNamesWindowTest, AChangeWithNoUndoCopyAsksBeforeAFileNotReadWholeIsWrittenOver)
{
    const struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool(const qrt95::BeamRec&)> made;
    } cases[] = {
        {"name",
         [this] {
             w->MnuHariName->click();
             click(13000, 10000);
             typeName(QStringLiteral("G5"));
         },
         [](const qrt95::BeamRec& b) { return b.BemName == QStringLiteral("G5"); }},
        {"anchor",
         [this] {
             w->mnuKikaiAnchor->click();
             click(10600, 10000);
         },
         [](const qrt95::BeamRec& b) { return b.BemTanS == QStringLiteral("C1On*3ANC"); }},
        {"reverse", [this] { click(13300, 10000); }, [](const qrt95::BeamRec& b) { return b.Sin.x1 == 16300; }},
    };
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    for (const Case& c : cases) {
        for (const int answer : {vbui::vbNo, vbui::vbYes}) {
            SCOPED_TRACE(std::string(c.change) + (answer == vbui::vbYes ? " はい" : " いいえ"));
            writeColumns(1, fourColumns());
            qrt95::BeamRec b = straightBeam(10300, 10000, 16300, 10000, 300, QStringLiteral("G1"));
            b.BemTanS = QStringLiteral("C1On*3");
            b.BemTanE = QStringLiteral("W1On*2");
            writeBeams(1, {b});
            const QString file = jobFile(QStringLiteral("Beam01.d8e"));
            testsupport::writeCp932File(file, testsupport::readCp932File(file) +
                                                  QStringLiteral("0,300,\"G2\",12000,1"));   // cut short
            const QByteArray before = testsupport::readBytes(file);
            delete w;
            w = nullptr;
            testsupport::dialogs().reset();
            testsupport::dialogs().answer(vbui::vbOK);
            open();
            testsupport::dialogs().answer(answer);
            c.make();
            ASSERT_TRUE(c.made(w->Floor.beam(1))) << "the change is made";
            ASSERT_EQ(testsupport::dialogs().records().size(), 2u) << "told at opening, asked at the change";
            EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
                QStringLiteral("「Beam01.d8e」は全部は読めていません。")));
            w->Return_Menu();
            w->MnuToJyokai->click();
            EXPECT_EQ(w->BemKai, 2);
            if (answer == vbui::vbNo) {
                EXPECT_EQ(testsupport::readBytes(file), before);
            } else {
                const std::vector<qrt95::BeamRec> saved = qrt95::BeamFile_Read(1);
                ASSERT_EQ(saved.size(), 1u);
                EXPECT_TRUE(c.made(saved[0])) << "the change is written";
            }
        }
    }
}

// The question before a file not read whole is written over, as the user sees it at the screen's
// own size: whole on the screen, every line of it in the box; はい takes the answer.
TEST_F(BeamNamesWindowTest, TheQuestionOverAFileNotReadWholeReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    writeColumns(1, fourColumns());
    writeBeams(1, {straightBeam(10300, 10000, 16300, 10000, 300, QStringLiteral("G1"))});
    const QString file = jobFile(QStringLiteral("Beam01.d8e"));
    testsupport::writeCp932File(file, testsupport::readCp932File(file) + QStringLiteral("0,300,\"G2\",12000,1"));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    w->activateWindow();
    w->MnuHariName->click();
    click(13000, 10000);
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/plan-unread-question"));
    vbui::DialogService* before = vbui::setDialogService(&seen);
    typeName(QStringLiteral("G5"));
    vbui::setDialogService(before);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("「Beam01.d8e」は全部は読めていません。"))) << seen.text.toStdString();
    EXPECT_EQ(w->Floor.beamsRewrite, qrt95::MayRewrite::Yes) << "はい";
    EXPECT_EQ(fileName(1, 1), QStringLiteral("G5")) << "written with the user's word";
}

TEST_F(BeamNamesWindowTest, PreviousFloorCopyAfterTheConfirmation)
{
    writeColumns(1, fourColumns());
    writeColumns(2, fourColumns());
    const qrt95::BeamRec arc{0, 300, QStringLiteral("g3"), {20000, 20000, 2000, 10, 80}, {20000, 20000, 2150, 10, 80},
                             {20000, 20000, 1850, 10, 80}, {}, {}};
    writeBeams(1, {straightBeam(10300, 10000, 15700, 10000, 300, QStringLiteral("FG1")),
                   straightBeam(10300, 17000, 15700, 17000, 300, QStringLiteral("G1")), arc});
    open();
    w->MnuToJyokai->click();
    ASSERT_EQ(w->BemKai, 2);
    ASSERT_TRUE(w->ComBeamCopy->isVisible());

    // Cancel: nothing copied, nothing written.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->ComBeamCopy, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("前階梁データコピー"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("1 の梁データをコピーします。\r円弧梁を除き、柱ｻｲｽﾞの変化に伴う梁の変更を\r"
                             "可能な限り行います。あとで確認して下さい。"));
    EXPECT_EQ(w->bemCount(), 0);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_FALSE(w->ComBeamCopy->isVisible());

    w->BeamCopyButton_Show();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComBeamCopy, QPoint(3, 3));
    ASSERT_EQ(w->bemCount(), 3);
    EXPECT_EQ(w->Floor.beam(1).BemName, QString()) << "foundation names stay behind";
    EXPECT_EQ(w->Floor.beam(2).BemName, QStringLiteral("G1"));
    EXPECT_EQ(w->Floor.beam(3).Sin, arc.Sin);
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_TRUE(qrt95::BeamFile_Read(2).empty()) << "written at the next write";

    wari(5);
    EXPECT_EQ(w->bemCount(), 0) << "one undo takes the whole copy back";
}

TEST_F(BeamNamesWindowTest, AnOfferedNameIsReplacedByTypingAndEditedByBackspace)
{
    openThree();
    w->MnuHariName->click();
    click(13000, 10000);
    typeName(QStringLiteral("G1"));
    ASSERT_EQ(w->Floor.beam(1).BemName, QStringLiteral("G1"));

    // The beam of the same width is offered G1, selected; the keyboard's letters replace it.
    click(13000, 17000);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("G1"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("G1"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("g5\r"));
    EXPECT_EQ(w->Floor.beam(2).BemName, QStringLiteral("G5")) << "not G1G5";
    EXPECT_EQ(fileName(1, 2), QStringLiteral("G5"));

    // Backspace takes the offer's last character and the entry goes on from there.
    click(13000, 17000);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("G5"));
    testsupport::pressKey(w->KeyDspText, 8);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("G"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("4\r"));
    EXPECT_EQ(fileName(1, 2), QStringLiteral("G4"));
}

TEST_F(BeamNamesWindowTest, AfterARefusedNameTheNextBeamsOfferIsSelectedAndTheRefusedBeamDrawnBack)
{
    openThree();
    w->MnuHariName->click();
    click(13000, 10000);
    typeName(QStringLiteral("FG1"));
    ASSERT_EQ(w->Floor.beam(1).BemName, QStringLiteral("FG1"));

    // FG1 is taken by the beams 300 wide: refused for the 400 beam, which stays picked.
    click(10000, 13500);
    EXPECT_TRUE(colourNear(10200, 13500, 0xFF00FF)) << "the picked beam's side in magenta";
    testsupport::dialogs().answer(vbui::vbOK);
    typeName(QStringLiteral("FG1"));
    ASSERT_EQ(testsupport::dialogs().last().title, kNameTitle);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("FG"));

    // The next beam picked as the mouse does it (the canvas takes the focus first): the refused
    // one drawn back as it was, the offer standing selected.
    testsupport::clickWithFocus(w->Picture1, testsupport::pixelOf(*w->Picture1, 13000, 17000));
    EXPECT_FALSE(colourNear(10200, 13500, 0xFF00FF)) << "the refused beam is not left in magenta";
    EXPECT_TRUE(colourNear(10200, 13500, plan::kBeamWhite)) << "its side white again";
    EXPECT_TRUE(colourNear(13000, 17150, 0xFF00FF)) << "the beam now picked";
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("FG"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("FG"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("fg2"));
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("FG2")) << "not FGFG2";

    // Ctrl+A selects the entry again, and typing replaces it.
    // as the keyboard sends Ctrl+A: the key A with Ctrl, its text the control character 1
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QCoreApplication::sendEvent(w->KeyDspText, &ctrlA);
    QKeyEvent ctrlAUp(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QCoreApplication::sendEvent(w->KeyDspText, &ctrlAUp);
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("FG2"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("fg3\r"));
    EXPECT_EQ(w->Floor.beam(2).BemName, QStringLiteral("FG3"));
}

