/*
 * Builds the common part of the plan and list windows: constructors make the controls and hook
 * their events to methods, and loading sizes them. Form_Load makes the window current, fits it to
 * the screen and fills the shared font table, and only then runs the window kind's Shell_Layout
 * and the calculator and keyboard layouts. Calculator and keyboard entries sit in the shared form
 * state, so the windows work on the same texts. The free functions at the end give access to the
 * current window and raise Visual Basic errors when it is missing or of the wrong kind.
 */
#include "shared/ui/forms/form_shell.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <algorithm>

#include "platform/core/palette.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/color.h"
#include "platform/ui/fonts.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/entry_panel_keys.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

// A QPointer turns null by itself when the form is destroyed, so CurForm gives null then instead
// of a dangling pointer.
QPointer<vbui::Form>& curFormRef()
{
    static QPointer<vbui::Form> f;
    return f;
}

// The picture of the entry keys: a return arrow on grey.
QPixmap entryKeyPicture()
{
    QPixmap pm(32, 32);
    pm.fill(vbui::toQColor(vb::palette::kLightGrey));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(24, 6, 24, 20);
    p.drawLine(24, 20, 8, 20);
    p.drawLine(8, 20, 14, 14);
    p.drawLine(8, 20, 14, 26);
    return pm;
}

// The parent owns the control through Qt, so nothing here is deleted by hand. The name is the one
// findControl compares.
template <class T>
T* makeControl(QWidget* parent, const char* name)
{
    T* c = new T(parent);
    c->setName(QString::fromLatin1(name));
    return c;
}

// With autoSize the label's width and height follow its text and font, which is why the layouts
// set the font size before they measure a label.
vbui::Label* makeLabel(QWidget* parent, const char* name, bool autoSize)
{
    auto* l = makeControl<vbui::Label>(parent, name);
    l->setAutoSize(autoSize);
    return l;
}

vbui::CommandButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = makeControl<vbui::CommandButton>(parent, name);
    b->setCaption(caption);
    return b;
}

vbui::PictureBox* makePicture(QWidget* parent, const char* name, int backColor)
{
    auto* p = makeControl<vbui::PictureBox>(parent, name);
    p->setBackColor(backColor);
    return p;
}

} // namespace

// ---------------------------------------------------------------- FormShell

FormShell::FormShell(const QString& name, QWidget* parent) : vbui::Form(name, parent)
{
    setBackColor(vb::palette::kLightGrey);
    MidasiPicture = makePicture(this, "MidasiPicture", vb::palette::kLightGrey);
    MidasiPicture->setBorderStyle(0);
    CMDIfmLabel = makeLabel(MidasiPicture, "CMDIfmLabel", true);
    CMDIfmLabel->setBorderStyle(1);
    CMDIfmLabel->setBackColor(vb::palette::kLightGrey);
    CMDIfmLabel->setForeColor(0);
    ComHelpBotn = makeButton(MidasiPicture, "ComHelpBotn", QStringLiteral("？"));

    Picture1 = makePicture(this, "Picture1", vb::palette::kBlack);
    WCLabel = makeLabel(Picture1, "WCLabel", true);
    WCLabel->setBackStyle(0);
    WCLabel->setForeColor(vb::palette::kYellow);
    setShown(*WCLabel, false);

    Picture1->onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
    ComHelpBotn->onClick = [this] { ComHelpBotn_Click(); };
}

// Key 16 confirms the entry; the others edit the two shared texts through CalcKey_Apply, and the
// box is rewritten only when that reports true.
void FormShell::CalcCom_Click(int index)
{
    if (index == 16) {
        CalcEnter();
        return;
    }
    FormServicesState& st = formState();
    if (CalcKey_Apply(index, st.CalcText, st.CalcMaeText) && CalcDspCombo) CalcDspCombo->setText(st.CalcText);
}

