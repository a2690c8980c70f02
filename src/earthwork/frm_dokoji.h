#pragma once
// The earthwork window FrmDokoji ("土工事処理"): the job's earthwork worked out on one floor, the
// floor shown. A plan window of the command framework: its menus, its document (the earthwork
// state of the job over the floor's plan) and, in later steps, its commands. Its state and rules
// live in earthwork/model.
#include "earthwork/earth_plan_draw.h"
#include "earthwork/model/earth_lists.h"
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_work.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace earthwork {

class EarthPrintPanel;
class EarthSheetPanel;
class PitGLPanel;

// The warning of the end command while stripping and fill have not been run. With `damagedFlag`
// (the run flag's file, not read whole) it says first that the flag tells nothing.
inline const QString kSkMrTitle = QStringLiteral("鋤取り・盛土が未処理");
QString SkMrMissing_Text(const QString& damagedFlag = QString());

class FrmDokoji : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("FrmDokoji");
    static inline const QString kCaption = QStringLiteral("zize 土工事処理");
    static inline const QString kTitle = QStringLiteral("土工事処理");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::Earthwork;

    FrmDokoji();
    ~FrmDokoji() override;

    // Registers the window under its name and as the board's earthwork step (土工事処理).
    static void registerWindow();

    // ---- menus ----
    vbui::MenuItem* MnuFile = nullptr;          // 基本作業
    vbui::MenuItem* MnuFileStop = nullptr;      // 中    断
    vbui::MenuItem* MnuToUp = nullptr;          // 上階へ
    vbui::MenuItem* MnuToDn = nullptr;          // 下階へ
    vbui::MenuItem* MnuHojyoSen = nullptr;      // 補助点・線
    vbui::MenuItem* DokoKankyo = nullptr;       // 土工事環境
    vbui::MenuItem* NGR = nullptr;              // 根切り
    vbui::MenuItem* MnuDmSKTR = nullptr;        // 鋤取り・盛り土
    vbui::MenuItem* NGRsakujyo = nullptr;       // 根切り削除
    vbui::MenuItem* MnuDokojiPrint = nullptr;   // 土工事図面出力
    vbui::MenuItem* MnuNGRZuInsatu = nullptr;   // 根切り図面出力
    vbui::MenuItem* MnuMoriDoInsatu = nullptr;  // 盛土図面出力
    vbui::MenuItem* MnuDokojiHensyu = nullptr;  // 土工事計算書編集＆印刷
    vbui::MenuItem* MnuDokojiEND = nullptr;     // 土工事終了
    // the commands' items (earthwork/commands/earth_menus.cpp)
    vbui::MenuItem* TeigiTen = nullptr;          // 相対点
    vbui::MenuItem* Sen2Koten = nullptr;         // 平行補助線
    vbui::MenuItem* TanHeikoSen = nullptr;       // 両端平行補助線
    vbui::MenuItem* HojoTenKiLL = nullptr;       // 補助点・線削除
    vbui::MenuItem* MnuSekouLine = nullptr;      // 敷地境界ライン
    vbui::MenuItem* MnuMakeSekouLine = nullptr;  // 敷地ライン作図
    vbui::MenuItem* MnuKiLLSekouLine = nullptr;  // 敷地ライン削除
    vbui::MenuItem* MnuSouHori = nullptr;        // 総掘り
    vbui::MenuItem* MnuSouHoriLine = nullptr;    // 総掘りライン作図
    vbui::MenuItem* MnuKiLLSouHori = nullptr;    // 総掘り領域削除
    vbui::MenuItem* MnuMaisetuKutai = nullptr;   // 埋設躯体外壁ライン
    vbui::MenuItem* MnuMysetuLine = nullptr;     // 埋設躯体外壁ライン
    vbui::MenuItem* MnuMysetuLineKILL = nullptr; // 埋設外壁ライン削除
    vbui::MenuItem* mnuTenSijiTubo = nullptr;    // 点指示つぼ掘り
    vbui::MenuItem* MnuRoikiSukitori = nullptr;  // 土間鋤き取り（領域）
    vbui::MenuItem* MnuSyuDoSukitori = nullptr;  // 土間鋤き取り（点指示）
    // the pit excavation's items (earthwork/commands/pit_cmd.cpp)
    vbui::MenuItem* mnuAutoTubo = nullptr;       // 全自動つぼ掘り
    vbui::MenuItem* mnuClickTubo = nullptr;      // ｸﾘｯｸつぼ堀り
    vbui::MenuItem* EchNGRkill = nullptr;        // 個別根切り削除
    vbui::MenuItem* ALLNGRKILL = nullptr;        // 全根切り削除
    vbui::MenuItem* DokojiReset = nullptr;       // 処理全リセット

    // ---- on the canvas ----
    vbui::CommandButton* ComPaint = nullptr;    // 着色: hatches the excavation regions in view
    vbui::Label* LblGenjyoGL = nullptr;         // 現GLは、…
    vbui::CommandButton* CmSpMJ = nullptr;      // 寸法文字→大 / 寸法文字→小
    PitGLPanel* PictureNowGLset = nullptr;      // the current-GL panel (pit_gl_cmd.h)
    vbui::ProgressBar* DokojiProgressBar = nullptr;   // the full-automatic run's progress
    EarthPrintPanel* PictureDokoINSATU = nullptr;     // the print panel (earthwork/print)

    // ---- state ----
    int Kai = 0;                                // the floor shown
    qrt95::EarthworkState State;                // the job's earthwork, loaded once per window
    qrt95::EarthPlan Plan;                      // the structure of floors 1 to Kai, rebuilt on each activation
    qrt95::PitWorkLists PitWork;                // the regions new excavation regions keep out of, not saved
    // Which loops a new pit region keeps: 1 those inside an overall excavation, 0 those outside all.
    int16_t SouHoriNaiFlag = 0;
    float ZuScaleSave = 0;
    // The member lines, grid lines and corner points of the floor shown.
    const qrt95::EarthSnapLists& SnapLists() const { return Plan; }
    // The buried-structure candidates of the floors below (the buried-wall outline gathers them).
    qrt95::EarthMysetuLists Mysetu;
    // The depth texts of floors 1, 2, … offered for a new region's depth.
    QStringList KaiFukasa;
    qrt95::PlanFloors Floors{*this};
    // The sheet mode: the earthwork and fill sheets in their grids (earthwork/sheet).
    std::unique_ptr<EarthSheetPanel> Sheets;

    // ---- life cycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;
    void MnuToUp_Click();
    void MnuToDn_Click();
    // 中断: the work kept (saved) and the start window, without the stripping check; the board's
    // earthwork button comes back to it.
    void MnuFileStop_Click();
    // 土工事終了: the stripping check, the save, the start window.
    void MnuDokojiEND_Click();
    // The eleven top-level menus enabled.
    void DokojiMenus_Enable();
    // Earth_Data_Save with the window's questions and messages; false when nothing was written.
    bool Earth_Data_Save();
    // Asks whether a file not read whole may be written over with what was read (`text`, named in
    // it): はい/いいえ, いいえ the default; true for はい.
    static bool RewriteAsk(const QString& text);
    // The answer for a write of the run flag ("SkMrFlg.d8e"): its reading's, and for a flag file
    // not read whole the user's (asked, いいえ the default; いいえ leaves it as it was and is kept
    // until the window opens again, so that the runs that follow do not ask again).
    qrt95::MayRewrite RunFlag_Answer();
    // The run flag written as RunFlag_Answer answers; a write that fails is told.
    void RunFlag_Write(int16_t flag);
    // Before a run that deletes the saved earthwork sheet (with fillToo the fill sheet as well):
    // when one is saved, the question whether it may go. True when none is saved or on OK.
    bool SheetDrop_Asked(bool fillToo = false);

    // The structure of the floor shown loaded (what did not fit said once a window).
    void EarthPlan_Load();
    // What the last drawing of the plan worked out (regions in view, drawing numbers).
    qrt95::EarthPlanDrawn Drawn;
    // The menus the floor's earthwork offers (drawing, sheets and stripping only with regions).
    void PlanMenus_Set();
    // On a basement floor: the question whether to move up (Yes moves).
    void UsualFloor_Ask();
    // 着色.
    void ComPaint_Click();

    // ---- commands ----
    // A menu's command: refused where its start check says so, else the command running is
    // ended (its open figure dropped) and this one started.
    void Dokoji_Command(const QString& name);
    void ComHelpBotn_Click() override;

    // ---- the document ----
    void draw() override;
    // The canvas the buried-structure walls are traced on, drawn as their command starts: the
    // frame, the grid, the overall excavations (Earth_MysetuTrace_Draw), then the command's lines.
    void MysetuTrace_Draw();
    // Return_Menu's part of the window: the auxiliary marks cleared, the menus enabled.
    void commandEnded() override;

private:
    QStringList planMessagesShown_;
    bool runFlagRefused_ = false;   // いいえ answered to writing over the run flag
    void buildMenus();
    void buildCanvasControls();
    // The commands registered and their menu items (earthwork/commands/earth_menus.cpp).
    void Commands_Register();
    // The pit excavation's commands, menus, panel and progress bar (earthwork/commands/pit_cmd.cpp).
    void Pit_Register();
    // The print menus and panel (earthwork/print/earth_print_panel.cpp).
    void Print_Register();
public:
    // 盛土図面出力 enabled where the floor has fill regions.
    void PrintMenus_Set();
private:
    void Floors_Configure();
};

} // namespace earthwork
