// The stair list window driven as a user would: stair areas on two floors, a sheet filled by
// calculator and keyboard, a data copy, a printed page, suspend and resume, the end of the step.
#include "lists/stair/frm_kdn_list.h"
#include "lists/stair/kdn_figure.h"

#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/stairlist/kdn_record.h"
#include "shared/model/stairlist/kdn_names.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "support/entry_keys_walk.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFile>
#include <QStandardPaths>
#include "support/want_texts.h"

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_階段\\");

qrt95::AreaRec stairArea(const QString& name)
{
    qrt95::AreaRec a;
    a.AreaKind = want::kAreaStairs;
    a.AreaName = name;
    a.AreaX = a.AreaY = 1500;
    a.AreaHen = {{1000, 1000, 0, 2000, 1000}, {2000, 1000, 0, 2000, 2000}, {2000, 2000, 0, 1000, 2000}, {1000, 2000, 0, 1000, 1000}};
    return a;
}

class KdnListWindowTest : public testsupport::UiTest {
protected:
    int doorListShown = 0;
    lists::FrmKDNList* w = nullptr;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("階段"), 15);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::registerStepWindow(17, [this] { ++doorListShown; });
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {stairArea("K2"), stairArea("KD1")}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::AllAreaFile_Write(2, {stairArea("KD1"), stairArea("KD3")}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    lists::FrmKDNList& open()
    {
        w = new lists::FrmKDNList;
        w->Load();
        w->Show();
        return *w;
    }
    void clickCard(int k)
    {
        const QPointF p = lists::KdnCard_Centre(w->PageGeom(), k);
        w->Picture1_MouseDown(1, 0, p.x(), p.y());
    }
    void typeKeys(const QString& text)
    {
        for (QChar ch : text)
            w->CalcCom_Click(winfix::calcKeyIndex(ch));
        w->CalcCom_Click(16);
    }
    void enterKey(const QString& text)
    {
        w->CalcDspCombo->setText(text);
        qrt95::formState().CalcText = text;
        int key = 13;
        w->CalcDspCombo_KeyPress(key);
    }
    QString listFile() const { return testsupport::readCp932File(QStringLiteral("D:") + kJob + "KDNlist.d8e"); }
    QStringList names() const
    {
        QStringList n;
        for (const qrt95::KdnListRec& r : w->Marks)
            n << r.KdnName;
        return n;
    }
};

} // namespace

TEST_F(KdnListWindowTest, FilledByCalculatorAndKeyboardThenCopiedAndEndedComplete)
{
    open();
    EXPECT_EQ(names(), (QStringList{"KD1", "KD3", "K2"}));
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "階段リスト入力 ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), lists::kPromptGrey);
    clickCard(1);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, 1);
    EXPECT_EQ(w->ItemName, "斜版厚入力") << "a stair without data opens on its slab";
    typeKeys("50");   // refused: the cell stays open with what it takes
    EXPECT_EQ(w->ItemName, "斜版厚入力");
    EXPECT_TRUE(w->CMDIfmLabel->Caption().contains("51"));
    qrt95::formState().CalcText.clear();
    typeKeys("150");
    EXPECT_EQ(w->Marks[0].KdnSyaAT, "150");
    EXPECT_EQ(w->ItemName, "");
    // the keyboard walks on through the cells
    w->Cell_Open("LBLStylo");
    for (const char* v : {"0", "1", "0", "50", "100", "2", "13", "13", "10+13", "200", "0", "13"}) {
        ASSERT_FALSE(w->ItemName.isEmpty()) << v;
        enterKey(QString::fromUtf8(v));
    }
    ASSERT_EQ(w->ItemName, "長下筋間隔入力");
    enterKey("200");
    const qrt95::KdnListRec& kd1 = w->Marks[0];
    EXPECT_EQ(kd1.KdnBaseCode, "Sc50f0p1s0");
    EXPECT_EQ(kd1.KdnSyaTyoUpKan, "0");
    EXPECT_EQ(kd1.KdnInaZumaKei, "10+13");
    EXPECT_TRUE(qrt95::KdnMark_IsComplete(kd1, "1"));
    w->ComListClose_Click();
    // KD3 and K2 copy KD1; K2 takes no base layers
    for (int k : {2, 3}) {
        clickCard(k);
        w->ComListCopy_Click();
        EXPECT_TRUE(w->ListCopyPending());
        clickCard(1);
        EXPECT_EQ(w->OpenMark, k);
        w->ComListClose_Click();
    }
    EXPECT_EQ(w->Marks[1].KdnBaseCode, "Sc50f0p1s0");
    EXPECT_TRUE(w->Marks[2].KdnBaseCode.isEmpty());
    EXPECT_EQ(w->Marks[2].KdnDanKei, "13");
    w->MnuKDNlistEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 16);
    EXPECT_EQ(doorListShown, 1);
    const qrt95::KdnListRead back = qrt95::KdnList_Read();
    ASSERT_EQ(back.marks.size(), 3u);
    EXPECT_EQ(back.marks[2].KdnName, "K2");
    EXPECT_EQ(back.marks[0], kd1);
}

