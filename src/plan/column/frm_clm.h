#pragma once
// The column window frmCLM ("zize柱伏図作成"), work step 3: the columns of the building, floor by
// floor, on the plan of grid lines. Built on the plan-command framework (PlanCommandForm): each
// menu item starts a command by its name, and the framework routes the canvas clicks, pointer
// moves, calculator entries and cancels to it.
//
// Adding a command group (placed columns, naming, deletion, drawn columns, copies, Jw_cad …):
//   1. declare `void registerXxxCommands();` in the block "command groups" below and define it in
//      its own file clm_xxx.cpp;
//   2. call it from registerCommands() (clm_commands.cpp);
//   3. in it, Command_Register each command under the name its menu item starts (the kCmd…
//      constants below; the menus are wired to them already, through Menu_Command, which first
//      erases the marks of a refused floor move and hides the copy button where the menu does).
//      onClick gets the canvas clicks, onMove the pointer moves at CmdStep > 0, onComplete the
//      calculator entry (the window has already evaluated sums, applied the previous entry of
//      置き柱 and 作図柱 and refused values over 5000; answer "Error" cancels), keyPrompt/keyStep
//      the Enter and keypad keys, onCancel what only the command can take off the canvas when
//      Return_Menu runs;
//   4. a command that steps back on a right click instead of ending registers CancelStep_Register
//      (its onCancel is then not called); the Jw_cad group fills the hooks of `Jw`, the drawn
//      column sets KariCLMDraw for the redraws;
//   5. exclusive-or figures go into Band(n) slots (slot 1 is Band_Box / Band_Arrow's); every
//      slot is taken off by a cancel, a new command and forgotten by a redraw;
//   6. a change of the floor: Floor_Backup() before it (where the command takes an undo copy),
//      Floor_Save() when it is complete; ClmMenus_Disable() when a command takes its first point,
//      Return_Menu() (which enables them) when it ends.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "plan/column/clm_model.h"
#include "plan/column/clm_place.h"
#include "platform/ui/menu.h"
#include "shared/ui/plancmd/plan_command_form.h"

namespace plan {

struct ClmDeleteMarks;
class ClmDrawnCmd;
class ClmCopyCmd;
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
inline const QString kCmdGetNewJW = QStringLiteral("新しくJWcadから取込");
inline const QString kCmdUseJWdata = QStringLiteral("保存してあるJWcadデータ");

// Colours of the column plan (&HBBGGRR).
inline constexpr int32_t kClmFreePartColour = 0xFFFF00;   // palette 11
inline constexpr int32_t kClmColumnColour = 0xFF00FF;     // palette 13
inline constexpr int32_t kClmNameColour = 0x00FFFF;       // palette 14
inline constexpr int32_t kClmLowerColour = 0x800000;      // palette 1
inline constexpr int32_t kClmRed = 0x0000FF;              // palette 12, rubber bands
inline constexpr int32_t kClmWhite = 0xFFFFFF;            // palette 15
inline constexpr int32_t kClmJwModeBack = 0xFF0000;       // window background in the Jw_cad mode

// What the Jw_cad group hands the window; every hook is optional.
struct ClmJwLink {
    std::function<bool(float& x, float& y)> placeWaiting;  // a left click places waiting lines: true when taken
    std::function<void(float x, float y)> moveWaiting;     // waiting lines follow the pointer
    std::function<int()> placedCount;                      // lines placed on the floor shown
    std::function<void()> redrawPlaced;                    // placed lines drawn again (redraws)
    std::function<void()> forgetPlaced;                    // a new floor is loaded
    std::function<void(float x, float y)> rightClick;      // right click while CmdName is "JW柱作図"
};

// What a command's step back on a cancel leaves: the command ends, it stays as it is, or it stays
// with its step and picks reset.
enum class ClmCancel { End, Stay, Reset };

class frmCLM : public qrt95::PlanCommandForm {
public:
    static inline const QString kName = QStringLiteral("frmCLM");
    static inline const QString kCaption = QStringLiteral("zize柱伏図作成");
    static constexpr int kStep = 3;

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
    std::vector<ColumnRec> Kakai;                // columns of the floor below (display only)
    int16_t GenKai = 0;
    QString GenKaiStr;
    QString MaeKaiStr;                           // last floor left while it held columns
    int16_t AllTogoFlag = -1;                    // 0: a free part was found at the last refresh
    std::vector<std::pair<float, float>> NoNameMarks;   // marks of a refused floor move
    std::vector<int16_t> PartSelFlag;            // 1-based like the parts (index 0 unused)
    std::vector<int16_t> CLMSelFlag;
    int16_t SijiPartNo = 0;
    int16_t SijiCLMNo = 0;
    QString CalcValText;
    float ZuScaleSave = 0;
    ClmJwLink Jw;
    // The drawn column's temporary lines drawn again by a redraw (set by their command group).
    std::function<void()> KariCLMDraw;

