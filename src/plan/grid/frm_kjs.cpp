/*
 * Sets up the window in which a plan's grid lines are drawn, from its menus and undo to its
 * opening view. Menu items are tied to commands by name, so the drawing work is left to the
 * commands. The load settles what holds for one opening, such as the title and the way back, while
 * each activation resets the view, reads the working files and redraws. What that reading reports
 * is stored in unread_, which is consulted before a change is made.
 */
#include "plan/grid/frm_kjs.h"

#include "plan/grid/kjs_parts.h"
#include "platform/core/palette.h"

#include "shared/model/grid/grid_files.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_pick.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/ui/plancmd/jw_import.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

qrt95::PlanShellOptions kjsOptions()
{
    qrt95::PlanShellOptions o;
    o.kariEndCom = false;   // the grid-line window has no provisional lines
    return o;
}

} // namespace

frmKJS::frmKJS() : qrt95::PlanCommandForm(kName, kjsOptions())
{
    // A second name for the shell's own heading label: both point to the same control, so a
    // caption set through one shows for the other.
    KijyunMidasiLabel = MidasiLAbel;
    KijyunMidasiLabel->setCaption(kCaption);
    CmSpMJ = TextSizeButton_Make();
    ComHelpBotn->onMouseDown = [this](int button, int, double, double) { ComHelpBotn_MouseDown(button); };
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::AnyCancels;
    routing.faultText = QStringLiteral("基準線ファイルを書き込めませんでした。");
    routing.faultTitle = kCaption;
    // Return in the name box: the box's text is the name.
    routing.keyBoxIsEntry = true;
    Document_Set(this);
    Panels_Draggable();
    buildMenus();
    registerCommands();
    // An address is handed over, not a value, so the flag inside parts_ has to stay in place for
    // as long as the shell may look at it.
    Pending_Set(&parts_->jw.Waiting);
    // Each file is copied record by record (GridFiles_Backup, one file at a time).
    Undo_Set(qrt95::WorkFileUndo(
        {{kjsWorkPath(kLineA), kjsWorkPath(kLineB), kjsWorkPath(kLineC), [] { qrt95::LineFile_Backup(); }},
         {kjsWorkPath(kSnpoA), kjsWorkPath(kSnpoB), kjsWorkPath(kSnpoC), [] { qrt95::SnpoFile_Backup(); }},
         {kjsWorkPath(kBallA), kjsWorkPath(kBallB), kjsWorkPath(kBallC), [] { qrt95::BallFile_Backup(); }}}));
    // unread_ is looked at when a change is about to happen, not now. It may therefore be set
    // here, before any file is read, and still go by what the last activation stored.
    BeforeChange_Set([this] { unread_.AskOnce(); });
}

frmKJS::~frmKJS() = default;

