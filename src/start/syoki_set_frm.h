#pragma once
// The job settings window SyokiSetFrm: floors, storey heights, level steps, rebar and
// formwork conditions, options panel; writes "VuvSyoki.d8e" on 入力終了.
//
// Files: syoki_build.cpp (controls and their events), syoki_layout.cpp (load and placing),
// syoki_activate.cpp (activation and loading), syoki_floor_table.cpp (section, floor table,
// calculator, heights, steps, per-floor lengths), syoki_counts.cpp (floor counts),
// syoki_conditions.cpp (rebar and formwork conditions), syoki_options.cpp (options panel,
// help), syoki_finish.cpp (finish and suspend); syoki_section.* draws the section on any
// Surface and syoki_logic.* holds the rules that need no window.
#include <QString>
#include <array>
#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "start/syoki_section.h"

namespace syoki {

// The label beside each level-step box and what the calculator asks for, by its target.
inline const QString kClGlCaption = QStringLiteral("ＣＬＧＬ段差");
inline const QString kClGlAsk = QStringLiteral("ＧＬとＦＬの段差を入力(例→300[Ret]、段差なし→[Ret])");
inline const QString kKaiAsk = QStringLiteral("階高(ＦＬ～ＦＬ)を入力(例→3500[Ret])");

class SyokiSetFrm : public vbui::Form {
public:
    SyokiSetFrm();
    ~SyokiSetFrm() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // ---- lifecycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void SyokiDat_Open();

    // ---- section and floor table ----
    void KozoZu_Dsp();
    void ClGlMark_Draw(int n, double XL, double XR, QString& text);
    void Syoki_CalcPicture_Show();
    void Syoki_CalcPicture_KeepClear(double top, double bottom, double right);
    // While the calculator stands open for the box in entry, its display shows what the box holds.
    void CalcDsp_Follow(vbui::TextBox* box);
    // The box the calculator is open for (a storey height, a level step); nullptr while none is.
    vbui::TextBox* CalcEntryBox() const;
    void SyokiCalc_Layout();

    // ---- calculator ----
    void CalcCom_Click(int index);
    void CalcDspCombo_KeyPress(int& keyAscii);

    // ---- level steps ----
    void ClGlText_GotFocus(int k);
    void ClGlText_LostFocus(int k);
    void ClGlText_KeyDown(int k, int keyCode);
    void ClGlText_KeyPress(int k, int& keyAscii);

    // ---- per-floor lengths (which: 1 = L1 box, 2 = L2 box) ----
    void EachKai_GotFocus(int which);
    void EachKai_LostFocus(int which);
    void EachKai_KeyPress(int which, int& keyAscii);
    void EachKai_DblClick(int which);
    void EachKai_KeyDown(int which, int& keyCode);

    // ---- storey heights ----
    void KaiText_GotFocus(int i);
    void KaiText_LostFocus(int i);
    void KaiText_KeyDown(int i, int keyCode);
    void KaiText_KeyPress(int i, int& keyAscii);
    void KaiText_Enter(int i);
    // The box's text made a plain number (full-width digits narrow); text that is no number is
    // refused with a message and the box shows the stored height again (false).
    bool KaiText_TakeNumber(int i);
    // The box shows the height stored, whole (a damaged one too): empty only while the floor has
    // none yet.
    void KaiText_ShowStored(int i);
    // A section box shows the text whole: it widens past minWidth (twips) where the text needs
    // it, so that what the box shows is what is stored ("150mm", twenty digits).
    void showWhole(vbui::TextBox* box, const QString& text, double minWidth);
    // Pixels a section box takes beside its text (its inner margins).
    static constexpr int kBoxTextMargin = 4;

    // ---- floor counts (box: 0 地下, 1 地上, 2 塔屋) ----
    void Count_Click(int box);
    void Count_GotFocus(int box);
    void Count_KeyDown(int box, int keyCode);
    void Count_KeyPress(int box, int& keyAscii);

    // ---- option groups ----
    void SasihikiOpt_Click(int k);
    void tekkinYnOpt_Click(int k);
    void KuiYnOpt_Click(int k);
    void AssetuOpt_Click(int i);
    void ClmHoopBTN_Click(int k);
    void WallBeamBTN_Click(int k);
    void PassSlabBTN_Click(int k);
    void BeamHukuBTN_Click(int k);

