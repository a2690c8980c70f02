#pragma once
// The help texts of the earthwork window's "？" button.
#include <QString>
#include <QStringList>
#include <optional>

namespace earthwork {

struct EarthHelp {
    QString title;
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\r')); }
};

// The text for what the window does: the current-GL panel open, else the command (its step's
// name where it has one), else the overview while the menu prompt stands; none otherwise.
std::optional<EarthHelp> EarthHelp_For(bool glPanelShown, const QString& command, bool idlePrompt);

} // namespace earthwork
