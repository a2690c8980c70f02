#pragma once
// The column window frmCLM ("zize柱伏図作成"), work step 3: the columns of the building, floor by
// floor, on the plan of grid lines. A plan window of the command framework (PlanCommandForm): it
// gives its menus, its document (the floor's parts and columns, drawn by draw()) and its
// commands (clm_commands.h); docs/PLAN_WINDOWS.md tells how to add a window or a command.
#include <QString>
#include <vector>

#include "plan/column/clm_dims.h"
#include "plan/column/clm_model.h"
#include "plan/column/clm_place.h"
#include "platform/ui/menu.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_floors.h"
#include "platform/core/palette.h"

namespace plan {

struct ClmDeleteMarks;
class ClmDrawnCmd;
class ClmJwCmd;

// Command names as the menus start them (CmdName).
inline const QString kCmdOkiCLM = QStringLiteral("置き柱");
inline const QString kCmdSakuzuCLM = QStringLiteral("作図柱");
inline const QString kCmdHeikoCopy = QStringLiteral("平行コピー");
inline const QString kCmdTaiSyoCopy = QStringLiteral("対称コピー");
inline const QString kCmdKobetuSakujyo = QStringLiteral("個別削除");
inline const QString kCmdWakuSakujyo = QStringLiteral("矩囲削除");
inline const QString kCmdClmSnpo = QStringLiteral("柱寸法表示");
inline const QString kCmdClmName = QStringLiteral("柱名称入力");
inline const QString kCmdToEnCLM = QStringLiteral("円柱に変更");
inline const QString kCmdJwCLM = QStringLiteral("JW柱作図");
inline const QString kCmdScale = QStringLiteral("縮尺設定");

// Colours of the column plan (&HBBGGRR).
inline constexpr int32_t kClmFreePartColour = vb::palette::kCyan;
inline constexpr int32_t kClmColumnColour = vb::palette::kMagenta;
inline constexpr int32_t kClmNameColour = vb::palette::kYellow;
inline constexpr int32_t kClmLowerColour = vb::palette::kDarkBlue;
inline constexpr int32_t kClmRed = vb::palette::kRed;   // rubber bands
inline constexpr int32_t kClmWhite = vb::palette::kWhite;
inline constexpr int32_t kClmJwModeBack = vb::palette::kBlue;   // window background in the Jw_cad mode

class frmCLM : public qrt95::PlanCommandForm, public qrt95::PlanDocument {
public:
    static inline const QString kName = QStringLiteral("frmCLM");
    static inline const QString kCaption = QStringLiteral("zize柱伏図作成");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::ColumnPlan;

    frmCLM();
    ~frmCLM() override;

    // Registers the window under its name and as work step 3 (its resume code opens it too).
    static void registerWindow();

    // ---- controls of this window ----
    vbui::Label* CLMmidasiLAbel = nullptr;       // "<floor>階 柱伏図"
    vbui::CommandButton* CmSpMJ = nullptr;       // "寸法文字→大" / "寸法文字→小"
    vbui::CommandButton* ComClmCopy = nullptr;   // "<floor>階柱コピー"

