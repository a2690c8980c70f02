// The column list window: floors, their passage, the end of the step, suspend and resume.
#include "column/clm_window_fixture.h"

#include "lists/column/clm_list_file.h"
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "support/want_texts.h"
#include "../list_unsavable_case.h"

using namespace lists;
using namespace clmlisttest;

namespace {

const QString kIdle = QStringLiteral(" リスト入力する柱の中央付近をクリックして下さい ");

class ClmFloorsTest : public ClmWindowTest {};

} // namespace

TEST_F(ClmFloorsTest, FloorsWithoutMarksArePassedUpwardOnly)
{
    ordinaryFloor(2, 2);
    ordinaryFloor(3, 1);
    open();
    // floor 1 has no columns: written empty and passed
    EXPECT_EQ(listFile(1), "0\r\n");
    EXPECT_EQ(w->M.st.CurKai, 2);
    EXPECT_EQ(title(), "2階柱リスト入力 ");
    EXPECT_EQ(prompt(), kIdle);
    EXPECT_EQ(w->mnuToJyokai->Caption(), "上階へ");
    EXPECT_EQ(w->mnuToKakai->Caption(), "下階へ");
    EXPECT_FALSE(listFileExists(2));

    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 3);
    EXPECT_TRUE(listFile(2).startsWith("2\r\n0,\"C1\","));
    ASSERT_EQ(w->M.mae.size(), 2);   // the previous floor is the one below
    EXPECT_EQ(w->M.mae(2).ClmName, "C2");

    w->mnuToKakai->click();
    EXPECT_EQ(w->M.st.CurKai, 2);
    EXPECT_TRUE(listFile(3).startsWith("1\r\n"));
    EXPECT_EQ(w->M.mae.size(), 1);

    // down onto floor 1, which has no marks: it stays, named for the way back to the start
    w->mnuToKakai->click();
    EXPECT_EQ(w->M.st.CurKai, 1);
    EXPECT_NE(prompt(), want::kBusyText);
    EXPECT_EQ(w->mnuToKakai->Caption(), "ﾒﾆｭｰ画面へ");
    EXPECT_EQ(startShown, 0);

    w->mnuToKakai->click();
    EXPECT_EQ(startShown, 1);
    EXPECT_EQ(listFile(1), "0\r\n");
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 11);
}

// A column plan from elsewhere names a column C"2 on floor 1, which no list file can hold: leaving
// the floor refuses it and leaves a way on (the file as it was, or C1's edit saved without C"2).
TEST_F(ClmFloorsTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    open();
    w->M.mark(1).SKhon = "8";
    w->mnuToJyokai->click();   // floor 1's list file holds C1
    ASSERT_EQ(w->M.st.CurKai, 2);
    winfix::tearDownWindows();
    writeColumnFiles(1, {}, {{QStringLiteral("C1"), 0, 3000, 1000, {}, rect(3000, 1000, 600, 600)},
                             {QStringLiteral("C\"2"), 0, 6000, 1000, {}, rect(6000, 1000, 600, 600)}});
    listtest::UnsavableMark_WayOut({
        QStringLiteral("C\"2"), QStringLiteral("1階の柱伏図"),
        [&] {
            open();
            ASSERT_EQ(w->M.st.CurKai, 1);
            ASSERT_EQ(w->M.ClmSu(), 2);
            const int c1 = w->M.mark(1).ClmName == "C1" ? 1 : 2;
            ASSERT_EQ(w->M.mark(c1).ClmName, "C1");
            EXPECT_EQ(w->M.mark(c1).SKhon, "8");
            EXPECT_EQ(w->M.mark(3 - c1).ClmName, "C\"2");
            w->M.mark(c1).SKhon = "12";
        },
        [&](int answer) {
            testsupport::dialogs().answer(answer);
            w->mnuToJyokai->click();
        },
        [&] { return w->M.st.CurKai == 2; },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(jobFile("CLMlist01.d8e")); },
        [&] {
            const std::vector<qrt95::ClmListRec> back = qrt95::ClmList_Read(1);
            ASSERT_EQ(back.size(), 1u);
            EXPECT_EQ(back[0].ClmName, "C1");
            EXPECT_EQ(back[0].SKhon, "12");
        },
    });
}

