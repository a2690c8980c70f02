#pragma once
// The semi-frame wall window frmJnVuvWall ("準躯体壁"), opened from the start window's board
// (準躯体壁伏図): the partition walls of concrete block, perforated PC panel, ALC panel,
// light-gauge steel and wooden studs of each floor, with their openings. A plan window of the
// command framework: its menus, its document (the floor's semi-frame walls and openings over the
// grid, the structural walls, columns and boundary lines, drawn by VezPlan_Draw) and the wall
// undo; it goes from floor 1 to the roof level and back to the start window at both ends.
#include <QLineF>
#include <QString>
#include <QVector>

#include "platform/ui/menu.h"
#include "semiframe/model/vez_quantities.h"
#include "semiframe/model/vez_tally.h"
#include "semiframe/print/vez_sheet_print.h"
#include "semiframe/vez_floor_state.h"
#include "shared/model/geom/geom_label.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "shared/ui/sheetgrid/sheet_grid.h"

#include <vector>

namespace qrt95 { class PlanSheet; }
namespace vbui { class FlexGrid; class PictureBox; }

namespace semiframe {

class VezSakuzuWallCommand;

// One of the 28 wall kinds of the menu 準躯体壁の種類.
struct VezKindItem {
    const char* group;     // the submenu
    const char* menu;      // the item's caption
    const char* name;      // its control name
    const char* label;     // the caption of LabelJnkty while chosen
    const char* code;      // the kind code the walls get
};
extern const std::vector<VezKindItem> kVezKindItems;

// The command name of the sheet view (a full-width space inside).
inline const QString kCmdVezSheet = QStringLiteral("準躯体壁　計算書");

class frmJnVuvWall : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("frmJnVuvWall");
    static inline const QString kCaption = QStringLiteral("準躯体壁伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::SemiFrame;

    frmJnVuvWall();
    ~frmJnVuvWall() override;

    // Registers the window under its name and as the board's 準躯体壁伏図.
    static void registerWindow();

    // ---- controls ----
    vbui::Label* JnVuvWallMidasiLAbel = nullptr;   // KaiName & "階準躯体壁伏図 "
    vbui::Label* LabelJnkty = nullptr;             // the chosen kind, top left on the canvas
    vbui::CommandButton* ComWallCopy = nullptr;    // KaiName & "階準壁コピー"
    vbui::CommandButton* comJnVuvEditEND = nullptr;   // "終   了" of the sheet view
    vbui::CommandButton* ComHCLM = nullptr;        // "半柱無効" / "半柱有効" beside KariEndCom
    qrt95::SheetGrid VezSheetGrid{*this, QStringLiteral("GridJnVuv"), QStringLiteral("TextVezSiki")};
    bool VezSheetShown = false;                    // the sheet view stands over the canvas

    // ---- menus ----
    vbui::MenuItem* file1 = nullptr;               // 基本作業
    vbui::MenuItem* mnuScale = nullptr;            // 縮尺設定
    vbui::MenuItem* mnuFileStop = nullptr;         // 中断
    vbui::MenuItem* mnuGridEdit = nullptr;         // 基準線変更
    vbui::MenuItem* mnuJnktySyurui = nullptr;      // 準躯体壁の種類
    std::vector<vbui::MenuItem*> KindMenus;        // its 28 items, in kVezKindItems' order
    vbui::MenuItem* mnuClmKanJnVuvKabe = nullptr;  // 柱間壁
    vbui::MenuItem* mnuSakuzuJnVuvKabe = nullptr;  // 作図壁
    vbui::MenuItem* MnuJnktyKaiko = nullptr;       // 準躯体開口挿入
    vbui::MenuItem* mnuSakujyo = nullptr;          // 削除
    vbui::MenuItem* mnuYosoSakujyo = nullptr;      // 要素削除
    vbui::MenuItem* mnuVezYosoSakujyo = nullptr;   // 準躯壁要素削除
    vbui::MenuItem* mnuVezDoorYosoSakujyo = nullptr;   // 建具要素削除
    vbui::MenuItem* mnuKuiSakujyo = nullptr;       // 矩囲削除
    vbui::MenuItem* mnuAllSakujyo = nullptr;       // 全削除
    vbui::MenuItem* mnuCopy = nullptr;             // コピー
    vbui::MenuItem* mnuWallHeikoCopy = nullptr;    // 平行コピー
    vbui::MenuItem* mnuWallTaisyoCopy = nullptr;   // 対称コピー
    vbui::MenuItem* mnuJnktyWallSunpo = nullptr;   // 壁厚表示
    vbui::MenuItem* mnuJnVuvWallheight = nullptr;  // 壁高さ入力
    vbui::MenuItem* JnktyWallKsansyo = nullptr;    // 準躯体壁計算書
    vbui::MenuItem* mnuJnktySyukei = nullptr;      // 準躯体集計表
    vbui::MenuItem* mnuJnktyWallPrint = nullptr;   // 準躯体画面印刷
    vbui::MenuItem* mnuToJyokai = nullptr;         // 上階へ / 次処理へ
    vbui::MenuItem* mnuToKakai = nullptr;          // 下階へ / ﾒﾆｭｰ画面へ

    // ---- the floor shown ----
    int VezFloor = 0;
    VezFloorState Floor;                // walls, openings, sheet and the structural elements
    // The lines of the plan as last drawn, which the walls' heights keep clear of (none taken
    // when no wall has a height), and the heights as placed then, which the later heights keep
    // clear of and which are written again where they were placed.
    qrt95::PlanLineIndex PlanLines;
    qrt95::BesideNames PlanHeights;
    VezWallUndo WallUndo;            // the walls before the last change
    // The saved sheet the last change deleted, given back by its undo.
    struct VezSheetHeld {
        bool held = false;
        qrt95::VezSheetRec sheet;
        qrt95::ReadReport read;
        int loaded = 0;
    } VezSheetUndo;
    // The undo button: walls (and the openings deleted with them) exchanged, both files written,
    // the sheet given back or deleted.
    void VezUndo_Swap();
    QString VezKind;                // the chosen kind code; "" none
    QString VezPrevFloorNo;         // two digits of the floor last left by a move; "" none
    int VezPrevWallCount = 0;       // its wall count then
    float VezOpeningTextOffset = 0; // label point to symbol and number texts, mm
    float ZuScaleSave = 0;

    qrt95::PlanFloors Floors{*this};

    // ---- life cycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;
    void ComHelpBotn_Click() override;

    // A kind of the menu chosen: the label, VezKind, the wall menus, the prompt.
    void VezWallType_Select(const QString& caption, const QString& kind);
    // LabelJnkty with the chosen kind's caption, at the top left of the visible canvas.
    void VezKindLabel_Show();
    void VezWallMenus_Enable();
    void VezWallMenus_Update();

    // A command menu: ignored while busy; the previous-floor copy button hidden (but by 矩囲削除),
    // the command started (its name and prompt shown), the help button as the menu has it, and
    // for the commands that work on what the floor holds the wall menus brought up to date.
    enum class VezMenuHelp { Shown, Hidden, Unchanged };
    void VezMenu_Start(const QString& cmd, VezMenuHelp help, bool menusUpdate = false, bool hidesCopy = true);
    // Registers the commands, once (vez_commands.cpp).
    void registerCommands();
    VezSakuzuWallCommand* VezDrawnCmd = nullptr;   // 作図壁, whose lists 壁実線作図 shares

    // The half-column switch (HanClmFlag) and its caption.
    void ComHCLM_Click();
    // VezComHCLM_Show: KariEndCom away from `from`; on a floor with half columns ComHCLM over it
    // for 作図壁 (for 柱間壁 ComHCLM alone).
    void VezComHCLM_Show(const qrt95::PlanPoint& from);
    bool VezHalfColumns() const;

    // While held, the walls appended are drawn but their file is written once, at the release.
    class VezWallWriteHold {
    public:
        explicit VezWallWriteHold(frmJnVuvWall& w);
        ~VezWallWriteHold();
        VezWallWriteHold(const VezWallWriteHold&) = delete;
        VezWallWriteHold& operator=(const VezWallWriteHold&) = delete;

    private:
        frmJnVuvWall& w_;
        size_t count_;
    };

    // 準躯体画面印刷: asked first; Cancel ends it at once.
    void mnuJnktyWallPrint_Click();
    // The roof level is left only when every wall has a height: the first without one is shown
    // and 壁高さ入力 started.
    bool VezTop_HeightsReady();
    // 全削除's delete: every wall and opening of the floor, both files written.
    void VezFloor_AllDelete();

    void mnuToJyokai_Click() { Floors.Up(); }
    void mnuToKakai_Click() { Floors.Down(); }
    void ComWallCopy_Click() { Floors.PrevCopy(); }

    // ---- the floor's files ----
    // VezWall_Write, VezDoor_Write, jnVuvKsansyo_Out: false, the user told, when the file could
    // not be written. A file the activation could not read whole is left as it is (the user was
    // told when the floor opened).
    bool VezWall_Write();
    bool VezDoor_Write();
    bool jnVuvKsansyo_Out();
    // The sheet computed from the walls (the user told of formulas without a value); false, the
    // user told, when the floor has more types or rows than a sheet holds.
    bool VezSheet_Compute();
    // The sheet of a floor left upwards: computed where it has no rows, then its per-type sums.
    void VezSheet_Complete();
    // ---- the sheet view ----
    void JnktyWallKsansyo_Click();
    void VezSheet_Build();
    void comJnVuvEditEND_Click();
    // A formula typed into the sheet's formula box: "" taken, else why not (the user told).
    QString VezSheet_FormulaEntered(int row, const QString& formula);
    // The saved sheet deleted once the walls or openings change, after a warning.
    void VezSheet_Invalidate();
    // The walls from the floor left last appended, its openings taken over; both files written.
    void VezWallCopy_Take(int from);
    // What the model calls after it appends a wall or an opening.
    void VezFloor_Hooks();
    // The previous-floor copy is offered on arriving at an empty floor from one with walls.
    bool VezWallCopy_Offered() const;

    // ---- the tally view (vez_tally_win.cpp) ----
    vbui::FlexGrid* GridJnVuvSyukei = nullptr;
    bool VezTallyShown = false;
    qrt95::VezTally VezTallyTables;   // the tally as its last showing loaded it
    void JnktySyuKeiHyo_Click();      // 準躯体集計表
    void VezTally_Show();
    void VezTally_End();
    // The print button (with `printCaption`) and 終了 beside the command name, shown.
    void VezEditButtons_Show(const QString& printCaption);
    // The sheet or tally view entered: the view buttons and plan menus shut, the two buttons
    // shown, the prompt line hidden; and left again (the floor entered anew).
    void VezGridView_Enter(const QString& printCaption);
    void VezGridView_Leave();
    void VezPlanControls_Show(bool shown);

    // ---- printing (semiframe/print) ----
    vbui::PictureBox* PicPrintTyuu = nullptr;        // the notice "印刷中！" while the plan prints
    vbui::Label* LabelPrintTyu = nullptr;
    vbui::CommandButton* comPrintStop = nullptr;     // "印刷中止"
    vbui::CommandButton* comJnVuvEditPrint = nullptr;   // "計算書 印刷" / "集計表 印刷"
    VezPrintState VezPrint;                          // the sheet and tally prints' state
    // The notice, the print button and the tally grid, hidden (called once by the constructor).
    void VezPrint_Controls();
    // VezPlan_PrintJob: the plan of the floor as one print document at the drawing scale, with
    // the notice shown while it prints and the printer's landscape set-up restored after it.
    // False when nothing was printed: stopped, or the printer failed (the user told).
    bool VezPlan_PrintJob();
    void VezPlan_Print(qrt95::PlanSheet& sheet);
    // The wall numbers on the page: on the walls' middles, a number that would cover an opening's
    // label or another number beside or along its own wall, clear of the labels and the other
    // numbers (and of the lines printed, where it can).
    void VezPlan_PrintNumbers(qrt95::PlanSheet& sheet);
    void comPrintStop_Click();
    // The print button: the sheet or the tally shown, after its question, as one document.
    void comJnVuvEditPrint_Click();

    // ---- the document ----
    void draw() override;   // VezPlan_Draw
    // The redraw passes events on while it draws the grid; the window is busy meanwhile.
    void Plan_Redraw() override;
    // No undo while provisional lines are drawn.
    bool undoAllowed() const override;
    void reload() override;
    void commandEnded() override;
    // A right click with no command running gives up the chosen kind.
    void idleRightClick() override;

private:
    void buildMenus();
    // The menus the sheet view shuts while it stands.
    std::vector<vbui::MenuItem*> PlanMenus() const;
    std::vector<qrt95::SheetGridRow> VezSheet_GridRows(const qrt95::VezTypeColumns& cols) const;
    void Floors_Configure();
    // Whether the move being made goes up (set before each move's save).
    bool movingUp_ = false;
    int wallWriteHeld_ = 0;
    // The lines of the sheet frame while the plan is redrawn.
    QVector<QLineF> frameLines_;
    // The files refused a write this visit because they were not read whole (told once each).
    bool wallRefusalTold_ = false, doorRefusalTold_ = false, sheetRefusalTold_ = false;
    bool writeOutcome(qrt95::VezWriteStatus status, const QString& file, bool& refusalTold);
    bool printStopAsked_ = false;
    int printElements_ = 0;
    // The lines printed on the plan's page so far, which a wall number moved aside keeps clear of.
    QVector<QLineF> paperLines_;
};

} // namespace semiframe
