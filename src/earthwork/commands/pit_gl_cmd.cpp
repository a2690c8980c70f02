/*
 * Asks for the level of the existing ground in a small panel over the earthwork window and stores
 * it as text in the window's State. Open() remembers who asked, and that opener decides both the
 * question shown and what follows OK or Cancel. A refused entry keeps the panel and its opener, so
 * the user can try again. Closing resets the opener, so the click handlers copy it first.
 */
#include "earthwork/commands/pit_gl_cmd.h"

#include "earthwork/commands/pit_auto_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/pit_auto.h"
#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace earthwork {

// The level text is appended as typed, sign included: "-300" ends the caption in 設計GL-300, while a
// text that reads as 0 gives the "same as" wording.
QString GenjyoGL_Caption(const QString& level)
{
    return qrt95::Entry_Number(level) != 0 ? QStringLiteral("現GLは、設計GL") + level : QStringLiteral("現GLは、設計GLと同じ");
}

// The panel is built hidden, and its controls get their places only in Layout(), which Open()
// calls.
PitGLPanel::PitGLPanel(FrmDokoji& w) : vbui::PictureBox(&w), w_(w)
{
    setName(QStringLiteral("PictureNowGLset"));
    setBorderStyle(1);
    setBackColor(vb::palette::kLightGrey);
    LabelNowGLset = new vbui::Label(this, kGLCaptionLayout);
    LabelNowGLset->setName(QStringLiteral("LabelNowGLset"));
    LabelNowGLset->setAutoSize(true);
    LabelNowGLset->setAlignment(2);
    LabelNowGLset->setBackStyle(0);
    ComboGLset = new vbui::ComboBox(this, 0);
    ComboGLset->setName(QStringLiteral("ComboGLset"));
    // Eleven choices, 0 down to -1000 in steps of 100.
    for (int v = 0; v >= -1000; v -= 100)
        ComboGLset->AddItem(QString::number(v));
    ComNowGLset = new vbui::CommandButton(this, QStringLiteral("OK"));
    ComNowGLset->setName(QStringLiteral("ComNowGLset"));
    ComNowGLcancel = new vbui::CommandButton(this, QStringLiteral("キャンセル"));
    ComNowGLcancel->setName(QStringLiteral("ComNowGLcancel"));
    ComNowGLset->onClick = [this] { ComNowGLset_Click(); };
    ComNowGLcancel->onClick = [this] { ComNowGLcancel_Click(); };
    vbui::EnterRuns(*ComboGLset, [this] { ComNowGLset_Click(); });
    vbui::Control::setVisible(false);
}

// The size is measured with the three-line caption whatever the panel will show, so it comes out
// the same for each opener. The caption set by Open() is put back after measuring, which is why
// Open() sets it first.
void PitGLPanel::Layout()
{
    const float base = qrt95::formState().ScrnFit[8];
    // A scale entry of 0 or less falls back to size 9.
    const float size = base > 0 ? base : 9;
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{LabelNowGLset, ComboGLset, ComNowGLset, ComNowGLcancel})
        c->setFontSize(size);
    const QString caption = LabelNowGLset->Caption();
    LabelNowGLset->setCaption(kGLCaptionLayout);
    const double lw = LabelNowGLset->Width(), lh = LabelNowGLset->Height();
    LabelNowGLset->setCaption(caption);
    // One text line is the unit for the vertical layout. With lh = 60 a line is 20, the box starts
    // at about 72.7, the buttons at about 104.7, and the panel is about 140.7 high.
    const double line = lh / 3;
    const double pw = 1.1 * lw;
    const double comboW = std::max(w_.TextWidth(QStringLiteral("8888888")), 4 * line);
    const double buttonW = std::max(w_.TextWidth(QStringLiteral("キャンセル")) * 1.4, 3 * line);
    const double top = lh / 10;
    const double comboTop = top + lh + line / 3;
    const double buttonTop = comboTop + 1.6 * line;
    const double ph = std::max(2 * lh, buttonTop + 1.8 * line);
    setWidth(pw);
    setHeight(ph);
    setLeft((w_.ScaleWidth() - pw) / 2);
    setTop((w_.ScaleHeight() - ph) / 2);
    LabelNowGLset->setTop(top);
    LabelNowGLset->setLeft((pw - lw) / 2);
    ComboGLset->setWidth(comboW);
    ComboGLset->setLeft((pw - comboW) / 2);
    ComboGLset->setTop(comboTop);
    // Half of the extra tenth in width: with lw = 200 the panel is 220 wide and each button stands
    // 10 from its edge.
    const double margin = (pw - lw) / 2;
    ComNowGLset->setWidth(buttonW);
    ComNowGLset->setHeight(1.5 * line);
    ComNowGLset->setLeft(margin);
    ComNowGLset->setTop(buttonTop);
    ComNowGLcancel->setWidth(buttonW);
    ComNowGLcancel->setHeight(1.5 * line);
    ComNowGLcancel->setLeft(pw - margin - buttonW);
    ComNowGLcancel->setTop(buttonTop);
}

