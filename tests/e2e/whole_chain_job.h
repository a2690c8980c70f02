#pragma once
// The job of the whole-chain tests: every element kind on two floors, and the chain run from the
// start panel.
#include "calc/calc_windows_register.h"
#include "calc/frm_keisan_ifm.h"
#include "lists/beam/frm_bem_list.h"
#include "support/list_window_keys.h"

#include "wallcalc/wall_openings_fixture.h"
#include "colcalc/colcalc_fixture.h"
#include "support/chain_job_fixture.h"
#include "support/frame_job.h"
#include "kisocalc/ground_beam_fixture.h"
#include "kisocalc/kisocalc_test_data.h"
#include "kisocalc/strip_footing_fixture.h"
#include "staircalc/staircalc_fixture.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"
#include "sheets/model/chooser_logic.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"
#include "shared/model/tally/tally_view.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "tally/frm_syukei_hyo.h"

#include <QCryptographicHash>
#include <QDir>

#include <map>
#include <string>

namespace wholechain {

using namespace colcalctest;
using namespace framejob;

using qrt95::SheetRow;

// The floors of the job: 1 the ground floor with the foundations, 2 the first floor, 3 the roof.
constexpr int kStoreys = 2;

class WholeChain : public testsupport::ChainJob {
protected:
    // Columns C1 at x 1000 and 7600 on y 5000 on every floor, the beam G1 between them over
    // floors 1 and 2. Floor 1: footings F1 under the columns, the ground beam FG1 on their line,
    // the strip S1, the mat B1 with a foundation wall on it, the slab on grade DS1, the wall
    // between the columns with the opening AW1, and the ground stair KD1. Floor 2: the slab S1
    // and the void slab VS1 either side of G1, the wall between the columns and the stair K1.
    // Floor 3 (the roof): G1 and the slab S1.
    static void writeJob()
    {
        using namespace kisotest;
        setFloors(kStoreys, 3500);
        for (int f = 1; f <= kStoreys + 1; ++f) {
            qrt95::jobSettings().KaiL1(f) = QStringLiteral("40");
            qrt95::jobSettings().KaiL2(f) = QStringLiteral("35");
            writeColumns(f, {{"C1", 1000, 5000}, {"C1", 7600, 5000}});
            writeList(f, {{"C1"}});
        }
        ASSERT_NO_FATAL_FAILURE(framejob::writeFoundations());

        for (int f : {2, 3}) {
            ASSERT_TRUE(qrt95::BeamFile_Write(f, {straight("G1", 1300, 7300, 5000, 300)}, qrt95::MayRewrite::Yes));
            std::vector<qrt95::BeamMarkRecord> storey{beamMark("G1")};
            ASSERT_TRUE(qrt95::BemList_Write(f, storey, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        }
        ASSERT_TRUE(qrt95::SlbListFile_Write({slabMark("B1", "150", "Sc50"), slabMark("S1", "150"),
                                              slabMark("VS1-150@500", "300"), slabMark("DS1", "150", "Sc50")}, qrt95::ListKept<qrt95::SlbListRec>::afresh())
                        .ok());
        // G1 runs along y = 5000, 300 wide: S1 rests on its face y = 5150, VS1 on its face y = 4850
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("DS1", box(12000, 5000, 20000, 8000), "EEEE")}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("S1", box(1300, 5150, 7300, 9150), "AEEE"),
                                              slab("VS1-150@500", box(1300, 850, 7300, 4850), "EEAE")}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::SlabFile_Write(3, {slab("S1", box(1300, 5150, 7300, 9150), "AEEE")}, qrt95::MayRewrite::Yes));

        // walls between the column faces on floors 1 and 2, and the foundation wall on the mat
        qrt95::WallRec between = walltest::wall(QString(), 150, 1300, 5000, 7300, 5000);
        between.WallJointS = between.WallJointE = QStringLiteral("C1");   // both ends on the columns
        const qrt95::WallRec onMat = walltest::wall(QString(), 150, 13000, 2500, 19000, 2500);
        ASSERT_TRUE(qrt95::WallFile_Write(1, {between, onMat}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::WallFile_Write(2, {between}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::WallList_Write({walltest::listMark(between, 1), walltest::listMark(between, 2)}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {walltest::door("AW", "1", 4300, 5000)}, qrt95::MayRewrite::Yes));
        QString key1, key2;
        qrt95::WallName_SortKeys(1, 150, QString(), key1, key2);
        ASSERT_TRUE(qrt95::DoorList_Write({framejob::openingMarkAW1(key2)}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());

        ASSERT_TRUE(qrt95::KdnList_Write({stairtest::listRow("K1"), stairtest::listRow("KD1")}, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {stairtest::straightStair("KD1", 9000, 6000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::AllAreaFile_Write(2, {stairtest::straightStair("K1", 9000, 6000)}, qrt95::MayRewrite::Yes));

        qrt95::jobSettings().KataSasihiki = QStringLiteral("2");
        qrt95::jobSettings().KBemSuteHaba = QStringLiteral("100");
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        writeSettings();
    }

    // The start panel of the board step and entry, its button pressed.
    static calc::FrmKeisanIFM* runFrom(int16_t board, int16_t entry)
    {
        qrt95::runState().BoardWork = board;
        qrt95::jobContext().EntryWork = entry;
        qrt95::openStepWindow(board);
        auto* p = dynamic_cast<calc::FrmKeisanIFM*>(vbui::Forms::find(calc::FrmKeisanIFM::kName));
        if (!p || !p->Visible())
            return nullptr;
        testsupport::click(p->comKeisan, QPoint(5, 5));
        vbui::DoEvents();
        return p;
    }

    // Every file of the job folder with its bytes: the sheets, drawing numbers and deduction
    // files the chain writes, and the input it must leave alone.
    static std::map<QString, QByteArray> folderBytes()
    {
        std::map<QString, QByteArray> out;
        for (const QString& f : QDir(jobDir()).entryList(QDir::Files))
            out[f] = testsupport::readBytes(jobFile(f));
        return out;
    }
    static QString boxes()
    {
        QStringList l;
        for (const auto& r : testsupport::dialogs().records())
            l << r.title + QStringLiteral(" / ") + r.text;
        return l.join(QLatin1Char('\n'));
    }

    // The sheet kinds with rows and the floor indexes that hold them.
    struct Sheet {
        int kind;
        int nn;
    };
    static inline const Sheet kSheets[] = {
        {qrt95::KISO, 0}, {qrt95::KBEM, 0}, {qrt95::KSLB, 0}, {qrt95::DOMA, 0}, {qrt95::KWAL, 0}, {qrt95::KCLM, 0},
        {qrt95::COLM, 1}, {qrt95::COLM, 2}, {qrt95::BEAM, 1}, {qrt95::BEAM, 2}, {qrt95::SLAB, 1}, {qrt95::SLAB, 2},
        {qrt95::WALL, 1}, {qrt95::WALL, 2}, {qrt95::STEP, 2},
    };
};

} // namespace wholechain
