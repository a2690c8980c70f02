#pragma once
// The area-boundary window frmKyokai ("zize 領域属性指定"), work step 5: the boundary lines and the
// attributed regions (水平, 斜版, 階段, アーチ) of each floor over its grid, columns and walls. A
// plan window of the command framework: its menus, its document (the floor, drawn by draw()) and
// its commands (kyo_commands.h); the rules live in the area model (plan/area/model).
#include <QString>
#include <vector>

#include "plan/area/model/area_floor.h"
#include "plan/area/model/area_lines.h"
#include "plan/area/model/area_regions.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/boundary_commands.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "platform/core/palette.h"

namespace plan {

class KyoAttrCommand;
class KyoJwCommand;

// The construction of the boundary-line commands (temporary lines, marks, real lines).
using KyoBuild = qrt95::BoundaryBuild;

// Colours of the area-boundary plan (&HBBGGRR).
inline constexpr int32_t kKyoLineColour = vb::palette::kCyan;   // boundary lines
inline constexpr int32_t kKyoElementColour = vb::palette::kDarkCyan;   // columns and walls
inline constexpr int32_t kKyoJwColour = vb::palette::kGrey;   // drafting-program guide lines
inline constexpr int32_t kKyoRed = vb::palette::kRed;            // picked entry line, marks
inline constexpr int32_t kKyoWhite = vb::palette::kWhite;
inline constexpr int32_t kKyoYellow = vb::palette::kYellow;   // corner candidates
inline constexpr int32_t kKyoKariColour = vb::palette::kDarkYellow;   // temporary lines
inline constexpr int32_t kKyoCopyColour = vb::palette::kDarkBlue;   // lines chosen for a copy
inline constexpr int32_t kKyoJwModeBack = vb::palette::kBlue;   // the window while drafting-program lines are taken

class frmKyokai : public qrt95::PlanCommandForm, public qrt95::PlanDocument, public qrt95::BoundarySite {
public:
    static inline const QString kName = QStringLiteral("frmKyokai");
    static inline const QString kCaption = QStringLiteral("zize 領域属性指定");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::AreaPlan;

    frmKyokai();
    ~frmKyokai() override;

    // Registers the window under its name and as work step 5 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* KyokaiMidasiLAbel = nullptr;      // "<floor>階 境界線・属性"
    vbui::CommandButton* CmSpMJ = nullptr;         // "寸法文字→大" / "寸法文字→小"
    vbui::CommandButton* ComKyokaiCopy = nullptr;  // "<floor>階領域ﾃﾞｰﾀｺﾋﾟｰ"

    // ---- menus ----
    vbui::MenuItem* mnufile = nullptr;             // 基本作業
    vbui::MenuItem* mnufileStop = nullptr;         // 中      断
    vbui::MenuItem* MnuToKjsHenko = nullptr;       // 基準線変更
    vbui::MenuItem* MnuRyoikiKyokaisen = nullptr;  // 領域境界線
    vbui::MenuItem* RSsakuzu = nullptr;            // 作      図
    vbui::MenuItem* RScopy = nullptr;              // コ  ピ  ー
    vbui::MenuItem* SenHeikoCopy = nullptr;        // 平行コピー
    vbui::MenuItem* SenTaisyoCopy = nullptr;       // 対称コピー
    vbui::MenuItem* RSsakujyo = nullptr;           // 境界線削除
    vbui::MenuItem* RSsakujyo1 = nullptr;          // 要素削除
    vbui::MenuItem* RSsakujyo2 = nullptr;          // 矩囲削除
    vbui::MenuItem* MnuZokusei = nullptr;          // 領域属性指定
    vbui::MenuItem* Level = nullptr;
    vbui::MenuItem* LevelRyoiki = nullptr;
    vbui::MenuItem* LevelKyokai = nullptr;
    vbui::MenuItem* Shaban = nullptr;
    vbui::MenuItem* ShabanRyoiki = nullptr;
    vbui::MenuItem* ShabanKyoukai = nullptr;
    vbui::MenuItem* Kaidan = nullptr;
    vbui::MenuItem* KaidanRyoiki = nullptr;
    vbui::MenuItem* KaidanKyokai = nullptr;
    vbui::MenuItem* Arch = nullptr;
    vbui::MenuItem* ArchRyouiki = nullptr;
    vbui::MenuItem* ArchKyoukai = nullptr;
    vbui::MenuItem* ZkSakujyo0 = nullptr;          // 領域削除
    vbui::MenuItem* ZkSakujyo = nullptr;           // 個別領域削除
    vbui::MenuItem* AllZkSakujyo = nullptr;        // 全 領域 削除
    vbui::MenuItem* MnuTojyokai = nullptr;         // 上階へ / 次処理へ
    vbui::MenuItem* MnuTokakai = nullptr;          // 下階へ / ﾒﾆｭｰ画面へ
    vbui::MenuItem* mnuOpenJW = nullptr;           // <<<JWcad>>>
    vbui::MenuItem* mnuGetNewJW = nullptr;         // 新しくJWcadから取込
    vbui::MenuItem* mnuUseJWdata = nullptr;        // 既に取り込んだJWデータ
    vbui::MenuItem* mnuNowJwData = nullptr;        // 現在階_JWデータ
    vbui::MenuItem* mnuMaeJwData = nullptr;        // 前階_JWデータ
    vbui::MenuItem* mnuNowWallJwData = nullptr;    // 壁画面で取込んだJWデータ

