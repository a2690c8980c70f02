#include "shared/ui/forms/form_fit.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "platform/core/palette.h"
#include "platform/core/vb_error.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

namespace {

// Fits a window's menu bar again whenever what it must hold changes: a title shown, hidden or
// recaptioned (上階へ / 次処理へ), a menu added or removed, the bar's width. The font only ever
// gets smaller: the window's controls stand under the bar as high as it was when they were placed.
class MenuBarFitter final : public QObject {
public:
    MenuBarFitter(vbui::Form& form, QMenuBar& bar) : QObject(&bar), form_(form), bar_(bar)
    {
        setObjectName(QStringLiteral("MenuBarFitter"));
        bar.installEventFilter(this);
    }

    void fit()
    {
        const QString now = shape();
        if (fitting_ || now == fitted_)
            return;
        fitting_ = true;
        MenuBar_Shrink(form_, bar_);
        fitted_ = shape();
        fitting_ = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &bar_) {
            switch (e->type()) {
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
            case QEvent::ActionRemoved:
            case QEvent::Resize: later(); break;
            case QEvent::Show:   // shown, the bar may have taken its style's font: fitted anew
                fitted_.clear();
                later();
                break;
            default: break;
            }
        }
        return false;
    }

private:
    // The bar takes a change of its titles in after this event: the fit waits for it, once for
    // any number of changes.
    void later()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            fit();
        });
    }

    // What the fit depends on: the form's width and the visible titles.
    QString shape() const
    {
        QString s = QString::number(form_.width());
        for (const QAction* a : bar_.actions())
            if (a->isVisible())
                s += QLatin1Char('\n') + a->text();
        return s;
    }

    static void MenuBar_Shrink(vbui::Form& form, QMenuBar& bar)
    {
        bar.setGeometry(0, 0, form.width(), bar.sizeHint().height());
        QAction* last = nullptr;
        for (QAction* a : bar.actions())
            if (a->isVisible())
                last = a;
        QFont f = bar.font();
        for (int i = 0; i < 12 && last && bar.actionGeometry(last).right() >= bar.width() - 4; ++i) {
            f.setPointSizeF(f.pointSizeF() * 0.95);
            bar.setFont(f);
            bar.setGeometry(0, 0, form.width(), bar.sizeHint().height());
            bar.adjustSize();
            bar.setGeometry(0, 0, form.width(), bar.sizeHint().height());
        }
    }

    vbui::Form& form_;
    QMenuBar& bar_;
    QString fitted_;
    bool fitting_ = false;
    bool pending_ = false;
};

} // namespace

void MenuBar_Fit(vbui::Form& form)
{
    QMenuBar* bar = form.menuBar();
    auto* fitter = bar->findChild<MenuBarFitter*>(QStringLiteral("MenuBarFitter"), Qt::FindDirectChildrenOnly);
    if (!fitter)
        fitter = new MenuBarFitter(form, *bar);
    fitter->fit();
}

void Form_FitScreen(vbui::Form& form, float (&fit)[13], float& width, float& height)
{
    static const int tenths[12] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    const double h = vbui::Screen::Height();
    form.setHeight(0.95 * h);
    form.setWidth(h * 1024 / 768 * 0.93);
    const float b = float(form.Width()) / 1000;   // from the width actually obtained
    for (int k = 0; k < 12; ++k) fit[k + 1] = b * float(tenths[k]) / 10;
    width = float(form.Width());
    height = float(form.Height());
}

namespace {

// The prompt-line labels of a window: the shell's members, else the controls of that name.
vbui::Label& dspLabelOf(vbui::Form& form)
{
    if (auto* p = dynamic_cast<PlanForm_Shell*>(&form)) return need(p->CMDdspLabel, "CMDdspLabel");
    return need(findControlAs<vbui::Label>(form, "CMDdspLabel"), "CMDdspLabel");
}

vbui::Label* ifmLabelOf(vbui::Form& form)
{
    if (auto* s = dynamic_cast<FormShell*>(&form)) return s->CMDIfmLabel;
    return findControlAs<vbui::Label>(form, "CMDIfmLabel");
}

vbui::Form& curFormOrThrow()
{
    vbui::Form* f = CurForm();
    if (!f) throw vb::Error(91, QStringLiteral("Object variable not set (CurForm)"));
    return *f;
}

} // namespace

PromptColors promptColors(const QString& text)
{
    if (text == kIdlePrompt) return {0x0080FF, vb::palette::kWhite};
    if (text == kBusyText) return {vb::palette::kRed, vb::palette::kBlack};
    if (text == kWallKindPrompt) return {vb::palette::kMagenta, vb::palette::kBlack};
    return {vb::palette::kLightGrey, vb::palette::kBlack};
}

void CmdIfm_Show()
{
    vbui::Form& f = curFormOrThrow();
    vbui::Label& dsp = dspLabelOf(f);
    vbui::Label& ifm = need(ifmLabelOf(f), "CMDIfmLabel");
    const QString& text = formState().CmdIfmText;
    // CMDdspLabel_Change: the prompt just right of the command name.
    ifm.setLeft(dsp.Left() + dsp.Width() + dsp.Width() / 20);
    const PromptColors c = promptColors(text);
    ifm.setBackColor(c.back);
    ifm.setForeColor(c.fore);
    ifm.setCaption(text);
    if (text == kBusyText) {
        formState().BusyLine = &ifm;
    } else {
        formState().BusyLine = nullptr;
        formState().BusyDepth = 0;
    }
    if (auto* p = dynamic_cast<PlanForm_Shell*>(&f)) Prompt_Fit(*p);
}

