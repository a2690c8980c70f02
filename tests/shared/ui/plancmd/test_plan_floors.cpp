// The floor layer of the plan windows, configured by a window with no files of its own: moves,
// the next work step, suspend, the previous-floor copy and delete-all.
#include "platform/core/vbpath.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "shared/ui/plancmd/plan_window_setup.h"
#include "support/plan_window_test.h"

#include <functional>
#include <map>
#include <utility>

using namespace qrt95;

namespace {

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_階層\\");

// A floor holds `items`, kept in `stored` by its saves; each save answers `saveOk`.
class FloorWindow : public PlanCommandForm, public PlanDocument {
public:
    FloorWindow() : PlanCommandForm(QStringLiteral("frmFloorTest"))
    {
        up = new vbui::MenuItem(this, QStringLiteral("上階へ"));
        down = new vbui::MenuItem(this, QStringLiteral("下階へ"));
        up->onClick = [this] { Floors.Up(); };
        down->onClick = [this] { Floors.Down(); };
        copyButton = CanvasButton_Make(QStringLiteral("前階コピー"), QStringLiteral("ComCopy"), [this] { Floors.PrevCopy(); });
        Undo_Set(WorkFileUndo({}, [this] { events << QStringLiteral("undo"); }, [] {}));
        Document_Set(this);

        PlanFloorSetup s;
        s.step = WorkStep::WallPlan;
        s.caption = QStringLiteral("試験");
        s.floor = [this] { return floor; };
        s.floor_Set = [this](int f) { floor = f; };
        s.up = up;
        s.down = down;
        s.headingAfter = QStringLiteral("階 試験");
        s.read = [this](int f) {
            items = stored[f];
            events << QStringLiteral("read %1").arg(f);
        };
        s.save = [this] {
            events << QStringLiteral("save");
            if (auto run = std::exchange(duringSave, nullptr))
                run();
            if (saveOk)
                stored[floor] = items;
            return saveOk;
        };
        s.left = [this](int from, int) { previous = from; };
        s.passes = {{WorkStep::WallPlan, WorkStep::WallList, true}, {WorkStep::OpeningPlan, WorkStep::OpeningList}};
        s.savesOnSuspend = true;
        s.prevCopy.button = copyButton;
        s.prevCopy.from = [this] { return previous; };
        s.prevCopy.offered = [this] { return previous > 0 && items == 0; };
        s.prevCopy.buttonAfter = QStringLiteral("階コピー");
        s.prevCopy.promptAfter = QStringLiteral(" を写します。");
        s.prevCopy.questionAfter = QStringLiteral(" を写しますか。");
        s.prevCopy.title = QStringLiteral("前階コピー");
        s.prevCopy.copy = [this](int from) {
            events << QStringLiteral("copy %1").arg(from);
            items = 1;
        };
        s.allDelete.any = [this] { return items > 0; };
        s.allDelete.prompt = QStringLiteral(" 全削除。");
        s.allDelete.question = QStringLiteral("この階をすべて削除します。");
        s.allDelete.title = QStringLiteral("全削除");
        s.allDelete.remove = [this] {
            events << QStringLiteral("remove");
            items = 0;
        };
        s.unread = [this] { return PlanFiles_Unread({{QStringLiteral("Test%1.d8e").arg(floor), rewrite[floor]}}); };
        s.unreadAgreed = [this] { rewrite[floor] = MayRewrite::Yes; };
        Floors.Setup_Set(std::move(s));
    }
    void Form_Load() override
    {
        PlanCommandForm::Form_Load();
        floor = PlanWindow_GridReturnFloor();
    }
    void Form_Activate() override { Floors.Enter(); }
    void draw() override {}

    PlanFloors Floors{*this};
    vbui::MenuItem* up = nullptr;
    vbui::MenuItem* down = nullptr;
    vbui::CommandButton* copyButton = nullptr;
    int floor = 0, previous = 0, items = 0;
    std::map<int, int> stored;
    std::map<int, MayRewrite> rewrite;   // each floor's file: its reading's answer (none: Yes)
    bool saveOk = true;
    QStringList events;
    std::function<void()> duringSave;   // run once by the next save
};

class PlanFloorsTest : public winfix::PlanWindowTest<FloorWindow> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kJobFolder, QStringLiteral("階層"), 4,
                       {stepCode(firstPassNext(WorkStep::WallPlan)), stepCode(WorkStep::WallList),
                        stepCode(WorkStep::OpeningList)});
    }
    // The window opened on the floor, its events of the opening forgotten.
    FloorWindow& openOn(int floor)
    {
        jobContext().ReturnKai = int16_t(floor);
        open();
        w->events.clear();
        return *w;
    }
    QString resumeMarker() const
    {
        return testsupport::readCp932File(QStringLiteral("D:") + kJobFolder + QStringLiteral("StrStop.d8e"));
    }
};

