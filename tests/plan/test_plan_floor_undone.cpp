// A floor opened over a file not read whole, changed, はい to the question, and the change undone
// back to what was read: leaving the floor (up to the next, or down from the first to the menu)
// leaves the floor's files byte for byte as they were. The change kept (no undo, or undone and
// done again) writes them over; until the window writes the change they stand as they were. Each
// window on its own path: its delete-all, the undo button, its moves.
#include "plan/area/frm_kyokai.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/clm_model.h"
#include "plan/column/frm_clm.h"
#include "plan/door/frm_door.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/slab/frm_slab.h"
#include "plan/wall/frm_wall.h"
#include "shared/model/jobfiles/wall_file.h"
#include "support/list_plan_marks.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

#include <QPoint>
#include <vector>

namespace plan_floor_undone_test {

using qrt95::MayRewrite;

// Has no drive letter, which jobFile() puts in front. The backslash at the end is needed, as file
// names are added straight after it.
const QString kFolder = QStringLiteral("\\data\\d8e_001_戻階\\");

const std::vector<qrt95::WallRec> kWalls = {winfix::straightWall(QStringLiteral("W18"), 10000, 10000, 16000, 10000),
                                            winfix::straightWall(QStringLiteral("W15"), 16000, 10000, 16000, 17000)};

// Each window's step, the floor's files (the first is the one damaged), how they are made whole,
// what the damage adds (more after the records, unless the window says), its delete-all and its
// moves up and down.
template <class Form> struct Floor1;

// The general template has no body, so a window listed in Windows without a specialisation of its
// own does not compile. All members are static; the test never makes a Floor1 object.
template <> struct Floor1<plan::frmDoor> {
    static constexpr int step = 6;
    static QStringList files() { return {QStringLiteral("Door01.d8e")}; }
    static void make()
    {
        // The openings stand on these walls, (12000, 10000) on the first and (16000, 14000) on the
        // second, so the wall file is made along with them. It is not in files(), so its bytes are
        // not compared.
        ASSERT_TRUE(qrt95::WallFile_Write(1, kWalls, MayRewrite::Yes));
        ASSERT_TRUE(qrt95::DoorFile_Write(1,
                                          {listplans::opening("AW", "1", 12000, 10000),
                                           listplans::opening("SD", "2", 16000, 14000)},
                                          MayRewrite::Yes));
    }
    static vbui::MenuItem* allDelete(plan::frmDoor& w) { return w.MnuAllSakujyo; }
    static vbui::MenuItem* up(plan::frmDoor& w) { return w.MNuTojyokai; }
    static vbui::MenuItem* down(plan::frmDoor& w) { return w.MnuToKakai; }
};

template <> struct Floor1<plan::frmCLM> {
    static constexpr int step = 2;
    // The order counts: the first name is the file that gets damaged and that must be named in the
    // message on opening. The second stays whole but is still compared after an undo.
    static QStringList files() { return {QStringLiteral("PartCLUM01.d8e"), QStringLiteral("TogoCLUM01.d8e")}; }
    static void make()
    {
        ASSERT_TRUE(plan::CLMdataOut(1, winfix::fourColumns(), qrt95::ClmFloorRewrite::afresh()).isEmpty());
    }
    static vbui::MenuItem* allDelete(plan::frmCLM& w) { return w.AllClmSakujyo; }
    static vbui::MenuItem* up(plan::frmCLM& w) { return w.MnuToJyokai; }
    static vbui::MenuItem* down(plan::frmCLM& w) { return w.MnuToKakai; }
};

template <> struct Floor1<plan::frmKyokai> {
    static constexpr int step = 4;
    // The area file stands first, though it is made second, so that it is the one damaged.
    static QStringList files() { return {QStringLiteral("AllArea01.d8e"), QStringLiteral("KyoKaiSen01.d8e")}; }
    static void make()
    {
        ASSERT_TRUE(qrt95::KyoKaiSenFile_Write(1, {{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 4000}},
                                               MayRewrite::Yes));
        ASSERT_TRUE(qrt95::AllAreaFile_Write(1, {listplans::stairArea("K1", 1000), listplans::stairArea("K2", 3000)},
                                             MayRewrite::Yes));
    }
    static vbui::MenuItem* allDelete(plan::frmKyokai& w) { return w.AllZkSakujyo; }
    static vbui::MenuItem* up(plan::frmKyokai& w) { return w.MnuTojyokai; }
    static vbui::MenuItem* down(plan::frmKyokai& w) { return w.MnuTokakai; }
};

template <> struct Floor1<plan::FrmBeam> {
    static constexpr int step = 6;
    static QStringList files() { return {QStringLiteral("Beam01.d8e")}; }
    static void make()
    {
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {listplans::beam("G1", 300, 2000), listplans::beam("G2", 350, 5000)},
                                          MayRewrite::Yes));
    }
    // a beam cut short, named: the floor can be left with it
    static QByteArray damage() { return "0,300,\"G3\",12000,1\r\n"; }
    static vbui::MenuItem* allDelete(plan::FrmBeam& w) { return w.mnuAllSakujyo; }
    static vbui::MenuItem* up(plan::FrmBeam& w) { return w.MnuToJyokai; }
    static vbui::MenuItem* down(plan::FrmBeam& w) { return w.MnuToKakai; }
};