void frmKJS::registerWindow()
{
    // The step's action does no more than show the form by its name, so the name has to be
    // registered as well for the step to open the window.
    vbui::Forms::registerForm<frmKJS>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void frmKJS::buildMenus()
{
    // The index is given with each caption and not counted, because an array may have gaps: kako1
    // has no item 1. The wiring further down must use the same numbers.
    auto arrayItems = [](vbui::MenuItem* parent, vbui::MenuArray& arr, std::initializer_list<std::pair<int, const char*>> items) {
        for (const auto& [index, caption] : items) {
            auto* m = subItem(parent, caption);
            m->setIndex(index);
            arr.add(index, m);
        }
    };
    mnuKihon = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    file1 = subItem(mnuKihon, "縮尺設定");
    fileStop = subItem(mnuKihon, "中断");
    // The items that leave the window run click handlers of their own. They are not named commands
    // and do not go through the command switch below.
    Menu_Set(*fileStop, [this] { fileStop_Click(); });

    mnuTen = new vbui::MenuItem(this, QStringLiteral("点"));
    arrayItems(mnuTen, ten1, {{0, "単独点"}, {1, "相対点"}, {2, "分割点"}, {3, "線上点"}});

    mnuSen = new vbui::MenuItem(this, QStringLiteral("線"));
    arrayItems(mnuSen, sen1, {{0, "2点線"}, {1, "水平線"}, {2, "鉛直線"}, {3, "角度線"}});
    mnuHeiko = subItem(mnuSen, "平行線");
    arrayItems(mnuHeiko, sen11, {{0, "普通平行線"}, {1, "両端平行線"}});

    mnuEnko = new vbui::MenuItem(this, QStringLiteral("円弧"));
    arrayItems(mnuEnko, enko1, {{0, "半径円弧"}, {1, "２点円弧"}, {2, "３点円弧"}, {3, "２直円弧"}});

    mnuKako = new vbui::MenuItem(this, QStringLiteral("削除・加工"));
    arrayItems(mnuKako, kako1, {{0, "切断"}, {2, "伸縮"}, {3, "要素削除"}, {4, "交点削除"}, {5, "矩囲削除"}});

    ido = new vbui::MenuItem(this, QStringLiteral("移動"));
    mnuIdo1 = subItem(ido, "平行移動");
    arrayItems(mnuIdo1, ido11, {{0, "要素"}, {1, "矩囲"}});
    mnuIdo3 = subItem(ido, "回転移動");
    arrayItems(mnuIdo3, ido31, {{0, "要素"}, {1, "矩囲"}});

    mnuKopy = new vbui::MenuItem(this, QStringLiteral("コピー"));
    mnuKopy1 = subItem(mnuKopy, "平行コピー");
    arrayItems(mnuKopy1, Kopy11, {{0, "要素"}, {1, "矩囲"}});
    mnuKopy3 = subItem(mnuKopy, "回転コピー");
    arrayItems(mnuKopy3, Kopy31, {{0, "要素"}, {1, "矩囲"}});
    mnuTaisyo = subItem(mnuKopy, "対称コピー");
    arrayItems(mnuTaisyo, TySCpy, {{0, "要素"}, {1, "矩囲"}});

    mnuSnpo = new vbui::MenuItem(this, QStringLiteral("寸法・通り芯"));
    mnuSnpoSub = subItem(mnuSnpo, "寸  法");
    snpo11 = subItem(mnuSnpoSub, "要素寸法");
    snpo12 = subItem(mnuSnpoSub, "点間寸法");
    snpo13 = subItem(mnuSnpoSub, "線間寸法");
    snpo14 = subItem(mnuSnpoSub, "角度寸法");
    Torisin = subItem(mnuSnpo, "通芯名称");

    KJSend = new vbui::MenuItem(this, QStringLiteral(" 終了"));
    Menu_Set(*KJSend, [this] { KJSend_Click(); });
    ToReturn = new vbui::MenuItem(this, QStringLiteral("処理へ戻る"));
    Menu_Set(*ToReturn, [this] { ToReturn_Click(); });
    comJwcGet = new vbui::MenuItem(this, QStringLiteral("JWcad取込"));

    // Each command item starts its command by its name constant; none while the window is busy.
    // The new command takes over from the running one.
    const CommandSwitch takeOver = CommandSwitch().endedBy(RunningEnd::Kept);
    // Each index must be one that arrayItems added above. The names come as pointers to the
    // constants, so building the lists copies no strings.
    auto wire = [this, &takeOver](vbui::MenuArray& arr, std::initializer_list<std::pair<int, const QString*>> names) {
        for (const auto& [index, name] : names)
            Menu_SetCommand(arr(index), *name, takeOver);
    };
    wire(ten1, {{0, &kCmdTandokuTen}, {1, &kCmdSoutaiTen}, {2, &kCmdDivideTen}, {3, &kCmdSenjyoTen}});
    wire(sen1, {{0, &kCmdNitenSen}, {1, &kCmdSuiheiSen}, {2, &kCmdEntyokuSen}, {3, &kCmdKakudoSen}});
    wire(sen11, {{0, &kCmdFutuuHeiko}, {1, &kCmdRyotanHeiko}});
    wire(enko1, {{0, &kCmdHankeiEn}, {1, &kCmdNitenEnko}, {2, &kCmdEnko3Ten}, {3, &kCmdEnko2Sen}});
    wire(kako1, {{0, &kCmdSetudan}, {2, &kCmdSinsyuku}, {3, &kCmdKjsYosoSakujyo}, {4, &kCmdKotenSakujyo},
                 {5, &kCmdKjsWakuSakujyo}});
    wire(ido11, {{0, &kCmdHeikoIdoYoso}, {1, &kCmdHeikoIdoWaku}});
    wire(ido31, {{0, &kCmdKaitenIdoYoso}, {1, &kCmdKaitenIdoWaku}});
    wire(Kopy11, {{0, &kCmdHeikoCopyYoso}, {1, &kCmdHeikoCopyWaku}});
    wire(Kopy31, {{0, &kCmdKaitenCopyYoso}, {1, &kCmdKaitenCopyWaku}});
    wire(TySCpy, {{0, &kCmdTaisyoCopyYoso}, {1, &kCmdTaisyoCopyWaku}});
    // The dimension items and Torisin are single items outside any menu array, so they are wired
    // one by one.
    Menu_SetCommand(*snpo11, kCmdYosoSnpo, takeOver);
    Menu_SetCommand(*snpo12, kCmdTenkanSnpo, takeOver);
    Menu_SetCommand(*snpo13, kCmdSenkanSnpo, takeOver);
    Menu_SetCommand(*snpo14, kCmdKakudoSnpo, takeOver);
    Menu_SetCommand(*Torisin, kCmdTorisin, takeOver);
}

// ------------------------------------------------------------------ load and activation

void frmKJS::Form_Load()
{
    // Zeroed before the shell's own load runs, and again at each activation.
    planView().WinRitu[1] = planView().WinRitu[2] = 0;
    qrt95::PlanCommandForm::Form_Load();
    // The title bar's close is the window's 中断.
    CloseBox_Set([this] { fileStop_Click(); });
    const qrt95::JobContext& c = qrt95::jobContext();
    // A saved left of 0 counts as no saved position, and the window is centred: with a screen 1920
    // wide and a window 1000 wide it starts at 460.
    const float left = qrt95::runState().FrmLeftSave;
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    ImportMode_Leave(vb::palette::kLightGrey);
    setCaption(QStringLiteral("zize基準線作図 工事名(") + c.KojiMei + QStringLiteral(")"));

    // Names the work the user came from on the return item. For any other step the general caption
    // given in buildMenus stays.
    switch (qrt95::stepOfGridReturn(c.ReturnWork)) {
    case qrt95::WorkStep::ColumnPlan: ToReturn->setCaption(QStringLiteral("柱の処理へ戻る")); break;
    case qrt95::WorkStep::WallPlan: ToReturn->setCaption(QStringLiteral("壁の処理へ戻る")); break;
    case qrt95::WorkStep::BeamPlan: ToReturn->setCaption(QStringLiteral("梁の処理へ戻る")); break;
    case qrt95::WorkStep::AreaPlan: ToReturn->setCaption(QStringLiteral("領域属性指定へ戻る")); break;
    default: break;
    }
    // The two ways out exclude each other: with ReturnWork at 0 or below only the end is enabled,
    // above 0 only the return.
    KJSend->setEnabled(c.ReturnWork <= 0);
    ToReturn->setEnabled(c.ReturnWork > 0);
    setShown(*SijiEndCom, false);
    setShown(*Picture2, false);
    comJwcGet->setVisible(qrt95::JwImport_Available());
    CalcDspCombo->Clear();
    // The box may be absent, so it is tested before use.
    if (KeyDspText)
        KeyDspText->setText(QString());
    // These error places are kept outside the window, so one left by earlier work would otherwise
    // still be there when this window opens.
    qrt95::calcErrors().SikiErrBasyo.clear();
    qrt95::calcErrors().SikiErrBasyoRow = 0;
}

void frmKJS::Shell_Layout()
{
    // The shell lays out its controls first, so that the font size set below is the one that
    // remains.
    qrt95::PlanCommandForm::Shell_Layout();
    // Sizes follow the window's width, with 1000 as the unit: a width of 1500 gives a factor of
    // 1.5 and a font size of 1.2.
    const double k = Width() / 1000;
    SijiEndCom->setFontSize(0.8 * k);
}

void frmKJS::Form_Activate()
{
    qrt95::JobContext& c = qrt95::jobContext();
    CMDdspLabel->setWidth(0);
    // A resume code is used up by the first activation that sees it: the stop marker is deleted
    // and the code cleared, so later activations skip this block.
    if (!c.ResumeCode.isEmpty()) {
        const QString marker = c.DriveInUse + c.KojiFolder + qrt95::StrStopFileName();
        // A marker that cannot be deleted must not keep the window from opening, so the error is
        // swallowed and the code is cleared all the same.
        try {
            if (vb::FileExists(marker))
                vb::Kill(marker);
        } catch (const vb::Error&) {
        }
        c.ResumeCode.clear();
    }
    qrt95::PlanViewState& v = planView();
    // Written as a negated comparison so that a NaN also falls back to 150, along with zero and
    // negative scales. The whole view below is multiplied by this value.
    if (!(v.ZuScale > 0))
        v.ZuScale = 150;
    // The pan has to be zero before ViewLeft and ViewTop are worked out, since both add it in.
    v.PanX = v.PanY = 0;
    qrt95::FormServicesState& st = qrt95::formState();
    CalcTexts_Clear();
    // The typed text is held in the shared form state, so it is emptied here lest earlier input
    // carry over into this window.
    st.KeyText.clear();
    st.KeyMaeText.clear();

    Picture1->Cls();
    const float n = v.ZuScale;
    // The view is laid out in paper millimetres times the scale: at 150 it is 47550 wide and its
    // left edge lies at -4800. The height is negative because y grows upward from the bottom of
    // the picture.
    v.ViewWidth = 317 * n;
    v.ViewHeight = float(-qrt95::kHomeViewHeightMm * n);
    v.ViewLeft = -32 * n + v.PanX;
    v.ViewTop = float(qrt95::kHomeViewTopMm * n + v.PanY);
    v.ViewRitu = 1;
    v.WinRitu[1] = v.WinRitu[2] = 0;
    v.PickWinNo = 0;

    {
        // The window is busy only within this block, so no menu command can start while the files
        // are being read. The read comes before the redraw, which needs its data, and the guard
        // ends before the menus are set.
        qrt95::PlanBusy busy(*this);
        jobReads_ = qrt95::GridFiles_LoadWork();
        Plan_Redraw();
    }
    // The working files hold all the window shows: an edit undone back to what was read writes
    // nothing over.
    unread_.Read(qrt95::PlanFiles_Unread({{jobReads_.lines.file, jobReads_.lines.mayRewrite()},
                                          {jobReads_.dims.file, jobReads_.dims.mayRewrite()},
                                          {jobReads_.balls.file, jobReads_.balls.mayRewrite()}}),
                 kCaption, QStringLiteral("基準線"), [] {}, Undo());
    // Moving elements is closed off while EntryWork is above 0; the copy menu is not touched here.
    ido->setEnabled(c.EntryWork <= 0);
    Return_Menu();
}

} // namespace plan
