#pragma once
// The slab plan window FrmSlab ("床版伏図"), work step 9: the floor slabs of each floor, made by a
// click inside a bay (the region round it found by rays) and named on the keyboard panel; the
// name fixes the kind, a hollow slab takes a void direction and layout, every edge an edge kind.
// A plan window of the command framework: menus, document (the floor's slabs over its grid,
// beams, columns and, under the wall line sources, walls, boundary lines and areas) and commands
// (slab_commands.h); the rules live in plan/slab/model.
#include <QString>
#include <vector>

#include "plan/slab/model/slab_edges.h"
#include "plan/slab/model/slab_region.h"
#include "plan/slab/model/slab_set.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/boundary_commands.h"
#include "shared/ui/plancmd/picked_sides.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"

namespace plan {

class SlabEdgeToggleCommand;

// Where the lines that bound a slab come from (the 床版指定 menus): the beams alone, or with them
// the walls of this floor and its boundary lines and areas, or the walls of the floor below.
enum class LineSource { BeamsOnly = 0, ThisFloor = 1, FloorBelow = -1 };

class FrmSlab : public qrt95::PlanCommandForm, public qrt95::PlanDocument, public qrt95::BoundarySite {
public:
    static inline const QString kName = QStringLiteral("FrmSlab");
    static inline const QString kCaption = QStringLiteral("zize 床伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::SlabPlan;

    FrmSlab();
    ~FrmSlab() override;

    // Registers the window under its name and as its work step (its resume code opens it too).
    static void registerWindow();

    // ---- controls ----
    vbui::Label* SlabMidasiLAbel = nullptr;   // "床伏図作成 <floor>"
    vbui::Label* LabelSlbIfm = nullptr;       // the kind label beside the name box
    vbui::Label* LabelMasiConIfm = nullptr;   // "地中梁接続考慮" / "地中梁接続無視" on the panel
    vbui::CommandButton* CmSpMJ = nullptr;
    vbui::CommandButton* ComSlabCopy = nullptr;   // "<floor>階スラブコピー"

    // ---- menus ----
    vbui::MenuItem* file1 = nullptr;              // 基本作業
    vbui::MenuItem* mnuFileStop = nullptr;        // 中     断
    vbui::MenuItem* MnuSlabSitei = nullptr;       // 床版指定
    vbui::MenuItem* MnuBeamKanRyoiki = nullptr;   // 梁間(そのまま)
    vbui::MenuItem* MnuNowWallRyoiki = nullptr;   // 現在階 壁・境界線表示
    vbui::MenuItem* MnuKakaiWallRyoiki = nullptr; // 下階 壁表示
    vbui::MenuItem* MnuBeamKanKyokai = nullptr;   // 境界線… 梁間(そのまま)
    vbui::MenuItem* MnuNowWallKyokai = nullptr;   // 境界線… 現在階 壁・境界線表示
    vbui::MenuItem* MnuKakaiWallKyokai = nullptr; // 境界線… 下階 壁表示
    vbui::MenuItem* MnuSlabSakujyo = nullptr;     // 床版削除
    vbui::MenuItem* MnuYosoSakujyo = nullptr;     // 個別削除
    vbui::MenuItem* mnuKuiSakujyo = nullptr;      // 矩囲削除
    vbui::MenuItem* MnuAllSakujyo = nullptr;      // 全削除
    vbui::MenuItem* MnuKyokai = nullptr;          // スラブ境界線
    vbui::MenuItem* MnuPriSetLine = nullptr;      // ボイド用既定補助線
    vbui::MenuItem* MnuKyokaiLine = nullptr;      // スラブ境界線作図
    vbui::MenuItem* MnuKyokaiLineKill = nullptr;  // スラブ境界線削除
    vbui::MenuItem* RSsakujyo1 = nullptr;         // 要素削除
    vbui::MenuItem* RSsakujyo2 = nullptr;         // 矩囲削除
    vbui::MenuItem* SlabKyokaiCopy = nullptr;     // スラブ境界線コピー
    vbui::MenuItem* KKSheikoCopy = nullptr;       // 境界線平行コピー
    vbui::MenuItem* KKStaisyoCopy = nullptr;      // 境界線対称コピー
    vbui::MenuItem* MNuTojyokai = nullptr;        // 上階へ / 次処理へ
    vbui::MenuItem* MnuToKakai = nullptr;         // 下階へ / ﾒﾆｭｰ画面へ

    // ---- the floor shown ----
    int NowKai = 1;
    slab::SlabSet Set;                 // the slabs and their undo copy
    slab::SlabScene Scene;             // what bounds them (Scene.slabs unused: Set.slabs is live)
    std::vector<qrt95::WallRec> NowWalls, KakaiWalls;
    int MaeKai = 0;                    // the floor shown before (0 none) and its slab count then
    int MaeSlabCount = 0;
    LineSource LineSourceMode = LineSource::BeamsOnly;
    float ZuScaleSave = 0;
    QString KeyBoxBefore;              // the name box as it last settled
    bool KeyBsFlag = false;            // the next change of the box comes from BS: not interpreted
    qrt95::BoundaryBuild Build;        // construction of the boundary-line commands
    // The sides picked one by one (the 境界 commands): they stay when another 床版指定 menu is chosen.
    qrt95::PickedSides SijiSen;
    bool KeepSides = false;            // a 床版指定 menu replaces the command: its cancel keeps the sides
    // The boundary file held more lines than are read: it is never written over with them.
    bool BoundaryDamaged = false;
    // The answer of the reading of the floor's boundary file, handed to its writer.
    qrt95::MayRewrite BoundaryRewrite = qrt95::MayRewrite::No;

    qrt95::PlanFloors Floors{*this};

    // The lines that bound a slab under the current line source.
    std::vector<qrt95::LineArc> RegionLines() const;
    // The scene the edge kinds are judged against.
    slab::SlabJudgeScene JudgeScene() const;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void ComHelpBotn_Click() override;
    void Shell_Layout() override;
    void KeyDspText_Change();
    // The kind label to the right of the name box.
    void KeyLabel_Layout();

    // Writes the floor's slab file; false, the user told, when it cannot be written.
    bool Slab_Write();
    void Slabs_Changed();
    void SlabMenus_Enable();
    // The menus a command shuts while it runs: 基本作業, 床版指定, 床版削除, 上階へ, 下階へ.
    void Menu_Disable();
    void Menu_Command(const QString& cmdName, LineSource lineSource);
    // A menu of 床版指定: the command with its line source. Beams alone take the walls and
    // boundary lines off the plan without a full redraw; the wall sources redraw the plan.
    // `disables` shuts the menus after a wall source's redraw.
    void SlabPick_Menu(const QString& cmdName, LineSource lineSource, bool disables);
    // The walls and boundary lines shown drawn over in black, and what lies under them drawn again.
    void WallKyokai_Hide();
    // This floor's walls, boundary lines and areas drawn where they are not shown (line source 1),
    // without a full redraw.
    void WallKyokai_Show();

    // ---- the site of the boundary-line commands (slab_boundary_win.cpp) ----
    const qrt95::BoundaryLook& Boundary_Look() const override;
    std::vector<qrt95::LineArc>& Boundary_Lines() override { return Scene.boundary; }
    qrt95::BoundaryBuild& Boundary_Build() override { return Build; }
    bool Boundary_Save() override;
    void Boundary_MenusLock() override;
    void Boundary_MenusUnlock() override;
    std::vector<qrt95::PlanPoint> Boundary_KariMarks() const override;
    float Boundary_MarkRadius() const override;
    qrt95::CornerSources Boundary_Corners() const override;
    std::optional<qrt95::LineArc> Boundary_ParallelLine(qrt95::PlanPoint p, const qrt95::LineArc& gridLine) const override;
    qrt95::LineArc Boundary_KariLine(const qrt95::LineArc& line) const override;
    void Boundary_ButtonsHide() override;
    // What the boundary lines are crossed with and laid along: this floor's walls.
    slab::SlabScene BoundaryScene() const;

    // ---- the document ----
    void draw() override;
    void reload() override;
    void commandEnded() override;
    void viewButtonDone(qrt95::ViewButton b) override;

private:
    void buildMenus();
    void registerCommands();
    void Floors_Configure();
    // Beams, columns and the slabs: what lies over walls, boundary lines and areas.
    void Members_Draw();
    std::unique_ptr<SlabEdgeToggleCommand> toggle_;
};

} // namespace plan
