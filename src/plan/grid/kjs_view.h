#pragma once
// The drawing scale of the grid-line window (縮尺設定) and its dimension-text size button; the view
// buttons and magnifier windows are the framework's (PlanViewCommands).
#include "plan/grid/kjs_part.h"

namespace plan {

// 縮尺設定: the drawing scale typed on the calculator; the plan is drawn again in its base view.
class ScaleSettingCommand final : public qrt95::PlanCommand {
public:
    enum class Step { TypeScale };
    explicit ScaleSettingCommand(qrt95::PlanCommandForm& w);

    QString name() const override;
    QString prompt() const override;
    void start() override;
    qrt95::Entry typed(const QString& entry) override;

private:
    frmKJS& kjs_;
};

class KjsView : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
};

} // namespace plan