TEST_F(ClmFloorsTest, FloorMovesRefusedWhileBusyOrWithTheSheetOpen)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(3, 1);
    open();
    ASSERT_EQ(w->M.st.CurKai, 1);
    w->ListBusy_Begin();
    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 1);
    w->ListBusy_End();
    w->ClmSheet_Open(1);
    w->mnuToJyokai->setEnabled(true);   // even when reached, the open sheet refuses
    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 1);
    EXPECT_FALSE(listFileExists(1));
    // a data copy pending keeps to the floors of the list
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_EQ(prompt(), want::kListCopyPrompt);
    w->mnuToKakai->click();
    EXPECT_EQ(startShown, 0);
    w->mnuToJyokai->click();
    // floor 2 has no marks and is passed, which ends the copy
    EXPECT_EQ(w->M.st.CurKai, 3);
    EXPECT_EQ(prompt(), kIdle);
}

TEST_F(ClmFloorsTest, IncompleteListAsksAndLowersTheProgress)
{
    ordinaryFloor(4, 1);
    qrt95::jobContext().EntryWork = 12;
    qrt95::jobContext().SinkouStep = 20;
    open();
    ASSERT_EQ(w->M.st.CurKai, 4);
    EXPECT_EQ(w->mnuToJyokai->Caption(), "次処理へ");
    EXPECT_EQ(w->mnuToKakai->Caption(), "下階へ");

    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト終了");
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱リストのデータ入力が完了していません｡このまま終了すると\rデータを保存して表紙の画面に戻ります｡"
              "\r\r未完了の符号：R階 C1");
    EXPECT_EQ(startShown, 0);
    EXPECT_FALSE(listFileExists(4));

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(startShown, 1);
    EXPECT_TRUE(listFile(4).startsWith("1\r\n"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 11);
    EXPECT_EQ(progressOnDisk(), 11);
}

// A mark without diamond hoops ("0") whose diamond diameter and spacing were never entered is
// complete: the end of the step keeps the progress. The warning names the first incomplete mark
// of the lowest floor, read back from the floor's file when it is not the floor shown.
TEST_F(ClmFloorsTest, NoDiamondHoopsNeedNoDiameterAndTheWarningNamesTheFirstIncompleteMark)
{
    ordinaryFloor(2, 2);
    ordinaryFloor(4, 1);
    auto writeList = [](int floor, std::initializer_list<ClmListMark> marks) {
        ClmListModel saved;
        saved.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        saved.marks.marks = marks;
        ASSERT_TRUE(ClmList_Write(saved, floor).ok());
    };
    ClmListMark none = fullOrdinary(QStringLiteral("C1"));
    none.DHPtyp = QStringLiteral("0");
    none.DHPkei.clear();
    none.DHPkan.clear();
    none.VdiaHon.clear();
    none.HdiaHon.clear();
    ClmListMark c2 = none;
    c2.ClmName = QStringLiteral("C2");
    writeList(2, {none, c2});
    writeList(4, {none});
    qrt95::jobContext().EntryWork = 12;
    qrt95::jobContext().SinkouStep = 20;
    open();
    ASSERT_EQ(w->M.st.CurKai, 2);
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 4);
    w->mnuToJyokai->click();
    EXPECT_TRUE(testsupport::dialogs().records().empty()) << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
    EXPECT_NE(progressOnDisk(), 11);

    // C2 of floor 2 loses its hoop spacing: the warning names it from floor 4.
    delete w;
    w = nullptr;
    c2.HPkan.clear();
    writeList(2, {none, c2});
    open();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 4);
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuToJyokai->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(QStringLiteral("未完了の符号：2階 C2")))
        << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
}

TEST_F(ClmFloorsTest, BarEntryOffWritesEveryFloorAndEndsComplete)
{
    ordinaryFloor(1, 2);
    ordinaryFloor(3, 1);
    qrt95::jobSettings().TekkinInpSw = "0";
    struct Case {
        int entryWork;
        int progress;
        int expectProgress, beamList, start;
    } cases[] = {{0, 11, 12, 1, 0}, {12, 20, 20, 0, 1}, {3, 15, 15, 0, 1}};
    for (const Case& c : cases) {
        startShown = beamListShown = 0;
        qrt95::jobContext().EntryWork = int16_t(c.entryWork);
        qrt95::jobContext().SinkouStep = int16_t(c.progress);
        open();
        EXPECT_EQ(qrt95::jobContext().SinkouStep, c.expectProgress) << c.entryWork;
        EXPECT_EQ(beamListShown, c.beamList) << c.entryWork;
        EXPECT_EQ(startShown, c.start) << c.entryWork;
        for (int f = 1; f <= 4; ++f)
            EXPECT_TRUE(listFileExists(f)) << c.entryWork << " floor " << f;
        EXPECT_TRUE(listFile(1).startsWith("2\r\n"));
        vbui::Forms::reset();
    }
    EXPECT_EQ(progressOnDisk(), 12);
}