template <> struct Floor1<plan::frmWALL> {
    static constexpr int step = 3;
    static QStringList files() { return {QStringLiteral("Wall01.d8e")}; }
    static void make() { ASSERT_TRUE(qrt95::WallFile_Write(1, kWalls, MayRewrite::Yes)); }
    static vbui::MenuItem* allDelete(plan::frmWALL& w) { return w.MnuAllSakujyo; }
    static vbui::MenuItem* up(plan::frmWALL& w) { return w.mnuToJyokai; }
    static vbui::MenuItem* down(plan::frmWALL& w) { return w.mnuToKakai; }
};

template <> struct Floor1<plan::frmKISO> {
    static constexpr int step = 7;
    static QStringList files() { return {QStringLiteral("Kiso01.d8e")}; }
    static void make()
    {
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {listplans::footing("F1", 3000, 3000), listplans::footing("F2", 7000, 3000)},
                                          MayRewrite::Yes));
    }
    static vbui::MenuItem* allDelete(plan::frmKISO& w) { return w.MnuAllKill; }
    static vbui::MenuItem* up(plan::frmKISO& w) { return w.MnuToJyoKai; }
    static vbui::MenuItem* down(plan::frmKISO& w) { return w.MnuToKakai; }
};

// Slabs of 2000 square off both axes, so that the slab plan keeps them.
template <> struct Floor1<plan::FrmSlab> {
    static constexpr int step = 8;
    static QStringList files() { return {QStringLiteral("Slab01.d8e")}; }
    static qrt95::SlabRec slab(const char* name, float x0)
    {
        qrt95::SlabRec s = listplans::slab(QString::fromLatin1(name), x0);
        // Position and edges move together, so the slab's shape is unchanged.
        s.SlabPosY += 1000;
        for (qrt95::SlabEdgeRec& e : s.SlabEdges) {
            e.SlabEdge.y1 += 1000;
            e.SlabEdge.y2 += 1000;
        }
        return s;
    }
    static void make() { ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("S1", 1000), slab("S2", 4000)}, MayRewrite::Yes)); }
    static vbui::MenuItem* allDelete(plan::FrmSlab& w) { return w.MnuAllSakujyo; }
    static vbui::MenuItem* up(plan::FrmSlab& w) { return w.MNuTojyokai; }
    static vbui::MenuItem* down(plan::FrmSlab& w) { return w.MnuToKakai; }
};

// The base class depends on Form, so its members are not found by their bare names; they have to
// be reached through this->, here and in the tests.
template <class Form> class PlanFloorUndoneTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override
    {
        this->setUpWindowJob(kFolder, QStringLiteral("戻階"), Floor1<Form>::step,
                             {2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17});
    }
    QString jobFile(const QString& name) const { return QStringLiteral("D:") + kFolder + name; }
    // Gives the bytes in the order of files(), so entry i of two calls is the same file and the
    // front one is the damaged file.
    std::vector<QByteArray> floorBytes() const
    {
        std::vector<QByteArray> out;
        for (const QString& f : Floor1<Form>::files())
            out.push_back(testsupport::readBytes(jobFile(f)));
        return out;
    }
};