TEST_F(PlanFloorsTest, MovesSaveTheFloorFirstAndAFailedSaveKeepsIt)
{
    openOn(1);
    EXPECT_EQ(w->down->Caption(), QStringLiteral("ﾒﾆｭｰ画面へ"));
    w->up->click();
    EXPECT_EQ(w->floor, 2);
    EXPECT_EQ(w->previous, 1);
    EXPECT_EQ(w->events, (QStringList{QStringLiteral("save"), QStringLiteral("read 2")}));
    EXPECT_EQ(w->MidasiLAbel->Caption(), QStringLiteral("2階 試験"));
    EXPECT_EQ(w->down->Caption(), QStringLiteral("下階へ"));

    w->saveOk = false;
    w->events.clear();
    for (vbui::MenuItem* m : {w->up, w->down}) {
        m->click();
        EXPECT_EQ(w->floor, 2);
        EXPECT_EQ(w->previous, 1) << "the floor was not left";
    }
    EXPECT_EQ(w->events, (QStringList{QStringLiteral("save"), QStringLiteral("save")}));

    w->saveOk = true;
    w->down->click();
    w->down->click();
    EXPECT_TRUE(startShown()) << "below the first floor the start window";
}

// A save that holds the window busy itself ends its hold inside the move's: the menus that get in
// while the move still runs are refused, and the window is busy until the move is over.
TEST_F(PlanFloorsTest, MenusWhileAMoveStillSavesAreRefusedPastTheSavesOwnHold)
{
    openOn(1);
    bool busyAfterInner = false;
    w->duringSave = [&] {
        {
            PlanBusy own(*w);
        }
        busyAfterInner = w->Busy();
        w->up->click();
        w->down->click();
    };
    w->up->click();
    EXPECT_TRUE(busyAfterInner);
    EXPECT_EQ(w->events, (QStringList{QStringLiteral("save"), QStringLiteral("read 2")})) << "one move only";
    EXPECT_EQ(w->floor, 2);
    EXPECT_FALSE(w->Busy());
    EXPECT_TRUE(w->Prompt_Idle());
}

TEST_F(PlanFloorsTest, AResumedFloorIsTakenOnceWithinTheJob)
{
    jobContext().ResumeCode = makeResumeCode(WorkStep::WallPlan, 9, 0);
    openOn(1);
    EXPECT_EQ(w->floor, 4) << "the roof level is the highest";
    EXPECT_TRUE(jobContext().ResumeCode.isEmpty());
    EXPECT_EQ(w->up->Caption(), QStringLiteral("次処理へ"));
    w->down->click();
    EXPECT_EQ(w->floor, 3);
}

TEST_F(PlanFloorsTest, TheTopLevelPassesOnByTheFirstPassOrTheMatchingReEdit)
{
    const int wallListReached = stepProgress(WorkStep::WallList);
    struct Case {
        const char* label;
        WorkStep entry;
        int progress;
        int opens;   // 0: the start window
    } cases[] = {
        {"first pass", WorkStep::None, 4, stepCode(firstPassNext(WorkStep::WallPlan))},
        {"re-edit reached", WorkStep::WallPlan, wallListReached, stepCode(WorkStep::WallList)},
        {"re-edit not reached", WorkStep::WallPlan, wallListReached - 1, 0},
        {"second pass", WorkStep::OpeningPlan, stepProgress(WorkStep::OpeningList), stepCode(WorkStep::OpeningList)},
        {"no pass for the entry", WorkStep::GridPlan, 99, 0},
    };
    for (const Case& c : cases) {
        opened.clear();
        JobContext& job = jobContext();
        job.EntryWork = stepCode(c.entry);
        job.SinkouStep = int16_t(c.progress);
        openOn(4);
        w->up->click();
        EXPECT_EQ(w->events.value(0), QStringLiteral("save")) << c.label;
        if (c.opens == 0) {
            EXPECT_TRUE(opened.empty()) << c.label;
            EXPECT_TRUE(startShown()) << c.label;
            vbui::Forms::find(kStartWindowName)->Unload();
        } else {
            EXPECT_EQ(opened[c.opens], 1) << c.label;
        }
        if (c.entry == WorkStep::None) {
            EXPECT_EQ(job.SinkouStep, stepProgress(WorkStep::WallPlan)) << c.label;
        }
    }
}

