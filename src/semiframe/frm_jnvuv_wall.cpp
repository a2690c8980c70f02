// The semi-frame wall window: controls, menus, loading, layout, the kinds and the help text.
#include "semiframe/frm_jnvuv_wall.h"

#include "platform/core/palette.h"
#include "semiframe/commands/vez_command_names.h"
#include "shared/model/state/outline_state.h"

#include <cmath>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"
#include "semiframe/model/vez_kind.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace semiframe {

using qrt95::setShown;

const std::vector<VezKindItem> kVezKindItems = {
    {"コンクリートブロック壁", "100×190×390", "mnuCB100", "CB100×190×390", "CB100"},
    {"コンクリートブロック壁", "120×190×390", "mnuCB120", "CB120×190×390", "CB120"},
    {"コンクリートブロック壁", "150×190×390", "mnuCB150", "CB150×190×390", "CB150"},
    {"コンクリートブロック壁", "190×190×390", "mnuCB190", "CB190×190×390", "CB190"},
    {"穴開きPC版", "穴開きPCt70w1000", "mnuAPCt70w1000", "穴開きPC t70w1000", "A_PC70"},
    {"穴開きPC版", "穴開きPCt100w1000", "mnuAPCt100w1000", "穴開きPC t100w1000", "A_PC100"},
    {"穴開きPC版", "穴開きPCt120w1000", "mnuAPCt120w1000", "穴開きPC t120w1000", "A_PC120"},
    {"穴開きPC版", "穴開きPCt150w1000", "mnuAPCt150w1000", "穴開きPC t150w1000", "A_PC150"},
    {"ALC版", "ALCt70w600", "mnuALCt70w600", "ALC t70w600", "ALC70"},
    {"ALC版", "ALCt100w600", "mnuALCt100w600", "ALC t100w600", "ALC100"},
    {"ALC版", "ALCt120w600", "mnuALCt120w600", "ALC t120w600", "ALC120"},
    {"ALC版", "ALCt150w600", "mnuALCt150w600", "ALC t150w600", "ALC150"},
    {"軽量鉄骨壁", "LGSt50@450", "mnuLGSt50a450", "LGS t50@450", "LGS50_450"},
    {"軽量鉄骨壁", "LGSt50@300", "mnuLGSt50a300", "LGS t50@300", "LGS50_300"},
    {"軽量鉄骨壁", "LGSt65@450", "mnuLGSt65a450", "LGS t65@450", "LGS65_450"},
    {"軽量鉄骨壁", "LGSt65@300", "mnuLGSt65a300", "LGS t65@300", "LGS65_300"},
    {"軽量鉄骨壁", "LGSt75@450", "mnuLGSt75a450", "LGS t75@450", "LGS75_450"},
    {"軽量鉄骨壁", "LGSt75@300", "mnuLGSt75a300", "LGS t75@300", "LGS75_300"},
    {"軽量鉄骨壁", "LGSt90@450", "mnuLGSt90a450", "LGS t90@450", "LGS90_450"},
    {"軽量鉄骨壁", "LGSt90@300", "mnuLGSt90a300", "LGS t90@300", "LGS90_300"},
    {"軽量鉄骨壁", "LGSt100@450", "mnuLGSt100a450", "LGS t100@450", "LGS100_450"},
    {"軽量鉄骨壁", "LGSt100@300", "mnuLGSt100a300", "LGS t100@300", "LGS100_300"},
    {"木造壁", "間柱t30@450", "mnuWDt30a450", "木間仕切 間柱t30@450", "WD30_450"},
    {"木造壁", "間柱t30@300", "mnuWDt30a300", "木間仕切 間柱t30@300", "WD30_300"},
    {"木造壁", "間柱t45@450", "mnuWDt45a450", "木間仕切 間柱t45@450", "WD45_450"},
    {"木造壁", "間柱t45@300", "mnuWDt45a300", "木間仕切 間柱t45@300", "WD45_300"},
    {"木造壁", "間柱t60@450", "mnuWDt60a450", "木間仕切 間柱t60@450", "WD60_450"},
    {"木造壁", "間柱t60@300", "mnuWDt60a300", "木間仕切 間柱t60@300", "WD60_300"},
};

