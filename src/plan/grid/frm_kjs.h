#pragma once
// The grid-line window frmKJS ("基準線作図"), the second work step of a job: the user draws the
// building's grid lines once for all floors. A plan window on the plan-command framework (see
// docs/PLAN_WINDOWS.md): its menus, its document (the grid files), its commands.
#include <QString>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

#include "plan/grid/kjs_commands.h"
#include "plan/grid/kjs_construct.h"
#include "plan/grid/kjs_grid_files.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"

namespace plan {

struct KjsParts;

struct KjsEntry;

class frmKJS : public qrt95::PlanCommandForm, private qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("frmKJS");
    static inline const QString kCaption = QStringLiteral("基準線作図");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::GridPlan;

    frmKJS();
    ~frmKJS() override;

    // Registers the window under its name and as work step 2 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* KijyunMidasiLabel = nullptr;   // "基準線作図" in the heading bar
    vbui::CommandButton* CmSpMJ = nullptr;       // "寸法文字→大" / "寸法文字→小"

    // ---- menus ----
    vbui::MenuItem* mnuKihon = nullptr;    // 基本作業
    vbui::MenuItem* file1 = nullptr;       // 縮尺設定
    vbui::MenuItem* fileStop = nullptr;    // 中断
    vbui::MenuItem* mnuTen = nullptr;      // 点
    vbui::MenuArray ten1;
    vbui::MenuItem* mnuSen = nullptr;      // 線
    vbui::MenuArray sen1;
    vbui::MenuItem* mnuHeiko = nullptr;    // 平行線 (submenu of 線)
    vbui::MenuArray sen11;
    vbui::MenuItem* mnuEnko = nullptr;     // 円弧
    vbui::MenuArray enko1;
    vbui::MenuItem* mnuKako = nullptr;     // 削除・加工
    vbui::MenuArray kako1;
    vbui::MenuItem* ido = nullptr;         // 移動
    vbui::MenuItem* mnuIdo1 = nullptr;     // 平行移動
    vbui::MenuArray ido11;
    vbui::MenuItem* mnuIdo3 = nullptr;     // 回転移動
    vbui::MenuArray ido31;
    vbui::MenuItem* mnuKopy = nullptr;     // コピー
    vbui::MenuItem* mnuKopy1 = nullptr;
    vbui::MenuArray Kopy11;
    vbui::MenuItem* mnuKopy3 = nullptr;
    vbui::MenuArray Kopy31;
    vbui::MenuItem* mnuTaisyo = nullptr;
    vbui::MenuArray TySCpy;
    vbui::MenuItem* mnuSnpo = nullptr;     // 寸法・通り芯
    vbui::MenuItem* mnuSnpoSub = nullptr;  // 寸  法
    vbui::MenuItem* snpo11 = nullptr;
    vbui::MenuItem* snpo12 = nullptr;
    vbui::MenuItem* snpo13 = nullptr;
    vbui::MenuItem* snpo14 = nullptr;
    vbui::MenuItem* Torisin = nullptr;
    vbui::MenuItem* KJSend = nullptr;      // " 終了"
    vbui::MenuItem* ToReturn = nullptr;    // "処理へ戻る"
    vbui::MenuItem* comJwcGet = nullptr;   // "JWcad取込"

    // ---- window fields ----
    int16_t DataChngFlag = 0;
    // The readings of the job's grid files at the window's opening: the answer each save takes.
    qrt95::GridJobReads jobReads_;
    qrt95::PlanFilesQuestion unread_;   // the job files not read whole, asked at the first change

    // ---- lifecycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;

    // ---- menu handlers ----
    void KJSend_Click();
    void ToReturn_Click();
    void fileStop_Click();
    void ComHelpBotn_MouseDown(int button);

    // ---- grid files (the working copies and their undo) ----
    void LINEmemory(int16_t lvr, double xs, double ys, double r, double xe, double ye);
    void SnpoMemory(const GridDimension& rec);
    void BallMemory(const GridBall& rec);
    void Line1Chng(float mxs, float mys, float mr, float mxe, float mye, float nxs, float nys, float nxe,
                   float nye);
    void KJSrikabari();
    void KJSdataOut();
    void Erase1CatTen(float x, float y, int16_t cat);

    // ---- calculator: the entry table's checks for the active command, then its completion
    // (the "…Kettei" of the command) with the entry's answer; halfChord: half the chord of the
    // two-point arc, its least radius ----
    using Kettei = std::function<void(const KjsEntry& entry, QString& answer)>;
    void KjsCalc_Complete(const QString& entry, QString& answer, const Kettei& kettei, double halfChord = 0);

    // ---- the scale menu and text-size button, and the import (kjs_parts.h) ----
    KjsParts& Parts() { return *parts_; }

private:
    void buildMenus();
    void registerCommands();
    void registerLineCommands();
    void registerSelectionCommands();
    void registerParallelCommands();
    void registerPointCommands();
    void registerArcCommands();
    void registerFurtherCommands();

    // The document: the grid files drawn, and written after a click that changed them.
    void draw() override;
    void saveChanges() override;

    std::unique_ptr<KjsParts> parts_;
};

} // namespace plan
