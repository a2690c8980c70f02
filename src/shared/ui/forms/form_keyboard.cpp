#include "shared/ui/forms/form_keyboard.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

namespace {

// Letters of keys 11..36 in typewriter order.
const char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";

QString letterFor(int index, bool upper)
{
    const QChar c = QLatin1Char(kLetters[index - 11]);
    return upper ? QString(c.toUpper()) : QString(c);
}

void setLetterCaptions(PlanForm_Shell& f, bool upper)
{
    for (int i = 11; i <= 36; ++i)
        if (f.KeyCom.exists(i)) f.KeyCom(i).setCaption(letterFor(i, upper));
}

// Column and row (0 the top row) of keys 1..36.
void cellOf(int index, int& column, int& row)
{
    if (index <= 10) { row = 0; column = index - 1; }
    else if (index <= 20) { row = 1; column = index - 11; }
    else if (index <= 29) { row = 2; column = index - 21; }
    else { row = 3; column = index - 30; }
}

} // namespace

void KeyPicture_Layout(vbui::Form& form)
{
    PlanForm_Shell& f = asPlanForm(form);
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& panel = need(f.KeyPicture, "KeyPicture");
    vbui::TextBox& text = need(f.KeyDspText, "KeyDspText");
    FormServicesState& st = formState();
    const float* fit = st.ScrnFit;

    st.KeyCapsFlag = 1;
    vbui::CommandButton& key1 = f.KeyCom(1);
    key1.setFontName(vbui::kGothic);
    key1.setFontSize(fit[7]);

    const double pw = p1.Width() / 3;
    panel.setWidth(pw);
    panel.setHeight(p1.Width() / 5.82);

    text.setFontSize(fit[8]);
    const double tw = 19 * pw / 20;
    text.setWidth(tw);
    text.setLeft((panel.ScaleWidth() - tw) / 2);
    text.setTop(text.Left());
    text.setHeight(tw / 9);
    setShown(text, true);
    text.setText(QString());

    for (int i = 2; i <= 38; ++i) {
        try {
            f.KeyCom.Load(i)->setFontSize(fit[7]);
        } catch (...) {
            // a key that cannot be made stays missing; the layout goes on
        }
    }

    const double w = tw / 11;
    const double h = w;
    const double x0 = text.Left();
    const double v = (panel.ScaleHeight() - text.Top() - text.Height() - 4 * h) / 2;
    const double y0 = text.Top() + text.Height() + v;

    auto put = [&](int i, double left, double top, double width, double height) {
        if (!f.KeyCom.exists(i)) return;
        vbui::CommandButton& k = f.KeyCom(i);
        k.setLeft(left);
        k.setTop(top);
        k.setWidth(width);
        k.setHeight(height);
    };
    put(39, x0 + 9 * w, y0 + 2 * h, 2 * w, 2 * h);
    if (f.KeyCom.exists(39)) f.KeyCom(39).setCaption(QString());
    put(37, x0 + 7 * w, y0 + 3 * h, 2 * w, h);
    put(38, x0 + 10 * w, y0, w, 2 * h);
    for (int i : {37, 38}) {
        if (!f.KeyCom.exists(i)) continue;
        f.KeyCom(i).setFontName(vbui::kGothic);
        f.KeyCom(i).setFontSize(fit[4]);
        f.KeyCom(i).setCaption(i == 37 ? QStringLiteral("CAPS") : QStringLiteral("BS"));
    }
    for (int i = 1; i <= 36; ++i) {
        if (!f.KeyCom.exists(i)) continue;
        int column = 0, row = 0;
        cellOf(i, column, row);
        put(i, x0 + column * w, y0 + row * h, w, h);
        vbui::CommandButton& k = f.KeyCom(i);
        k.setFontName(vbui::kGothic);
        k.setFontSize(fit[7]);
        k.setCaption(i <= 9 ? QString::number(i) : i == 10 ? QStringLiteral("0") : letterFor(i, true));
    }
    for (int i = 1; i <= 39; ++i)
        if (f.KeyCom.exists(i)) setShown(f.KeyCom(i), true);
    st.KeyMaeText.clear();
}

void KeyPicture_Show(float x, float y)
{
    PlanForm_Shell& f = curPlanForm();
    vbui::PictureBox& p1 = need(f.Picture1, "Picture1");
    vbui::PictureBox& panel = need(f.KeyPicture, "KeyPicture");
    placeOpposite(panel, visibleArea(p1, true), x, y, panel.Width() / 20);
    setShown(panel, true);
    for (int i = 0; i <= 5; ++i) setShown(f.WariCom(i), false);
    // Windows without magnifier buttons show the keyboard as well.
    if (f.ComMakeWindow) setShown(*f.ComMakeWindow, false);
    if (f.ComKillWindow) setShown(*f.ComKillWindow, false);
    if (f.KeyDspText) {
        // The text shown is a proposal: the first typed key replaces it.
        f.KeyDspText->SetFocus();
        f.KeyDspText->setSelStart(0);
        f.KeyDspText->setSelLength(int(f.KeyDspText->Text().size()));
    }
}

void KeyCode_ToChar(int index, QString& result)
{
    FormServicesState& st = formState();
    if (index >= 1 && index <= 9) {
        result = QString::number(index);
    } else if (index == 10) {
        result = QStringLiteral("0");
    } else if (index >= 11 && index <= 36) {
        result = letterFor(index, st.KeyCapsFlag == 1);
    } else if (index == 37) {
        st.KeyCapsFlag = int16_t((st.KeyCapsFlag + 1) % 2);
        if (auto* f = dynamic_cast<PlanForm_Shell*>(CurForm())) setLetterCaptions(*f, st.KeyCapsFlag == 1);
    } else if (index == 43) {
        result = QStringLiteral("+");
    } else if (index == 45) {
        result = QStringLiteral("-");
    } else if (index == 46) {
        result = QStringLiteral(".");
    } else if (index == 64) {
        result = QStringLiteral("@");
    }
}

} // namespace qrt95
