// A card list kept per floor, with marks and values of its own (no list file of a real list):
// the floors stepped on the family's floor layer, the floor's file written before it is left,
// resume and suspend with the floor, copies from another floor and from the floor written last,
// and the end of the step from the top floor.
#include "lists/common/card_list_form.h"
#include "lists/common/list_marks.h"

#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "support/window_job_fixture.h"

#include <QFile>

#include <cmath>

#include <array>
#include <map>
#include "support/want_texts.h"

using qrt95::WorkStep;

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_階別\\");

using Mark = std::array<QString, 3>;   // name, top bars, bottom bars

const lists::ListCellTable& cells()
{
    static const lists::ListCellTable t = {
        {"LblUp", "上端筋", 2, 0, " 上端筋を入力して下さい ", 0, 0, 1},
        {"LblDn", "下端筋", 3, 0, " 下端筋を入力して下さい ", 0, 0, 2},
    };
    return t;
}

// The list of the beam list's step, its marks named per floor in `plan`, its floor files in `files`.
class FloorCards : public lists::CardListForm {
public:
    FloorCards() : CardListForm(QStringLiteral("FrmFloorCards"), WorkStep::BeamList, cells(), {2, 3})
    {
        FloorMenus_Add();
    }

    std::map<int, QStringList> plan;
    std::map<int, std::vector<Mark>> files;
    std::vector<Mark> Marks;
    lists::ListMarkList<Mark> prev;   // the floor written last
    QList<int> writes;
    bool writeOk = true;
    int top = 0;   // the top floor, 0 the job's

    int floor() { return ListFloor(); }
    int fromFloor() { return ListFromFloor(); }

protected:
    int ListTopFloor() const override { return top > 0 ? top : CardListForm::ListTopFloor(); }
    Gathered List_Gather() override
    {
        Marks.clear();
        for (const QString& n : plan[ListFloor()]) {
            Mark m{n, QString(), QString()};
            for (const Mark& s : files[ListFloor()])
                if (s[0] == n)
                    m = s;
            Marks.push_back(m);
        }
        return {int(Marks.size()), 100, QString(), QString(), QString()};
    }
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return 12; }
    QString List_CardTitle(int mark) const override { return Marks.at(size_t(mark - 1))[0]; }
    QString& List_Value(int mark, int field) override { return Marks.at(size_t(mark - 1))[size_t(field - 1)]; }
    bool List_MarkComplete(int mark) override
    {
        const Mark& m = Marks.at(size_t(mark - 1));
        return !m[1].isEmpty() && !m[2].isEmpty();
    }
    int List_FirstIncomplete() override
    {
        for (int k = 1; k <= List_Count(); ++k)
            if (!List_MarkComplete(k))
                return k;
        return 0;
    }
    QString ListFloors_Incomplete() override
    {
        files[ListFloor()] = Marks;   // the floor shown as it stands
        for (const auto& [f, marks] : files)
            for (const Mark& m : marks)
                if (m[1].isEmpty() || m[2].isEmpty())
                    return qrt95::KaiName_At(f) + QStringLiteral("階 ") + m[0];
        return QString();
    }
    lists::ListCommitResult List_Commit(int itemId, QString& entry, int mark) override
    {
        const lists::ListCellDef* c = lists::ListCell_ById(cells(), itemId);
        List_Value(mark, c->field) = entry;
        lists::ListCommitResult r;
        r.kind = lists::ListCommitKind::Accepted;
        return r;
    }
    void List_Figure(vbui::Surface&, int, const QRectF&, int, bool) override {}
    QString List_Write() override
    {
        if (!writeOk)
            return QStringLiteral("階のリストを保存できませんでした。");
        files[ListFloor()] = Marks;
        lists::ListPrevFloor_Keep(prev, Marks, [](Mark&) {});
        writes << ListFloor();
        return QString();
    }
    QString List_Proposal(int) const override { return QString(); }
    int List_FirstField() const override { return 2; }
    int List_LastField() const override { return 3; }
    QString List_FloorHeading() const override
    {
        return qrt95::KaiName_At(const_cast<FloorCards*>(this)->ListFloor()) + QStringLiteral("階試験リスト入力 ");
    }
    int List_PrevFloorFind(int mark) override
    {
        return lists::ListPrevFloor_Find(prev, Marks.at(size_t(mark - 1)),
                                         [](const Mark& p, const Mark& m) { return p[0] == m[0]; });
    }
    void List_PrevFloorCopy(int mark, int prevIndex) override
    {
        Marks.at(size_t(mark - 1))[1] = prev(prevIndex)[1];
        Marks.at(size_t(mark - 1))[2] = prev(prevIndex)[2];
    }
};

