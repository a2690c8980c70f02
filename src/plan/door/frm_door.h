#pragma once
// The openings plan window frmDoor ("zize建具伏図"), work step 6: the openings (doors and windows)
// of each floor, placed on the walls of the wall plan with a symbol and a number. A plan window of
// the command framework: its menus, its document (the floor's openings over its grid, columns and
// walls, drawn by draw()) and its commands (door_commands.h); the rules live in plan/door/model.
#include <QString>
#include <vector>

#include "plan/door/model/door_floor.h"
#include "platform/ui/menu.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"

namespace plan {

class frmDoor : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("frmDoor");
    static inline const QString kCaption = QStringLiteral("zize 建具伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::OpeningPlan;

    frmDoor();
    ~frmDoor() override;

    // Registers the window under its name and as work step 6 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* DoorMidasiLAbel = nullptr;     // " <floor>階 建具伏図 "
    vbui::CommandButton* CmSpMJ = nullptr;      // "寸法文字→大" / "寸法文字→小"
    vbui::CommandButton* ComDoorCopy = nullptr; // "<NN>階建具コピー"

    // ---- menus ----
    vbui::MenuItem* file1 = nullptr;            // 基本作業
    vbui::MenuItem* mnuFileStop = nullptr;      // 中     断
    vbui::MenuItem* DoorHaiti = nullptr;        // 建具配置
    vbui::MenuItem* MnuDoorSakujyo = nullptr;   // 建具削除
    vbui::MenuItem* MnuYosoSakujyo = nullptr;   // 要   素
    vbui::MenuItem* MnuAllSakujyo = nullptr;    // 全削除
    vbui::MenuItem* MnuDoorCopy = nullptr;      // 建具コピー
    vbui::MenuItem* MNuTojyokai = nullptr;      // 上階へ / 次処理へ
    vbui::MenuItem* MnuToKakai = nullptr;       // 下階へ / ﾒﾆｭｰ画面へ

    // ---- the floor shown ----
    door::DoorFloor Floor;                      // openings and their undo copy
    std::vector<qrt95::WallRec> DoorWalls;      // the floor's walls
    std::vector<qrt95::ColumnRec> Columns;      // the floor's columns (drawn only)
    QString MaeKaiNo;                           // two digits of the floor left last with openings
    QString LastKigo, LastBango;                // last symbol and number taken; offered next time
    float ZuScaleSave = 0;

    qrt95::PlanFloors Floors{*this};

    int DoorKai() const { return Floor.NowKai; }
    const std::vector<qrt95::DoorRec>& doors() const { return Floor.Doors; }
    // The pick tolerance of a click on the plan at the current view.
    qrt95::PlanTolerance PickTolerance() const;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;

    void mnuToJyokai_Click();
    void mnuToKakai_Click();
    void mnuFileStop_Click();
    void mnuAllSakujyo_Click();
    void ComDoorCopy_Click();
    void KeyDspText_Change();

    // Writes the floor's openings file; false, the user told, when it cannot be written.
    bool Door_Write();
    // After a change of the openings: the file written, the plan drawn again, the menus set.
    void Doors_Changed();
    // The delete and copy menus are open only while the floor has openings.
    void DoorMenus_Enable();
    // What every command menu does: busy guard, the running command ended, then the command.
    void Menu_Command(const QString& cmdName);
    void DoorHaiti_Click();
    void mnuYosoSakujyo_Click();
    void MnuDoorCopy_Click();

    // ---- the document ----
    void draw() override;
    void reload() override;
    void pointerMoved(const qrt95::PlanPoint& p) override;
    void commandEnded() override;

private:
    void buildMenus();
    void registerCommands();
    // The floor layer as this window configures it (door_floor_win.cpp).
    void Floors_Configure();
};

} // namespace plan