frmJnVuvWall::frmJnVuvWall() : qrt95::PlanCommandForm(kName)
{
    JnVuvWallMidasiLAbel = MidasiLAbel;
    LabelJnkty = new vbui::Label(Picture1, QString());
    LabelJnkty->setName(QStringLiteral("LabelJnkty"));
    LabelJnkty->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    LabelJnkty->setFontSize(21.75);
    LabelJnkty->setBackStyle(0);
    LabelJnkty->setForeColor(vb::palette::kWhite);
    LabelJnkty->setAutoSize(true);
    setShown(*LabelJnkty, false);
    ComWallCopy = CanvasButton_Make(QStringLiteral("前階壁データコピー"), QStringLiteral("ComWallCopy"),
                                    [this] { ComWallCopy_Click(); });
    comJnVuvEditEND = new vbui::CommandButton(MidasiPicture, QStringLiteral("終   了"));
    comJnVuvEditEND->setName(QStringLiteral("comJnVuvEditEND"));
    comJnVuvEditEND->onClick = [this] { comJnVuvEditEND_Click(); };
    setShown(*comJnVuvEditEND, false);
    ComHCLM = CanvasButton_Make(QStringLiteral("半柱無効"), QStringLiteral("ComHCLM"), [this] { ComHCLM_Click(); });
    setShown(*ComHCLM, false);
    KariEndCom->setCaption(kKariLinesEnd);
    VezSheetGrid.formulaEntered = [this](int row, const QString& f) { return VezSheet_FormulaEntered(row, f); };
    Panels_Draggable();
    // A right click with the calculator open steps the command back, as without it.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // The walls in memory are the working state; the undo copy is the window's own.
    Undo_Set(qrt95::WorkFileUndo({},
                                 [this] {
                                     WallUndo.snapshot(Floor);
                                     VezSheetUndo = {};
                                 },
                                 [this] { VezUndo_Swap(); }));
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
    VezPrint_Controls();
}

frmJnVuvWall::~frmJnVuvWall() = default;