// The same list with a sheet its member draws: its own units, the top-bar cell where the drawing
// puts it, the bottom-bar cell only once the top bars hold a value, the mark's name as a label that
// empties the mark; an empty mark opens its top bars at once.
class DrawnCards : public FloorCards {
public:
    int draws = 0;

protected:
    QRectF List_SheetBox(int) override
    {
        return QRectF(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth() / 2, Picture1->ScaleHeight() / 2);
    }
    lists::ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override
    {
        ++draws;
        s.Scale(0, 100, 200, 0);
        const Mark& m = Marks.at(size_t(mark - 1));
        lists::ListSheetDrawing d;
        d.drawn = true;
        d.labels.push_back({"LblUp", QStringLiteral("上 ") + m[1], 20, 80, 9});
        if (!m[1].isEmpty())
            d.labels.push_back({"LblDn", QStringLiteral("下 ") + m[2], 20, 40, 9});
        d.labels.push_back({"LblName", m[0], 100, 90, 9});
        if (m[1].isEmpty())
            d.openLabel = QStringLiteral("LblUp");
        return d;
    }
    bool List_LabelClick(int mark, const QString& name) override
    {
        if (name != QLatin1String("LblName"))
            return false;
        Marks.at(size_t(mark - 1))[1].clear();
        Marks.at(size_t(mark - 1))[2].clear();
        return true;
    }
};

class CardListFloorsTest : public testsupport::UiTest {
protected:
    FloorCards* w = nullptr;
    int slabListShown = 0, programEnds = 0;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("階別"), 12);   // floors 1, 2, 3 and R
        qrt95::registerStepWindow(qrt95::stepCode(WorkStep::SlabList), [this] { ++slabListShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    // The window with marks on the floors; `ready` sets what it holds before it is shown.
    FloorCards& open(std::map<int, QStringList> plan, const std::function<void(FloorCards&)>& ready = {})
    {
        w = new FloorCards;
        w->plan = std::move(plan);
        if (ready)
            ready(*w);
        w->Load();
        w->Show();
        return *w;
    }
    void openDrawn(std::map<int, QStringList> plan)
    {
        auto* d = new DrawnCards;
        w = d;
        w->plan = std::move(plan);
        w->Load();
        w->Show();
    }
    void clickCard(int r, int c)
    {
        const QPointF p = w->page().card(r, c).center();
        w->Picture1_MouseDown(1, 0, p.x(), p.y());
    }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    QString menus() const { return w->mnuToJyokai->Caption() + QLatin1Char('/') + w->mnuToKakai->Caption(); }
    QString jobFile(const char* name) const { return QStringLiteral("D:") + kJob + QString::fromUtf8(name); }
    int16_t progressOnDisk() const
    {
        QString name, date;
        int16_t progress = -1;
        float scale = 0;
        qrt95::Tytle_Read(jobFile("tytle.d8e"), name, date, progress, scale);
        return progress;
    }
};

} // namespace

