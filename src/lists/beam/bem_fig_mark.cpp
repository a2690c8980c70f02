/*
 * Turns mark values into what the beam figures need: whole level steps, short number texts, and
 * font and text sizes for the target. Label calls pass the env's measure on to the shared sheet
 * figure, and drawing hands the finished figure to it with the paper switch.
 */
#include "lists/beam/bem_fig_mark.h"

#include "platform/core/vb_runtime.h"
#include <algorithm>
#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <cmath>

namespace lists {

int BemFig_LevelStepInt(const QString& name)
{
    const double v = std::nearbyint(double(qrt95::BemName_LevelStep(name)));
    if (!std::isfinite(v))
        return 0;
    // The limit comes before the cast because converting a double outside int's range is
    // undefined.
    return int(std::clamp(v, -32767.0, 32767.0));
}

QString BemFig_Number(double v)
{
    if (!std::isfinite(v))
        return QString();
    // Str puts a blank before a number that isn't negative, so mid(1) drops just that blank: −300
    // becomes " 300", then "300".
    return vb::Str(float(std::fabs(v))).mid(1).left(10);
}

double BemFigEnv::fitOf(int tenths) const
{
    return ListFit_Of(fit, tenths);
}

double BemFigEnv::size(int tenths) const
{
    return fitOf(tenths) * (sheet() ? listRitu : viewRitu);
}

QSizeF BemFigEnv::textSize(const QString& text, double size) const
{
    // Without a measure a character counts 10 by 15 units per size step.
    return measure ? measure(text, size, paper()) : QSizeF(text.size() * size * 10, size * 15);
}

BemLabelPlace& BemFigure::labelCentre(const BemFigEnv& env, const QString& name, const QString& caption, double x,
                                      double y, int fore, int back, double size, bool opaque, bool border)
{
    return ListSheetFigure::labelCentre([&env](const QString& t, double sz, bool) { return env.textSize(t, sz); }, name,
                                        caption, x, y, fore, back, size, opaque, border);
}

BemLabelPlace& BemFigure::labelLeft(const BemFigEnv& env, const QString& name, const QString& caption, double left,
                                    double y, int fore, int back, double size, bool opaque, bool border)
{
    return ListSheetFigure::labelLeft([&env](const QString& t, double sz, bool) { return env.textSize(t, sz); }, name,
                                      caption, left, y, fore, back, size, opaque, border);
}

void BemFigure_Draw(vbui::Surface& s, const BemFigure& f, BemTarget target)
{
    ListSheetFigure_Draw(s, f.fig, target == BemTarget::Paper, kBemOlive);
}

} // namespace lists
