#pragma once
// The wall window frmWALL ("zize壁伏図作成"), work step 4: the walls of the building, floor by
// floor, over the grid lines and the columns. A plan window of the command framework
// (PlanCommandForm): it gives its menus, its document (the floor's walls, columns and slits,
// drawn by draw()) and its commands (wall_commands.h); docs/PLAN_WINDOWS.md tells how.
#include <QString>
#include <vector>

#include "plan/wall/model/wall_floor.h"
#include "plan/wall/model/wall_undo.h"
#include "plan/wall/wall_drawn_cmd.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "shared/ui/nav/slit_panels.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "platform/core/palette.h"

#include <memory>

namespace plan {

class WallJwCommand;
class WallSlitCommand;

// Command names as the menus start them (NowCmd).
inline const QString kCmdWallScale = QStringLiteral("縮尺設定");
inline const QString kCmdClmKan = QStringLiteral("柱間壁");
inline const QString kCmdSakuzuWall = QStringLiteral("作図壁");
inline const QString kCmdYosoSakujyo = QStringLiteral("要素削除");
inline const QString kCmdKuiSakujyo = QStringLiteral("矩囲削除");
inline const QString kCmdEnko = QStringLiteral("２直円弧");
inline const QString kCmdWallHeiko = QStringLiteral("平行コピー");
inline const QString kCmdWallTaiSyou = QStringLiteral("対称コピー");
inline const QString kCmdWallSunpo = QStringLiteral("壁厚表示");
inline const QString kCmdWallZokusei = QStringLiteral("壁属性入力");

// Colours of the wall plan (&HBBGGRR).
inline constexpr int32_t kWallLineColour = vb::palette::kWhite;   // a wall without attribute
inline constexpr int32_t kWallAttrColour = vb::palette::kYellow;   // a wall with one, and its text
inline constexpr int32_t kWallColumnColour = vb::palette::kGreen;
inline constexpr int32_t kWallLowerColour = vb::palette::kDarkBlue;
inline constexpr int32_t kWallNameColour = vb::palette::kYellow;   // column names
inline constexpr int32_t kWallRed = vb::palette::kRed;
inline constexpr int32_t kWallLightRed = vb::palette::kRed;   // on this canvas
inline constexpr int32_t kWallCyan = vb::palette::kCyan;
inline constexpr int32_t kWallLightBlue = vb::palette::kBlue;
inline constexpr int32_t kWallYellow = vb::palette::kYellow;
inline constexpr int32_t kWallDimColour = vb::palette::kDarkYellow;

class frmWALL : public qrt95::PlanCommandForm, public qrt95::PlanDocument, public qrt95::SlitSheetHost {
public:
    static inline const QString kName = QStringLiteral("frmWALL");
    static inline const QString kCaption = QStringLiteral("zize壁伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::WallPlan;

    frmWALL();
    ~frmWALL() override;

    // Registers the window under its name and as work step 4 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* WallMidasiLAbel = nullptr;      // "<floor>階 壁伏図 "
    vbui::CommandButton* CmSpMJ = nullptr;       // "寸法文字→大" / "寸法文字→小"
    vbui::CommandButton* ComWallCopy = nullptr;  // "<floor>階壁コピー" / "<floor>階スリットコピー"
    // What ComWallCopy offers: the floor layer's copy of the walls, or the slits kept (Slit_Resume).
    enum class CopyOffer { Walls, Slits };
    CopyOffer ComWallCopyOffer = CopyOffer::Walls;
    vbui::CommandButton* ComHCLM = nullptr;      // "半柱無効" / "半柱有効"

    // ---- menus ----
    vbui::MenuItem* File1 = nullptr;             // 基本作業
    vbui::MenuItem* settey = nullptr;            // 縮尺設定
    vbui::MenuItem* mnuFileStop = nullptr;       // 中断
    vbui::MenuItem* WallKJShenko = nullptr;      // 基準線変更
    vbui::MenuItem* ClmKanKabe = nullptr;        // 柱間壁
    vbui::MenuItem* SakuzuWall = nullptr;        // 作図壁
    vbui::MenuItem* MnuKabeSakujyo = nullptr;    // 削除
    vbui::MenuItem* MnuYosoSakujyo = nullptr;
    vbui::MenuItem* NnuKuiSakujyo = nullptr;
    vbui::MenuItem* MnuAllSakujyo = nullptr;
    vbui::MenuItem* Mnu2Enko = nullptr;          // 壁角丸め
    vbui::MenuItem* MnuWallCopy = nullptr;       // コピー
    vbui::MenuItem* MnuWallHeikoCopy = nullptr;
    vbui::MenuItem* MnuWallTaiSyouCopy = nullptr;
    vbui::MenuItem* MnuWallSunpo = nullptr;      // 壁厚表示
    vbui::MenuItem* MnuWallZokusei = nullptr;    // 壁属性入力
    vbui::MenuItem* TaisinSLit = nullptr;        // 耐震スリット
    vbui::MenuItem* mnuToJyokai = nullptr;       // 上階へ / 次処理へ
    vbui::MenuItem* mnuToKakai = nullptr;        // 下階へ / ﾒﾆｭｰ画面へ
    vbui::MenuItem* mnuOpenJW = nullptr;         // <<<JWcad>>>
    vbui::MenuItem* mnuGetNewJW = nullptr;
    vbui::MenuItem* mnuNowWallJwData = nullptr;
    vbui::MenuItem* mnuMaeWallJwData = nullptr;
    vbui::MenuItem* mnuNowClmJwData = nullptr;

    // ---- the floor shown ----
    qrt95::PlanFloors Floors{*this};
    int16_t NowKai = 0;
    QString MaeFloorNo;                          // two digits of the floor last left; "" none
    int16_t MaeWallSu = 0;
    QString KeepCmd;
    WallFloor Floor;                             // walls and columns of the floor
    WallUndoCopy BakWalls;                       // the walls before the last change
    WallColumns Sita;                            // columns of the floor below (guide only)
    std::vector<qrt95::SlitRec> Slits;
    std::vector<qrt95::SlitSheetRow> SlitKinds;
    // The answers of the readings of the two slit files, handed to their writers.
    qrt95::MayRewrite SlitsRewrite = qrt95::MayRewrite::No;
    qrt95::MayRewrite SlitKindsRewrite = qrt95::MayRewrite::No;
    std::vector<qrt95::PlanPoint> CopySlits;     // slit positions of the floor saved last
    std::unique_ptr<qrt95::SlitPanels> SlitPanels;   // slit sheet and tally; null when none registered
    float ZuScaleSave = 0;
    WallKari Kari;                               // provisional sets, candidate points, pieces
    qrt95::JwLines Jw;                           // drafting-program lines waiting and placed
    WallJwCommand* JwCmd = nullptr;

    int wallSu() const { return Floor.wallSu(); }
    int clmSu() const { return Floor.columns.count; }

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Shell_Layout() override;

    void mnuToJyokai_Click();
    void mnuToKakai_Click();
    void mnuFileStop_Click();
    void WallKJShenko_Click();
    void settey_Click();
    void ComHCLM_Click();
    void ComHCLM_Show();
    // KariEndCom placed away from `from` and shown; on a floor with half columns ComHCLM over it
    // for 作図壁 (for 柱間壁 ComHCLM alone).
    void KariEndCom_Show(const qrt95::PlanPoint& from);
    // After a view button or the pan and zoom box redrew the plan: with no provisional set both
    // buttons go; in 作図壁 a hidden KariEndCom comes back with its sets.
    void KariEndCom_Restore();
    void ComWallCopy_Place();
    void ComWallCopy_Click();
    void MnuAllSakujyo_Click();

    void WallMenus_Disable();
    void WallMenus_Enable();

    // ---- the floor's data (the document) ----
    // Writes the floor's wall file; false, the user told, when it cannot be written (the file
    // keeps its previous contents).
    bool Wall_Write();
    // Writes the floor's slit files, keeping the slit positions for the slit copy.
    bool Slit_Write() override;
    void Slit_Changing() override { BeforeChange(); }
    // Walls of the floor from the first given (1-based), outlined: white, or yellow with their attribute.
    void Walls_Draw(int first = 1);
    // One wall's outline in the colour (0 wipes it).
    void Wall_Draw(const qrt95::WallRec& w, int32_t colour);

    void draw() override;
    void namesDraw() override;
    bool undoAllowed() const override;
    void reload() override;
    void commandEnded() override;
    void viewButtonDone(qrt95::ViewButton b) override;

    // ---- seismic slits (wall_slit_cmd.cpp) ----
    // 耐震スリット: refused until the openings list is finished.
    void TaisinSLit_Click();
    // A floor entered: the slit step carried on from the floor left, or kept (going down in it).
    void Slit_Resume(bool kept);
    // ComWallCopy as "階スリットコピー": the step entered, the kept slit positions placed again.
    void Slit_Copy();
    WallSlitCommand* slitCommand() const;

    qrt95::PlanForm_Shell& slitForm() override { return *this; }
    std::vector<qrt95::SlitRec>& slits() override { return Slits; }
    std::vector<qrt95::SlitSheetRow>& slitKinds() override { return SlitKinds; }
    int slitFloor() const override { return NowKai; }
    std::vector<qrt95::WallRec> slitWalls() const override;
    std::vector<qrt95::SlitOpening> slitOpenings() const override;
    std::vector<qrt95::SlitDoorMark> slitDoorMarks() const override;
    void WallPlan_Redraw() override { Plan_Redraw(); }
    void Wall_Return_Menu() override { Return_Menu(); }

    // ---- help ----
    void ComHelpBotn_MouseDown(int button);

    // ---- command menus ----
    // What every command menu does first; then the command starts by its name.
    void Menu_Command(const QString& cmdName, bool hidesCopyButton = true);

private:
    void buildMenus();
    void registerCommands();
    // The floor layer as this window configures it (wall_floor_win.cpp).
    void Floors_Configure();
    bool topLevelReady();
    bool SlitKept = false;   // going down, the slit step was running
};

} // namespace plan