// Both texts are in the shared form state, so what one window leaves is what the next one finds
// until it is cleared.
const QString& FormShell::CalcText() { return formState().CalcText; }
void FormShell::CalcText_Set(const QString& text) { formState().CalcText = text; }
void FormShell::CalcText_Clear() { formState().CalcText.clear(); }
const QString& FormShell::CalcMae() { return formState().CalcMaeText; }
void FormShell::CalcMae_Set(const QString& text) { formState().CalcMaeText = text; }
void FormShell::CalcMae_Clear() { formState().CalcMaeText.clear(); }

void FormShell::CalcTexts_Clear()
{
    CalcText_Clear();
    CalcMae_Clear();
}

// Puts the previous value into an entry that counts as missing. With a previous value of 250, an
// entry of 0 becomes 250 when zeroToo is true and stays 0 otherwise, where only an empty text is
// missing. A previous value of zero is not repeated.
void FormShell::CalcMae_Repeat(QString& entry, bool zeroToo)
{
    const bool none = zeroToo ? qrt95::Entry_Number(entry) == 0 : entry.isEmpty();
    if (none && qrt95::Entry_Number(CalcMae()) != 0)
        entry = CalcMae();
}

// Writes to the box only and leaves CalcText as it is. The box has to exist, so buildCalculator
// must have run.
void FormShell::CalcMae_Offer(bool nonZeroOnly)
{
    if (!nonZeroOnly || qrt95::Entry_Number(CalcMae()) != 0)
        CalcDspCombo->setText(CalcMae());
}

QWidget* FormShell::Keys_Home() const { return Picture1; }

// Hands over functions instead of widgets, so both are asked at the time of use: the QPointer
// gives null once the entry is destroyed, and Keys_Home may answer differently as a list is shown
// or hidden. Without an entry an empty EntryOf is passed.
void FormShell::EntryPanel_Add(vbui::PictureBox& panel, QWidget* entry)
{
    EntryPanel_KeepKeys(panel, entry ? EntryOf([entry = QPointer<QWidget>(entry)] { return entry.data(); }) : EntryOf(),
                        [this] { return Keys_Home(); });
}

void FormShell::Picture1_MouseDown(int, int, double, double) {}
void FormShell::Picture1_MouseMove(int, int, double, double) {}
void FormShell::Picture1_MouseUp(int, int, double, double) {}

// The calculator panel on the given canvas (Picture1 of the plan windows, Picture2 of the lists).
static void buildCalculator(FormShell& f, QWidget* canvas)
{
    // The canvas must exist already, so a list window calls this only after making its Picture2.
    f.CalcPicture = makePicture(canvas, "CalcPicture", vb::palette::kGrey);
    f.CalcDspCombo = makeControl<vbui::ComboBox>(f.CalcPicture, "CalcDspCombo");
    f.CalcDspCombo->setFontBold(true);
    f.CalcDspCombo->setText(QStringLiteral("計算器"));
    auto* key0 = makeButton(f.CalcPicture, "CalcCom", QStringLiteral("0"));
    f.CalcCom.add(0, key0);
    auto* key16 = makeButton(f.CalcPicture, "CalcCom", QString());
    // Style 1 is Visual Basic's graphical button, the style in which a picture is shown.
    key16->setStyle(1);
    key16->setPicture(entryKeyPicture());
    f.CalcCom.add(16, key16);
    f.CalcCom.onClick = [&f](int i) { f.CalcCom_Click(i); };
    f.CalcDspCombo->onClick = [&f] { f.CalcDspCombo_Click(); };
    f.CalcDspCombo->onKeyPress = [&f](int& k) { f.CalcDspCombo_KeyPress(k); };
    f.EntryPanel_Add(*f.CalcPicture, f.CalcDspCombo);
    setShown(*f.CalcPicture, false);
}

void FormShell::Form_Load()
{
    // Set before the layouts so that code asking for CurForm during loading gets this window.
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    // The steps after this depend on it: the layouts measure from Width(), and fonts come from
    // ScrnFit, which this call fills.
    Form_FitScreen(*this, st.ScrnFit, width, height);
    setFontSize(st.ScrnFit[8]);
    setTop(0);
    Shell_Layout();
    CalcPicture_Layout(*this);
    setShown(*CalcPicture, false);
}

