// The wait for the companion program in every window that imports drafting-program lines: while
// it runs (a clipboard owner that answers late keeps it running), the prompt line shows the busy
// text under the wait pointer; afterwards the window's placing prompt, or with nothing taken the
// prompt from before the import.
#include "plan/area/frm_kyokai.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/frm_clm.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/grid/frm_kjs.h"
#include "plan/wall/frm_wall.h"
#include "support/plan_window_test.h"
#include "support/want_texts.h"
#include "support/window_job_fixture.h"

#include <QFile>
#include <QGuiApplication>

namespace {

const QString kWaitFolder = QStringLiteral("\\data\\d8e_001_取込待\\");

// Each window's step, its import item and the prompt it shows once lines wait to be placed.
template <class Form> struct ImportOf;

template <> struct ImportOf<plan::frmKJS> {
    static constexpr int step = 1;
    static vbui::MenuItem* item(plan::frmKJS& w) { return w.comJwcGet; }
    static QString placing() { return want::kIdlePrompt; }
};
template <> struct ImportOf<plan::frmCLM> {
    static constexpr int step = 2;
    static vbui::MenuItem* item(plan::frmCLM& w) { return w.mnuGetNewJW; }
    static QString placing() { return want::kClmJwIdlePrompt; }
};
template <> struct ImportOf<plan::frmKyokai> {
    static constexpr int step = 4;
    static vbui::MenuItem* item(plan::frmKyokai& w) { return w.mnuGetNewJW; }
    static QString placing() { return want::kKyoJwPickPrompt; }
};
template <> struct ImportOf<plan::FrmBeam> {
    static constexpr int step = 6;
    static vbui::MenuItem* item(plan::FrmBeam& w) { return w.mnuJwNew; }
    static QString placing() { return want::kJwBasePointPrompt; }
};
template <> struct ImportOf<plan::frmWALL> {
    static constexpr int step = 3;
    static vbui::MenuItem* item(plan::frmWALL& w) { return w.mnuGetNewJW; }
    static QString placing() { return want::kJwBasePointPrompt; }
};
template <> struct ImportOf<plan::frmKISO> {
    static constexpr int step = 7;
    static vbui::MenuItem* item(plan::frmKISO& w) { return w.mnuGetNewJW; }
    static QString placing() { return want::kJwBasePointPrompt; }
};

// What the prompt line paints while the companion runs, and the pointer meanwhile.
struct WaitPaints : QObject {
    QString running = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\running"));
    QStringList seen;
    QList<Qt::CursorShape> pointers;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && QFile::exists(running)) {
            seen << static_cast<vbui::Label*>(o)->Caption();
            const QCursor* c = QGuiApplication::overrideCursor();
            pointers << (c ? c->shape() : Qt::ArrowCursor);
        }
        return false;
    }
};

template <class Form> class PlanImportWaitTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override { this->setUpWindowJob(kWaitFolder, QStringLiteral("取込待"), ImportOf<Form>::step, {2, 6, 13}); }
    // The import with a companion that runs a while and then leaves the lines (none: no file).
    void importLate(const QStringList& lines, WaitPaints& paints)
    {
        winfix::writeCompanion(lines, 0.5);
        this->w->CMDIfmLabel->installEventFilter(&paints);
        ImportOf<Form>::item(*this->w)->click();
        this->w->CMDIfmLabel->removeEventFilter(&paints);
    }
};

using ImportWindows = ::testing::Types<plan::frmKJS, plan::frmCLM, plan::frmKyokai, plan::FrmBeam, plan::frmWALL,
                                 plan::frmKISO>;
TYPED_TEST_SUITE(PlanImportWaitTest, ImportWindows);

} // namespace

TYPED_TEST(PlanImportWaitTest, TheWaitShowsTheBusyTextAndThePromptComesBack)
{
    winfix::writeCompanion({});
    TypeParam& w = this->open();
    // On an X screen the window is drawn only once the server shows it, as before a user's click.
    testsupport::activate(&w);
    ASSERT_EQ(this->prompt(), want::kIdlePrompt);
    // The window stays blue while lines wait; with none it takes the system colour again.
    const struct {
        QStringList lines;
        QString after;
        int back;
    } cases[] = {
        {{QStringLiteral("2,0,0,0,3000,0,0"), QStringLiteral("2,0,0,0,0,3000,0")}, ImportOf<TypeParam>::placing(),
         0xFF0000},
        {{}, want::kIdlePrompt, int(0x80000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        if (c.lines.isEmpty())
            testsupport::dialogs().answer(vbui::vbOK);
        WaitPaints paints;
        this->importLate(c.lines, paints);
        ASSERT_FALSE(paints.seen.isEmpty()) << "the prompt line is painted during the wait";
        EXPECT_EQ(paints.seen.filter(want::kBusyText).size(), paints.seen.size()) << paints.seen.join(u'|').toStdString();
        EXPECT_EQ(paints.pointers.count(Qt::WaitCursor), paints.pointers.size());
        EXPECT_EQ(this->prompt(), c.after);
        EXPECT_EQ(w.BackColor(), c.back);
        EXPECT_FALSE(w.Busy());
        w.Return_Menu();
    }
}
