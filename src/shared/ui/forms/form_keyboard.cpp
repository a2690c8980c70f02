/*
 * Lays out the on-screen keyboard of a plan window, shows it opposite a clicked point and turns
 * key indexes into characters. The typed entry and the case state live in the shared form state,
 * while a proposed text is tracked by a KeyOffer attached to the panel's text box.
 * KeyProposal_Show starts an offer, and typing, editing or confirming ends it. KeyProposal_Key and
 * KeyProposal_Char have to run before the key is applied, KeyProposal_Check after it.
 */
#include "shared/ui/forms/form_keyboard.h"

#include <QEvent>
#include <QKeyEvent>

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturebox.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

namespace {

// Letters of keys 11..36 in typewriter order.
const char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";

// Index must be 11..36, as it becomes an offset into kLetters: 25 - 11 = 14 gives g.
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
    // Rows hold 10, 10, 9 and 7 keys, matching the row breaks of kLetters: key 25 (g) lands in row
    // 2, column 4.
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

    // The letter captions below are written in upper case to agree with this flag.
    st.KeyCapsFlag = 1;
    vbui::CommandButton& key1 = f.KeyCom(1);
    key1.setFontName(vbui::kGothic);
    key1.setFontSize(fit[7]);

    // Box and key grid both derive from a third of the canvas width: for 3300 the panel is 1100
    // wide, the box 1045 and a key 95 square.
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

    for (int i = 2; i <= kKeyBs; ++i) {
        try {
            f.KeyCom.Load(i)->setFontSize(fit[7]);
        } catch (...) {
            // a key that cannot be made stays missing; the layout goes on
        }
    }

    const double w = tw / 11;
    const double h = w;
    const double x0 = text.Left();
    // The height left under the box after four key rows, halved so that the same gap stands above
    // and below the keys.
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
    // The big keys fill what the other keys leave of the 11 column grid: Enter takes columns 9 and
    // 10 of rows 2 and 3, CAPS columns 7 and 8 of row 3, BS column 10 of rows 0 and 1.
    put(kKeyReturn, x0 + 9 * w, y0 + 2 * h, 2 * w, 2 * h);
    if (f.KeyCom.exists(kKeyReturn)) f.KeyCom(kKeyReturn).setCaption(QString());
    put(kKeyCaps, x0 + 7 * w, y0 + 3 * h, 2 * w, h);
    put(kKeyBs, x0 + 10 * w, y0, w, 2 * h);
    for (int i : {kKeyCaps, kKeyBs}) {
        if (!f.KeyCom.exists(i)) continue;
        f.KeyCom(i).setFontName(vbui::kGothic);
        f.KeyCom(i).setFontSize(fit[4]);
        f.KeyCom(i).setCaption(i == kKeyCaps ? QStringLiteral("CAPS") : QStringLiteral("BS"));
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

namespace {

// The offer standing in a keyboard panel's box, kept with the box. It watches the box's keys
// before the box does: moving the caret ends the offer, Ctrl+A makes the whole entry the offer
// again (the next key replaces it, also where the window types its keys in itself), a Ctrl chord
// is the box's own.
class KeyOffer final : public QObject {
public:
    // The box is the parent, so the offer is destroyed along with the box it refers to.
    explicit KeyOffer(vbui::TextBox& box) : QObject(&box), box_(box)
    {
        setObjectName(QStringLiteral("KeyOffer"));
        box.installEventFilter(this);
    }

    bool pending = false;
    QString text;   // as offered
    QString base;   // the window's entry when a panel key replaces the offer
    bool panelBsEdits = true;   // "BS" takes the offer as the entry to edit
    bool ctrl = false;   // the key being pressed came with Ctrl

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Kept until the next key press, because KeyBox_OwnKey asks for it when the character is
        // handled.
        ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        const bool selectAll = ctrl && k->key() == Qt::Key_A;
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Delete:
            pending = false;
            break;
        default:
            if (selectAll) {
                // An empty box gives no offer; base and panelBsEdits keep their last values.
                // Returning true keeps the chord from the box itself.
                pending = !box_.Text().isEmpty();
                text = box_.Text();
                box_.selectAll();
                return true;
            }
        }
        return false;
    }

private:
    vbui::TextBox& box_;
};

// Finds the box's KeyOffer or makes it on first use; null for a window without a keyboard box. The
// lookup rests on the object name, as the class has no meta-object of its own.
KeyOffer* offerOf(PlanForm_Shell& f)
{
    if (!f.KeyDspText)
        return nullptr;
    auto* o = f.KeyDspText->findChild<KeyOffer*>(QStringLiteral("KeyOffer"), Qt::FindDirectChildrenOnly);
    return o ? o : new KeyOffer(*f.KeyDspText);
}

bool offered(PlanForm_Shell& f)
{
    const KeyOffer* o = offerOf(f);
    return o && o->pending;
}

} // namespace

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
        f.KeyDspText->SetFocus();
        // Called here too, since a box that already has the focus gets no new focus event to
        // select the offer.
        KeyProposal_Refocus(f);
    }
}