// Works from one unit, a thousandth of the window width: at 15000 the title font is 21 and the
// prompt font 15. Each label gets its font before its size is read, and the title comes first
// because the strip's height and the canvas position follow from it.
void FormShell::layoutHeading(vbui::Label& title)
{
    const double k = Width() / 1000;
    title.setFontName(vbui::kGothic);
    title.setFontSize(1.4 * k);
    title.setLeft(0);
    title.setTop(0);
    MidasiPicture->setTop(0);
    MidasiPicture->setHeight(1.2 * title.Height());
    MidasiPicture->setWidth(Width() * 99 / 100);
    MidasiPicture->setLeft((ScaleWidth() - MidasiPicture->Width()) / 2);
    CMDIfmLabel->setFontSize(k);
    CMDIfmLabel->setTop((MidasiPicture->ScaleHeight() - CMDIfmLabel->Height()) / 2);
    CMDIfmLabel->setLeft(title.Left() + title.Width());
    layoutCanvas(title.Top() + title.Height());
    WCLabel->setFontSize(0.7 * k);
    WCLabel->setTop(Picture1->ScaleHeight() / 40);
}

// The canvas takes 19/20 of the height under the heading, in the 1.414 proportion of a landscape
// A-series sheet, and the remaining twentieth is split above and below. With a height of 1040 and
// the heading ending at 40 it is 950 high, 1343.3 wide and starts at 65.
void FormShell::layoutCanvas(double headingBottom)
{
    const double h = (ScaleHeight() - headingBottom) * 19 / 20;
    Picture1->setHeight(h);
    Picture1->setWidth(1.414 * h);
    Picture1->setLeft((ScaleWidth() - Picture1->Width()) / 2);
    Picture1->setTop(headingBottom + (ScaleHeight() - headingBottom - h) / 2);
}

// ---------------------------------------------------------------- PlanForm_Shell