TEST_F(CardListFloorsTest, FloorsStepWithTheirCaptionsAndEachFloorIsWrittenBeforeItIsLeft)
{
    open({{2, {"G1", "G2"}}, {3, {"G1"}}, {4, {"G3"}}});
    // floor 1 has no marks: written as it stands and passed on upward
    EXPECT_EQ(w->floor(), 2);
    EXPECT_EQ(w->writes, QList<int>{1});
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "2階試験リスト入力 ");
    EXPECT_EQ(prompt(), want::kCardListPrompt);
    EXPECT_EQ(menus(), "上階へ/下階へ");

    struct Step {
        bool up;
        int floor;
        const char* menus;
        QList<int> writes;
    } steps[] = {
        {true, 3, "上階へ/下階へ", {1, 2}},
        {true, 4, "次処理へ/下階へ", {1, 2, 3}},
        {false, 3, "上階へ/下階へ", {1, 2, 3, 4}},
        {false, 2, "上階へ/下階へ", {1, 2, 3, 4, 3}},
        // down onto floor 1 without marks: it stays, named for the way back to the start
        {false, 1, "上階へ/ﾒﾆｭｰ画面へ", {1, 2, 3, 4, 3, 2}},
    };
    for (const Step& s : steps) {
        (s.up ? w->mnuToJyokai : w->mnuToKakai)->click();
        EXPECT_EQ(w->floor(), s.floor);
        EXPECT_EQ(menus(), QString::fromUtf8(s.menus)) << s.floor;
        EXPECT_EQ(w->writes, s.writes) << s.floor;
        EXPECT_TRUE(w->mnuToJyokai->Enabled() && w->mnuToKakai->Enabled()) << s.floor;
    }
    EXPECT_EQ(w->files[2].size(), 2u);
    EXPECT_EQ(prompt(), want::kCardListPrompt);
    EXPECT_FALSE(winfix::startShown());
    w->mnuToKakai->click();
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(w->writes.last(), 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 12);
}

// Floor 1 below a top floor of 2: coming down from the top, 上階へ is named again.
TEST_F(CardListFloorsTest, FloorOneBelowTheTopNamesTheWayUp)
{
    open({{1, {"G1"}}, {2, {"G2"}}}, [](FloorCards& f) { f.top = 2; });
    EXPECT_EQ(menus(), "上階へ/ﾒﾆｭｰ画面へ");
    w->mnuToJyokai->click();
    EXPECT_EQ(menus(), "次処理へ/下階へ");
    w->mnuToKakai->click();
    EXPECT_EQ(w->floor(), 1);
    EXPECT_EQ(menus(), "上階へ/ﾒﾆｭｰ画面へ");
}

TEST_F(CardListFloorsTest, MovesAreRefusedWhileBusyWithTheSheetOpenOrPastTheFloorsOfACopy)
{
    open({{1, {"G1"}}, {2, {"G2"}}, {3, {"G3"}}, {4, {"G4"}}});
    ASSERT_EQ(w->floor(), 1);
    w->ListBusy_Begin();
    w->mnuToJyokai->click();
    EXPECT_EQ(w->floor(), 1);
    w->ListBusy_End();
    clickCard(1, 1);
    ASSERT_TRUE(w->Picture2->Visible());
    w->mnuToJyokai->click();
    EXPECT_EQ(w->floor(), 1);
    EXPECT_TRUE(w->writes.isEmpty());
    // a copy waits: floor 1 does not lead to the start window, the top floor not to the next step
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_EQ(prompt(), want::kListCopyPrompt);
    w->mnuToKakai->click();
    EXPECT_FALSE(winfix::startShown());
    for (int f = 2; f <= 4; ++f) {
        w->mnuToJyokai->click();
        EXPECT_EQ(w->floor(), f);
        EXPECT_EQ(prompt(), want::kListCopyPrompt) << "the copy is still waiting on floor " << f;
    }
    w->mnuToJyokai->click();
    EXPECT_TRUE(testsupport::dialogs().records().empty());
    EXPECT_EQ(w->floor(), 4);

    // a floor that cannot be written keeps the window on it, its message under the list's caption
    w->writeOk = false;
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToKakai->click();
    EXPECT_EQ(w->floor(), 4);
    EXPECT_EQ(testsupport::dialogs().last().title, "梁リスト");
    EXPECT_EQ(testsupport::dialogs().last().text, "階のリストを保存できませんでした。");
}