// An area file from elsewhere names a stair K"5, which no list file can hold: the list's end
// refuses it and leaves a way on (the list file as it was, or the other stairs saved without it).
TEST_F(KdnListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {stairArea("K2"), stairArea("KD1"), stairArea("KQ5")}, qrt95::MayRewrite::Yes));
    const QString plan = QStringLiteral("D:") + kJob + qrt95::AllAreaFileName(1);
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("KQ5", "K\"5"));
    qrt95::KdnListRec k2;
    k2.KdnName = "K2";
    k2.KdnDanKei = "13";
    ASSERT_TRUE(qrt95::KdnList_Write({k2}, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    auto named = [&](const char* name) -> qrt95::KdnListRec& {
        return *std::find_if(w->Marks.begin(), w->Marks.end(), [&](const qrt95::KdnListRec& m) { return m.KdnName == name; });
    };
    listtest::UnsavableMark_WayOut({
        QStringLiteral("K\"5"), QStringLiteral("1階の領域境界線・属性"),
        [&] {
            open();
            ASSERT_EQ(w->Marks.size(), 4u);
            named("K2").KdnDanKei = "16";
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            w->MnuKDNlistEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(QStringLiteral("D:") + kJob + "KDNlist.d8e"); },
        [&] {
            const qrt95::KdnListRead back = qrt95::KdnList_Read();
            ASSERT_EQ(back.marks.size(), 3u);
            for (const qrt95::KdnListRec& m : back.marks)
                EXPECT_NE(m.KdnName, "K\"5");
            EXPECT_EQ(std::find_if(back.marks.begin(), back.marks.end(), [](const qrt95::KdnListRec& m) { return m.KdnName == "K2"; })->KdnDanKei, "16");
        },
    });
}

TEST_F(KdnListWindowTest, IncompleteEndAsksAndLowersTheProgress)
{
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuKDNlistEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "階段リスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("階段リストのデータ入力が完了していません"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 15);
    EXPECT_EQ(doorListShown, 0);
    EXPECT_TRUE(winfix::startShown());
    EXPECT_TRUE(listFile().startsWith("3\r\n\"KD1\""));
}

TEST_F(KdnListWindowTest, SuspendsAndResumesOnPageOne)
{
    int programEnds = 0;
    qrt95::setProgramEnd([&] { ++programEnds; });
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(QStringLiteral("D:") + kJob + "StrStop.d8e"), "\"16*00+001\",15,0\r\n");
    EXPECT_TRUE(listFile().startsWith("3\r\n"));
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    lists::FrmKDNList::registerWindow();
    qrt95::jobContext().ResumeCode = "16*00+001";
    vbui::Forms::show(lists::FrmKDNList::kName);
    auto* again = dynamic_cast<lists::FrmKDNList*>(vbui::Forms::find(lists::FrmKDNList::kName));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->PageNo, 1);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(QStringLiteral("D:") + kJob + "StrStop.d8e")));
}

TEST_F(KdnListWindowTest, DamagedListFileOpensWithWhatWasReadAndSaysSo)
{
    testsupport::writeCp932File(QStringLiteral("D:") + kJob + "KDNlist.d8e", "3\r\n\"KD1\",\"150\",\"100\"");
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("途中で切れています"));
    EXPECT_EQ(w->Marks[0].KdnSyaAT, "150");
    EXPECT_EQ(w->Marks[0].KdnBaseCode, "Sc100f0p0s0") << "an older code widened";
}

