#pragma once
// Message boxes shown for real on the X screen and closed by the pointer, as a user closes them.
#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/dialogs.h"

namespace testsupport {

// The boxes a window shows, shown for real on the X screen and closed by a press of the pointer
// on their OK, as a user closes a help box.
class BoxesClosedByPointer : public vbui::DialogService {
public:
    int shown = 0;
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        ++shown;
        QTimer::singleShot(800, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                ADD_FAILURE() << "the box did not come up";
                return;
            }
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("OK")) {
                    const QPoint g = b->mapToGlobal(b->rect().center());
                    QProcess::execute(QStringLiteral("xdotool"),
                                      {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                                       QStringLiteral("click"), QStringLiteral("1")});
                    return;
                }
            ADD_FAILURE() << "the box has no OK";
            box->close();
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
    vbui::QtDialogService qt_;
};

} // namespace testsupport