TEST_F(CardListFloorsTest, ResumeOpensTheFloorOfTheCodeAndSuspendRecordsFloorAndPage)
{
    qrt95::jobContext().ResumeCode = QStringLiteral("13*03+002");
    testsupport::writeCp932File(jobFile("StrStop.d8e"), QStringList{QStringLiteral("\"13*03+002\",12,0")});
    QStringList many;
    for (int k = 1; k <= 8; ++k)
        many << QStringLiteral("G%1").arg(k);
    open({{1, {"G1"}}, {3, many}});
    EXPECT_EQ(w->floor(), 3);
    EXPECT_EQ(w->PageNo, 1);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("StrStop.d8e"))));

    testsupport::click(w->ComNextPage, QPoint(3, 3));
    EXPECT_EQ(w->PageNo, 2);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(w->writes, QList<int>{3});
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"13*03+002\",12,0\r\n");
}

TEST_F(CardListFloorsTest, ACopyTakesACardOfAnotherFloorAndTheSheetOffersTheFloorWrittenLast)
{
    open({{1, {"G1", "G2"}}, {2, {"G1", "G5"}}}, [](FloorCards& f) {
        f.files[1] = {{"G1", "4-D25", "3-D22"}, {"G2", "2-D19", "2-D19"}};
    });
    ASSERT_EQ(w->floor(), 1);
    w->mnuToJyokai->click();
    ASSERT_EQ(w->floor(), 2);

    // G1 stands on floor 1, written last: its sheet offers the copy, once
    clickCard(1, 1);
    ASSERT_TRUE(w->ComMaeListCopy->Visible());
    testsupport::click(w->ComMaeListCopy, QPoint(3, 3));
    EXPECT_EQ(w->Marks[0][1], "4-D25");
    EXPECT_EQ(w->Marks[0][2], "3-D22");
    EXPECT_FALSE(w->ComMaeListCopy->Visible());
    EXPECT_TRUE(w->Picture2->Visible());
    w->Cell_Click(1);   // an entry draws the sheet again: the copy is not offered a second time
    w->CalcCom_Click(winfix::calcKeyIndex(QLatin1Char('3')));
    w->CalcCom_Click(16);
    EXPECT_EQ(w->Marks[0][2], "3");
    EXPECT_FALSE(w->ComMaeListCopy->Visible());
    testsupport::click(w->ComListClose, QPoint(3, 3));
    // G5 has no entry there
    clickCard(1, 2);
    EXPECT_FALSE(w->ComMaeListCopy->Visible());

    // G5 takes G2's values from floor 1: the window goes down for the card and back for the copy
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    w->mnuToKakai->click();
    ASSERT_EQ(w->floor(), 1);
    EXPECT_EQ(prompt(), want::kListCopyPrompt);
    clickCard(1, 2);
    EXPECT_EQ(w->floor(), 2);
    EXPECT_EQ(w->OpenMark, 2);
    EXPECT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->Marks[1], (Mark{"G5", "2-D19", "2-D19"}));
    EXPECT_EQ(prompt(), want::kListIdleSheetPrompt);
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "2階試験リスト入力 ");

    // a value by the calculator, then the list ends complete from the top of the first pass
    w->Cell_Click(0);
    for (QChar ch : QStringLiteral("5"))
        w->CalcCom_Click(winfix::calcKeyIndex(ch));
    w->CalcCom_Click(16);
    EXPECT_EQ(w->Marks[1][1], "5");
    testsupport::click(w->ComListClose, QPoint(3, 3));
    w->files[3] = {};
    w->files[4] = {};
    qrt95::jobContext().EntryWork = 0;
    w->mnuToJyokai->click();   // floors 3 and R have no marks and are passed
    EXPECT_EQ(slabListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 13);
    EXPECT_EQ(progressOnDisk(), 13);
}