// A stair whose text holds a line break: the window names that stair (the file is not called
// cut), and the end of the list puts it back as the file held it. The stored stair no area holds
// (階段2, its values stored) is named before the write drops it.
TEST_F(KdnListWindowTest, ALineBreakInOneStairDamagesThatStairOnly)
{
    const QByteArray damaged = testsupport::readBytes(QStringLiteral(FRAMEQS_FIXTURES "/jobs/damaged/KDNlist-break-in-text.d8e"));
    ASSERT_FALSE(damaged.isEmpty());
    testsupport::writeBytes(QStringLiteral("D:") + kJob + "KDNlist.d8e", damaged);
    const QString damagedLine =
        "\"KD1\",\"150\",\"Sc50f0p1s0\",\"100\",\"2\r\n\",\"13\",\"10\",\"200\",\"13\",\"0\",\"\",\"13\",\"200\"\r\n";

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("階段リスト KDNlist.d8e の階段「KD1」の段筋本数が読めませんでした。")) << told.toStdString();
    EXPECT_FALSE(told.contains("途中で切れています")) << told.toStdString();
    ASSERT_EQ(names(), (QStringList{"KD1", "KD3", "K2"}));
    EXPECT_EQ(w->Marks[0].KdnDanHon, "");
    EXPECT_EQ(w->Marks[0].KdnDanKei, "13");

    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbYes);   // the list is not complete; write
    w->MnuKDNlistEnd->click();
    const QString asked = testsupport::dialogs().last().text;
    EXPECT_TRUE(asked.contains(QStringLiteral("次の符号の保存されている値が失われます。\r階段2\r"))) << asked.toStdString();
    EXPECT_TRUE(listFile().contains(damagedLine)) << listFile().toStdString();
    EXPECT_FALSE(listFile().contains(QStringLiteral("階段2"))) << listFile().toStdString();
}

TEST_F(KdnListWindowTest, NoStairAreasEndsTheListAtOnce)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::AllAreaFile_Write(2, {}, qrt95::MayRewrite::Yes));
    open();
    EXPECT_EQ(listFile(), "0\r\n");
    EXPECT_EQ(doorListShown, 1);
}

// The page printed in black carries the frame and the cards' captions; with FRAMEQS_SHOTS set
// the index page and a sheet are saved there.
TEST_F(KdnListWindowTest, PrintedPageCarriesTheCaptions)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    auto shot = [&](const QString& name) {
        if (out.isEmpty())
            return;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    };
    open();
    w->Marks[0].KdnSyaAT = "180";
    w->Marks[0].KdnSyaTyoUpKei = "0";
    w->ListPage_Show();
    shot("kdn-index");
    listkeys::expectPrintLowerLeft(*w, lists::kKdnUnit);
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComPrint_Click();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    if (!out.isEmpty())
        QFile::copy(pdfs.front(), out + QStringLiteral("/kdn-print.pdf"));
    const QString text = testsupport::pdfText(pdfs.front());
    for (const char* t : {"階段リスト", "1/1", "工事名称", "縮尺=1／30", "KD1", "KD3", "K2", "180", "上筋なし", "?-D??",
                          "断熱ﾌｫｰﾑ", "砂利"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    clickCard(2);
    shot("kdn-sheet-entry");
    w->ComListClose_Click();
    qrt95::KdnListRec& kd1 = w->Marks[0];
    kd1.KdnBaseCode = "Sc50f25p1s30", kd1.KdnGRisi = "100", kd1.KdnDanHon = "2", kd1.KdnDanKei = "13";
    kd1.KdnInaZumaKei = "10+13", kd1.KdnInaZumaKan = "200", kd1.KdnDanDneKei = "13";
    kd1.KdnSyaTyoUpKei = "13", kd1.KdnSyaTyoUpKan = "200", kd1.KdnSyaTyoDnKei = "13", kd1.KdnSyaTyoDnKan = "150";
    clickCard(1);
    EXPECT_EQ(w->SheetLabel("LblSyaTyoDnKan")->Caption(), "@150");
    EXPECT_EQ(w->SheetLabel("LBLStylo")->Caption(), "断熱ﾌｫｰﾑ=25");
    shot("kdn-sheet");
}

// Re-edit from the area boundaries or the board: a complete list returns to the start window and
// leaves the progress as it was.
TEST_F(KdnListWindowTest, ReEditEndsAtTheStartWindow)
{
    for (int entry : {5, 16}) {
        qrt95::jobContext().EntryWork = int16_t(entry);
        qrt95::jobContext().SinkouStep = 20;
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
        open();
        for (qrt95::KdnListRec& r : w->Marks)
            r.KdnSyaAT = QStringLiteral("150");
        w->MnuKDNlistEnd->click();
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 20) << entry;
        EXPECT_EQ(doorListShown, 0) << entry;
        EXPECT_TRUE(winfix::startShown()) << entry;
        EXPECT_TRUE(listFile().contains("\"K2\",\"150\"")) << entry;
        winfix::tearDownWindows();
        vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    }
}

