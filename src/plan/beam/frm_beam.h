#pragma once
// The beam window FrmBeam ("zize梁伏図作成"), work step 7: the beams of the building, floor by
// floor, over the grid lines, the columns of the floor and the floor below, the walls and the
// boundary lines. A plan window of the command framework (PlanCommandForm): it gives its menus,
// its document (the floor's beams, drawn by draw()) and its commands (beam_commands.h);
// docs/PLAN_WINDOWS.md tells how.
#include <QString>
#include <functional>
#include <vector>

#include "plan/beam/model/beam_floor.h"
#include "plan/beam/model/beam_gen.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "platform/core/palette.h"

namespace plan {

// Colours of the beam plan (&HBBGGRR).
inline constexpr int32_t kBeamWhite = vb::palette::kWhite;
inline constexpr int32_t kBeamRed = vb::palette::kRed;
inline constexpr int32_t kBeamYellow = vb::palette::kYellow;
inline constexpr int32_t kBeamTeal = vb::palette::kDarkCyan;
inline constexpr int32_t kBeamOlive = vb::palette::kDarkYellow;   // width dimensions
inline constexpr int32_t kBeamBlue = vb::palette::kBlue;
inline constexpr int32_t kBeamLightGrey = vb::palette::kLightGrey;
inline constexpr int32_t kBeamGrey = vb::palette::kGrey;
inline constexpr int32_t kBeamLightBlue = 0xFFC0C0;   // ComWsenYK while "壁線有効"

class FrmBeam : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("FrmBeam");
    static inline const QString kCaption = QStringLiteral("zize梁伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::BeamPlan;

    FrmBeam();
    ~FrmBeam() override;

    // Registers the window under its name and as work step 7 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* BeamMidasiLAbel = nullptr;      // "<floor>階床の 梁伏図 "
    vbui::CommandButton* CmSpMJ = nullptr;       // "寸法文字→大" / "寸法文字→小"
    vbui::CommandButton* ComBeamCopy = nullptr;  // "<floor>階梁コピー"
    vbui::CommandButton* ComWCLM = nullptr;      // "壁柱有効" / "壁柱無効"
    vbui::CommandButton* ComWsenYK = nullptr;    // "壁線無効" / "壁線有効"
    vbui::Label* LabelBigSmall = nullptr;        // "大梁" / "小梁" (keyboard panel)
    vbui::Label* Labelcaps = nullptr;            // "[CAPS]→小梁" / "[CAPS]→大梁"

    // ---- menus ----
    vbui::MenuItem* file1 = nullptr;             // 基本作業
    vbui::MenuItem* mnuFileStop = nullptr;       // 中    断
    vbui::MenuItem* MnuToKjsHenko = nullptr;     // 基準線変更
    vbui::MenuItem* MnuClmKanHari = nullptr;     // 柱間梁
    vbui::MenuItem* MnuSakuzuHari = nullptr;     // 作図梁
    vbui::MenuItem* MnuHariSakujyo = nullptr;    // 削除
    vbui::MenuItem* MnuYosoSakujyo = nullptr;    //   要素削除
    vbui::MenuItem* MnuKuiSakujyo = nullptr;     //   矩囲削除
    vbui::MenuItem* mnuAllSakujyo = nullptr;     //   全 削  除
    vbui::MenuItem* Mnu2Enko = nullptr;          // 梁角丸め
    vbui::MenuItem* MnuHariCopy = nullptr;       // コピー
    vbui::MenuItem* MnuHeikoCopy = nullptr;      //   平行コピー
    vbui::MenuItem* MnuTaisyoCopy = nullptr;     //   対称コピー
    vbui::MenuItem* MnuHariHaba = nullptr;       // 梁巾表示
    vbui::MenuItem* MnuHariName = nullptr;       // 梁名称入力
    vbui::MenuItem* mnuKikaiAnchor = nullptr;    // 機械式定着
    vbui::MenuItem* MnuToJyokai = nullptr;       // 上階へ / 次処理へ
    vbui::MenuItem* MnuToKakai = nullptr;        // 下階へ / ﾒﾆｭｰ画面へ
    vbui::MenuItem* mnuOpenJW = nullptr;         // <<<JWcad>>>
    vbui::MenuItem* mnuJwNew = nullptr;          //   新しくJWcadから取込
    vbui::MenuItem* mnuJwSaved = nullptr;        //   保存してあるJWcadデータ

    // ---- the floor shown ----
    qrt95::PlanFloors Floors{*this};
    int16_t BemKai = 0;                          // 1 .. KaiSu + 1
    QString MaeKaiNo;                            // two digits of the floor last left; "" none
    int16_t RedrawAll = 0;
    float FontHalf = 0;
    BeamFloor Floor;                             // beams, undo copy, columns, walls, boundaries
    int16_t WallClmAri = 0;                      // a loaded column is a wall column
    int16_t WallClmYuko = 1;                     // wall columns take part in the column tests

    int bemCount() const { return Floor.bemCount(); }
    int clmCount() const { return Floor.columns.count; }
    // ComWsenYK reads "壁線有効": wall faces and boundary lines offered as reference lines.
    bool WallSenYuko() const;
    // Beam numbers written instead of names (during 要素削除).
    bool BeamNumbersShown() const;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;
    // The keyboard panel's entry box and its two caps labels (after the panel's own layout).
    void KeyLabels_Layout();

    void MnuToJyokai_Click();
    void MnuToKakai_Click();
    void mnuFileStop_Click();
    void MnuToKjsHenko_Click();
    void mnuAllSakujyo_Click();
    void ComWCLM_Click();
    // The previous-floor copy button.
    void ComBeamCopy_Click();
    void ComWsenYK_Click();
    // ComWCLM and ComWsenYK above the end button (the toggles of the guide-line steps); also
    // HariKariCom_Show, the end button brought back while guide lines wait.
    void WallToggles_Show();
    // A toggle standing on the end button's top edge, at its left or right edge, as the screen
    // shows them (the canvas counts upward); the button moves down as far as a toggle would
    // stand past the canvas's top.
    void Toggle_PlaceAbove(vbui::CommandButton& toggle, vbui::CommandButton& button, bool atRight);
    // A toggle's size and font for its end button: half its width, a little over a third of its
    // height (the caption whole), as every toggle of the window has them.
    void Toggle_Fit(vbui::CommandButton& toggle, const vbui::CommandButton& button);
    void BeamCopyButton_Show();

    // The edit menus by the beam count (BeamEditMenus_Update).
    void BeamMenus_Enable(int beamCount);
    void BeamMenus_Disable();
    void BeamMenus_Restore();

    // ---- the floor's data (the document) ----
    // Writes the floor's beam file; false, the user told, when it cannot be written (the file
    // keeps its previous contents).
    bool Beam_Write();
    // The floor as the beam generation takes it: the toggles as they stand, the beam file
    // written after each stored beam.
    BeamSite BeamSite_Make();
    // The beams from the first given (1-based) in the colours of the plan (outline, name).
    void Beams_Draw(int first = 1);
    // Whatever else commands draw on the plan after the beams (guide lines, provisional beams …);
    // each group adds its own.
    std::vector<std::function<void()>> overlays;

    void draw() override;
    bool undoAllowed() const override;
    void reload() override;
    void commandEnded() override;
    void pointerMoved(const qrt95::PlanPoint& p) override;

    // ---- help ----
    void ComHelpBotn_Click() override;

    // ---- command menus ----
    // What every command menu does first (refused while busy or while guide lines wait, the
    // previous-floor copy button hidden); then the command starts by its name.
    void Menu_Command(const QString& cmdName, bool hidesCopyButton = true);
    void MnuClmKanHari_Click();
    void MnuSakuzuHari_Click();
    void mnuYosoSakujyo_Click();
    void mnuKuiSakujyo_Click();
    void Mnu2Enko_Click();
    void MnuHeikoCopy_Click();
    void MnuTaisyoCopy_Click();
    void MnuHariHaba_Click();
    void MnuHariName_Click();
    void mnuKikaiAnchor_Click();

    // The loaded columns' outline crossings and joint codes read the wall-column toggle.
    bool wallColumnsOff() const { return WallClmYuko == 0; }

private:
    bool wallSenYuko_ = false;   // ComWsenYK's state; its caption and colour follow it
    // The menu items that start a command, with the command's name.
    void buildMenus();
    void registerCommands();
    // The floor layer as this window configures it (beam_floor_win.cpp).
    void Floors_Configure();
    bool unnamedBlocksMove(bool markAndName);
    bool toggleShownFor(const vbui::CommandButton& b) const;
};

} // namespace plan