PlanForm_Shell::PlanForm_Shell(const QString& name, const PlanShellOptions& options, QWidget* parent)
    : FormShell(name, parent), options_(options)
{
    MidasiLAbel = makeLabel(MidasiPicture, "MidasiLAbel", true);
    MidasiLAbel->setBackStyle(0);
    CMDdspLabel = makeLabel(MidasiPicture, "CMDdspLabel", true);
    CMDdspLabel->setBackStyle(0);
    LabelKaku = makeLabel(MidasiPicture, "LabelKaku", true);
    LabelKaku->setBorderStyle(1);
    setShown(*LabelKaku, false);
    // The angle label's Change handler; and it stays just right of the prompt line whenever a
    // prompt moves it or gives it another size.
    LabelKaku->onChange = [this] { LabelKaku_Change(); };
    CMDIfmLabel->onPlaced = [this] { LabelKaku_Place(); };

    static const char* const wariCaptions[6] = {"清", "移", "拡", "基", "縮", "undo"};
    // The index is what WariCom_Click receives and also the left to right place in the heading.
    for (int i = 0; i < 6; ++i)
        WariCom.add(i, makeButton(MidasiPicture, "WariCom", QString::fromUtf8(wariCaptions[i])));
    WariCom.onClick = [this](int i) { WariCom_Click(i); };
    // Without this option the two buttons are not made, so code using them tests the pointers
    // first.
    if (options.magnifierButtons) {
        ComMakeWindow = makeButton(MidasiPicture, "ComMakeWindow", QStringLiteral("W+"));
        ComKillWindow = makeButton(MidasiPicture, "ComKillWindow", QStringLiteral("W-"));
        ComMakeWindow->onClick = [this] { ComMakeWindow_Click(); };
        ComKillWindow->onClick = [this] { ComKillWindow_Click(); };
    }

    if (options.magnifierWindows) {
        // Indexes start at 1; Shell_Layout puts window 1 in the left corner and window 2 in the
        // right.
        for (int k = 1; k <= 2; ++k) {
            auto* w = makePicture(Picture1, "PicWindow", 0x400000);
            setShown(*w, false);
            PicWindow.add(k, w);
        }
        PicWindow.onMouseDown = [this](int i, int b, int s, double x, double y) { PicWindow_MouseDown(i, b, s, x, y); };
        PicWindow.onMouseMove = [this](int i, int b, int s, double x, double y) { PicWindow_MouseMove(i, b, s, x, y); };
        PicWindow.onMouseUp = [this](int i, int b, int s, double x, double y) { PicWindow_MouseUp(i, b, s, x, y); };
    }
    Picture2 = makePicture(Picture1, "Picture2", vb::palette::kDarkBlue);
    setShown(*Picture2, false);

    SijiEndCom = makeButton(Picture1, "SijiEndCom", QStringLiteral("指示終了"));
    setShown(*SijiEndCom, false);
    SijiEndCom->onClick = [this] { SijiEndCom_Click(); };
    if (options.kariEndCom) {
        KariEndCom = makeButton(Picture1, "KariEndCom", QString());
        setShown(*KariEndCom, false);
        KariEndCom->onClick = [this] { KariEndCom_Click(); };
    }

    buildCalculator(*this, Picture1);

    // KeyPicture doubles as the mark of a window with a keyboard: Form_Load lays the panel out
    // only when it is there.
    if (options.keyboard) {
        KeyPicture = makePicture(Picture1, "KeyPicture", vb::palette::kGrey);
        KeyDspText = makeControl<vbui::TextBox>(KeyPicture, "KeyDspText");
        KeyDspText->setText(QStringLiteral("キーボード"));
        KeyDspText->onKeyPress = [this](int& k) { KeyDspText_KeyPress(k); };
        KeyDspText->onKeyDown = [this](int& k, int s) { KeyDspText_KeyDown(k, s); };
        // An offer stays selected when the box gets the focus back (a click on the plan takes
        // it); a click into the box puts the caret where the user wants to edit.
        KeyProposal_End(*this);   // no offer yet; the box's keys are watched from here on
        // KeyDspText_GotFocus: a pending proposal selected again.
        KeyDspText->onGotFocus = [this] { KeyProposal_Refocus(*this); };
        KeyDspText->onClick = [this] { KeyProposal_End(*this); };
        // Only keys 1 and 39 are made here; KeyPicture_Layout adds the others when the window
        // loads.
        KeyCom.add(1, makeButton(KeyPicture, "KeyCom", QStringLiteral("1")));
        auto* enter = makeButton(KeyPicture, "KeyCom", QString());
        enter->setStyle(1);
        enter->setPicture(entryKeyPicture());
        KeyCom.add(39, enter);
        KeyCom.onClick = [this](int i) { KeyCom_Click(i); };
        EntryPanel_Add(*KeyPicture, KeyDspText);
        setShown(*KeyPicture, false);
    }
}

// Enter confirms, BS drops the last character and does nothing on an empty text, and other keys
// append. It works on KeyText alone, so a standing offer counts only after KeyProposal_Key has put
// its base or text there.
void PlanForm_Shell::KeyCom_Click(int index)
{
    if (index == kKeyReturn) {
        KeyEnter();
        return;
    }
    FormServicesState& st = formState();
    if (index == kKeyBs) {
        st.KeyText.chop(1);
    } else {
        // Starts empty, so a key without a character, such as CAPS, appends nothing.
        QString ch;
        KeyCode_ToChar(index, ch);
        st.KeyText += ch;
    }
    if (KeyDspText) KeyDspText->setText(st.KeyText);
}

void PlanForm_Shell::PicWindow_MouseDown(int, int, int, double, double) {}
void PlanForm_Shell::PicWindow_MouseMove(int, int, int, double, double) {}
void PlanForm_Shell::PicWindow_MouseUp(int, int, int, double, double) {}

void PlanForm_Shell::Form_Load()
{
    // The base load comes first because KeyPicture_Layout measures Picture1 and reads ScrnFit.
    FormShell::Form_Load();
    if (KeyPicture) {
        KeyPicture_Layout(*this);
        setShown(*KeyPicture, false);
    }
    // Every title of the menu bar on it, now and after each change of the titles.
    MenuBar_Fit(*this);
}

