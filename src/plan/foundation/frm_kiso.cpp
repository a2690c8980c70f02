// The foundation window: controls, menus, loading, the floor layer as this window configures it,
// saving and the plan.
#include "plan/foundation/frm_kiso.h"

#include "plan/foundation/kiso_footing_cmd.h"
#include "plan/foundation/kiso_jw_cmd.h"
#include "plan/foundation/kiso_boundary_cmd.h"
#include "plan/foundation/kiso_delete_cmd.h"
#include "plan/foundation/kiso_end_cmd.h"
#include "plan/foundation/kiso_mat_cmd.h"
#include "plan/foundation/kiso_strip_cmd.h"
#include "plan/foundation/kiso_wall_strip_cmd.h"
#include "plan/foundation/model/kiso_strips.h"

#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/elements/footing_strip.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/beam_draw.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/footing_pad_draw.h"
#include "shared/ui/elements/footing_strip_draw.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/jw_import.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <algorithm>

namespace plan {

using qrt95::planView;
using qrt95::setShown;

frmKISO::frmKISO() : qrt95::PlanCommandForm(kName)
{
    // The heading is the label of the base window under this window's own name; both pointers mean
    // the same control.
    KisoMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    KariEndCom->setCaption(QStringLiteral("基礎仮線終了"));
    Panels_Draggable();
    // A right click with the calculator open takes the command one step back.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // Return in the keyboard's box confirms what the box holds, typed there or on the panel.
    routing.keyBoxIsEntry = true;
    // The panel's BS in every naming forgets the name remembered for the next offer.
    routing.bsForgetsOffer = true;
    // Names typed on the keyboard show in the case of the panel's letter keys.
    KeyDspText->onChange = [this] { qrt95::KeyBox_FollowCase(*this); };
    // The tables in memory are the working state; the undo button gives back the table of the
    // command last run (all three for any other).
    Undo_Set(qrt95::WorkFileUndo(
        {},
        [this] {
            // All three tables are copied together, since the undo below may exchange any of them,
            // depending on the command last run.
            Footing_Backup(Floor);
            StripFooting_Backup(Floor);
            MatFoundation_Backup(Floor);
        },
        [this] {
            // A mat waiting for its name is dropped first, as the right button drops it.
            if (auto* m = Command_As<MatRegionCommand>())
                m->Naming_End();
            // The same for a footing and, below, for an imported one: the naming is ended before
            // the tables are exchanged, so that it does not go on for a record the undo has just
            // taken away.
            if (auto* k = Command_As<FootingDrawCommand>())
                k->Naming_End();
            if (auto* j = Command_As<JwFootingCommand>())
                j->Naming_End();
            // The strip end command is cancelled as a whole, again before its table changes under
            // it.
            if (auto* e = Command_As<StripEndCommand>())
                e->cancel();
            // The name of a delete command does not tell which table it changed. Both delete
            // commands therefore remember what they deleted last, and only that is exchanged; the
            // return keeps Kiso_Undo from exchanging tables a second time.
            if (const auto* d = Command_As<KobetuKillCommand>()) {
                KisoDeleted_UndoSwap(Floor, d->lastDeleted());
                return;
            }
            if (const auto* d = Command_As<KuiKillCommand>()) {
                KisoDeleted_UndoSwap(Floor, d->lastDeleted());
                return;
            }
            // For the remaining commands the name is enough to choose the table.
            Kiso_Undo(Floor, Command_Name());
        }));
    // The model takes its own undo copies before each change; the floor's question comes first.
    Floor.changing = [this] { BeforeChange(); };
    Command_Add<MatRegionCommand>();
    Command_Add<BeamStripCommand>();
    Command_Add<WallStripCommand>();
    Command_Add<StripEndCommand>();
    Command_Add<MatBoundaryCommand>();
    Command_Add<KobetuKillCommand>();
    Command_Add<KuiKillCommand>();
    footingCommands_Add();
    buildMenus();
    // Has to follow buildMenus(): the setup copies the pointers MnuToJyoKai and MnuToKakai, which
    // are null until the menus are made.
    Floors_Configure();
    Document_Set(this);
}

frmKISO::~frmKISO() = default;

void frmKISO::registerWindow()
{
    vbui::Forms::registerForm<frmKISO>(kName);
    // The work step opens the window by the name registered just above, so both registrations
    // belong together.
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void frmKISO::buildMenus()
{
    MnuFile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    MnuFileStop = subItem(MnuFile, "中    断");
    MnuToKksHenko = subItem(MnuFile, "基準線変更");
    MnuDokurituKiso = new vbui::MenuItem(this, QStringLiteral("独立基礎"));
    MnuBeamCFT = new vbui::MenuItem(this, QStringLiteral("梁下布基礎"));
    MnuWallCFT = new vbui::MenuItem(this, QStringLiteral("壁下布基礎"));
    MnuBetaKiso = new vbui::MenuItem(this, QStringLiteral("べた基礎"));
    BetaKiso1 = subItem(MnuBetaKiso, "領 域 指 定");
    BetaKIso2 = subItem(MnuBetaKiso, "境界線指定");
    MnuKisoKill = new vbui::MenuItem(this, QStringLiteral("削除"));
    MnuKisiKill01 = subItem(MnuKisoKill, "個別削除");
    mnuKuiSakujyo = subItem(MnuKisoKill, "矩囲削除");
    MnuAllKill = subItem(MnuKisoKill, "全  削 除");
    MnuToJyoKai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    MnuCFTEdg = new vbui::MenuItem(this, QStringLiteral("布基礎端部処理"));
    // 布基礎端部処理 waits for a strip with a free end.
    MnuCFTEdg->setEnabled(false);
    // Comes after MnuDokurituKiso is made, as the isolated footing commands are sub-items of that
    // heading.
    footingMenus_Build();

    // None while the window is busy.
    Menu_Set(*MnuFileStop, [this] { MnuFileStop_Click(); });
    Menu_Set(*MnuToKksHenko, [this] { MnuToKksHenko_Click(); });
    Menu_Set(*MnuToJyoKai, [this] { MnuToJyoKai_Click(); });
    Menu_Set(*MnuToKakai, [this] { MnuToKakai_Click(); });
    Menu_Set(*MnuAllKill, [this] { MnuAllKill_Click(); });
    Menu_Set(*BetaKiso1, [this] { Menu_Command(kCmdRyoikiBeta); });
    Menu_Set(*MnuBeamCFT, [this] { Menu_Command(kCmdBeamCft); });
    Menu_Set(*MnuWallCFT, [this] { Menu_Command(kCmdWallCft); });
    Menu_Set(*MnuCFTEdg, [this] { Menu_Command(kCmdCftEdge); });
    Menu_Set(*BetaKIso2, [this] { Menu_Command(kCmdKyokaiBeta); });
    Menu_Set(*MnuKisiKill01, [this] { Menu_Command(kCmdKobetuKill); });
    Menu_Set(*mnuKuiSakujyo, [this] { Menu_Command(kCmdKuiKill); });
}

void frmKISO::Menu_Command(const QString& cmdName)
{
    Command_Switch(cmdName, CommandSwitch().endedBy(RunningEnd::Kept));
}

void frmKISO::KisoMenus_Disable()
{
    // 布基礎端部処理 is left out of the closing: its state follows the strips of the floor and not the
    // running command, so it may stay open while the other menus are shut.
    MnuDokurituKiso->setEnabled(false);
    for (vbui::MenuItem* m : {MnuFile, MnuBeamCFT, MnuWallCFT, MnuBetaKiso, MnuKisoKill, MnuToJyoKai, MnuToKakai})
        m->setEnabled(false);
    StripEndMenu_Update();
}

void frmKISO::KisoMenus_Enable()
{
    // Counterpart of KisoMenus_Disable() over the same menus. It opens them without looking at the
    // running command, so the callers decide when: reload() asks for no command, commandEnded()
    // runs when one is over.
    MnuDokurituKiso->setEnabled(true);
    for (vbui::MenuItem* m : {MnuFile, MnuBeamCFT, MnuWallCFT, MnuBetaKiso, MnuKisoKill, MnuToJyoKai, MnuToKakai})
        m->setEnabled(true);
    StripEndMenu_Update();
}

void frmKISO::StripEndMenu_Update() { MnuCFTEdg->setEnabled(StripEndMenu_Enabled(Floor)); }

// ------------------------------------------------------------------ load and floors

void frmKISO::Form_Load()
{
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, LabelKaku, KariEndCom, Picture2, &PicWindow(1),
                               &PicWindow(2)});
    MnuFileStop->setEnabled(true);
    mnuOpenJW->setVisible(qrt95::JwImport_Available());
    // The floor has to be set before Form_Activate(), because Floors.Enter() learns through the
    // setup's floor function which floor to show.
    CurKai = int16_t(qrt95::PlanWindow_GridReturnFloor());
    PlanWindow_ClearEntries();
}