TEST_F(PlanFloorsTest, SuspendSavesFirstAndStaysWhenTheSaveFails)
{
    openOn(2);
    w->saveOk = false;
    testsupport::dialogs().answer(vbui::vbOK);
    w->Floors.Suspend();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(resumeMarker().isEmpty());

    w->saveOk = true;
    testsupport::dialogs().answer(vbui::vbCancel);
    w->Floors.Suspend();
    EXPECT_EQ(programEnds, 0) << "cancelled";

    testsupport::dialogs().answer(vbui::vbOK);
    w->Floors.Suspend();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(resumeMarker().startsWith(QStringLiteral("\"04*02+000\""))) << resumeMarker().toStdString();
}

TEST_F(PlanFloorsTest, DeleteAllAsksAndOnlyOkTakesTheUndoCopyAndDeletes)
{
    openOn(1);
    const int asked = int(testsupport::dialogs().records().size());
    w->Floors.AllDelete();
    EXPECT_EQ(int(testsupport::dialogs().records().size()), asked) << "nothing to delete: no question";

    w->items = 3;
    testsupport::dialogs().answer(vbui::vbCancel);
    w->Floors.AllDelete();
    EXPECT_EQ(w->items, 3);
    EXPECT_TRUE(w->events.isEmpty()) << "no undo copy either";

    testsupport::dialogs().answer(vbui::vbOK);
    w->Floors.AllDelete();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("全削除"));
    EXPECT_EQ(w->items, 0);
    EXPECT_EQ(w->events, (QStringList{QStringLiteral("undo"), QStringLiteral("remove")}));
}

// A floor with a file not read whole: told once when entered; its first change asks once whether
// to write that file over (はい: the window's answer Yes; いいえ: left), a floor read whole asks
// nothing.
TEST_F(PlanFloorsTest, AFloorsFirstChangeAsksOnceWhetherToWriteAFileNotReadWhole)
{
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer == vbui::vbYes ? "はい" : "いいえ");
        delete w;
        testsupport::dialogs().reset();
        jobContext().ReturnKai = 1;
        w = new FloorWindow;
        w->rewrite[1] = MayRewrite::No;
        testsupport::dialogs().answer(vbui::vbOK);
        w->Load();
        w->Show();
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Test1.d8e」を全部は読めませんでした。")));
        const size_t told = testsupport::dialogs().records().size();

        testsupport::dialogs().answer(answer);
        w->Undo_Backup();
        ASSERT_EQ(testsupport::dialogs().records().size(), told + 1);
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「Test1.d8e」は全部は読めていません。")));
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("試験"));
        EXPECT_EQ(w->rewrite[1], answer == vbui::vbYes ? MayRewrite::Yes : MayRewrite::No);
        w->Undo_Backup();
        EXPECT_EQ(testsupport::dialogs().records().size(), told + 1) << "asked once";
        EXPECT_TRUE(w->events.endsWith(QStringLiteral("undo"))) << "the undo copy is taken after the question";

        w->Floors.Leave(2);
        w->Undo_Backup();
        EXPECT_EQ(testsupport::dialogs().records().size(), told + 1) << "a floor read whole asks nothing";
    }
}

