#pragma once
// The window shells that the plan and list windows derive from: the controls the shared code
// reaches by name (canvas, magnifier windows, list sheet, prompt line, calculator, keyboard,
// end buttons, view buttons), and the current-form reference CurForm the services act on.
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/forms/view_button.h"

namespace qrt95 {

// The controls the shared services need of every working window.
class FormShell : public vbui::Form {
public:
    explicit FormShell(const QString& name, QWidget* parent = nullptr);

    vbui::PictureBox* MidasiPicture = nullptr;   // heading bar
    vbui::Label* CMDIfmLabel = nullptr;          // prompt line (AutoSize, single border)
    vbui::PictureBox* Picture1 = nullptr;        // canvas (black)
    vbui::PictureBox* Picture2 = nullptr;        // list sheet / plan overlay picture
    vbui::Label* WCLabel = nullptr;              // view-command message on the canvas
    vbui::CommandButton* ComHelpBotn = nullptr;  // "？"

    // Calculator panel.
    vbui::PictureBox* CalcPicture = nullptr;
    vbui::ComboBox* CalcDspCombo = nullptr;
    vbui::ControlArray<vbui::CommandButton> CalcCom;   // design elements 0 and 16
    // What the list-sheet calculator must leave uncovered, in Picture1's pixels; when it gives
    // any, CalcPicture_ListPlace puts the panel on Picture1 clear of them.
    std::function<QVector<QRect>()> CalcKeepClear;

    // The entry texts: CalcText, the entry being typed, and CalcMaeText, the value last taken
    // (which an empty entry may repeat). Windows and commands go through these, never the texts.
    // One pair for the program, as there is one calculator in front.
    static const QString& CalcText();
    static void CalcText_Set(const QString& text);
    static void CalcText_Clear();
    static const QString& CalcMae();
    static void CalcMae_Set(const QString& text);
    static void CalcMae_Clear();
    // Both texts emptied.
    static void CalcTexts_Clear();
    // An entry left empty (or, with zeroToo, reading 0) takes the previous value when that is
    // other than 0.
    static void CalcMae_Repeat(QString& entry, bool zeroToo);
    // The entry box shows the previous value; with nonZeroOnly only a value other than 0.
    void CalcMae_Offer(bool nonZeroOnly = false);

    // Event handlers for derived windows.
    // Default key handling: keys change CalcText by CalcKey_Apply and the entry box shows it;
    // the entry key 16 calls CalcEnter.
    virtual void CalcCom_Click(int index);
    virtual void CalcEnter() {}
    virtual void CalcDspCombo_Click() {}
    virtual void CalcDspCombo_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void ComHelpBotn_Click() {}
    virtual void Picture1_MouseDown(int button, int shift, double x, double y);
    virtual void Picture1_MouseMove(int button, int shift, double x, double y);
    virtual void Picture1_MouseUp(int button, int shift, double x, double y);

    // Where the keys go when an entry panel that holds them closes: the canvas (a list: its sheet
    // while the sheet is up). Never a command button; the next entry, opened after, takes them itself.
    virtual QWidget* Keys_Home() const;
    // An entry panel of the window (the calculator and the keyboard panel are): it, or a control
    // in it, hidden while it holds the keys hands them to Keys_Home first. With an entry box,
    // while shown it keeps them in the box: its keys take no focus, no press on a picture of the
    // window (canvas, sheet, a label on them), single or double, takes them from it, and a button
    // of the window pressed meanwhile gives them back once its action (and a box it opened) is done.
    void EntryPanel_Add(vbui::PictureBox& panel, QWidget* entry = nullptr);

    // Form_Load of the shells: sets CurForm, fits the window to the screen, lays out the controls,
    // builds the calculator (and keyboard) panels and hides them. Windows that override it call it first.
    void Form_Load() override;
    // Places the controls from the window's size (twips) and the font table.
    virtual void Shell_Layout() = 0;

protected:
    void layoutHeading(vbui::Label& title);
    void layoutCanvas(double headingBottom);
};

// Which optional controls a plan window has.
struct PlanShellOptions {
    bool magnifierWindows = true;   // PicWindow(1), PicWindow(2)
    bool magnifierButtons = true;   // ComMakeWindow, ComKillWindow
    bool kariEndCom = true;
    bool keyboard = true;           // KeyPicture, KeyDspText, KeyCom
};

// Shell of every plan window (and of the earthwork, semi-frame wall and drawing-print windows).
class PlanForm_Shell : public FormShell {
public:
    explicit PlanForm_Shell(const QString& name, const PlanShellOptions& options = {}, QWidget* parent = nullptr);

    vbui::Label* MidasiLAbel = nullptr;           // window heading, left in the heading bar
    vbui::Label* CMDdspLabel = nullptr;           // active command's name
    vbui::Label* LabelKaku = nullptr;             // snapped angle of a direction guide
    vbui::ControlArray<vbui::PictureBox> PicWindow;   // magnifier windows 1, 2 (inside Picture1)
    vbui::CommandButton* SijiEndCom = nullptr;    // "指示終了"
    vbui::CommandButton* KariEndCom = nullptr;    // caption set by the window
    vbui::ControlArray<vbui::CommandButton> WariCom;  // 0..5 by ViewButton
    vbui::CommandButton* ComMakeWindow = nullptr; // "W+"
    vbui::CommandButton* ComKillWindow = nullptr; // "W-"
    // The window's own buttons that stand in the heading from the title rightwards: the command
    // name and the prompt keep after the shown ones and before the next.
    std::vector<vbui::Control*> HeadingButtons;