void frmKISO::Floors_Configure()
{
    // The setup is a set of functions that Floors calls back at each stage of a floor change. They
    // capture this window, which owns Floors, so they do not outlive it.
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    // CurKai is the floor the window is on; Floor.KisoKai is the floor the tables belong to. The
    // file names below are made from the second.
    s.floor = [this] { return int(CurKai); };
    s.floor_Set = [this](int floor) { CurKai = int16_t(floor); };
    s.up = MnuToJyoKai;
    s.down = MnuToKakai;
    s.headingAfter = QStringLiteral("階 基礎伏図 ");
    s.setsJobFloor = true;
    s.read = [this](int floor) {
        // Stays in force to the end of the function, so the window also counts as busy while the
        // message about removed strips is open.
        qrt95::PlanBusy busy(*this);
        // All three undo copies are taken from what was read: no other floor's copy survives.
        KisoFloor_Load(Floor, int16_t(floor));
        // The plan is drawn as the files hold it, and only then are the strips compared with the
        // beams. The offer draws again by itself if it removed something.
        Plan_Redraw();
        BCFTandBeamTrim_Offer();
    };
    s.entered = [this](int floor) {
        // In the first pass floor 1 too reads "下階へ" (it leads to the start window all the same).
        if (floor == 1 && qrt95::jobContext().EntryWork == 0)
            MnuToKakai->setCaption(QStringLiteral("下階へ"));
        setShown(*ComHelpBotn, true);
        // Depends on the strips just read, so it has to be asked anew for each floor entered.
        StripEndMenu_Update();
    };
    s.unread = [this] {
        // Pairs each file with the answer of its own reading, so that the files not read whole can
        // be told from the others.
        return qrt95::PlanFiles_Unread({{qrt95::KisoFileName(Floor.KisoKai), Floor.DksRewrite},
                                        {qrt95::CfKisoFileName(Floor.KisoKai), Floor.CftRewrite},
                                        {qrt95::BetaKisoFileName(Floor.KisoKai), Floor.BetaRewrite}});
    };
    // One agreement covers the three files together, including those that were read whole.
    s.unreadAgreed = [this] { Floor.DksRewrite = Floor.CftRewrite = Floor.BetaRewrite = qrt95::MayRewrite::Yes; };
    s.save = [this] { return KisoData_Save(); };
    s.left = [this](int, int) {
        Return_Menu();
        KisoMidasiLAbel->setCaption(QStringLiteral(" "));
        Picture1->Cls();
    };
    s.savesOnSuspend = true;

    // A reference into s, so everything has to be filled in through it before s is moved away
    // below.
    qrt95::PlanFloorDelete& all = s.allDelete;
    all.command = QStringLiteral(" ") + kCmdAllKill + QStringLiteral(" ");
    all.prompt = QStringLiteral(" 基礎データ全削除。");
    all.question = QStringLiteral("作図した基礎データをすべて削除します。");
    all.title = QStringLiteral("基礎データ全削除");
    all.remove = [this] {
        // The tables are emptied first and then written, so the files on disk follow at once.
        // KisoData_Save() tells the user itself if a file fails.
        Kiso_AllKill(Floor);
        KisoData_Save();
    };
    Floors.Setup_Set(std::move(s));
}