namespace {

// The prompt line as it stands while the list is gathered and while a page is drawn.
class PromptWatch : public lists::FrmKDNList {
public:
    struct Seen {
        QString text;
        int colour = 0;
    };
    std::vector<Seen> gathering, drawing;
    Gathered List_Gather() override
    {
        gathering.push_back({CMDIfmLabel->Caption(), CMDIfmLabel->BackColor()});
        return FrmKDNList::List_Gather();
    }
    void ListPage_Show() override
    {
        drawing.push_back({CMDIfmLabel->Caption(), CMDIfmLabel->BackColor()});
        FrmKDNList::ListPage_Show();
    }
};

} // namespace

// Busy while gathering and while a copy shows the target's page again: on red.
TEST_F(KdnListWindowTest, BusyPromptsOnRed)
{
    std::vector<qrt95::AreaRec> areas;
    for (int n = 1; n <= 10; ++n)
        areas.push_back(stairArea(QStringLiteral("KD%1").arg(n)));
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, areas, qrt95::MayRewrite::Yes));
    auto* p = new PromptWatch;
    w = p;
    w->Load();
    w->Show();
    ASSERT_EQ(p->gathering.size(), 1u);
    EXPECT_EQ(p->gathering[0].text, want::kBusyText);
    EXPECT_EQ(p->gathering[0].colour, lists::kPromptRed);
    w->ComNextPage_Click();
    clickCard(10);
    ASSERT_EQ(w->OpenMark, 10);
    w->ComListCopy_Click();
    w->ComMaePage_Click();
    p->drawing.clear();
    clickCard(1);
    ASSERT_FALSE(p->drawing.empty());
    EXPECT_EQ(p->drawing.front().text, "しばらくお待ち下さい。");
    EXPECT_EQ(p->drawing.front().colour, lists::kPromptRed);
    EXPECT_EQ(w->PageNo, 2);
    EXPECT_EQ(w->OpenMark, 10);
    EXPECT_EQ(w->ItemName, "斜版厚入力") << "the copy of an empty stair opens on the slab";
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "斜版厚さを入力");
}

// The cell under entry is marked at the size of the sheet's other labels.
TEST_F(KdnListWindowTest, TheMarkedCellKeepsTheLabelsSize)
{
    open();
    clickCard(1);
    ASSERT_EQ(w->ItemName, "斜版厚入力");
    const vbui::Label* open = w->SheetLabel("LblSyaAT");
    const vbui::Label* other = w->SheetLabel("LblDanKei");
    ASSERT_TRUE(open && other);
    EXPECT_EQ(open->BackColor(), 0xFFFFFF);
    EXPECT_FLOAT_EQ(float(open->FontSize()), float(other->FontSize()));
}