// The heading is laid out before the canvas contents, which are fractions of the canvas size set
// by layoutHeading. The command name's height at its new font becomes the height of the heading
// buttons.
void PlanForm_Shell::Shell_Layout()
{
    const double k = Width() / 1000;
    layoutHeading(*MidasiLAbel);

    CMDdspLabel->setFontSize(1.2 * k);
    CMDdspLabel->setTop((MidasiPicture->ScaleHeight() - CMDdspLabel->Height()) / 2);
    Heading_Place();
    LabelKaku->setFontSize(k);
    LabelKaku->setTop(CMDIfmLabel->Top());

    // View buttons right-aligned in the heading bar, the help button at its right end.
    const double bh = CMDdspLabel->Height();
    const double top = (MidasiPicture->ScaleHeight() - bh) / 2;
    for (int i = 0; i <= 5; ++i) {
        vbui::CommandButton& b = WariCom(i);
        b.setFontSize(0.8 * k);
        b.setHeight(bh);
        b.setWidth(i == 5 ? 2 * bh : bh);
        b.setTop(top);
    }
    ComHelpBotn->setTop(top);
    ComHelpBotn->setHeight(bh);
    // Takes the view button width set in the loop above, so it has to come after it.
    ComHelpBotn->setWidth(2 * WariCom(1).Width());
    ComHelpBotn->setLeft(MidasiPicture->ScaleWidth() - ComHelpBotn->Width());
    double right = ComHelpBotn->Left();
    // Packed leftwards from the help button. In a strip 1000 wide with bh 30, help starts at 940,
    // undo at 880, button 4 at 850 and button 0 at 730; the magnifier buttons then follow at 700
    // and 670.
    for (int i = 5; i >= 0; --i) {
        WariCom(i).setLeft(right - WariCom(i).Width());
        right = WariCom(i).Left();
    }
    for (vbui::CommandButton* b : {ComKillWindow, ComMakeWindow}) {
        if (!b) continue;
        b->setFontSize(0.6 * k);
        b->setTop(top);
        b->setHeight(bh);
        b->setWidth(WariCom(0).Width());
    }
    if (ComKillWindow && ComMakeWindow) {
        ComKillWindow->setLeft(WariCom(0).Left() - WariCom(0).Width());
        ComMakeWindow->setLeft(ComKillWindow->Left() - ComKillWindow->Width());
    }

    // Buttons and windows on the canvas.
    for (vbui::CommandButton* b : {SijiEndCom, KariEndCom}) {
        if (!b) continue;
        b->setFontSize(0.9 * k);
        b->setWidth(Picture1->ScaleWidth() / 5);
        b->setHeight(b->Width() / 4);
    }
    for (const auto& [idx, w] : PicWindow.items()) {
        w->setWidth(Picture1->ScaleWidth() / 4);
        w->setHeight(Picture1->ScaleHeight() / 4);
        w->setLeft(idx == 1 ? 0 : Picture1->ScaleWidth() - w->Width());
        w->setTop(0);
    }
    // Half the canvas in each direction, offset by a quarter, which centres it.
    Picture2->setWidth(Picture1->ScaleWidth() / 2);
    Picture2->setHeight(Picture1->ScaleHeight() / 2);
    Picture2->setLeft(Picture1->ScaleWidth() / 4);
    Picture2->setTop(Picture1->ScaleHeight() / 4);
}

// The command name starts after the title or after the rightmost visible heading button plus half
// a title height, whichever is further right. With the title ending at 200, its height 40 and a
// button ending at 260, it starts at 280. Hidden buttons take no room, so this has to run again
// when one is shown or hidden.
void PlanForm_Shell::Heading_Place()
{
    double x = MidasiLAbel->Left() + MidasiLAbel->Width();
    for (vbui::Control* b : HeadingButtons)
        if (b->Visible())
            x = std::max(x, b->Left() + b->Width() + MidasiLAbel->Height() / 2);
    CMDdspLabel->setLeft(x);
    CMDIfmLabel->setLeft(CMDdspLabel->Left() + CMDdspLabel->Width());
}