void frmJnVuvWall::registerWindow()
{
    vbui::Forms::registerForm<frmJnVuvWall>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void frmJnVuvWall::buildMenus()
{
    auto top = [this](const char* caption, const char* name) {
        auto* m = new vbui::MenuItem(this, QString::fromUtf8(caption));
        m->setName(QString::fromUtf8(name));
        return m;
    };
    auto sub = [](vbui::MenuItem* parent, const char* caption, const char* name) {
        vbui::MenuItem* m = subItem(parent, caption);
        m->setName(QString::fromUtf8(name));
        return m;
    };
    file1 = top("基本作業", "file1");
    mnuScale = sub(file1, "縮尺設定", "mnuScale");
    mnuFileStop = sub(file1, "中断", "mnuFileStop");
    mnuGridEdit = sub(file1, "基準線変更", "mnuGridEdit");
    // None of the three starts anything in this window.
    for (vbui::MenuItem* m : {mnuScale, mnuFileStop, mnuGridEdit})
        m->setEnabled(false);

    mnuJnktySyurui = top("準躯体壁の種類", "mnuJnktySyurui");
    vbui::MenuItem* group = nullptr;
    QString groupName;
    for (const VezKindItem& k : kVezKindItems) {
        if (groupName != QString::fromUtf8(k.group)) {
            groupName = QString::fromUtf8(k.group);
            group = subItem(mnuJnktySyurui, k.group);
        }
        vbui::MenuItem* m = sub(group, k.menu, k.name);
        const QString label = QString::fromUtf8(k.label), code = QString::fromUtf8(k.code);
        m->onClick = [this, label, code] { VezWallType_Select(label, code); };
        KindMenus.push_back(m);
    }

    mnuClmKanJnVuvKabe = top("柱間壁", "mnuClmKanJnVuvKabe");
    mnuSakuzuJnVuvKabe = top("作図壁", "mnuSakuzuJnVuvKabe");
    MnuJnktyKaiko = top("準躯体開口挿入", "MnuJnktyKaiko");
    mnuSakujyo = top("削除", "mnuSakujyo");
    mnuYosoSakujyo = sub(mnuSakujyo, "要素削除", "mnuYosoSakujyo");
    mnuVezYosoSakujyo = sub(mnuYosoSakujyo, "準躯壁要素削除", "mnuVezYosoSakujyo");
    mnuVezDoorYosoSakujyo = sub(mnuYosoSakujyo, "建具要素削除", "mnuVezDoorYosoSakujyo");
    mnuKuiSakujyo = sub(mnuSakujyo, "矩囲削除", "mnuKuiSakujyo");
    mnuAllSakujyo = sub(mnuSakujyo, "全削除", "mnuAllSakujyo");
    mnuCopy = top("コピー", "mnuCopy");
    mnuWallHeikoCopy = sub(mnuCopy, "平行コピー", "mnuWallHeikoCopy");
    mnuWallTaisyoCopy = sub(mnuCopy, "対称コピー", "mnuWallTaisyoCopy");
    mnuJnktyWallSunpo = top("壁厚表示", "mnuJnktyWallSunpo");
    mnuJnVuvWallheight = top("壁高さ入力", "mnuJnVuvWallheight");
    JnktyWallKsansyo = top("準躯体壁計算書", "JnktyWallKsansyo");
    mnuJnktySyukei = top("準躯体集計表", "mnuJnktySyukei");
    mnuJnktyWallPrint = top("準躯体画面印刷", "mnuJnktyWallPrint");
    mnuToJyokai = top("上階へ", "mnuToJyokai");
    mnuToKakai = top("下階へ", "mnuToKakai");
    using H = VezMenuHelp;
    const struct {
        vbui::MenuItem* menu;
        const QString& cmd;
        H help;
        bool update;
        bool hidesCopy;   // the previous-floor copy button taken away
    } commandMenus[] = {
        {mnuClmKanJnVuvKabe, kCmdClmKanWall, H::Shown, false, true},
        {mnuSakuzuJnVuvKabe, kCmdSakuzuWall, H::Shown, false, true},
        {MnuJnktyKaiko, kCmdVezKaiko, H::Shown, true, true},
        {mnuVezYosoSakujyo, kCmdVezWallDelete, H::Hidden, true, true},
        {mnuVezDoorYosoSakujyo, kCmdVezDoorDelete, H::Hidden, true, true},
        {mnuKuiSakujyo, kCmdKuiDelete, H::Hidden, true, false},
        {mnuWallHeikoCopy, kCmdHeikoCopy, H::Hidden, true, true},
        {mnuWallTaisyoCopy, kCmdTaisyoCopy, H::Hidden, true, true},
        {mnuJnktyWallSunpo, kCmdWallSunpo, H::Unchanged, false, true},
        {mnuJnVuvWallheight, kCmdWallHeight, H::Shown, false, true},
    };
    // None while the window is busy; the wall types above are chosen then too.
    for (const auto& m : commandMenus) {
        const QString cmd = m.cmd;
        const H help = m.help;
        const bool update = m.update, hidesCopy = m.hidesCopy;
        Menu_Set(*m.menu, [this, cmd, help, update, hidesCopy] { VezMenu_Start(cmd, help, update, hidesCopy); });
    }
    // Only a floor with walls has a plan to print.
    Menu_Set(*mnuJnktyWallPrint, [this] { mnuJnktyWallPrint_Click(); });
    Menu_Set(*mnuAllSakujyo, [this] { Floors.AllDelete(); });
    Menu_Set(*JnktyWallKsansyo, [this] { JnktyWallKsansyo_Click(); });
    Menu_Set(*mnuToJyokai, [this] { mnuToJyokai_Click(); });
    Menu_Set(*mnuToKakai, [this] { mnuToKakai_Click(); });
}

void frmJnVuvWall::VezWallMenus_Enable()
{
    for (vbui::MenuItem* m : {mnuClmKanJnVuvKabe, mnuSakuzuJnVuvKabe, mnuSakujyo})
        m->setEnabled(true);
    const bool walls = !Floor.plan.walls.empty();
    for (vbui::MenuItem* m : {mnuCopy, mnuJnktyWallSunpo, mnuJnVuvWallheight})
        m->setEnabled(walls);
}

void frmJnVuvWall::VezWallMenus_Update()
{
    const bool any = !Floor.plan.walls.empty() || !Floor.plan.doors.empty();
    for (vbui::MenuItem* m : {mnuClmKanJnVuvKabe, mnuSakuzuJnVuvKabe})
        m->setEnabled(false);
    for (vbui::MenuItem* m : {mnuSakujyo, mnuCopy, mnuJnktyWallSunpo, mnuJnVuvWallheight})
        m->setEnabled(any);
}

void frmJnVuvWall::VezKindLabel_Show()
{
    const double w = Picture1->TextWidth(QStringLiteral("*"));
    LabelJnkty->setLeft(Picture1->ScaleLeft() + w);
    LabelJnkty->setTop(Picture1->ScaleTop() - w);
    setShown(*LabelJnkty, true);
    // Over the plan, under the panels and buttons that float on the canvas.
    LabelJnkty->lower();
}

void frmJnVuvWall::VezWallType_Select(const QString& caption, const QString& kind)
{
    LabelJnkty->setCaption(caption);
    VezKind = kind;
    VezKindLabel_Show();
    VezWallMenus_Enable();
    if (!Command_Name().isEmpty())
        return;
    if (Busy()) {
        // Taken while busy, the choice leaves the busy prompt (the busy mark) up; the menu
        // prompt comes when the long action ends.
        qrt95::CmdIfm_SayAfterWait(qrt95::kIdlePrompt);
        return;
    }
    Prompt_ShowMessage(qrt95::kIdlePrompt);
}

void frmJnVuvWall::VezMenu_Start(const QString& cmd, VezMenuHelp help, bool menusUpdate, bool hidesCopy)
{
    // The command running ends first: what it drew and held goes with it.
    Command_Switch(cmd, CommandSwitch().hiding(hidesCopy ? ComWallCopy : nullptr).preparing([this, help, menusUpdate] {
                             if (menusUpdate)
                                 VezWallMenus_Update();
                             if (help != VezMenuHelp::Unchanged)
                                 setShown(*ComHelpBotn, help == VezMenuHelp::Shown);
                         }));
}

void frmJnVuvWall::VezUndo_Swap()
{
    const bool doors = WallUndo.swap(Floor);
    VezWall_Write();
    if (doors)
        VezDoor_Write();
    // The sheet the change deleted comes back with the walls it was made for; a sheet standing
    // for the walls taken away goes.
    if (VezSheetUndo.held) {
        Floor.sheet = VezSheetUndo.sheet;
        Floor.sheetRead = VezSheetUndo.read;
        Floor.VezSheetLoaded = VezSheetUndo.loaded;
        VezSheetUndo = {};
        jnVuvKsansyo_Out();
    } else {
        VezSheet_Invalidate();
    }
}

void frmJnVuvWall::mnuJnktyWallPrint_Click()
{
    if (Floor.plan.walls.empty())
        return;
    if (Command_Active())
        Return_Menu();
    if (vbui::MsgBox(QStringLiteral("現画面を印刷します。"), vbui::vbOKCancel | vbui::vbQuestion,
                     QStringLiteral("現画面を印刷")) != vbui::vbOK)
        return;
    Command_Start(kCmdVezPrint);
    VezPlan_PrintJob();
    Return_Menu();
}

void frmJnVuvWall::ComHCLM_Click()
{
    int16_t& f = qrt95::outlineState().HanClmFlag;
    f = int16_t((f + 1) % 2);
    ComHCLM->setCaption(f == 1 ? QStringLiteral("半柱有効") : QStringLiteral("半柱無効"));
}

bool frmJnVuvWall::VezHalfColumns() const
{
    const qrt95::PlanColumns& c = Floor.plan.columns;
    for (int i = 1; i <= c.count; ++i)
        if (c.c.Name(i).contains(QLatin1Char('H')))
            return true;
    return false;
}

void frmJnVuvWall::VezComHCLM_Show(const qrt95::PlanPoint& from)
{
    EndButton_Show(*KariEndCom, from);
    const QString cmd = Command_Name();
    if ((cmd != kCmdSakuzuWall && cmd != kCmdClmKanWall) || !VezHalfColumns())
        return;
    ComHCLM->setWidth(KariEndCom->Width() / 3);
    ComHCLM->setHeight(KariEndCom->Height() / 3);
    ComHCLM->setFontSize(KariEndCom->FontSize());
    const double h1 = std::fabs(KariEndCom->Height()), h2 = std::fabs(ComHCLM->Height());
    ComHCLM->setLeft(KariEndCom->Left());
    ComHCLM->setTop(KariEndCom->Top() + h1 - h2);
    ComHCLM->setCaption(qrt95::outlineState().HanClmFlag == 1 ? QStringLiteral("半柱有効") : QStringLiteral("半柱無効"));
    ComHCLM->raise();
    setShown(*ComHCLM, true);
    if (cmd == kCmdClmKanWall)
        setShown(*KariEndCom, false);
}

frmJnVuvWall::VezWallWriteHold::VezWallWriteHold(frmJnVuvWall& w) : w_(w), count_(w.Floor.plan.walls.size())
{
    ++w_.wallWriteHeld_;
}

frmJnVuvWall::VezWallWriteHold::~VezWallWriteHold()
{
    if (--w_.wallWriteHeld_ == 0 && w_.Floor.plan.walls.size() != count_)
        w_.VezWall_Write();
}

// ------------------------------------------------------------------ load and layout

void frmJnVuvWall::Form_Load()
{
    Floor = {};
    WallUndo.clear();
    VezKind.clear();
    VezPrevFloorNo.clear();
    VezPrevWallCount = 0;
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, ComWallCopy, LabelKaku, KariEndCom, Picture2,
                               LabelJnkty, comJnVuvEditEND, PicPrintTyuu, comJnVuvEditPrint,
                               GridJnVuvSyukei});
    VezSheetGrid.Hide();
    VezSheetShown = false;
    setBackColor(vb::palette::kYellow);
    PlanWindow_ClearEntries();
    qrt95::formState().KeyText.clear();
    VezFloor = qrt95::PlanWindow_GridReturnFloor();
}