// A ground stair saved with its slab only comes back without layers and is asked for them.
TEST_F(KdnListWindowTest, SavedWithoutLayersAsksForThemAgain)
{
    testsupport::writeCp932File(QStringLiteral("D:") + kJob + "KDNlist.d8e",
                                "1\r\n\"KD1\",\"150\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    open();
    ASSERT_EQ(w->Marks[0].KdnName, "KD1");
    EXPECT_EQ(w->Marks[0].KdnSyaAT, "150");
    EXPECT_TRUE(w->Marks[0].KdnBaseCode.isEmpty());
    clickCard(1);
    w->Cell_Open("LblGRisi");
    enterKey("100");
    EXPECT_EQ(w->ItemName, "断熱ﾌｫｰﾑ厚さ入力");
}

// The calculator's history keeps the values a cell took, the latest first, and no refused one.
TEST_F(KdnListWindowTest, HistoryKeepsTakenValuesOnly)
{
    open();
    clickCard(1);
    typeKeys("40");
    qrt95::formState().CalcText.clear();
    typeKeys("150");
    w->Cell_Open("LblGRisi");
    typeKeys("120");
    QStringList history;
    for (int i = 0; i < w->CalcDspCombo->ListCount(); ++i)
        history << w->CalcDspCombo->List(i);
    EXPECT_EQ(history, (QStringList{"120", "150"}));
}

// Values no entry could have written (an exponent, a hexadecimal form) are named with their stair
// and field when the list opens; the marks keep them as the file holds them.
TEST_F(KdnListWindowTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheListOpens)
{
    testsupport::writeCp932File(QStringLiteral("D:") + kJob + "KDNlist.d8e",
                                "1\r\n\"K2\",\"150\",\"\",\"\",\"1e999\",\"13\",\"10\",\"&HFFFFFFFF\",\"13\",\"13\",\"200\","
                                "\"16\",\"200\"\r\n");
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("階段リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<K2> 段筋本数 1e999\r"
                              "<K2> 稲妻筋間隔 &HFFFFFFFF"))
        << told.toStdString();
    const auto k2 = std::find_if(w->Marks.begin(), w->Marks.end(), [](const qrt95::KdnListRec& r) { return r.KdnName == "K2"; });
    ASSERT_NE(k2, w->Marks.end());
    EXPECT_EQ(k2->KdnDanHon, "1e999");
    EXPECT_EQ(k2->KdnInaZumaKan, "&HFFFFFFFF");
}

// Each diameter field as the stair calculation reads it: one of no whole diameter (a mixed pair
// where the field takes one, a count's form, a full-width plus, a damaged half) is named as
// counted as 0 when the list opens, never as a number it counts as, and its card shows no
// diameter; a pair where the field takes one, and full-width digits, are diameters.
TEST_F(KdnListWindowTest, DiametersOfNoWholeDiameterAreNamedAsCountedAsZeroWhenTheListOpens)
{
    // in the order of their bars on the card
    const char* const fields[] = {"段筋径", "稲妻筋径", "段下筋径", "斜長上筋径", "斜長下筋径"};
    const struct {
        const char* dias[5];   // in the fields' order
        bool named[5];
    } cases[] = {
        {{"13+19", "2＋2", "4*5000", "4+99999", "1E+308"}, {true, true, true, true, true}},
        {{"4+99999", "13+1e999", "13+19", "10+3D3", "4*5000"}, {true, true, true, true, true}},
        {{"１３", "13+19", "１３", "10+13", "13"}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dias[0]);
        const QString line = QStringLiteral("\"K2\",\"150\",\"\",\"\",\"2\",\"%1\",\"%2\",\"200\",\"%3\",\"%4\",\"200\",\"%5\",\"200\"")
                                 .arg(QString::fromUtf8(c.dias[0]), QString::fromUtf8(c.dias[1]), QString::fromUtf8(c.dias[2]),
                                      QString::fromUtf8(c.dias[3]), QString::fromUtf8(c.dias[4]));
        testsupport::writeCp932File(QStringLiteral("D:") + kJob + "KDNlist.d8e", "1\r\n" + line + "\r\n");
        testsupport::dialogs().reset();
        const bool anyNamed = std::find(std::begin(c.named), std::end(c.named), true) != std::end(c.named);
        if (anyNamed)
            testsupport::dialogs().answer(vbui::vbOK);
        open();
        const QString told = anyNamed ? testsupport::dialogs().last().text : QString();
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        const auto k2 = std::find_if(w->Marks.begin(), w->Marks.end(), [](const qrt95::KdnListRec& r) { return r.KdnName == "K2"; });
        ASSERT_NE(k2, w->Marks.end());
        for (int f = 0; f < 5; ++f) {
            SCOPED_TRACE(fields[f]);
            const QString named = QStringLiteral("<K2> ") + QString::fromUtf8(fields[f]) + QLatin1Char(' ') + QString::fromUtf8(c.dias[f]);
            EXPECT_EQ(told.contains(named + QLatin1Char('\r')) || told.endsWith(named), c.named[f]) << told.toStdString();
            EXPECT_FALSE(told.contains(named + QStringLiteral(" ("))) << told.toStdString();
            EXPECT_EQ(lists::KdnCaption_CardBar(*k2, f).contains(QStringLiteral("??")), c.named[f])
                << lists::KdnCaption_CardBar(*k2, f).toStdString();
        }
        if (anyNamed) {
            EXPECT_TRUE(told.startsWith(QStringLiteral("階段リストに入力できない値があります。\r計算ではこの値を 0 とします。"))) << told.toStdString();
        }
        winfix::tearDownWindows();
        w = nullptr;
    }
}