// The question names the files not read whole, and, where files left with them were read whole
// (they name each other's records), those it would write over too.
TEST(PlanFilesRewriteAsk, NamesWhatWasNotReadWholeAndWhatWouldBeWrittenOver)
{
    const struct Case {
        PlanFilesUnread files;
        QString text;
    } cases[] = {
        {PlanFiles_Unread({{QStringLiteral("A.d8e"), MayRewrite::No}, {QStringLiteral("B.d8e"), MayRewrite::Yes}}),
         QStringLiteral("「A.d8e」は全部は読めていません。この変更で書き換えると、読めなかったデータは失われます。"
                        "書き換えますか？\r「いいえ」では書き換えません。")},
        {PlanFiles_UnreadGroups({{{QStringLiteral("A.d8e"), MayRewrite::Yes}, {QStringLiteral("B.d8e"), MayRewrite::No}}}),
         QStringLiteral("「B.d8e」は全部は読めていません。この変更で「A.d8e」「B.d8e」を書き換えると、"
                        "読めなかったデータは失われます。書き換えますか？\r「いいえ」では書き換えません。")},
        // groups apart: only the group of the file not read whole is named
        {PlanFiles_UnreadGroups({{{QStringLiteral("A.d8e"), MayRewrite::Yes}},
                                 {{QStringLiteral("B.d8e"), MayRewrite::Yes}, {QStringLiteral("C.d8e"), MayRewrite::AskFirst}}}),
         QStringLiteral("「C.d8e」は全部は読めていません。この変更で「B.d8e」「C.d8e」を書き換えると、"
                        "読めなかったデータは失われます。書き換えますか？\r「いいえ」では書き換えません。")},
        {PlanFiles_UnreadGroups({{{QStringLiteral("A.d8e"), MayRewrite::No}},
                                 {{QStringLiteral("B.d8e"), MayRewrite::Yes}, {QStringLiteral("C.d8e"), MayRewrite::Yes}}}),
         QStringLiteral("「A.d8e」は全部は読めていません。この変更で書き換えると、読めなかったデータは失われます。"
                        "書き換えますか？\r「いいえ」では書き換えません。")},
    };
    for (const Case& c : cases) {
        for (const int answer : {vbui::vbYes, vbui::vbNo, vbui::vbCancel}) {   // vbCancel: the close box
            testsupport::dialogs().reset();
            testsupport::dialogs().answer(answer);
            EXPECT_EQ(PlanFiles_RewriteAsk(c.files, QStringLiteral("試験")), answer == vbui::vbYes);
            EXPECT_EQ(testsupport::dialogs().last().text, c.text);
            EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);   // Enter keeps the file
        }
    }
}

TEST_F(PlanFloorsTest, TheFloorLeftIsOfferedToAnEmptyFloorAndCopiedAfterOk)
{
    openOn(1);
    w->items = 1;
    w->up->click();
    ASSERT_TRUE(w->copyButton->isVisible());
    EXPECT_EQ(w->copyButton->Caption(), QStringLiteral("1階コピー"));

    w->events.clear();
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->copyButton, QPoint(3, 3));
    EXPECT_FALSE(w->copyButton->isVisible());
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("1 を写しますか。"));
    EXPECT_TRUE(w->events.isEmpty());

    w->Floors.CopyButton_Show();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->copyButton, QPoint(3, 3));
    EXPECT_EQ(w->events, (QStringList{QStringLiteral("undo"), QStringLiteral("copy 1")}));
    EXPECT_FALSE(w->copyButton->isVisible());
}

} // namespace