void frmJnVuvWall::Form_Activate() { Floors.Enter(); }

void frmJnVuvWall::Shell_Layout()
{
    qrt95::PlanCommandForm::Shell_Layout();
    const double k = Width() / 1000;
    Heading_Fit();
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComWallCopy->setFontSize(0.9 * k);
    ComWallCopy->setWidth(Picture1->ScaleWidth() / 7);
    ComWallCopy->setHeight(Picture1->ScaleWidth() / 7 / 4);
}

void frmJnVuvWall::ComHelpBotn_Click()
{
    static const char* const kLines[] = {
        "準躯体伏図では、ｺﾝｸﾘｰﾄﾌﾞﾛｯｸ、穴あきPC版、ALC版、軽量鉄骨壁、木造軸組など",
        "　",
        "5種類の壁を作図し、開口部を設置して、面積と「まぐさ」の数量を算出できます。",
        "　",
        "操作はRC壁と同じですが、壁厚は既定で、確認するだけです。",
        "　",
        "袖壁の止め線が描けるよう、確認のとき壁厚０を入力できます。",
        "　",
        "木造軸組では、壁厚を設定するようになっており、RC壁とまったく同じです。",
        "　",
        "次に準躯体壁の作図方法（柱間壁or作図壁）を選びます。",
        "　",
        "準躯体壁が、頭上のｽﾗﾌﾞまで届かない(→天井裏で止まる)場合「壁高さ」を入力します。",
        "　",
        "RC立上り壁の上に準躯体壁が乗っている場合も対応します、作図して下さい。",
        "RC立上り壁上に準躯体壁があり、「壁高さ」を入力する場合、RC壁も含めた高さを入力します。",
        "　",
        "　",
        "計算書は各階で、集計表は最上階で確認・印刷ができるようになっています。",
        "　",
    };
    QString text;
    for (const char* line : kLines)
        text += QString::fromUtf8(line) + QLatin1Char('\r');
    vbui::MsgBox(text, vbui::vbOKOnly, QStringLiteral("準躯体壁　概要説明"));
}

} // namespace semiframe