    // Keyboard panel.
    vbui::PictureBox* KeyPicture = nullptr;
    vbui::TextBox* KeyDspText = nullptr;
    vbui::ControlArray<vbui::CommandButton> KeyCom;   // design elements 1 and 39

    // The wall window's slit calculation picture (set by that window; absent elsewhere).
    vbui::PictureBox* SlitKsanPicture = nullptr;

    // Command state read by the shared code.
    float SijiX1 = 0, SijiY1 = 0, SijiR = 0, SijiX2 = 0, SijiY2 = 0;
    float SijiIdx1 = 0, SijiIdy1 = 0, SijiIdx2 = 0, SijiIdy2 = 0;

    // Procedures of the window where present.
    virtual void Return_Menu() {}
    virtual void WcMaeSyori() {}
    virtual void WcAtoSyori() {}

    virtual void WariCom_Click(int index) { (void)index; }
    virtual void ComMakeWindow_Click() {}
    virtual void ComKillWindow_Click() {}
    virtual void SijiEndCom_Click() {}
    virtual void KariEndCom_Click() {}
    // Default key handling: a key's character (KeyCode_ToChar) is appended to KeyText, 38 deletes
    // the last character, the entry key 39 calls KeyEnter; the text box shows KeyText.
    virtual void KeyCom_Click(int index);
    virtual void KeyEnter() {}
    virtual void KeyDspText_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void KeyDspText_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void PicWindow_MouseDown(int index, int button, int shift, double x, double y);
    virtual void PicWindow_MouseMove(int index, int button, int shift, double x, double y);
    virtual void PicWindow_MouseUp(int index, int button, int shift, double x, double y);

    void Form_Load() override;
    void Shell_Layout() override;
    // Puts CMDdspLabel at the right end of the heading MidasiLAbel, past the shown HeadingButtons,
    // and the prompt line right of it (the windows call it when the heading, the command name or
    // the heading buttons change).
    void Heading_Place();
    // LabelKaku_Change: the prompt line at 1.1 times the command name's width from its left edge,
    // fitted, and the angle label just right of it. It runs whenever the angle label's caption
    // changes; the angle label follows every later move or new size of the prompt line by itself.
    void LabelKaku_Change();
    // The angle label's left edge at the prompt line's right edge.
    void LabelKaku_Place();
    // The heading at 1.1 and the command name at 0.9 thousandths of the window's width, each
    // centred in the heading bar, then placed.
    void Heading_Fit();

    const PlanShellOptions& options() const { return options_; }

private:
    PlanShellOptions options_;
};

// Shell of the section-list windows: the list sheet Picture2 on the canvas, the calculator on the sheet.
class ListForm_Shell : public FormShell {
public:
    explicit ListForm_Shell(const QString& name, QWidget* parent = nullptr);

    vbui::Label* WorkMidasiLAbel = nullptr;       // window heading, e.g. "柱ﾘｽﾄ入力"
    vbui::CommandButton* ComListClose = nullptr;  // "閉じる" (on Picture2)
    vbui::CommandButton* ComListCopy = nullptr;   // "ﾃﾞｰﾀｺﾋﾟｰ" (on Picture2)
    vbui::CommandButton* ComNextPage = nullptr;   // on Picture1
    vbui::CommandButton* ComMaePage = nullptr;    // on Picture1

    virtual void ComListClose_Click() {}
    virtual void ComListCopy_Click() {}
    virtual void ComNextPage_Click() {}
    virtual void ComMaePage_Click() {}
    virtual void Picture2_MouseDown(int button, int shift, double x, double y);

    void Shell_Layout() override;
    QWidget* Keys_Home() const override;
};

// ---- the current form ----
// The window the services act on; each window sets it when it loads. Null when none (or unloaded).
vbui::Form* CurForm();
void setCurForm(vbui::Form* form);
// CurForm as a shell; vb::Error 91 when there is none, 438 when it lacks the shell's controls.
FormShell& curShell();
PlanForm_Shell& curPlanForm();
ListForm_Shell& curListForm();
// A window as a shell (vb::Error 438 when it is none).
FormShell& asShell(vbui::Form& form);
PlanForm_Shell& asPlanForm(vbui::Form& form);

// A control of a window that may lack it: vb::Error 438 naming it when absent.
template <class T>
T& need(T* control, const char* name);
[[noreturn]] void missingControl(const char* name);

template <class T>
T& need(T* control, const char* name)
{
    if (!control) missingControl(name);
    return *control;
}

// A control of any window by its name (Control::Name), searched among all its descendants;
// nullptr when the window has none. Lets the shared services serve windows that are no shells.
vbui::Control* findControl(vbui::Form& form, const QString& name);
template <class T>
T* findControlAs(vbui::Form& form, const char* name)
{
    vbui::Control* c = findControl(form, QString::fromLatin1(name));
    return c ? dynamic_cast<T*>(c) : nullptr;
}

// Visible / hidden without the ambiguity of QWidget::setVisible on the control classes.
inline void setShown(vbui::Control& c, bool visible) { c.setVisible(visible); }

} // namespace qrt95