void KeyProposal_Show(PlanForm_Shell& f, const QString& text, const QString& base, bool panelBsEdits)
{
    vbui::TextBox& box = need(f.KeyDspText, "KeyDspText");
    box.setText(text);
    // The window's own change handler may have put the text into its case.
    KeyOffer& o = *offerOf(f);
    o.pending = !box.Text().isEmpty();
    // Read back from the box: had a handler turned c1 into C1, the text passed in would look like
    // an edit to KeyProposal_Check and end the offer.
    o.text = box.Text();
    o.base = base;
    o.panelBsEdits = panelBsEdits;
    box.selectAll();
}

void KeyProposal_End(PlanForm_Shell& f)
{
    if (KeyOffer* o = offerOf(f))
        o->pending = false;
}

void KeyProposal_Refocus(PlanForm_Shell& f)
{
    if (offered(f))
        f.KeyDspText->selectAll();
}

// Prepares KeyText so that the window's usual append or chop gives the right result. With C1
// offered on base C, key 2 starts from C and makes C2, while BS starts from C1 and makes C.
void KeyProposal_Key(PlanForm_Shell& f, int index)
{
    if (!offered(f))
        return;
    FormServicesState& st = formState();
    if (index == kKeyBs) {
        if (offerOf(f)->panelBsEdits)
            st.KeyText = f.KeyDspText->Text();
        f.KeyDspText->setSelStart(int(f.KeyDspText->Text().size()));
    } else if ((index >= 1 && index <= 36) || index == 43 || index == 45 || index == 46 || index == 64) {
        st.KeyText = offerOf(f)->base;
        f.KeyDspText->setText(QString());
    } else {
        return;   // CAPS and Enter leave the offer standing
    }
    KeyProposal_End(f);
}

bool KeyBox_OwnKey(PlanForm_Shell& f, int keyAscii)
{
    if (keyAscii < 32 && keyAscii != 8 && keyAscii != 13)
        return true;
    const KeyOffer* o = offerOf(f);
    return o && o->ctrl;
}

void KeyProposal_Char(PlanForm_Shell& f, int keyAscii)
{
    if (!offered(f) || keyAscii == 13 || KeyBox_OwnKey(f, keyAscii))
        return;
    vbui::TextBox& box = *f.KeyDspText;
    if (keyAscii == 8) {
        // Setting the caret drops the selection; otherwise Backspace would delete the whole offer
        // instead of its last character.
        box.setSelStart(int(box.Text().size()));
    } else {
        box.setText(QString());
    }
    KeyProposal_End(f);
}

void KeyProposal_Check(PlanForm_Shell& f)
{
    if (offered(f) && f.KeyDspText->Text() != offerOf(f)->text)
        KeyProposal_End(f);
}

void KeyBox_FollowCase(PlanForm_Shell& f)
{
    vbui::TextBox& box = need(f.KeyDspText, "KeyDspText");
    const QString t = box.Text();
    const QString cased = formState().KeyCapsFlag == 1 ? t.toUpper() : t.toLower();
    // Writing only on a difference ends the recursion: the change raised by setText finds the case
    // already right.
    if (cased != t)
        box.setText(cased);
    box.setSelStart(int(box.Text().size()));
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
    } else if (index == kKeyCaps) {
        // Result is left alone, so a caller that passes an empty text appends nothing for CAPS.
        // The flag flips between 1 and 0 even when CurForm is no plan window; only the captions
        // are skipped then.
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