// This handler and the five below only pass the event on; the work comes back through the
// functions set in Floors_Configure().
void frmKISO::Form_Activate() { Floors.Enter(); }
void frmKISO::MnuToJyoKai_Click() { Floors.Up(); }
void frmKISO::MnuToKakai_Click() { Floors.Down(); }
void frmKISO::MnuFileStop_Click() { Floors.Suspend(); }
void frmKISO::MnuToKksHenko_Click() { Floors.GridEdit(); }
void frmKISO::MnuAllKill_Click() { Floors.AllDelete(); }

void frmKISO::BCFTandBeamTrim_Offer()
{
    // Copied before the trim, which changes Floor.Cft in place. The copy serves twice, as the undo
    // table and to find out which strips are gone.
    const std::vector<CfKisoRec> before = Floor.Cft;
    if (!BCFTandBeamTrim(Floor))
        return;
    // The flags say which beams carry a strip, and draw() picks the size and colour of the beam
    // names by them, so they must be rebuilt before the redraw.
    BemCftFlag_Rebuild(Floor);
    // Loading left the undo copy equal to the table as read. It is set again here so that the undo
    // button brings the removed strips back.
    Floor.CftB = before;
    QStringList gone;
    // Whole records are compared, not names: from strips A, B and C with B taken off, only "B" is
    // listed.
    for (const CfKisoRec& c : before)
        if (std::find(Floor.Cft.begin(), Floor.Cft.end(), c) == Floor.Cft.end())
            gone << c.CftName;
    // Drawn before the message, so that the plan behind the box already shows the floor without
    // these strips. The files are not written here.
    Plan_Redraw();
    vbui::MsgBox(kStripRecheckMessage + QStringLiteral("\r　\r梁が変わった布基礎を外しました：") +
                     gone.join(QStringLiteral("、")) + QStringLiteral("\r（undoボタンで戻せます）"),
                 vbui::vbOKOnly | vbui::vbInformation, kStripRecheckTitle);
}