using Windows = ::testing::Types<plan::frmDoor, plan::frmCLM, plan::frmKyokai, plan::FrmBeam, plan::frmWALL,
                                 plan::frmKISO, plan::FrmSlab>;
// The test below runs once for each window type. With two ways out and three cases that is six
// rounds a window, and 42 for the seven.
TYPED_TEST_SUITE(PlanFloorUndoneTest, Windows);

TYPED_TEST(PlanFloorUndoneTest, AChangeUndoneBackToWhatWasReadLeavesTheFloorsFilesAsTheyWere)
{
    using F = Floor1<TypeParam>;
    QByteArray tail = "1,2\r\n";
    // True only for a specialisation that has damage(); for the others the branch is dropped when
    // compiling, so they need no such member. FrmBeam is the one that brings its own bytes.
    if constexpr (requires { F::damage(); })
        tail = F::damage();
    // The undo button swaps between two states: after no click the change stands, after one the
    // floor is as read, after two the change is back. asRead says which of these the files must
    // show once the floor is left.
    const struct Case {
        const char* what;
        int undos;
        bool asRead;
    } cases[] = {{"kept", 0, false}, {"undone", 1, true}, {"undone and done again", 2, false}};
    for (const bool up : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(up ? "up" : "down to the menu");
            SCOPED_TRACE(c.what);
            // Each round makes the files again, because the one before left them written over or
            // still damaged.
            F::make();
            const QString damagedFile = this->jobFile(F::files().front());
            const QByteArray whole = testsupport::readBytes(damagedFile);
            testsupport::writeBytes(damagedFile, whole + tail);
            // Taken after the damage, so the added bytes are part of what an undone change must
            // leave in place.
            const std::vector<QByteArray> before = this->floorBytes();
            // The window of the round before must be gone first, or the new one would not start by
            // reading the files just made.
            this->closeWindows();
            // The answer is lined up before the window opens, because the message about the
            // damaged file comes up during open().
            testsupport::dialogs().answer(vbui::vbOK);
            TypeParam& w = this->open();
            ASSERT_TRUE(testsupport::dialogs().last().text.contains(F::files().front()));
            // The click brings up two dialogs, so two answers wait for it. The last one shown is
            // the question whether to write over the file, and it gets the yes.
            testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbYes);
            F::allDelete(w)->click();
            ASSERT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("書き換えますか")));
            // a kill now finds the file as it was or with the change, never cut to what was read
            EXPECT_NE(testsupport::readBytes(damagedFile), whole) << "nothing but the change written over";
            // Zero undos skip the loop, which leaves the delete-all standing.
            for (int i = 0; i < c.undos; ++i)
                testsupport::click(&w.WariCom(5), QPoint(3, 3));
            if (up) {
                F::up(w)->click();
                // Leaving has to be checked by itself: a window that refused to move would stay on
                // floor 1 with its files untouched, and the undone case would pass for the wrong
                // reason.
                EXPECT_TRUE(w.MidasiLAbel->Caption().contains(QStringLiteral("2"))) << "the floor is left";
            } else {
                // From floor 1 there is no floor below, so this closes the plan; w is not used
                // again after it.
                F::down(w)->click();
                EXPECT_TRUE(this->startShown()) << "the window is left";
            }
            // Read only after the floor is left, since the move itself may write the files.
            const std::vector<QByteArray> after = this->floorBytes();
            if (c.asRead) {
                // Covers the floor's undamaged files too: a change undone must not show in any of
                // them.
                for (size_t i = 0; i < before.size(); ++i)
                    EXPECT_EQ(after[i], before[i]) << F::files()[int(i)].toStdString() << " byte for byte";
            } else {
                EXPECT_NE(after.front(), before.front()) << "written over";
                // The check above would also pass if the change were written and the unread bytes
                // still followed it; this one rules that out.
                EXPECT_FALSE(after.front().endsWith(tail)) << "what was not read is gone";
            }
            // An answer left over would mean that an expected dialog never came up, and it would
            // be given to the wrong dialog in the next round.
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
        }
    }
}

} // namespace plan_floor_undone_test
