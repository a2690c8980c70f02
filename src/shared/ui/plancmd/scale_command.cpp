/*
 * Turns a calculator entry into the drawing scale and shows the plan again with it. typed() lets
 * the window's rule interpret the entry, and a non-empty scale text is then stored in
 * planView().ZuScale, the state the drawing code reads, before anything is repainted.
 */
#include "shared/ui/plancmd/scale_command.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "shared/ui/plancmd/plan_view_commands.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

QString ScaleEntry_Text(const QString& value, int largest, bool signDropped)
{
    double v = qrt95::Entry_Number(value);
    if (v < 0) {
        if (!signDropped)
            return kCalcRefused;
        v = std::fabs(v);
    }
    // Cutting comes before the range check, so the text tested is exactly the text returned:
    // 123.456 becomes 123.4.
    const QString text = vb::Str(v).trimmed().left(5);
    const double scale = qrt95::Entry_Number(text);
    if (scale < 10 || scale > largest)
        return kCalcRefused;
    return text;
}

ScaleCommand::ScaleCommand(PlanCommandForm& window, Rule rule) : PlanCommand(window), rule_(std::move(rule)) {}

QString ScaleCommand::prompt() const
{
    return QStringLiteral("10 ～ ") + QString::number(rule_.largest) + QStringLiteral(" までの値を入力 ");
}

void ScaleCommand::start()
{
    if (rule_.started)
        rule_.started();
}

Entry ScaleCommand::typed(const QString& entry)
{
    QString scale, kept = entry;
    const Entry outcome = rule_.read(entry, scale, kept);
    // With no scale text the plan stays as it is, but the rule's outcome still reaches the caller.
    if (scale.isEmpty())
        return outcome;
    PlanViewState& v = planView();
    v.ZuScale = float(qrt95::Entry_Number(scale));
    if (rule_.saved)
        *rule_.saved = v.ZuScale;
    if (rule_.shown) {
        rule_.shown();
        return outcome;
    }
    window().Picture1->Cls();
    window().View().button(ViewButton::BaseView);
    window().CalcDspCombo->setText(kept);
    return outcome;
}

} // namespace qrt95
