// The start window's side panels: the title and its banner switch, the
// calculation-error panel, the update history, the mouse wheel and the video link.
#include "start/start_form.h"

#include "start/start_form_parts.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "platform/ui/system.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QUrl>

namespace start {

using namespace detail;

// Draws the title from two labels with the same caption, the second shifted up and left over the
// first as a raised copy. It runs again after each switch click, so caption, size and place are
// all set afresh, and PrtBannerOff alone decides the colour and tooltip of the upper label.
void QRT95StartFrm::Tytle_Dsp()
{
    // Sized last: each change of an auto-sized label measures it in its font of the moment.
    for (vbui::Label* l : {LabelTytle1, LabelTytle2}) {
        l->setCaption(kTitleCaption);
        l->setFontItalic(false);
        l->setFontBold(true);
        l->setBackStyle(0);
        l->setBorderStyle(0);
        l->setFontSize(4 * fit(7));
        l->setAutoSize(true);
    }
    LabelTytle1->setForeColor(kButtonText);
    const bool off = st().PrtBannerOff != 0;
    LabelTytle2->setForeColor(off ? rgb(0, 0, 192) : rgb(128, 128, 255));
    LabelTytle2->setToolTipText(off ? QStringLiteral("ｸﾘｯｸすると、印刷時に「zizeFrameqs」を表示します。")
                                    : QStringLiteral("ｸﾘｯｸすると、印刷時に「zizeFrameqs」表示を中止します。"));
    // The shift grows with the font: at a font size of 28 the upper label stands 28 + 20 = 48
    // further up and left. The first label must already be sized and placed here, because both
    // positions derive from its width and top.
    const double fs = LabelTytle1->FontSize();
    LabelTytle1->setTop(QRT95StartPic1->Height() / 15);
    LabelTytle1->setLeft((QRT95StartPic1->Width() - LabelTytle1->Width()) / 2);
    LabelTytle2->setTop(LabelTytle1->Top() - fs - 20);
    LabelTytle2->setLeft(LabelTytle1->Left() - fs - 20);
    ctlVisible(LabelTytle1, true);
    ctlVisible(LabelTytle2, true);
    LabelTytle2->raise();
}

void QRT95StartFrm::LabelTytle2_Click()
{
    // The state changes before the redraw, since Tytle_Dsp reads it back to choose the colour and
    // the tooltip.
    st().PrtBannerOff = st().PrtBannerOff == 1 ? 0 : 1;
    Tytle_Dsp();
}

void QRT95StartFrm::CalcError_Dsp()
{
    // The warning sign is looked up when first needed, not at every start.
    if (ImageCalcError->Picture().isNull())
        ImageCalcError->setPicture(qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    // Emptied first, so showing the panel a second time does not list the same errors twice.
    CalcErrorList->Clear();
    const auto& e = qrt95::calcErrors();
    // The error arrays count from 1 and the list rows from 0, so error 1 goes to row 0.
    for (int i = 1; i <= e.SikiErrCount; ++i)
        CalcErrorList->AddItem(calcErrorLine(e.SikiErrText[i], e.SikiErrRow[i]), i - 1);
    ctlVisible(CalcErrorPicture, true);
    CalcErrorPicture->raise();
}

void QRT95StartFrm::ComCalcErrorClose_Click()
{
    if (vbui::MsgBox(QStringLiteral("今回発生したエラー情報を削除します｡"), vbui::vbOKCancel + vbui::vbExclamation,
                     QStringLiteral("エラー情報削除"))
        != vbui::vbOK)
        return;
    // Reached only after OK; Cancel leaves both the records and the panel as they were. Once
    // cleared, the errors can no longer be listed or printed.
    qrt95::calcErrors().clear();
    ctlVisible(CalcErrorPicture, false);
    KojiMeiText->SetFocus();
}

void QRT95StartFrm::ComCalcErrorPrint_Click()
{
    // This box has only an OK button, so it announces the printing and gives no way to stop it.
    vbui::MsgBox(QStringLiteral("今回発生したエラー情報を印刷します｡"), vbui::vbOKOnly + vbui::vbExclamation,
                 QStringLiteral("エラー情報印刷"));
    vbui::Surface& p = vbui::Printer();
    p.setOrientation(vbui::vbPRORPortrait);
    p.setFontName(QStringLiteral("ＭＳ 明朝"));
    p.setFontSize(10);
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral("開発者のプログラムミスにより以下の無効な計算式が発生しました。"));
    p.Print(QStringLiteral("この行の計算値は空白にしています。"));
    p.Print(QStringLiteral("[計算書編集及び印刷]で正確な計算式にして下さい。また、この内容"));
    p.Print(QStringLiteral("を御一報下さい。早々に対応します。"));
    p.Print(QString());
    const auto& e = qrt95::calcErrors();
    for (int i = 1; i <= e.SikiErrCount; ++i)
        p.Print(QString(23, QLatin1Char(' ')) + calcErrorLine(e.SikiErrText[i], e.SikiErrRow[i]));
    p.EndDoc();
}

void QRT95StartFrm::ComKosinRireki_Click()
{
    // The grid's own visibility is the open or closed state, so one button serves both ways. The
    // pointer may still be null before prepareHistory has run.
    if (GridKosin && GridKosin->isVisibleTo(this)) {
        ctlVisible(GridKosin, false);
        ctlVisible(VerLabel1, true);
        ctlVisible(VerLabel2, true);
        ComKosinRireki->setBackColor(kSilver);
        ComKosinRireki->setCaption(QStringLiteral("更新履歴"));
        // Gives the job list back the row that the opening branch stored in KojiListRow.
        if (GridKojiList->isVisibleTo(QRT95StartPic1))
            setFocusListRow(st().KojiListRow);
    } else {
        prepareHistory();
        GridKosin->setScrollBars(3);
        ctlVisible(GridKosin, true);
        // Only the first opening scrolls to historyTopRow; later ones leave the grid at the row it
        // was left on.
        if (!historyShown_) {
            historyShown_ = true;
            GridKosin->setTopRow(historyTopRow);
        }
        GridKosin->raise();
        // Raised after the grid, so that the button which closes the history stays on top of it.
        ComKosinRireki->raise();
        // The version banner stands taller than the space above the grid.
        ctlVisible(VerLabel1, false);
        ctlVisible(VerLabel2, false);
        ComKosinRireki->setBackColor(rgb(255, 128, 0));
        ComKosinRireki->setCaption(QStringLiteral("更新履歴 閉じる"));
        if (GridKojiList->isVisibleTo(QRT95StartPic1))
            st().KojiListRow = static_cast<int16_t>(GridKojiList->Row());
    }
}

// Turns a wheel movement into one Up or Down key for the focused control. The size of zDelta does
// not count: 120 and 240 both send a single Up.
void QRT95StartFrm::WheelCon_Wheel(int zDelta, int xPos, int yPos)
{
    prepareJobRows();
    (void)xPos;
    (void)yPos;
    // The key follows the keyboard focus, not the pointer. With no focus, or with the focus in
    // another window, the wheel does nothing here.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != this)
        return;
    const int key = zDelta > 0 ? Qt::Key_Up : Qt::Key_Down;
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void QRT95StartFrm::MarloImage_Click()
{
    const QString addr = videoAddress();
    const QUrl url(addr);
    // Only an http or https address reaches OpenUrl. An empty address, a malformed one or another
    // scheme such as "file" ends in the message.
    if (addr.isEmpty() || !url.isValid()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        vbui::MsgBox(QStringLiteral("操作説明動画のアドレスが設定されていません。"), vbui::vbInformation,
                     QStringLiteral("zize操作説明動画"));
        return;
    }
    vbui::OpenUrl(url);
}

} // namespace start