// After はい, each save of a floor puts a file left back to its bytes as read when the save wrote
// it as it wrote the floor as read: files left alone one by one, files left together (both not read
// whole, or one) only when all are back; a file that was missing when read goes again. The save at
// はい itself is put back at once: until a change is written the files stand as read. いいえ leaves
// every save as it was.
TEST_F(PlanFloorsTest, AFileLeftGoesBackAsReadWhenTheFloorIsWrittenAsRead)
{
    const QString a = QStringLiteral("A.d8e"), b = QStringLiteral("B.d8e");
    const auto path = [](const QString& name) { return QStringLiteral("D:") + kJobFolder + name; };
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        if (bytes.isNull()) {
            if (vb::FileExists(path(name)))
                vb::Kill(path(name));
        } else
            testsupport::writeBytes(path(name), bytes);
    };
    const auto bytesOf = [&](const QString& name) {
        return vb::FileExists(path(name)) ? testsupport::readBytes(path(name)) : QByteArray();
    };
    const struct Case {
        const char* what;
        bool together;
        QByteArray bAsRead;          // null: missing
        QByteArray aNow, bNow;       // what the last save writes ("R": as the floor as read)
        int answer;
        QByteArray aWant, bWant;     // "D": the damaged bytes; "R" as written; null: missing
        bool bUnreadable = false;    // the other's bytes could not be had when read
        bool bNotWhole = false;      // the other was not read whole either
    } cases[] = {
        {"alone, back", false, "b\r\n", "R", "R", vbui::vbYes, "D", "R"},
        {"alone, changed", false, "b\r\n", "2", "R", vbui::vbYes, "2", "R"},
        {"together, both back", true, "b\r\n", "R", "R", vbui::vbYes, "D", "b\r\n"},
        {"together, the other changed", true, "b\r\n", "R", "2", vbui::vbYes, "R", "2"},
        {"together, the other missing when read", true, QByteArray(), "R", "R", vbui::vbYes, "D", QByteArray()},
        {"together, the other not to be had when read", true, "b\r\n", "R", "R", vbui::vbYes, "R", "R", true},
        {"together, both not read whole, the other changed", true, "b\r\n", "R", "2", vbui::vbYes, "R", "2", false,
         true},
        {"together, both not read whole, both back", true, "b\r\n", "R", "R", vbui::vbYes, "D", "b\r\n", false, true},
        {"いいえ", true, "b\r\n", "R", "R", vbui::vbNo, "R", "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::dialogs().reset();
        put(a, "D");
        put(b, c.bAsRead);
        const auto written = [](const QByteArray& now) { return now == "R" ? QByteArray("R\r\n") : now; };
        QByteArray aState = "R", bState = "R";
        const auto save = [&] {
            put(a, written(aState));
            put(b, written(bState));
            return true;
        };
        PlanFilesQuestion q;
        testsupport::dialogs().answer(vbui::vbOK).answer(c.answer);
        const QString unreadable =
            vb::testhooks::setUnreadableFile(c.bUnreadable ? vb::mapPath(path(b)) : QString());
        const std::pair<QString, MayRewrite> readA{a, MayRewrite::No},
            readB{b, c.bNotWhole ? MayRewrite::No : MayRewrite::Yes};
        q.ReadFloor(c.together ? PlanFiles_UnreadGroups({{readA, readB}}) : PlanFiles_Unread({readA, readB}),
                    QStringLiteral("試験"), [] {}, save);
        vb::testhooks::setUnreadableFile(unreadable);
        q.AskOnce();
        EXPECT_EQ(bytesOf(a), c.bUnreadable ? QByteArray("R\r\n") : QByteArray("D"))
            << "the save at はい put back at once (where it can be)";
        aState = c.aNow;
        bState = c.bNow;
        save();
        q.Settle();
        EXPECT_EQ(bytesOf(a), written(c.aWant));
        EXPECT_EQ(vb::FileExists(path(b)), !c.bWant.isNull());
        EXPECT_EQ(bytesOf(b), written(c.bWant));
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
}

// Files in groups each written only together, the groups apart (PlanFiles_UnreadGroups): after
// はい a group goes back as read only when every file of it is back, whatever another group does;
// a group holding no file not read whole is never put back. A save's answer for a group is its
// most guarded file's.
TEST_F(PlanFloorsTest, FilesInGroupsGoBackAsReadOnlyGroupByGroup)
{
    const QString a = QStringLiteral("A.d8e"), b = QStringLiteral("B.d8e"), c = QStringLiteral("C.d8e"),
                  d = QStringLiteral("D.d8e");
    const auto path = [](const QString& name) { return QStringLiteral("D:") + kJobFolder + name; };
    const struct Case {
        const char* what;
        QByteArray cNow;     // what the last save writes to C ("R": as the floor as read)
        QByteArray bWant;    // "b": back as read
    } cases[] = {
        {"its group back", "R", "b"},
        {"its group's other file changed", "2", "R"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::dialogs().reset();
        for (const QString& name : {a, b, c, d})
            testsupport::writeBytes(path(name), name.left(1).toLower().toLatin1());
        QByteArray cState = "R";
        const auto save = [&] {
            testsupport::writeBytes(path(a), "R");
            testsupport::writeBytes(path(b), "R");
            testsupport::writeBytes(path(c), cState);
            testsupport::writeBytes(path(d), "R");
            return true;
        };
        PlanFilesQuestion q;
        testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbYes);
        q.ReadFloor(PlanFiles_UnreadGroups({{{a, MayRewrite::No}},
                                            {{b, MayRewrite::AskFirst}, {c, MayRewrite::Yes}},
                                            {{d, MayRewrite::Yes}}}),
                    QStringLiteral("試験"), [] {}, save);
        q.AskOnce();
        cState = k.cNow;
        save();
        q.Settle();
        EXPECT_EQ(testsupport::readBytes(path(a)), "a") << "a group of its own goes back";
        EXPECT_EQ(testsupport::readBytes(path(b)), k.bWant);
        EXPECT_EQ(testsupport::readBytes(path(c)), k.cNow == "R" ? QByteArray("c") : k.cNow);
        EXPECT_EQ(testsupport::readBytes(path(d)), "R") << "read whole: written as saved";
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
    EXPECT_EQ(PlanFiles_GroupRewrite({MayRewrite::Yes, MayRewrite::AskFirst, MayRewrite::Yes}), MayRewrite::AskFirst);
    EXPECT_EQ(PlanFiles_GroupRewrite({MayRewrite::AskFirst, MayRewrite::No}), MayRewrite::No);
    EXPECT_EQ(PlanFiles_GroupRewrite({MayRewrite::Yes, MayRewrite::Yes}), MayRewrite::Yes);
}