TEST_F(ClmFloorsTest, SuspendRecordsFloorAndPageThenResumeOpensThatFloor)
{
    ordinaryFloor(3, 13);
    qrt95::jobContext().SinkouStep = 12;
    qrt95::jobContext().ResumeCode = "12*03+002";
    testsupport::writeCp932File(jobFile("StrStop.d8e"), QStringList{"\"12*03+002\",12,0"});
    open();
    EXPECT_EQ(w->M.st.CurKai, 3);
    EXPECT_EQ(w->M.st.CurPage, 1);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("StrStop.d8e"))));

    testsupport::click(w->ComNextPage, QPoint(3, 3));
    EXPECT_EQ(w->M.st.CurPage, 2);
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(listFile(3).startsWith("13\r\n"));
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"12*03+002\",12,0\r\n");
}

TEST_F(ClmFloorsTest, ListThatCannotBeWrittenKeepsTheWindowOnTheFloor)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    open();
    vb::MkDir(jobFile("CLMlist01.d8e"));   // a folder where the file belongs
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 1);
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("CLMlist01.d8e"));
}

// A damaged list whose text holds a bare CR: the list opens saying which mark and value it could
// not read, that text empty; leaving the floor with the mark unchanged writes it back as the file
// held it.
TEST_F(ClmFloorsTest, DamagedTextOpensAsADamagedMark)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    const QString damaged = QStringLiteral("1\r\n0,\"C1\",0,0,\"1\r2\",\"25\"") + QStringLiteral(",\"\"").repeated(14)
                            + QStringLiteral(",0,0\r\n");
    testsupport::writeCp932File(jobFile("CLMlist01.d8e"), damaged);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱リスト CLMlist01.d8e の符号「C1」の主筋本数が読めませんでした。\r読めたデータで開きます。");
    ASSERT_EQ(w->M.mark(1).ClmName, "C1");
    EXPECT_EQ(w->M.mark(1).SKhon, "");
    EXPECT_EQ(w->M.mark(1).SKkei, "25");
    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 2);
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist01.d8e")), vb::toCp932(damaged));
    const qrt95::ClmListRead back = qrt95::ClmList_ReadChecked(1);
    EXPECT_EQ(back.damaged, QList<int>{1});
    ASSERT_EQ(back.marks.size(), 1u);
    EXPECT_EQ(back.marks[0].SKkei, "25");
}

// A stored mark whose round-column flag no column of its name shares is named when the floor
// opens, before the save that drops it; a mark that fits is taken as ever.
TEST_F(ClmFloorsTest, AStoredMarkThatDoesNotFitThePlanIsNamedBeforeItIsDropped)
{
    ordinaryFloor(1, 2);
    ordinaryFloor(2, 1);
    const QString rest = QStringLiteral(",0,0,\"4\",\"25\"") + QStringLiteral(",\"\"").repeated(14) + QStringLiteral(",0,0\r\n");
    testsupport::writeCp932File(jobFile("CLMlist01.d8e"), QStringLiteral("2\r\n1,\"C1\"") + rest + QStringLiteral("0,\"C2\"") + rest);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    const QString said = testsupport::dialogs().last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("C1（丸柱）"))) << said.toStdString();
    EXPECT_FALSE(said.contains("C2")) << said.toStdString();
    ASSERT_EQ(w->M.ClmSu(), 2);
    EXPECT_EQ(w->M.mark(1).SKhon, "");
    EXPECT_EQ(w->M.mark(2).SKhon, "4");
}