namespace {

class KdnListKeysTest : public KdnListWindowTest {
protected:
    // The first stair's slab thickness: a click on the calculator's key 1, 5 typed, the help
    // button and its box, a digit typed; Enter takes what was typed, not the key 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        testsupport::activate(w);
        const QPointF p = lists::KdnCard_Centre(w->PageGeom(), 1);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, p.x(), p.y()));
        ASSERT_EQ(w->ItemName, "斜版厚入力");
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("stair-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(w->Marks[0].KdnSyaAT, typed);
        EXPECT_NE(w->ItemName, "斜版厚入力") << "the entry taken";
    }
};

} // namespace

TEST_F(KdnListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(KdnListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// A job from elsewhere: its area file names a stair K"5 and its list file holds that stair as the
// program that made it wrote it (the quote as it stands, its values after). はい saves the other
// stairs and leaves K"5's line in the file as it was.
TEST_F(KdnListWindowTest, AMarkTheFileHeldWithAQuoteStaysAsTheFileHeldIt)
{
    ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {stairArea("K2"), stairArea("KD1"), stairArea("KQ5")}, qrt95::MayRewrite::Yes));
    const QString plan = QStringLiteral("D:") + kJob + qrt95::AllAreaFileName(1);
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("KQ5", "K\"5"));
    qrt95::KdnListRec k2, k5;
    k2.KdnName = "K2";
    k2.KdnDanKei = "13";
    k5.KdnName = "KQ5";
    k5.KdnDanKei = "17";
    ASSERT_TRUE(qrt95::KdnList_Write({k2, k5}, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    const QString list = QStringLiteral("D:") + kJob + "KDNlist.d8e";
    testsupport::writeCp932File(list, testsupport::readCp932File(list).replace("KQ5", "K\"5"));
    const QByteArray heldLine = "\"K\"5\",\"\",\"\",\"\",\"\",\"17\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    ASSERT_TRUE(testsupport::readBytes(list).contains(heldLine));
    testsupport::dialogs().answer(vbui::vbOK);   // the stair whose name was not read
    open();
    const auto k2At = std::find_if(w->Marks.begin(), w->Marks.end(), [](const qrt95::KdnListRec& m) { return m.KdnName == "K2"; });
    ASSERT_NE(k2At, w->Marks.end());
    k2At->KdnDanKei = "16";
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbYes);   // the incomplete list's warning first
    w->MnuKDNlistEnd->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「K\"5」の名称は1階の領域境界線・属性で直して下さい。")));
    EXPECT_TRUE(winfix::startShown());
    const QByteArray after = testsupport::readBytes(list);
    EXPECT_TRUE(after.startsWith("4\r\n")) << after.constData();
    EXPECT_TRUE(after.contains(heldLine)) << after.constData();
    const std::vector<qrt95::KdnListRec> back = qrt95::KdnList_Read().marks;
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(std::count_if(back.begin(), back.end(), [](const qrt95::KdnListRec& m) { return m.KdnName == "K2" && m.KdnDanKei == "16"; }), 1);
}
