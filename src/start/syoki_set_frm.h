#pragma once
// The job settings window SyokiSetFrm (work step 1): floors, storey heights, level steps,
// rebar and formwork conditions, options panel; writes "VuvSyoki.d8e" on 入力終了.
#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"

namespace syoki {

// What the section rebuild drew on Picture1, in its twips (kept for checks of the drawing).
struct DrawnItem {
    enum Kind { Line, Box, Circle, Text } kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // circle: centre x1,y1 and radius x2
    int color = 0;                           // &HBBGGRR
    QString text;
};

// VB key codes used by the handlers.
enum : int {
    vbKeyBack = 8,
    vbKeyReturn = 13,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
};

class SyokiSetFrm : public vbui::Form {
public:
    SyokiSetFrm();
    ~SyokiSetFrm() override;

    // ---- lifecycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void SyokiDat_Open();

    // ---- section and floor table ----
    void KozoZu_Dsp();
    void ClGlMark_Draw(double XR, double W, double c, double hP, double P, int n, double XL,
                       QString& text);
    void Syoki_CalcPicture_Show();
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
    void EachKai_KeyDown(int which, int keyCode);

    // ---- storey heights ----
    void KaiText_GotFocus(int i);
    void KaiText_LostFocus(int i);
    void KaiText_KeyDown(int i, int keyCode);
    void KaiText_KeyPress(int i, int& keyAscii);
    void KaiText_Enter(int i);
    void Picture1_LostFocus();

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
    void fBeamConHaba_Click(int k);
    void OptBtnClmTopHukk_Click(int k);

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

    // ---- focus (the window's own record of which control has it) ----
    void SetFocusTo(QWidget* w);
    QWidget* focused() const { return focus_; }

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
    std::array<vbui::Label*, 27> KaiL1L2Label{};
    vbui::Label* EachkaiL1Label = nullptr;
    vbui::Label* EachkaiL2Label = nullptr;
    vbui::Label* EachkaiDLabel = nullptr;
    vbui::ComboBox* EachKaiL1Combo = nullptr;
    vbui::ComboBox* EachKaiL2Combo = nullptr;
    vbui::PictureBox* CalcPicture = nullptr;
    vbui::ComboBox* CalcDspCombo = nullptr;
    std::array<vbui::CommandButton*, 20> CalcCom{};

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

    // Font unit k (fitted width in twips / 1000) and twips per pixel.
    double FontUnit() const { return k_; }
    double TwipsPerPixel() const { return tpp_; }

    // Called when the window ends by its own commands (finish or suspend), after it has unloaded.
    // Tests and the program set it; the default shows the next window.
    static std::function<void()>& EndProgramHook();

    const std::vector<DrawnItem>& drawnItems() const { return drawn_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // layout helpers (twips)
    void place(QWidget* w, double left, double top, double width, double height);
    double twLeft(QWidget* w) const;
    double twTop(QWidget* w) const;
    double twWidth(QWidget* w) const;
    double twHeight(QWidget* w) const;
    double textW(const QString& s, double pt) const;
    double textH(const QString& s, double pt) const;
    void setPt(QWidget* w, double pt);

    void buildControls();
    void layoutAll();
    void wire();
    void watch(QWidget* w, std::function<void()> got, std::function<void()> lost,
               std::function<void(int)> keyDown, std::function<void(int&)> keyPress);

    void selectOpt(vbui::OptionButton* b);   // selects from code, runs the handler
    void colourGroup(vbui::OptionButton* const* opts, int n, int sel);
    // drawing on Picture1 (twips), recorded in drawn_
    void pLine(double x1, double y1, double x2, double y2, int color);
    void pBox(double x1, double y1, double x2, double y2, int color);
    void pCircle(double x, double y, double r, int color);
    void pPrint(double x, double y, const QString& text, int color);
    void setRebarEnabled(bool on);
    void setMainEnabled(bool on);
    void storeL(int i, const QString& text);
    void storedm(int i, const QString& text);
    void recordRitu();
    void hideEachKai();
    void setHelpGreen(bool green);
    void KaiLabel_Set(int i);
    int caretPos(QWidget* w) const;
    QString textOf(QWidget* w) const;
    void setTextOf(QWidget* w, const QString& t);
    void unloadSelf();
    bool kaiPitch(double& U, double& H, double& P) const;

    double k_ = 12;      // font unit
    double tpp_ = 15;    // twips per pixel
    double fitW_ = 0, fitH_ = 0;
    bool formLoaded_ = false;
    bool unloadingSelf_ = false;
    std::vector<DrawnItem> drawn_;
    bool inFocusMove_ = false;
    QWidget* focus_ = nullptr;
    struct Watch {
        std::function<void()> got, lost;
        std::function<void(int)> keyDown;
        std::function<void(int&)> keyPress;
    };
    std::map<QObject*, Watch> watches_;
    std::map<QObject*, QWidget*> proxies_;   // a combo's line edit -> the combo
};

// The window instance of the program (loaded on first use, released when it unloads).
SyokiSetFrm* syokiSetFrm(bool create = true);
// Shows the window (loading it afresh when needed) and activates it.
void showSyokiSetFrm();
// Registers the window as board step 1 in the start window's dispatch table.
void registerSyokiSetFrm();

} // namespace syoki