// ------------------------------------------------------------------ saving

bool frmKISO::KisoData_Save()
{
    // Each result is kept in its own variable so that all three files are tried. Joined in one &&
    // expression, a failed footing file would keep the strips and mats from being written.
    const bool footings = Footing_Save(Floor);
    const bool strips = StripFooting_Save(Floor);
    const bool mats = MatFoundation_Save(Floor);
    if (footings && strips && mats)
        return true;
    vbui::MsgBox(QStringLiteral("基礎データのファイルを保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    return false;
}

// ------------------------------------------------------------------ the plan

namespace {

// Takes the table changeable because the drawing may hand back label points; drawing the plan can
// therefore alter Floor.Dks.
void footingsDraw(std::vector<KisoRec>& dks)
{
    const int n = int(dks.size());
    if (n == 0)
        return;
    // The column count is that of the footing with the most edges, and at least 1. Footings with 4
    // and 6 edges share a table of 2 rows by 6 columns; counts tells the drawing that the first
    // row ends at column 4.
    int edges = 1;
    for (const KisoRec& k : dks)
        edges = std::max(edges, int(k.DksEdge.size()));
    vb::Array1<QString> names(n);
    vb::Array1<float> lx(n), ly(n);
    vb::Array1<int16_t> counts(n);
    vb::Array2<float> x1(n, edges), y1(n, edges), x2(n, edges), y2(n, edges);
    for (int i = 1; i <= n; ++i) {
        const KisoRec& k = dks[size_t(i - 1)];
        names(i) = k.DksName;
        lx(i) = k.DksX;
        ly(i) = k.DksY;
        counts(i) = int16_t(k.DksEdge.size());
        for (int e = 1; e <= counts(i); ++e) {
            // Only the end points are carried over; the tables have no column for R, so the edges
            // go to the drawing as straight lines.
            const LineArc& l = k.DksEdge[size_t(e - 1)];
            x1(i, e) = l.x1;
            y1(i, e) = l.y1;
            x2(i, e) = l.x2;
            y2(i, e) = l.y2;
        }
    }
    // Names, label points, counts and edges are matched by the same 1-based row, which is dks
    // position + 1.
    qrt95::Footing_Fill_Draw(int16_t(n), names, lx, ly, counts, x1, y1, x2, y2, kKisoLightCyan, kKisoYellow);
    // A footing given its label point by the drawing keeps it.
    for (int i = 1; i <= n; ++i) {
        dks[size_t(i - 1)].DksX = lx(i);
        dks[size_t(i - 1)].DksY = ly(i);
    }
}

// The edges of a single mat as the drawing wants them: two-dimensional tables with one row, the
// edge number as the second index, counted from 1.
struct EdgeArrays {
    vb::Array2<float> x1, y1, R, x2, y2;
    explicit EdgeArrays(const std::vector<LineArc>& edges)
    {
        // An empty list still gets one column, so the upper bound never falls to 0. That column is
        // unused, since the real count is passed beside the tables.
        const int n = std::max<int>(1, int(edges.size()));
        // The arguments are bounds in pairs: with 3 edges, row 1 to 1 and columns 1 to 3.
        for (vb::Array2<float>* a : {&x1, &y1, &R, &x2, &y2})
            a->ReDim(1, 1, 1, n);
        for (int e = 1; e <= int(edges.size()); ++e) {
            const LineArc& l = edges[size_t(e - 1)];
            x1(1, e) = l.x1;
            y1(1, e) = l.y1;
            R(1, e) = l.R;
            x2(1, e) = l.x2;
            y2(1, e) = l.y2;
        }
    }
};

void matsDraw(const std::vector<BetaKisoRec>& mats)
{
    for (const BetaKisoRec& m : mats) {
        // Outline and cut lines get tables of their own, as their counts differ. Both live to the
        // end of the loop pass and so through the call that uses them.
        const EdgeArrays a(m.BetaEdge), b(m.BetaCut);
        // Mats are drawn one at a time, hence the count 1 and the single row. A mat without cut
        // lines passes 0 as its second edge count.
        qrt95::MatFoundation_Draw(1, kKisoLightCyan, kKisoWhite, kKisoYellow, m.BetaX, m.BetaY, m.BetaName, m.BetaDepth,
                                  {int16_t(m.BetaEdge.size()), a.x1, a.y1, a.R, a.x2, a.y2},
                                  {int16_t(m.BetaCut.size()), b.x1, b.y1, b.R, b.x2, b.y2});
    }
}

// StripFooting_Draw for every strip footing of the floor.
void stripsDraw(const KisoFloor& f)
{
    if (f.Cft.empty())
        return;
    qrt95::CfKisoArrays a;
    // The arrays have to be sized for all strips before CfKisoArrays_Put fills them and returns
    // the count.
    a.ReDim(int(f.Cft.size()));
    const int16_t n = qrt95::CfKisoArrays_Put(f.Cft, a);
    // The spans are views and copy nothing; the beam and wall tables must stay unchanged during
    // the call.
    qrt95::StripFooting_DrawAll(qrt95::StripFootingListRef::of(n, a), std::span<const qrt95::BeamRec>(f.Bem),
                                std::span<const qrt95::WallRec>(f.Wal));
}

} // namespace

void frmKISO::draw()
{
    // Declared first so that it covers all the drawing below and ends with the function.
    qrt95::CanvasPaintHold hold;
    // The footings are drawn filled and therefore come first; columns, walls, beams, names and
    // grid go over them. A change of this order can hide what is drawn earlier.
    footingsDraw(Floor.Dks);
    stripsDraw(Floor);
    // The strips of a batch waiting for the instruction end (WorkStrip_SidesDraw).
    for (const WkCftRec& c : Floor.WkCft) {
        // Both sides are drawn for each waiting strip, but a name only if one is given and it is
        // that of a wall strip.
        qrt95::Shape_DrawElement(c.CftS1, kKisoYellow);
        qrt95::Shape_DrawElement(c.CftS2, kKisoYellow);
        if (!c.CftName.isEmpty() && qrt95::StripFooting_IsWallStrip(c.CftName))
            qrt95::Name_Text_Draw(c.CftAxis.x1, c.CftAxis.y1, c.CftAxis.R, c.CftAxis.x2, c.CftAxis.y2, c.CftName,
                                  planView().ViewRitu * 8 / 10 + 8, kKisoYellow);
    }
    matsDraw(Floor.Beta);
    // The floor wraps each column record in a structure of its own, while the drawing takes plain
    // records, so these are copied out first.
    std::vector<qrt95::ColumnRec> columns;
    columns.reserve(Floor.Clm.size());
    for (const qrt95::FloorColumn& c : Floor.Clm)
        columns.push_back(c.rec);
    qrt95::ColumnRecs_Draw(columns, kKisoLightCyan);
    if (!Floor.Wal.empty())
        qrt95::Beams_Draw(int16_t(Floor.Wal.size()), std::span<const qrt95::WallRec>(Floor.Wal), kKisoGrey);
    if (!Floor.Bem.empty())
        qrt95::FoundationBeams_Draw(int16_t(Floor.Bem.size()), std::span<const qrt95::BeamRec>(Floor.Bem), kKisoOlive);
    // The text size grows with the view: at ViewRitu 5 the name of a beam with a strip gets 5 * 8
    // / 10 + 8 = 12, and that of any other beam 4 + 6 = 10.
    const double v = planView().ViewRitu;
    for (int i = 0; i < Floor.BemCount(); ++i) {
        const qrt95::BeamRec& b = Floor.Bem[size_t(i)];
        // The flag table may be shorter than the beam table; a beam without an entry counts as
        // carrying no strip.
        const bool hosts = size_t(i) < Floor.BemCftFlag.size() && Floor.BemCftFlag[size_t(i)] != 0;
        qrt95::Name_Text_Draw(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, b.BemName, v * 8 / 10 + (hosts ? 8 : 6),
                              hosts ? kKisoWhite : kKisoLightCyan);
    }
    // The beams 梁下布基礎 offers, their names once more in grey.
    if (Command_Name() == kCmdBeamCft)
        for (int j = 1; j <= Floor.BemCount(); ++j)
            if (BeamStrip_Offered(Floor, j)) {
                // BeamStrip_Offered counts beams from 1, the table from 0. The name is written at
                // the larger of the two sizes above and covers the one already there.
                const qrt95::BeamRec& b = Floor.Bem[size_t(j - 1)];
                qrt95::Name_Text_Draw(b.Sin.x1, b.Sin.y1, b.Sin.R, b.Sin.x2, b.Sin.y2, b.BemName, v * 8 / 10 + 8,
                                      kKisoGrey);
            }
    qrt95::Grid_Load_Draw(*this);
    if (auto* j = dynamic_cast<JwFootingCommand*>(Command_Find(kCmdJwKiso)))
        j->drawPlaced();
    // The canvas was drawn anew, so a running footing command has to learn that its own marks are
    // gone. This comes last, after everything else is on the canvas.
    if (auto* k = Command_As<FootingDrawCommand>())
        k->canvasCleared();
    if (auto* j = Command_As<JwFootingCommand>())
        j->canvasCleared();
}

void frmKISO::reload()
{
    // While a command runs the menus keep the state it gave them; opening them here would let
    // another command start in the middle of it.
    if (Command_Name().isEmpty())
        KisoMenus_Enable();
}

void frmKISO::commandEnded()
{
    if (SijiEndCom->isVisible())
        setShown(*SijiEndCom, false);
    // The redraw takes off what the finished command left on the canvas and shows its result; the
    // menus are opened only after that.
    Plan_Redraw();
    KisoMenus_Enable();
    setShown(*ComHelpBotn, true);
}

} // namespace plan