    // ---- premium rate ----
    void TekkinRituCombo_GotFocus();
    void TekkinRituCombo_KeyDown(int keyCode);
    void TekkinRituCombo_KeyPress(int& keyAscii);
    void TekkinRituCombo_LostFocus();

    // ---- foundation lengths (i = 1..3: L1Combo..L3Combo) ----
    void LCombo_DropDown(int i);
    void LCombo_GotFocus(int i);
    void LCombo_KeyDown(int i, int keyCode);
    void LCombo_KeyPress(int i, int& keyAscii);
    void LCombo_LostFocus(int i);

    // ---- ground-slab lengths (i = 1..3: dmL1Combo..dmL3Combo) ----
    void dmCombo_GotFocus(int i);
    void dmCombo_KeyDown(int i, int keyCode);
    void dmCombo_KeyPress(int i, int& keyAscii);
    void dmCombo_LostFocus(int i);
    void dmCombo_Click(int i);

    // ---- SD390 and pressure welding ----
    void ComboSD390_GotFocus();
    void ComboSD390_KeyDown(int keyCode);
    void ComboSD390_KeyPress(int& keyAscii);
    void ComboSD390_LostFocus();
    void AssetuCombo_Click();
    void AssetuCombo_KeyDown(int keyCode);
    void AssetuCombo_KeyPress(int& keyAscii);

    // ---- options panel ----
    void ComOption_Click();
    void OptEndCom_Click();
    void BeamHukuBTNCombo_Commit();
    void cSlab_Commit(int box);   // 0 BotKei, 1 BotHon, 2 TopKei, 3 TopHon

    // ---- help, finish, suspend ----
    void ComHelpBotn_MouseDown();
    void SyokiEndCom_Click();
    void SyokiEscCom_Click();

    // Moves the focus to a control that can take it (shown and enabled); nothing otherwise.
    void SetFocusTo(vbui::Control* c);
    // The control that has the focus, as a widget (a combo box for its edit line), or nullptr.
    QWidget* focused() const;

    // ---- form-level state ----
    int16_t SyokiOkFlag = 0;
    int16_t KaisuOpenFlag = 0;
    int16_t KaiIdx = 0;
    int16_t ClGlIdx = 0;
    int16_t KaiCount = 0;
    QString CalcTarget;
    int16_t RituHelpFlag = 0;
    int16_t DmHelpFlag = 0;
    int16_t KisoHelpFlag = 0;
    int16_t SD390HelpFlag = 0;
    int16_t KaiHelpFlag = 0;
    int16_t EachKaiHelpFlag = 0;
    QString TekkinRituMae;

    // ---- controls ----
    vbui::Label* SyokiSetLabel = nullptr;
    vbui::CommandButton* SyokiEndCom = nullptr;
    vbui::CommandButton* SyokiEscCom = nullptr;
    vbui::CommandButton* ComOption = nullptr;
    vbui::CommandButton* ComHelpBotn = nullptr;

    vbui::Frame* SasihikiFrame = nullptr;
    std::array<vbui::OptionButton*, 3> SasihikiOpt{};
    vbui::Frame* TekkinYNframe = nullptr;
    std::array<vbui::OptionButton*, 2> tekkinYnOpt{};
    vbui::Frame* TekkinRituFrame = nullptr;
    vbui::ComboBox* TekkinRituCombo = nullptr;
    vbui::Label* TekkinRituLabel = nullptr;
    vbui::Frame* ConKyodoFrame = nullptr;
    vbui::Label* DML1Label = nullptr;
    vbui::Label* DML2Label = nullptr;
    vbui::Label* DML3Label = nullptr;
    vbui::Label* DMDLabel = nullptr;
    std::array<vbui::ComboBox*, 4> dmCombo{};   // 1..3: dmL1Combo..dmL3Combo
    vbui::Frame* L1L2L3Frame = nullptr;
    std::array<vbui::ComboBox*, 4> LCombo{};    // 1..3: L1Combo..L3Combo
    std::array<vbui::Label*, 4> LLabel{};       // "L1=" ..
    std::array<vbui::Label*, 4> LdLabel{};      // "d"
    vbui::Frame* KuiYNframe = nullptr;
    std::array<vbui::OptionButton*, 2> KuiYnOpt{};
    vbui::ComboBox* ComboSD390 = nullptr;
    vbui::Frame* TekkinAssetuFrame = nullptr;
    std::array<vbui::OptionButton*, 5> AssetuOpt{};
    vbui::ComboBox* AssetuCombo = nullptr;

