#pragma once
// A message box as the user sees it on the X screen.
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

namespace testsupport {

// A message box shown for real on the X screen: it stands whole on its screen and its label shows
// every line of the text; a picture of it is saved (`picture`, without the size and ".png", "" none);
// then its キャンセル (else its first button) is pressed with the pointer, or `key` is typed.
class BoxSeenWhole : public vbui::DialogService {
public:
    explicit BoxSeenWhole(QString picture) : picture_(std::move(picture)) {}
    int shown = 0;
    QString text;
    QString key;             // xdotool's name of a key typed to the box ("Return"); "" the pointer
    QString defaultButton;   // the caption of the button the Enter key takes
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        ++shown;
        text = r.text;
        QTimer::singleShot(800, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "the box did not come up";
                return;
            }
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box->frameGeometry()))
                << "box " << box->frameGeometry().width() << "x" << box->frameGeometry().height() << " on a screen of "
                << screen.width() << "x" << screen.height();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                EXPECT_EQ(label->text(), text);
                EXPECT_GE(label->height(), label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                                      : label->sizeHint().height())
                    << "every line of the text shown";
                EXPECT_GE(label->width(), label->hasHeightForWidth() ? 0 : label->sizeHint().width());
            } else {
                ADD_FAILURE() << "the box has no text label";
            }
            const QRect f = box->frameGeometry();   // with the title the window manager draws
            if (!picture_.isEmpty())
                box->screen()->grabWindow(0, f.x(), f.y(), f.width(), f.height()).save(picture_ + QStringLiteral("-%1x%2.png").arg(box->screen()->size().width())
                                               .arg(box->screen()->size().height()));
            if (QPushButton* d = box->defaultButton())
                defaultButton = d->text();
            if (!key.isEmpty()) {
                QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
                return;
            }
            QAbstractButton* b = box->button(QMessageBox::Cancel);
            if (!b)
                b = box->buttons().value(0);
            const QPoint g = b->mapToGlobal(b->rect().center());
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(g.x()),
                                                          QString::number(g.y()), QStringLiteral("click"), QStringLiteral("1")});
        });
        return qt_.msgBox(r);
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override
    {
        ADD_FAILURE() << "an input box";
        return std::nullopt;
    }
    QString browseFolder(const vbui::FolderRequest&) override
    {
        ADD_FAILURE() << "a folder box";
        return QString();
    }

private:
    QString picture_;
    vbui::QtDialogService qt_;
};

} // namespace testsupport
