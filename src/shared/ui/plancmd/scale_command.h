#pragma once
// 縮尺設定 of every plan window: the drawing scale typed on the calculator, from 10 up to the
// window's largest scale. The window gives how its calculator reads the entry; the command sets
// the scale and shows the plan in its base view.
#include "shared/ui/plancmd/plan_command.h"

#include <QString>
#include <functional>

namespace qrt95 {

inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");

// The scale text of an evaluated calculator entry: the value's first five characters, 10 up to
// `largest`; kCalcRefused when out of range. A negative value is refused, or taken without its
// sign when `signDropped`.
QString ScaleEntry_Text(const QString& value, int largest, bool signDropped);

class ScaleCommand final : public PlanCommand {
public:
    struct Rule {
        int largest = 600;
        // How the window's calculator takes an entry: the outcome, the scale text to set (empty:
        // none) and the text the calculator keeps.
        std::function<Entry(const QString& entry, QString& scale, QString& kept)> read;
        // Enter on the calculator: false keeps the panel open (always ready when not given).
        std::function<bool(const QString& entry)> ready;
        // Where the window keeps its scale across floors (may be null).
        float* saved = nullptr;
        // The plan shown at the new scale; the view button's base view when not given.
        std::function<void()> shown;
        // The command started.
        std::function<void()> started;
    };
    ScaleCommand(PlanCommandForm& window, Rule rule);

    QString name() const override { return kCmdScaleSetting; }
    QString prompt() const override;
    void start() override;
    bool entryReady(const QString& entry) const override { return !rule_.ready || rule_.ready(entry); }
    Entry typed(const QString& entry) override;

private:
    Rule rule_;
};

} // namespace qrt95