// A list whose second mark's last text is left open at its line's end, its counts of corner and
// hoop lines lost with it, the next line a mark's: the window names that mark, the first and third
// marks open as they stand, and leaving the floor writes the damaged mark's line back as the file
// held it.
TEST_F(ClmFloorsTest, AQuoteLeftOpenDamagesThatMarkOnly)
{
    ordinaryFloor(1, 3);
    ordinaryFloor(2, 1);
    const QByteArray damaged = testsupport::readBytes(QStringLiteral(FRAMEQS_FIXTURES "/jobs/damaged/CLMlist-quote-left-open.d8e"));
    ASSERT_FALSE(damaged.isEmpty());
    testsupport::writeBytes(jobFile("CLMlist01.d8e"), damaged);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("柱リスト CLMlist01.d8e の符号「C2」の"))
        << testsupport::dialogs().last().text.toStdString();
    EXPECT_FALSE(testsupport::dialogs().last().text.contains("書き換えません"))
        << testsupport::dialogs().last().text.toStdString();
    ASSERT_EQ(w->M.ClmSu(), 3);
    EXPECT_EQ(w->M.mark(1).SKhon, "12");
    EXPECT_EQ(w->M.mark(2).SKhon, "8");
    EXPECT_EQ(w->M.mark(3).SKhon, "16");
    testsupport::xShot(w, QStringLiteral("clm-quote-open"));

    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 2);
    const QByteArray written = testsupport::readBytes(jobFile("CLMlist01.d8e"));
    const qsizetype c2 = damaged.indexOf("0,\"C2\"");
    const QByteArray c2Line = damaged.mid(c2, damaged.indexOf("\r\n", c2) + 2 - c2);
    EXPECT_TRUE(written.contains(c2Line)) << written.toStdString();
    const qrt95::ClmListRead back = qrt95::ClmList_ReadChecked(1);
    EXPECT_EQ(back.damaged, QList<int>{2});
    ASSERT_EQ(back.marks.size(), 3u);
    EXPECT_EQ(back.marks[2].SKhon, "16");
}

// A list whose second mark's counts of corner and hoop lines cannot be read, its corner lines
// after it: the window opens saying that the marks from there on were not read; leaving the floor
// leaves the file as it was, says so, and still goes on to the next floor.
// A mark line whose counts cannot be read: the lines after it of a corner's values are its own,
// the marks after it read as they stand, and leaving the floor puts every line back.
TEST_F(ClmFloorsTest, AMarkWhoseCountsCannotBeReadDamagesItselfOnly)
{
    ordinaryFloor(1, 3);
    ordinaryFloor(2, 1);
    const QByteArray lost = "3\r\n0,\"C1\",0,0,\"12\",\"25\"" + QByteArray(",\"\"").repeated(14) + ",0,0\r\n"
                            "0,\"C2\",0,0,\"8\",\"22\"" + QByteArray(",\"\"").repeated(14) + ",0,x\r\n"
                            "1500,2500.5,\"2\",\"D19\"\r\n"
                            "0,\"C3\",0,0,\"16\",\"29\"" + QByteArray(",\"\"").repeated(14) + ",0,0\r\n";
    testsupport::writeBytes(jobFile("CLMlist01.d8e"), lost);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("柱リスト CLMlist01.d8e の符号「C2」の帯筋区分の数が読めませんでした。"))
        << testsupport::dialogs().last().text.toStdString();
    ASSERT_EQ(w->M.ClmSu(), 3);
    EXPECT_EQ(w->M.mark(1).SKhon, "12");
    EXPECT_EQ(w->M.mark(2).SKhon, "8");
    EXPECT_EQ(w->M.mark(3).SKhon, "16");

    w->mnuToJyokai->click();
    EXPECT_EQ(w->M.st.CurKai, 2);
    // the damaged mark's lines as the file held them (the window gives the others their hoop defaults)
    const QByteArray c2 = lost.mid(lost.indexOf("0,\"C2\""), lost.indexOf("0,\"C3\"") - lost.indexOf("0,\"C2\""));
    EXPECT_TRUE(testsupport::readBytes(jobFile("CLMlist01.d8e")).contains(c2)) << testsupport::readBytes(jobFile("CLMlist01.d8e")).toStdString();
}

TEST_F(ClmFloorsTest, CloseBoxLeavesTheWindowOpen)
{
    ordinaryFloor(1, 1);
    open();
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isLoaded());
}