    // ---- life cycle and floors ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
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

    // ---- the floor's data ----
    // Writes the floor's column files; a file that cannot be written keeps its previous contents,
    // the user is told, and the result is false.
    bool Floor_Save();
    // The undo copy before a change (CLMdataBackup).
    void Floor_Backup();
    // The one-level undo (CLMdataRikabari).
    void CLMdataRikabari();
    // Selection flags sized to the floor, all 0.
    void SelFlags_Clear();
    void FreeParts_Draw(int mode);
    void ClmFloor_Draw(int mode);

    // ---- previous-floor copy, delete-all ----
    void ComClmCopy_Show();
    void ComClmCopy_Click();
    void AllClmSakujyo_Click();

    // ---- commands ----
    // What every command menu does first; then the command starts by its name.
    void Menu_Command(const QString& cmdName, bool hidesCopyButton);
    void MnuCLMname_Click();
    void Mnufile1_Click();
    // A command that steps back on a cancel rather than ending (its onCancel is not used then).
    void CancelStep_Register(const QString& cmdName, std::function<ClmCancel()> fn);

    // ---- rubber bands of the commands ----
    // The box from the command's first point (Cmd.TenX1, TenY1) to the pointer.
    void Band_Box(float x, float y);
    // The arrow from the pointer to the command's first point (head 20°, 5 × ZuScale).
    void Band_Arrow(float x, float y);

    // ---- input ----
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Picture1_MouseMove(int button, int shift, double x, double y) override;
    void CalcEnter() override;
    void Return_Menu() override;
    void WariCom_Click(int index) override;

    // ---- view commands ----
    void WcIdo(float& x, float& y);
    void WcKakudai(float& x, float& y);
    void WcMaeSyori() override;
    void WcAtoSyori() override;
    void CmSpMJ_Click();
    void Plan_Redraw() override;

    // ---- command groups' working values ----
    std::shared_ptr<ClmDrawnCmd> Drawn;   // 作図柱 and 柱仮線終了
    std::shared_ptr<ClmCopyCmd> Copy;     // 平行コピー, 対称コピー
    std::shared_ptr<ClmJwCmd> JwCmd;      // the drafting-program lines (JW柱作図)

    // ---- help ----
    void ComHelpBotn_MouseDown(int button);

    // ---- placed column (clm_place_cmd.cpp) ----
    int16_t OkiType = 0;                         // placement 1 to 9 of the last side pick
    ClmRect OkiWaku, OkiWakuMae;                 // guide square under the cursor / as last drawn
    void OkiCLM(float& x, float& y);
    // The size entry: builds the part, or refuses it with a message (skErr is left as it is).
    void OkiCLMKettei(int16_t& skErr);

    // ---- dimensions and round columns (clm_dims_cmd.cpp) ----
    // Dimensions of the column (else the first free part) containing the point; colour 0 wipes them.
    void ClmSnpo_Draw(float x, float y, int32_t colour);
    void ClmEn_Henko(float x, float y);

    // ---- naming (clm_naming_cmd.cpp) ----
    int16_t NameTarget = 0;                      // the column the name entry names
    void ClmName_Siji(float x, float y);
    void ClmName_Kettei(QString& name);
    void KeyCom_Click(int index) override;
    void KeyEnter() override;
    void KeyDspText_KeyPress(int& keyAscii) override;

    // ---- deletions (clm_delete_cmd.cpp) ----
    void ClmKobetu_Sakujyo(float x, float y);
    void ClmWaku_Siji(float x, float y);
    void ClmWaku_Sakujyo(float x1, float y1, float x2, float y2);

protected:
    bool Plan_ClickTaken(float& x, float& y) override;
    void Plan_RightClick() override;
    void Calc_CanvasClick(int button) override;

private:
    void buildMenus();
    void registerCommands();
    void registerViewCommands();
    void registerScaleCommand();
    // ---- command groups of other files: declare yours here and call it from registerCommands() ----
    void registerPlaceCommands();
    void registerDimsCommands();
    void registerNamingCommands();
    void registerDeleteCommands();
    void OkiWaku_Move(float x, float y);
    bool NameTarget_Valid() const;
    void NameEntry_Reopen(const QString& keyText);
    void NameEntry_NotWall(const QString& message);
    void Floor_Delete(const ClmDeleteMarks& marks);
    void registerDrawnCommands();
    void registerCopyCommands();
    void registerJwCommands();

    void loadFloor();
    bool leaveFloor(int newFloor);
    bool topLevelReady();
    bool freePartsBlockUp();
    void viewLabel(const QString& text);
    void viewRedraw();
    bool viewBandMove(float x, float y);

    std::map<QString, std::function<ClmCancel()>> cancelSteps_;
    qrt95::XorBand viewBand_;   // pan arrow and zoom box: kept through a cancel
    float rightX_ = 0, rightY_ = 0;
};

} // namespace plan
