#pragma once
// The foundation window frmKISO ("zize基礎伏図作成"), work step 8: isolated footings, strip
// footings and mat foundations of a floor over its columns, beams and walls. A plan window of
// the command framework (PlanCommandForm) like the beam window; the floor's tables and their
// rules are plan_foundation_model (KisoFloor).
#include <QString>

#include "plan/foundation/model/kiso_floor.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "platform/core/palette.h"

namespace plan {

// Colours of the foundation plan (&HBBGGRR, palette numbers in the comments).
inline constexpr int32_t kKisoLightCyan = vb::palette::kCyan;
inline constexpr int32_t kKisoYellow = vb::palette::kYellow;
inline constexpr int32_t kKisoWhite = vb::palette::kWhite;
inline constexpr int32_t kKisoGrey = vb::palette::kGrey;
inline constexpr int32_t kKisoOlive = vb::palette::kDarkYellow;

class frmKISO : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("frmKISO");
    static inline const QString kCaption = QStringLiteral("zize基礎伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::FoundationPlan;

    frmKISO();
    ~frmKISO() override;

    // Registers the window under its name and as work step 8 (its resume code opens it too).
    static void registerWindow();

    // ---- controls ----
    vbui::Label* KisoMidasiLAbel = nullptr;      // "<floor>階 基礎伏図 "
    vbui::CommandButton* CmSpMJ = nullptr;

    // ---- menus ----
    vbui::MenuItem* MnuFile = nullptr;           // 基本作業
    vbui::MenuItem* MnuFileStop = nullptr;       // 中    断
    vbui::MenuItem* MnuToKksHenko = nullptr;     // 基準線変更
    vbui::MenuItem* MnuDokurituKiso = nullptr;   // 独立基礎
    vbui::MenuItem* MnuSakuzuKiso = nullptr;     //   独立基礎作図
    vbui::MenuItem* MnuKisoKaiten = nullptr;     //   基礎90度回転
    vbui::MenuItem* MnuKisoHeikoCopy = nullptr;  //   平行コピー
    vbui::MenuItem* MnuKisoTaiSyoCopy = nullptr; //   対称コピー
    vbui::MenuItem* MnuBeamCFT = nullptr;        // 梁下布基礎
    vbui::MenuItem* MnuWallCFT = nullptr;        // 壁下布基礎
    vbui::MenuItem* MnuBetaKiso = nullptr;       // べた基礎
    vbui::MenuItem* BetaKiso1 = nullptr;         //   領 域 指 定
    vbui::MenuItem* BetaKIso2 = nullptr;         //   境界線指定
    vbui::MenuItem* MnuKisoKill = nullptr;       // 削除
    vbui::MenuItem* MnuKisiKill01 = nullptr;     //   個別削除
    vbui::MenuItem* mnuKuiSakujyo = nullptr;     //   矩囲削除
    vbui::MenuItem* MnuAllKill = nullptr;        //   全削除
    vbui::MenuItem* MnuToJyoKai = nullptr;       // 上階へ / 次処理へ
    vbui::MenuItem* MnuToKakai = nullptr;        // 下階へ / ﾒﾆｭｰ画面へ
    vbui::MenuItem* MnuCFTEdg = nullptr;         // 布基礎端部処理
    vbui::MenuItem* mnuOpenJW = nullptr;         // <<<JWcad>>> (only where the import program stands)
    vbui::MenuItem* mnuGetNewJW = nullptr;       //   新しくJWcadから取込
    vbui::MenuItem* mnuUseJWdata = nullptr;      //   保存してあるJWcadデータ

    // ---- the floor shown ----
    qrt95::PlanFloors Floors{*this};
    int16_t CurKai = 0;
    KisoFloor Floor;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void MnuToJyoKai_Click();
    void MnuToKakai_Click();
    void MnuFileStop_Click();
    void MnuToKksHenko_Click();
    void MnuAllKill_Click();

    // What a command menu does: the command starts by its name.
    void Menu_Command(const QString& cmdName);
    void KisoMenus_Disable();
    void KisoMenus_Enable();
    // The footing edits of 独立基礎 (turn, copies) and 削除 offered only when the floor has footings.
    void FootingMenus_Enable(int count);
    // 布基礎端部処理 is offered while some strip has a free end.
    void StripEndMenu_Update();
    void ComHelpBotn_Click() override;

    // Writes the floor's three files (KisoData_Save); false, the user told, when one failed.
    bool KisoData_Save();

    // ---- the document ----
    void draw() override;   // KisoPlan_Redraw
    void reload() override;
    void commandEnded() override;

private:
    void buildMenus();
    // The footing commands and their menus (独立基礎, <<<JWcad>>>), kiso_footing_menus.cpp.
    void footingCommands_Add();
    void footingMenus_Build();
    void Floors_Configure();
    // A floor whose beams changed since its strips were made: the strips that lost their beam are
    // taken off (undo gives them back) and the user is told.
    void BCFTandBeamTrim_Offer();
};

} // namespace plan