void Prompt_Fit(PlanForm_Shell& f)
{
    if (!f.CMDIfmLabel || !f.MidasiPicture) return;
    vbui::Label& ifm = *f.CMDIfmLabel;
    // The first shown button of the heading right of the prompt.
    double limit = f.MidasiPicture->ScaleWidth();
    const double left = ifm.Left();   // the size steps below do not move the prompt
    auto bound = [&](vbui::Control* c) {
        if (!c || !c->Visible()) return;
        const double at = c->Left();
        if (at > left) limit = std::min(limit, at);
    };
    for (int i = 0; i <= 5; ++i) bound(&f.WariCom(i));
    bound(f.ComMakeWindow);
    bound(f.ComKillWindow);
    bound(f.ComHelpBotn);
    for (vbui::Control* c : f.HeadingButtons) bound(c);
    // A button's width of room before it, so that the prompt does not run up to the button.
    limit -= f.WariCom(0).Width();
    const double base = f.Width() / 1000;   // the size the heading's layout gives the prompt
    double size = base;
    ifm.setFontSize(size);
    while (left + ifm.Width() > limit && size > 0.6 * base) {
        size *= 0.94;
        ifm.setFontSize(size);
    }
    ifm.setTop((f.MidasiPicture->ScaleHeight() - ifm.Height()) / 2);
}

void CmdIfm_Say(const QString& text)
{
    formState().CmdIfmText = text;
    formState().CmdIfmOf = nullptr;
    CmdIfm_Show();
}

void CmdIfm_ShowMessage(const QString& prompt)
{
    CmdIfm_Say(prompt);
    formState().CmdIfmOf = &prompt;
}

bool CmdIfm_Says(const QString& prompt) { return formState().CmdIfmOf == &prompt; }

namespace {

// The busy look on the window's prompt line; the line found before any state changes.
void busyShow(vbui::Form& form, bool opensHold)
{
    vbui::Label& dsp = dspLabelOf(form);
    vbui::Label& ifm = need(ifmLabelOf(form), "CMDIfmLabel");
    FormServicesState& st = formState();
    if (opensHold && st.BusyDepth > 0 && st.BusyLine == &ifm) {
        ++st.BusyDepth;   // inside a hold: the outer one keeps the prompt to bring back
    } else {
        st.CmdIfmSave = st.CmdIfmText;
        st.CmdIfmSaveOf = st.CmdIfmOf;
        st.BusyDepth = opensHold ? 1 : 0;
    }
    ifm.setLeft(dsp.Left() + dsp.Width());
    ifm.setForeColor(vb::palette::kBlack);
    ifm.setBackColor(vb::palette::kRed);
    ifm.setCaption(kBusyText);
    st.BusyLine = &ifm;
}

} // namespace

void CmdIfm_Wait(vbui::Form& form) { busyShow(form, true); }

void CmdIfm_WaitShow(vbui::Form& form) { busyShow(form, false); }

void CmdIfm_Restore()
{
    FormServicesState& st = formState();
    if (st.BusyDepth > 1) {
        --st.BusyDepth;
        return;
    }
    st.BusyDepth = 0;
    st.CmdIfmText = st.CmdIfmSave;
    st.CmdIfmOf = st.CmdIfmSaveOf;
    CmdIfm_Show();
}

void CmdIfm_SayAfterWait(const QString& text)
{
    FormServicesState& st = formState();
    st.CmdIfmText = st.CmdIfmSave = text;
    st.CmdIfmOf = st.CmdIfmSaveOf = nullptr;
}

void WCLabel_Show()
{
    formState().WcLabelOf = nullptr;
    vbui::Form& f = curFormOrThrow();
    auto* shell = dynamic_cast<FormShell*>(&f);
    vbui::Label& lbl = need(shell ? shell->WCLabel : findControlAs<vbui::Label>(f, "WCLabel"), "WCLabel");
    vbui::PictureBox& pic =
        need(shell ? shell->Picture1 : findControlAs<vbui::PictureBox>(f, "Picture1"), "Picture1");
    lbl.setFontSize(formState().ScrnFit[8]);
    lbl.setCaption(formState().WcLabelText);
    lbl.setLeft(pic.ScaleLeft() + (pic.ScaleWidth() - lbl.Width()) / 2);
    setShown(lbl, true);
}

void WCLabel_ShowMessage(const QString& message)
{
    formState().WcLabelText = message;
    WCLabel_Show();
    formState().WcLabelOf = &message;
}

bool WCLabel_Says(const QString& message) { return formState().WcLabelOf == &message; }

bool CmdIfm_IsBusy(vbui::Form& form)
{
    vbui::Label* ifm = ifmLabelOf(form);
    return ifm && formState().BusyLine == ifm;
}

} // namespace qrt95
