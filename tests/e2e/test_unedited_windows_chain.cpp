// The job of every element kind (columns, footings, a ground beam, a strip, a mat, walls with an
// opening, beams, slabs, a void slab, a slab on grade, stairs), whose settings and lists hold
// empty items, opened in the settings window or in one list window and left with no edit: the
// chain run afterwards writes every sheet byte for byte as the run before, and the tally counts the
// same premium rate. What a window puts into an empty item is what the calculations count for it.
#include "calc/beamcalc/beam_run.h"
#include "calc/colcalc/column_run.h"
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/staircalc/stair_calculation.h"
#include "calc/wallcalc/wall_calculation.h"
#include "lists/beam/frm_bem_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/frm_door_list.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/wall/frm_wall_list.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/system.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/model/tally/tally_weights.h"
#include "start/syoki_set_frm.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <map>
#include <optional>

namespace unedited_chain {

const QString kJobFolder = QStringLiteral("\\data\\d8e_001_chain\\");

// Answers every box as a user leaving with no edit would: OK, いいえ to a question.
class AnswerNo : public vbui::DialogService {
public:
    QStringList asked;
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        asked << r.text;
        const int b = r.buttons();
        return b == vbui::vbYesNoCancel || b == vbui::vbYesNo ? vbui::vbNo : vbui::vbOK;
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return {}; }
};

QDir jobDir() { return QDir(testsupport::localPath(QStringLiteral("D:") + kJobFolder)); }

const QDir& source()
{
    static const QDir d(QStringLiteral(FRAMEQS_FIXTURES "/../../fuzz/calc_chain_job"));
    return d;
}

// The job's files put back as stored, every other file of the folder gone.
void putJob()
{
    QDir job = jobDir();
    for (const QString& f : job.entryList(QDir::Files))
        job.remove(f);
    const QStringList files = source().entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << qPrintable(source().path());
    for (const QString& f : files)
        ASSERT_TRUE(QFile::copy(source().filePath(f), job.filePath(f)));
}

// Every sheet file the chain wrote, by name.
using Written = std::map<QString, QByteArray>;

Written writtenSheets()
{
    Written out;
    const QDir job = jobDir();
    for (int kind = qrt95::KISO; kind < qrt95::kBuiKindCount; ++kind)
        for (int nn = 0; nn < qrt95::kSheetFloors; ++nn)
            for (bool working : {false, true}) {
                const QString name = qrt95::SheetFile_Name(kind, nn, working);
                QFile file(job.filePath(name));
                if (!name.isEmpty() && file.open(QIODevice::ReadOnly))
                    out[name] = file.readAll();
            }
    return out;
}

// The chain run over the job as it stands: every file it wrote, and the tally's premium rate.
std::pair<Written, double> runChain()
{
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const qrt95::FormulaQuietScope quiet;
    const std::function<calc::Calculation()> chain[] = {
        [] { return calc::KisoCalculation(); }, [] { return calc::ColumnCalculation(); },
        [] { return calc::BeamCalculation(); }, [] { return calc::SlabCalculation(); },
        [] { return calc::WallCalculation(); }, [] { return calc::StairCalculation(); },
    };
    for (const auto& calculation : chain) {
        const calc::CalcRunResult r = calc::CalcRun(calculation(), calc::CalcProgress{}, 150);
        EXPECT_TRUE(r.completed) << qPrintable(r.failure.text);
    }
    const Written out = writtenSheets();
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    return {out, qrt95::Tally_JobRate()};
}

// A window opened over the job as a user opens it and left with no edit.
struct Window {
    const char* name;
    std::function<void()> openAndLeave;
};

template <class W> std::function<void()> listWindow(vbui::MenuItem* W::*end)
{
    return [end] {
        W* w = listkeys::open<W>();
        ASSERT_NE(w, nullptr);
        (w->*end)->click();
        vbui::DoEvents();
    };
}

void settingsWindow()
{
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    syoki::showSyokiSetFrm();
    syoki::SyokiSetFrm* f = syoki::syokiSetFrm(false);
    ASSERT_NE(f, nullptr);
    vbui::DoEvents();
    ASSERT_TRUE(f->SyokiEndCom->isEnabled());
    f->SyokiEndCom->click();
    vbui::DoEvents();
}

class UneditedWindowChain : public ::testing::Test {
protected:
    AnswerNo boxes;
    void SetUp() override
    {
        winfix::setUpJob(kJobFolder, QStringLiteral("chain"), 19);
        qrt95::planView().ZuScale = 150;
        vbui::setDialogService(&boxes);
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        vbui::setDialogService(&testsupport::dialogs());
    }
};

TEST_F(UneditedWindowChain, NoWindowLeftWithNoEditChangesAWrittenSheet)
{
    ASSERT_NO_FATAL_FAILURE(putJob());
    const auto [first, rate] = runChain();
    ASSERT_FALSE(first.empty());

    const Window windows[] = {
        {"settings", settingsWindow},
        {"wall list", listWindow<lists::FrmWAllList>(&lists::FrmWAllList::mnuWallListEnd)},
        {"stair list", listWindow<lists::FrmKDNList>(&lists::FrmKDNList::MnuKDNlistEnd)},
        {"openings list", listWindow<lists::FrmDoorList>(&lists::FrmDoorList::MnuDoorListEnd)},
        {"slab list", listWindow<lists::FrmSLBList>(&lists::FrmSLBList::MnuSlabListEnd)},
        {"beam list", listWindow<lists::FrmBEMlist>(&lists::FrmBEMlist::mnuToJyokai)},
        {"column list", listWindow<lists::FrmCLMlist>(&lists::FrmCLMlist::mnuToJyokai)},
        {"footing list", listWindow<lists::FrmKisoList>(&lists::FrmKisoList::MnuKisoListEnd)},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NO_FATAL_FAILURE(putJob());
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        qrt95::jobContext().EntryWork = 19;   // a re-edit: no first-pass question
        qrt95::jobContext().SinkouStep = 19;
        ASSERT_NO_FATAL_FAILURE(w.openAndLeave());
        winfix::tearDownWindows();
        const auto [again, rateAgain] = runChain();
        EXPECT_EQ(rateAgain, rate);
        for (const auto& [file, bytes] : first) {
            const auto it = again.find(file);
            if (it == again.end())
                ADD_FAILURE() << qPrintable(file) << " is no longer written";
            else
                EXPECT_TRUE(it->second == bytes) << qPrintable(file) << " is written otherwise";
        }
        for (const auto& [file, bytes] : again)
            EXPECT_TRUE(first.count(file)) << qPrintable(file) << " is written only after the window";
    }
}

} // namespace unedited_chain
