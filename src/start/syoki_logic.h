#pragma once
// Value rules and small computations of the job settings window that need no window.
#include <QString>
#include <QList>
#include <QStringList>
#include <utility>

#include "shared/model/jobfiles/job_settings.h"

namespace syoki {

// Leading number of a text and its sign: the settings' value rule.
using qrt95::LeadDecimal;
using qrt95::LeadSign;

// A stored storey height and a stored level step as every calculation counts them: 0 for one in
// a form no entry writes ("3,500", "1e+15", "x"), which the window names when it opens.
double StoredHeight(const QString& stored);
double StoredStep(const QString& stored);
// The sign of a stored level step so counted: -1, 0 or 1.
int StoredStepSign(const QString& stored);

// True for a non-empty text of the digits 0-9 only.
bool IsWholeNumber(const QString& text);

// A storey height as typed: full-width digits and point made narrow, blanks at the ends off.
// Empty when the text is no plain number (digits with at most one point).
QString StoreyHeight_Narrow(const QString& typed, bool& isNumber);

// True when `piece` occurs in `hay` as a contiguous piece (an empty piece always does).
bool FoundIn(const QString& piece, const QString& hay);

// Name of layer n of the section (1-based) for B basement, G above-ground and T penthouse floors.
QString FloorName(int n, int B, int G, int T);

// The formula evaluator used by the calculator: + - * / and @ without parentheses,
// one operator kind at a time in the order @, /, *, -, +; other characters are ignored and
// the text from "DPL" on is cut off; "" for an empty formula, "ERROR" for a formula ending
// in "*", "/", "@", "D" or "d" or dividing by 0.
QString ExprCalc(const QString& formula);

// The calculator's value text: the leading number without sign, cut to at most five characters.
QString CalcLeadValText(const QString& calcText);

// Cantilever-slab entries.
const QStringList& CSlabKeiList();   // permitted diameters
const QStringList& CSlabHonList();   // permitted counts
// A box text does not match its partner field when the partner is not empty and exactly
// one of the two contains "+".
bool CSlabMismatch(const QString& text, const QString& partner);

// Web-bar anchorage entry: the stored field for a typed box text.
// Returns false when the entry is refused (value not above 0 or above 50).
// `field` receives the new field ("15", "07", "0.03"); for an entry of exactly 1 it is left alone.
// `shown` receives the box text to show ("15d"), or the text unchanged.
bool BeamHukuAccept(const QString& boxText, QString& field, QString& shown);

// The pressure-welding option a stored choice selects, 0 to 4: a choice that is none of them
// ("7", "0.5", "x") shows as lap joints, which take no diameter.
int WeldingOption(const QString& choice);

// Floor counts, as the basement, above-ground and penthouse texts.
int CountSum(const QString& tika, const QString& tijo, const QString& toya);

// A per-floor L1 or L2: 10 to 50 bar diameters. Every way of leaving its box checks this.
bool FloorLengthAccepted(const QString& text);

// The runs of blanks (spaces and ideographic spaces) of a caption, as [start, end) indexes:
// the places where a box stands inside the caption.
QList<std::pair<int, int>> BlankRuns(const QString& caption);

// The above-ground count box after a digit is typed: an empty box takes the digit, a box of one
// character appends it, a box of two starts again with it; a value of 0 shows as "00".
QString AboveGroundTyped(const QString& shown, QChar digit);

// The help texts of the help button, 1 to 8, lines joined by carriage returns.
QString HelpText(int topic);
QString HelpTitle(int topic);

// The first-pass confirmation of the finish.
QString FinishConfirmText();

// The question of the finish where the settings file holds lines not read (their numbers) and
// an item was changed: はい writes every line afresh, いいえ leaves the file as it was.
QString HeldLinesWriteQuestion(const QStringList& lines);

} // namespace syoki