TEST_F(CardListFloorsTest, AnIncompleteListAtTheTopAsksNamesItsMarkAndLowersTheProgress)
{
    qrt95::jobContext().EntryWork = qrt95::stepCode(WorkStep::BeamList);
    qrt95::jobContext().SinkouStep = 20;
    open({{4, {"RG1"}}});
    ASSERT_EQ(w->floor(), 4);
    EXPECT_EQ(menus(), "次処理へ/下階へ");
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "梁リスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith("未完了の符号：R階 RG1"));
    EXPECT_FALSE(winfix::startShown());
    EXPECT_EQ(w->fromFloor(), 4);

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 12);
    EXPECT_EQ(progressOnDisk(), 12);
    EXPECT_EQ(slabListShown, 0);
}

// A member's own sheet: the picture where the member puts it, in the member's units; its labels on
// their places (a cell not placed stays hidden), a cell opened by the drawing, a label of its own
// that acts also while an entry is open.
TEST_F(CardListFloorsTest, AMemberDrawnSheetPlacesItsLabelsAndTheyAct)
{
    openDrawn({{1, {"G1"}}});
    ASSERT_EQ(w->floor(), 1);
    const double pageLeft = w->Picture1->ScaleLeft(), unit = std::fabs(w->Picture1->ScaleWidth()) / 100;
    clickCard(1, 1);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_NEAR(w->Picture2->Left(), pageLeft, unit);
    EXPECT_NEAR(w->Picture2->Width(), std::fabs(w->Picture1->ScaleWidth()) / 2, unit);
    EXPECT_EQ(w->Picture2->ScaleWidth(), 200);
    vbui::Label* up = w->SheetLabel("LblUp");
    vbui::Label* dn = w->SheetLabel("LblDn");
    vbui::Label* name = w->SheetLabel("LblName");
    ASSERT_TRUE(up && dn && name);
    EXPECT_NEAR(up->Left(), 20, 2);
    EXPECT_NEAR(up->Top(), 80, 2);
    EXPECT_FALSE(dn->Visible());
    EXPECT_TRUE(name->Visible());
    EXPECT_EQ(name->Caption(), "G1");
    // close at the upper left, copy at the upper right, inside the sheet
    const double bh = w->ComListClose->Height();
    EXPECT_NEAR(w->ComListClose->Top(), 100 - bh / 5, 1);
    EXPECT_LT(w->ComListClose->Left() + w->ComListClose->Width(), w->ComListCopy->Left());
    EXPECT_NEAR(w->ComListCopy->Left() + w->ComListCopy->Width(), 200 - w->ComListCopy->Width() / 20, 1);
    // the drawing opened the empty top bars
    EXPECT_EQ(w->ItemName, "上端筋");
    EXPECT_TRUE(w->CalcPicture->Visible());
    w->CalcCom_Click(winfix::calcKeyIndex('5'));
    w->CalcCom_Click(16);
    EXPECT_EQ(w->Marks[0][1], "5");
    EXPECT_EQ(up->Caption(), "上 5");
    ASSERT_TRUE(dn->Visible());
    EXPECT_NEAR(dn->Top(), 40, 2);
    testsupport::click(dn, QPoint(2, 2));
    EXPECT_EQ(w->ItemName, "下端筋");
    // the name acts while the entry is open: the mark emptied, its sheet drawn again
    const int draws = dynamic_cast<DrawnCards*>(w)->draws;
    testsupport::click(name, QPoint(2, 2));
    EXPECT_EQ(w->Marks[0][1], "");
    EXPECT_GT(dynamic_cast<DrawnCards*>(w)->draws, draws);
    EXPECT_FALSE(dn->Visible());
    EXPECT_EQ(w->ItemName, "上端筋");
}