void PlanForm_Shell::LabelKaku_Change()
{
    // The prompt a tenth of the command name's width right of it, the angle label right after the
    // prompt as fitted.
    CMDIfmLabel->setLeft(CMDdspLabel->Left() + 1.1 * CMDdspLabel->Width());
    // May change the prompt's width, so the angle label is placed after it.
    Prompt_Fit(*this);
    LabelKaku_Place();
}

void PlanForm_Shell::LabelKaku_Place() { LabelKaku->setLeft(CMDIfmLabel->Left() + CMDIfmLabel->Width()); }

// Makes the heading tighter: the title goes from 1.4 to 1.1 units and the command name from 1.2 to
// 0.9. It belongs after Shell_Layout, which would set the larger fonts again. Heading_Place runs
// last because it reads the new label widths.
void PlanForm_Shell::Heading_Fit()
{
    const double k = Width() / 1000;
    MidasiLAbel->setFontSize(1.1 * k);
    MidasiLAbel->setTop((MidasiPicture->ScaleHeight() - MidasiLAbel->Height()) / 2);
    CMDdspLabel->setFontSize(0.9 * k);
    CMDdspLabel->setTop((MidasiPicture->ScaleHeight() - CMDdspLabel->Height()) / 2);
    Heading_Place();
}

// ---------------------------------------------------------------- ListForm_Shell

ListForm_Shell::ListForm_Shell(const QString& name, QWidget* parent) : FormShell(name, parent)
{
    WorkMidasiLAbel = makeLabel(MidasiPicture, "WorkMidasiLAbel", true);
    WorkMidasiLAbel->setBackStyle(0);
    // The list lies on the canvas and carries its own buttons and calculator, so hiding it hides
    // them too.
    Picture2 = makePicture(Picture1, "Picture2", vb::palette::kDarkBlue);
    Picture2->onMouseDown = [this](int b, int s, double x, double y) { Picture2_MouseDown(b, s, x, y); };
    ComListClose = makeButton(Picture2, "ComListClose", QStringLiteral("閉じる"));
    ComListCopy = makeButton(Picture2, "ComListCopy", QStringLiteral("ﾃﾞｰﾀｺﾋﾟｰ"));
    setShown(*ComListClose, false);
    setShown(*ComListCopy, false);
    ComMaePage = makeButton(Picture1, "ComMaePage", QStringLiteral("前ページ"));
    ComNextPage = makeButton(Picture1, "ComNextPage", QStringLiteral("次ページ"));
    setShown(*ComMaePage, false);
    setShown(*ComNextPage, false);
    ComListClose->onClick = [this] { ComListClose_Click(); };
    ComListCopy->onClick = [this] { ComListCopy_Click(); };
    ComMaePage->onClick = [this] { ComMaePage_Click(); };
    ComNextPage->onClick = [this] { ComNextPage_Click(); };
    setShown(*ComHelpBotn, false);
    buildCalculator(*this, Picture2);
}

void ListForm_Shell::Picture2_MouseDown(int, int, double, double) {}

// Qt's isVisible is true only when the parents are visible too, so a list on a window not yet
// shown gives Picture1.
QWidget* ListForm_Shell::Keys_Home() const { return Picture2 && Picture2->isVisible() ? Picture2 : Picture1; }