    // ---- the floor ----
    area::AreaFloor Floor;                        // boundary lines, regions and their undo copy
    area::LowerFloorBuffer Lower;                 // what the last move up left, for the copy
    QString MaeKai;                               // two-digit floor last left; "" after a load
    std::vector<qrt95::ColumnRec> Columns;        // the floor's columns (display, region edges)
    std::vector<qrt95::WallRec> Walls;            // the floor's walls (display, region edges)
    std::vector<qrt95::LineArc> JwSen;            // drafting-program guide lines placed here
    KyoBuild Build;                               // construction of the boundary-line commands
    KyoJwCommand* JwCmd = nullptr;
    int16_t KariMode = 0;
    float ZuScaleSave = 0;

    qrt95::PlanFloors Floors{*this};

    int NowKai() const { return Floor.NowKai; }
    // The floor as two digits, as the floor files name it.
    QString FloorNo() const;
    // The elements a click or a stair line can be bounded by.
    area::RegionSources Sources() const;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;

    void MnuTojyokai_Click();
    void MnuTokakai_Click();
    void MnuToKjsHenko_Click();
    void mnufileStop_Click();
    void ComKyokaiCopy_Click();
    void AllZkSakujyo_Click();
    void ComHelpBotn_Click() override;

    // The marks of the construction: taken off the canvas, rebuilt from the temporary lines, or
    // replaced by the end points of the floor's elements.
    void Marks_TakeOff();
    void KariSen_CrossMarks();
    void TanTen_Marks();
    // Where the Jw lines of a floor are kept ("JwKyokai"NN".d8e"), and those of the wall window.
    QString JwKyokaiFile(const QString& floorSuffix) const;
    QString JwWallFile() const;

    // Writes both floor files; the user is told when they could not be written.
    bool KyokaiData_Save();
    // Shuts the menus while a command runs, and opens them again.
    void Menus_Lock();
    void Menus_Unlock();
    // What every command menu does: busy guard, then the command by its name.
    void Menu_Command(const QString& cmdName);

    // ---- the site of the boundary-line commands (kyo_build_cmd.cpp) ----
    const qrt95::BoundaryLook& Boundary_Look() const override;
    std::vector<qrt95::LineArc>& Boundary_Lines() override { return Floor.Data.KyoSen; }
    qrt95::BoundaryBuild& Boundary_Build() override { return Build; }
    void Boundary_Backup() override { Floor.Backup(); }
    bool Boundary_Save() override { return KyokaiData_Save(); }
    void Boundary_MenusLock() override { Menus_Lock(); }
    void Boundary_MenusUnlock() override { Menus_Unlock(); }
    std::vector<qrt95::PlanPoint> Boundary_KariMarks() const override;
    float Boundary_MarkRadius() const override;
    std::optional<std::vector<qrt95::PlanPoint>> Boundary_EndMarks() const override;
    qrt95::CornerSources Boundary_Corners() const override;
    void Boundary_ButtonsHide() override;

    // ---- the document ----
    void draw() override;
    void reload() override;
    void commandEnded() override;
    void viewButtonDone(qrt95::ViewButton b) override;

private:
    void buildMenus();
    void registerCommands();
    // The floor layer as this window configures it (kyo_floor.cpp).
    void Floors_Configure();
};

} // namespace plan