TEST_F(ClmFloorsTest, HelpByTheKindOfTheOpenMarkAndColumnsTooLargeNamed)
{
    std::vector<qrt95::LineArc> many;
    for (int k = 0; k < 40; ++k)
        many.push_back(qrt95::LineArc{float(k * 10), 0, 0, float(k * 10 + 10), 0});
    writeColumnFiles(1, {rect(5000, 0, 2000, 200)},
                     {{"C1", 0, 0, 0, {}, rect(0, 0, 600, 600)},
                      {"C9", 0, 900, 0, {}, many},
                      {"wC1", 0, 5000, 0, {1}, rect(5000, 0, 2000, 200)}});
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().text,
              "次の柱は辺または部材が32を超えるため、柱リストに入りません。\rC9");
    ASSERT_EQ(w->M.ClmSu(), 2);

    w->ClmSheet_Open(1);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    const QString ordinary = testsupport::dialogs().last().text;
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト入力");
    EXPECT_TRUE(ordinary.startsWith("新規にリストデータを入力する場合\r　\rキーボード（テンキー）"));
    EXPECT_EQ(ordinary.count("\r　\r"), 7);
    testsupport::click(w->ComListClose, QPoint(3, 3));

    w->ClmSheet_Open(2);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComHelpBotn, QPoint(3, 3));
    const QString wall = testsupport::dialogs().last().text;
    EXPECT_TRUE(wall.contains("やりなおして下さい\r　\r　\r主筋・径が、隣と重なった場合"));
}

// A list cut short opens saying so, with the values read before the cut; the value the end of
// the file cut into ("1 of "13T10B10") is not taken, nor saved by the suspend.
// A list file cut within a mark opens with what was read and is never written over.
TEST_F(ClmFloorsTest, CutListOpensSayingSoAndKeepsTheFile)
{
    ordinaryFloor(1, 3);
    QFile fixture(QStringLiteral(FRAMEQS_FIXTURES "/jobs/files/CLMlist01.d8e"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QFile f(testsupport::localPath(jobFile("CLMlist01.d8e")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray cut = fixture.readAll().left(60);
    f.write(cut);
    f.close();
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱リスト CLMlist01.d8e は途中で切れています（符号数 3、読めた符号 1）。\r"
              "読んでいない符号があるため、このファイルは書き換えません。\r読めたデータで開きます。");
    EXPECT_EQ(w->M.mark(1).SKhon, "12");
    EXPECT_EQ(w->M.mark(1).HKkei, "13");
    EXPECT_EQ(w->M.mark(1).HPkei, "");
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::dialogs().answer(vbui::vbOK);   // the file left as it was
    w->mnuFileStop->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("書き換えていません")) << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist01.d8e")), cut);
}

// Values no entry could have written (an exponent, a hexadecimal form, twenty digits) are named
// with their column and field when the floor opens; the mark keeps them as the file holds them.
TEST_F(ClmFloorsTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheFloorOpens)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    QStringList items(16, QStringLiteral("\"\""));
    items[5 - 5] = QStringLiteral("\"1e999\"");                  // main bars: count
    items[6 - 5] = QStringLiteral("\"25\"");
    items[11 - 5] = QStringLiteral("\"&HFFFFFFFF\"");            // sub-bars: count
    items[17 - 5] = QStringLiteral("\"99999999999999999999\"");  // diamond hoops: spacing
    testsupport::writeCp932File(jobFile("CLMlist01.d8e"),
                                QStringLiteral("1\r\n0,\"C1\",0,0,") + items.join(QLatin1Char(',')) + QStringLiteral(",0,0\r\n"));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<C1> 主筋本数 1e999\r"
              "<C1> 副筋本数 &HFFFFFFFF\r<C1> ダイヤフープ間隔 99999999999999999999");
    ASSERT_EQ(w->M.mark(1).ClmName, "C1");
    EXPECT_EQ(w->M.mark(1).SKhon, "1e999");
    EXPECT_EQ(w->M.mark(1).HKhon, "&HFFFFFFFF");
    EXPECT_EQ(w->M.mark(1).DHPkan, "99999999999999999999");
}

// The hoops' and diamond hoops' diameters are named when the floor opens where the calculation's
// one reading gives no bar of them: a joint hoop's part of three digits, a count's form.
TEST_F(ClmFloorsTest, HoopDiametersOfNoWholeDiameterAreNamedWhenTheFloorOpens)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    QStringList items(16, QStringLiteral("\"\""));
    items[13 - 5] = QStringLiteral("\"13T100B10\"");   // hoops with the joint hoops
    items[14 - 5] = QStringLiteral("\"100T100B100\"");
    items[16 - 5] = QStringLiteral("\"4+99999\"");     // diamond hoops: diameter
    testsupport::writeCp932File(jobFile("CLMlist01.d8e"),
                                QStringLiteral("1\r\n0,\"C1\",0,0,") + items.join(QLatin1Char(',')) + QStringLiteral(",0,0\r\n"));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<C1> 帯筋径 13T100B10\r"
              "<C1> ダイヤフープ径 4+99999");
}