    vbui::Frame* KozoFrame = nullptr;
    std::array<vbui::ComboBox*, 3> CountCombo{};   // TikaCombo, TijoCombo, ToyaCombo
    std::array<vbui::Label*, 3> CountLabel{};
    std::array<vbui::Label*, 3> CountKaiLabel{};
    vbui::PictureBox* Picture1 = nullptr;
    std::array<vbui::TextBox*, 27> KaiText{};
    std::array<vbui::TextBox*, 6> ClGlText{};
    std::array<vbui::Label*, 6> ClGlLabel{};   // what the level-step box beside it holds
    std::array<vbui::Label*, 27> KaiL1L2Label{};
    vbui::Label* EachkaiL1Label = nullptr;
    vbui::Label* EachkaiL2Label = nullptr;
    vbui::Label* EachkaiDLabel = nullptr;
    vbui::ComboBox* EachKaiL1Combo = nullptr;
    vbui::ComboBox* EachKaiL2Combo = nullptr;
    vbui::PictureBox* CalcPicture = nullptr;
    vbui::ComboBox* CalcDspCombo = nullptr;
    std::array<vbui::CommandButton*, 20> CalcCom{};
    vbui::Label* CalcAskLabel = nullptr;         // under the keys: what the entry is for

    vbui::PictureBox* OptPicture = nullptr;
    vbui::CommandButton* OptEndCom = nullptr;
    vbui::Frame* ClmHoopFrame = nullptr;
    std::array<vbui::OptionButton*, 3> ClmHoopBTN{};   // 1..2
    vbui::Frame* WallBeamFrame = nullptr;
    std::array<vbui::OptionButton*, 4> WallBeamBTN{};  // 1..3
    vbui::Frame* BeamHukuFrame = nullptr;
    std::array<vbui::OptionButton*, 2> BeamHukuBTN{};
    vbui::ComboBox* BeamHukuBTNCombo = nullptr;
    vbui::Frame* PassSlabFrame = nullptr;
    std::array<vbui::OptionButton*, 2> PassSlabBTN{};
    vbui::Frame* cSlabFrame = nullptr;
    vbui::Label* cSlabBotLabel = nullptr;
    vbui::Label* cSlabTopLabel = nullptr;
    std::array<vbui::ComboBox*, 4> cSlabCombo{};   // BotKei, BotHon, TopKei, TopHon
    vbui::Frame* fBeamFrame = nullptr;
    std::array<vbui::OptionButton*, 3> fBeamConHaba{};       // 1..2
    vbui::Frame* FrameClmTopHukk = nullptr;
    std::array<vbui::OptionButton*, 3> OptBtnClmTopHukk{};   // 1..2

    vbui::ComboBox* TikaCombo() const { return CountCombo[0]; }
    vbui::ComboBox* TijoCombo() const { return CountCombo[1]; }
    vbui::ComboBox* ToyaCombo() const { return CountCombo[2]; }

    // Font unit k: the fitted width in twips / 1000.
    double FontUnit() const { return k_; }
    // Size in points of the texts, boxes and labels on the section.
    double SectionFontSize() const { return sectionPt_; }
    // The section's geometry for the current floor counts and canvas.
    SectionGeometry sectionGeometry() const;

    // Called when the window ends by its own commands (finish or suspend), after it has unloaded.
    // Tests and the program set it; the default shows the next window.
    static std::function<void()>& EndProgramHook();

private:
    // construction and events (syoki_build.cpp)
    void buildControls();
    void buildLeftColumn();
    void buildSection();
    void buildOptionsPanel();
    void wire();
    void wireConditions();
    void wireFloorTable();
    void wireOptionsPanel();
    // placing (syoki_layout.cpp)
    void layoutTitle();
    void layoutLeftColumn();
    double layoutLengthFrames(double tl, double y, double W1, double hLen, double halfLine);
    void layoutCommandRow();
    void layoutKozoFrame();
    void layoutOptionsPanel();
    void layoutFloorBoxes();
    void placeInBlank(vbui::ComboBox* combo, QWidget* captionOwner, int blank);
    void placeAssetuCombo(int i);