// The shorter caption goes to every opener but the label. The box is filled from the stored level
// each time, so text left from a cancelled entry does not return.
void PitGLPanel::Open(Opener by)
{
    opener_ = by;
    LabelNowGLset->setCaption(by == Opener::Label ? kGLCaptionLabel : kGLCaptionAuto);
    Layout();
    const QString& level = w_.State.GenjyoGL;
    ComboGLset->setText(qrt95::Entry_Number(level) != 0 ? level : QStringLiteral("±0"));
    vbui::Control::setVisible(true);
    raise();
    ComboGLset->setFocus();
}

bool PitGLPanel::Shown() const { return isVisible(); }

void PitGLPanel::Close()
{
    opener_ = Opener::None;
    vbui::Control::setVisible(false);
}

// A command that ends can call this freely: a panel opened by someone else stays up.
void PitGLPanel::Close(Opener by)
{
    if (opener_ == by)
        Close();
}

void PitGLPanel::ComNowGLset_Click()
{
    if (w_.Busy() || !Shown())
        return;
    const QString text = ComboGLset->Text();
    // An empty answer means the level is accepted. On a refusal the stored level is untouched.
    const QString refused = qrt95::Earth_GenjyoGL_Check(text);
    if (!refused.isEmpty()) {
        vbui::MsgBox(refused, vbui::vbOKOnly | vbui::vbExclamation, QString::fromUtf8(qrt95::kGenjyoGLErrorTitle));
        ComboGLset->setText(QStringLiteral("0"));
        ComboGLset->setFocus();
        return;
    }
    w_.State.GenjyoGL = text;
    // Close() sets the opener to None, so without this copy the switch below would never start the
    // automatic run or the redraw.
    const Opener by = opener_;
    Close();
    w_.LblGenjyoGL->setCaption(GenjyoGL_Caption(text));
    switch (by) {
    case Opener::AutoTubo:
        // The run starts only if the window still yields the automatic command; otherwise just the
        // level is kept.
        if (PitAutoCommand* c = w_.Command_As<PitAutoCommand>())
            c->Earth_PitAuto_Start();
        break;
    case Opener::Label:
        w_.ViewButton_Click(qrt95::ViewButton::Redraw);
        break;
    case Opener::ClickTubo:
    case Opener::None:
        break;
    }
}

// Only the automatic command is left for the menu, since it was waiting for this level; after the
// other openers the panel just closes.
void PitGLPanel::ComNowGLcancel_Click()
{
    if (w_.Busy())
        return;
    const Opener by = opener_;
    Close();
    if (by == Opener::AutoTubo && w_.Command_As<PitAutoCommand>())
        w_.Return_Menu();
}

} // namespace earthwork