// Sizes the list at 5/6 of the canvas height in the 1.4142 proportion, centred: a canvas 600 high
// gives a list of 500 by 707.1. ScaleLeft and ScaleTop are added because a picture's coordinates
// need not start at zero. The help button follows the prompt label, which layoutHeading has sized
// before.
void ListForm_Shell::Shell_Layout()
{
    const double k = Width() / 1000;
    layoutHeading(*WorkMidasiLAbel);
    ComHelpBotn->setFontSize(0.8 * k);
    ComHelpBotn->setHeight(CMDIfmLabel->Height());
    ComHelpBotn->setWidth(2 * ComHelpBotn->Height());
    ComHelpBotn->setTop(CMDIfmLabel->Top());
    ComHelpBotn->setLeft(MidasiPicture->ScaleWidth() - ComHelpBotn->Width());

    Picture2->setFontName(vbui::kGothic);
    Picture2->setFontSize(0.6 * k);
    Picture2->setHeight(Picture1->ScaleHeight() * 5 / 6);
    Picture2->setWidth(1.4142 * Picture2->Height());
    Picture2->setLeft(Picture1->ScaleLeft() + (Picture1->ScaleWidth() - Picture2->Width()) / 2);
    Picture2->setTop(Picture1->ScaleTop() + (Picture1->ScaleHeight() - Picture2->Height()) / 2);

    for (vbui::CommandButton* b : {ComListClose, ComListCopy}) {
        b->setFontSize(0.6 * k);
        b->setWidth(Width() / 10);
        b->setHeight(Picture2->ScaleHeight() / 20);
        b->setTop(Picture2->ScaleTop());
    }
    ComListClose->setLeft(Picture2->ScaleLeft());
    ComListCopy->setLeft(Picture2->ScaleLeft() + Picture2->ScaleWidth() - ComListCopy->Width());

    // A canvas 600 high gives page buttons 30 high and 90 wide, placed 3 from the edges.
    const double ph = Picture1->Height() / 20;
    for (vbui::CommandButton* b : {ComMaePage, ComNextPage}) {
        b->setFontName(vbui::kPGothic);
        b->setFontSize(0.6 * k);
        b->setHeight(ph);
        b->setWidth(3 * ph);
        b->setTop(Picture1->ScaleTop() + ph / 10);
    }
    ComMaePage->setLeft(Picture1->ScaleLeft() + ph / 10);
    ComNextPage->setLeft(Picture1->ScaleWidth() - ComNextPage->Width() - ph / 10);
}

// ---------------------------------------------------------------- CurForm

vbui::Form* CurForm() { return curFormRef().data(); }

// Accepts null, after which curShell, curPlanForm and curListForm throw error 91.
void setCurForm(vbui::Form* form) { curFormRef() = form; }

// Always throws, and the callers count on it: they dereference the cast's result right after. 438
// is Visual Basic's error for a member the object does not have.
void missingControl(const char* name)
{
    throw vb::Error(438, QStringLiteral("Object doesn't support this property or method (%1)")
                             .arg(QString::fromLatin1(name)));
}

// Searches all descendants and returns the first match, or null. Elements of a control array such
// as WariCom share one name, so the name alone does not tell which of them comes back.
vbui::Control* findControl(vbui::Form& form, const QString& name)
{
    for (QWidget* w : form.findChildren<QWidget*>()) {
        vbui::Control* c = vbui::Control::from(w);
        if (c && c->Name() == name) return c;
    }
    return nullptr;
}

FormShell& asShell(vbui::Form& form)
{
    auto* s = dynamic_cast<FormShell*>(&form);
    if (!s) missingControl("Picture1");
    return *s;
}

PlanForm_Shell& asPlanForm(vbui::Form& form)
{
    auto* s = dynamic_cast<PlanForm_Shell*>(&form);
    if (!s) missingControl("CMDdspLabel");
    return *s;
}

// 91 is Visual Basic's error for an object variable that is not set; here it also covers a current
// window that has been destroyed meanwhile.
static vbui::Form& curFormOrThrow()
{
    vbui::Form* f = CurForm();
    if (!f) throw vb::Error(91, QStringLiteral("Object variable not set (CurForm)"));
    return *f;
}

FormShell& curShell() { return asShell(curFormOrThrow()); }

PlanForm_Shell& curPlanForm() { return asPlanForm(curFormOrThrow()); }

// Fails in two ways: error 91 without a current window, error 438 when it is a window of another
// kind.
ListForm_Shell& curListForm()
{
    auto* s = dynamic_cast<ListForm_Shell*>(&curFormOrThrow());
    if (!s) missingControl("ComListClose");
    return *s;
}

} // namespace qrt95
