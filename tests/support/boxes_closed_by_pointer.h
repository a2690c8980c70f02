#pragma once
// Message boxes shown for real on the X screen and closed by the pointer, as a user closes them.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/dialogs.h"

namespace testsupport {

// The boxes a window shows, shown for real on the X screen and closed by a press of the pointer
// on their OK, as a user closes a help box.
class BoxesClosedByPointer : public vbui::DialogService {
public:
    int shown = 0;
    // The texts of the boxes too narrow for their text's own lines: the box broke a line.
    QStringList wrapped() const { return *wrapped_; }
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        ++shown;
        // (the timer may outlive this service where a box closed before it came)
        QTimer::singleShot(800, [wrapped = wrapped_] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                ADD_FAILURE() << "the box did not come up";
                return;
            }
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && label->wordWrap())
                *wrapped << label->text();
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
    std::shared_ptr<QStringList> wrapped_ = std::make_shared<QStringList>();
};

} // namespace testsupport