    // ---- menus ----
    vbui::MenuItem* Mnufile = nullptr;           // 基本作業
    vbui::MenuItem* Mnufile1 = nullptr;          // 縮尺設定
    vbui::MenuItem* MnufileStop = nullptr;       // 中断
    vbui::MenuItem* CLMKJShenko = nullptr;       // 基準線変更
    vbui::MenuItem* MnuOkiCLM = nullptr;         // 置柱
    vbui::MenuItem* MnuSakuzuCLM = nullptr;      // 作図柱
    vbui::MenuItem* MnuClmCopy = nullptr;        // コピー
    vbui::MenuItem* MnuClmHeikoCopy = nullptr;
    vbui::MenuItem* MnuClmTaiSyoCopy = nullptr;
    vbui::MenuItem* MnuCLMkill = nullptr;        // 削除
    vbui::MenuItem* MnuCLMkill01 = nullptr;      // 個別削除
    vbui::MenuItem* MnuCLMkill02 = nullptr;      // 矩囲削除
    vbui::MenuItem* AllClmSakujyo = nullptr;     // 全削除
    vbui::MenuItem* CLMsunpo = nullptr;          // 柱寸法
    vbui::MenuItem* MnuCLMname = nullptr;        // 柱名称
    vbui::MenuItem* MnuToEnCLM = nullptr;        // 円柱に変更
    vbui::MenuItem* MnuToJyokai = nullptr;       // 上階へ / 次処理へ
    vbui::MenuItem* MnuToKakai = nullptr;        // 下階へ / ﾒﾆｭｰ画面へ
    vbui::MenuItem* mnuOpenJW = nullptr;         // <<<JWcad>>>
    vbui::MenuItem* mnuGetNewJW = nullptr;
    vbui::MenuItem* mnuUseJWdata = nullptr;

    // ---- the floor shown ----
    ClmFloorData Floor;                          // parts and columns, 1-based through part()/column()
    qrt95::ClmFloorRewrite FloorRewrite;         // the answers of the readings of the floor's files
    std::vector<ColumnRec> Kakai;                // columns of the floor below (display only)
    qrt95::PlanFloors Floors{*this};
    int16_t GenKai = 0;
    QString GenKaiStr;
    QString MaeKaiStr;                           // last floor left while it held columns
    int16_t AllTogoFlag = -1;                    // 0: a free part was found at the last refresh
    std::vector<qrt95::PlanPoint> NoNameMarks;   // marks of a refused floor move
    float ZuScaleSave = 0;
    // Commands the floor's redraw and load reach (owned by the command table).
    ClmDrawnCmd* Drawn = nullptr;   // 作図柱: its temporary lines
    ClmJwCmd* JwCmd = nullptr;      // JW柱作図: the drafting-program lines of the floor

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;

    void MnuToJyokai_Click();
    void MnuToKakai_Click();
    void MnufileStop_Click();
    void CLMKJShenko_Click();
    void CLMsyuryo();

    void ClmMenus_Disable();
    void ClmMenus_Enable();
    void ClmEditMenus_Set(int partSu);
    void NoNameMark_Erase();

    // ---- the floor's data (the document) ----
    // Writes the floor's column files; a file that cannot be written keeps its previous contents,
    // the user is told, and the result is false.
    bool Floor_Save();
    void FreeParts_Draw(int mode);
    void ClmFloor_Draw(int mode);
    // Dimensions of the column (else the first free part) containing the point; colour 0 wipes them.
    // Returns what was measured.
    ClmDimTarget ClmSnpo_Draw(float x, float y, int32_t colour);
    // Deletes what the marks hold, after the undo copy, and writes the floor.
    void Floor_Delete(const ClmDeleteMarks& marks);

    // The whole plan on the cleared canvas: frame, grid, the drafting-program lines, the
    // temporary lines, the columns with their names and the free parts.
    void draw() override;
    // The undo waits while temporary lines of a drawn column are pending.
    bool undoAllowed() const override;
    // Every pointer move over the plan: the drafting-program menu, and the free-part check again.
    void pointerMoved(const qrt95::PlanPoint& p) override;
    // After a cancel: the end buttons hidden, the help button and the menus back.
    void commandEnded() override;

    // ---- previous-floor copy, delete-all ----
    void ComClmCopy_Click();
    void AllClmSakujyo_Click();

    // ---- command menus ----
    // What every command menu does first; then the command starts by its name.
    void Menu_Command(const QString& cmdName, bool hidesCopyButton);
    void MnuCLMname_Click();
    void Mnufile1_Click();

    // ---- help ----
    void ComHelpBotn_MouseDown(int button);

private:
    void buildMenus();
    void registerCommands();
    // The floor layer as this window configures it (clm_floor.cpp).
    void Floors_Configure();
    bool topLevelReady();
    bool freePartsBlockUp();
};

} // namespace plan