    void selectFromCode(vbui::OptionButton* b);   // as a click: selects, runs the handling
    void colourGroup(vbui::OptionButton* const* opts, int n, int sel);
    void setRebarEnabled(bool on);
    void setMainEnabled(bool on);
    void storeL(int i, const QString& text);
    void storedm(int i, const QString& text);
    bool storeFloorLength(int which, const QString& text);
    bool recordRitu();
    void confirmRitu();
    void hideEachKai();
    void setHelpGreen(bool green);
    void KaiLabel_Set(int i);
    // The first floor whose storey height the calculations count as 0 (none, or one no entry
    // writes: "3,500", "1e+15"), 0 where every floor has a height to finish with.
    int floorWithoutHeight() const;
    void placeEachKai(int i);
    void refocus(vbui::Control* box);
    // The calculator stands open for the box: the keys that come to it are coming back from a
    // press on the calculator, which opens nothing anew.
    bool CalcPicture_IsOpenFor(const vbui::TextBox* box) const;
    // Typed into the box the calculator is open for: what is typed and what its keys put in is
    // one entry, which its Enter takes as the box's does.
    void CalcText_Typed(const vbui::TextBox* box);
    // Typed into the calculator's display, or picked from its list: that is the entry, and the
    // box the calculator is open for shows it.
    void CalcDsp_Typed();
    // An entry the box's own Enter refused is given up with the box's text: when the calculator
    // is open for the box its keys start a new entry (the refused one never comes back).
    void CalcEntry_GiveUp(const vbui::TextBox* box);
    void unloadSelf();
    // Draws the section of the counts and gives the focus to the first floor's box, returned.
    vbui::Control* rebuildAndFocusFloors();
    // A count box committed: the section and the floor table follow once all three counts stand.
    void Count_SectionFollow();
    // A digit the basement or penthouse box took at once moved the focus on to the next box.
    // The key typed right after it there only finishes that count and is swallowed (true): an
    // Enter after a basement digit ("digit, Enter" moves once), and a 0 after a 0 (a count typed
    // "00") when the next box shows an entry, which that 0 would replace. Any other key, text
    // come in otherwise, a mouse press, or the focus leaving the box ends the wait.
    bool Count_KeyAbsorbed(vbui::Control* box, int& keyAscii);
    void Count_WaitAfterDigit(vbui::Control* next, bool enter, bool zero);
    void Count_FocusArrived(vbui::Control* box);
    void Count_FocusLeft(vbui::Control* box);
    void Count_KeyDownSeen(int keyCode);
    // A mouse press anywhere in the window: the next key is the user's own again.
    void Count_MousePressed();
    // A box other than the count boxes that a count digit moves the focus to: its focus and key
    // handlers, set before, now first end or use the wait.
    void Count_WaitSeenBy(vbui::Control* box);
    void loadOptionsPanel();
    void selectOnly(vbui::OptionButton* const* opts, int from, int to, int sel);
    // Sets a LostFocus handler; a focus move it asks for waits until the focus change that
    // raised it has ended.
    void onLost(vbui::Control* c, std::function<void()> handler);

    double k_ = 12;           // font unit
    double sectionPt_ = 6;    // section texts
    double fitW_ = 0, fitH_ = 0;
    int leaving_ = 0;   // LostFocus handlers running
    // Count boxes whose shown value the next digit replaces (focus just taken).
    std::array<bool, 3> countFresh_{};
    struct AfterDigit {
        vbui::Control* box = nullptr;   // the box the digit moved the focus to
        QString text;                   // what it showed then
        bool enter = false, zero = false;   // the keys it swallows
    } afterDigit_;
    bool calcOffered_ = false;   // the calculator box shows the value of the box in entry
    double kaiBoxW_ = 0;     // the width of a storey-height box for its entries, twips
    double clGlBoxW_ = 0;    // the same of a level-step box
};

// Enables or disables a control (its own flag, as VB's Enabled).
inline void enable(vbui::Control* c, bool on) { c->setEnabled(on); }

// The window instance of the program (loaded on first use, released when it unloads).
SyokiSetFrm* syokiSetFrm(bool create = true);
// Shows the window (loading it afresh when needed) and activates it.
void showSyokiSetFrm();
// Registers the window as board step 1 in the start window's dispatch table.
void registerSyokiSetFrm();

} // namespace syoki
