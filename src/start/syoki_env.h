#pragma once
// What the settings window takes from the shared module and the platform, in one place.
#include "shared/model/state/work_step.h"

#include <QString>
#include <functional>

namespace qrt95 { struct JobSettings; struct JobContext; }
namespace vbui { class Form; }

namespace syoki {

qrt95::JobSettings& S();
qrt95::JobContext& Ctx();

// Calculator entry texts shared by the calculators of all windows.
QString& CalcTextRef();
QString& CalcValTextRef();

// Reads the job settings file into the shared record.
void ReadSettings();
// Rewrites the job title file of the open job.
void WriteTitle();
// Suspend question; true on OK.
bool AskSuspend();
// Message boxes through the platform's dialog service.
void InfoBox(const QString& text, const QString& title);
bool YesNoWarning(const QString& text, const QString& title);
void ErrorBox(const QString& text, const QString& title);
// A refused entry: says at once what the box takes (OK only, exclamation).
void EntryRefused(const QString& text, const QString& title);
// Fits a window to the screen; returns the font unit k and the fitted size in twips.
void FitScreen(vbui::Form* form, double& k, double& width, double& height);
// Deletes a file of the open job folder when it exists (no error when it does not).
void KillJobFile(const QString& name);
bool JobFileExists(const QString& name);
// CurForm, the kept window left (0 = centre) and the evaluator's location tag.
void SetCurrentForm(vbui::Form* form);
double SavedLeft();
void ClearFormulaPlace();
// Shows the start window again.
void ShowStartWindow();
// Opens the window of a board step; when it has none, says so and shows the start window.
void OpenStepOrReturn(qrt95::WorkStep step);

} // namespace syoki
