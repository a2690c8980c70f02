#pragma once
// Kinds of a rebar line told by the words in its name (sheet row field 12): spiral bars,
// ウルボン bars or normal bars. The sheet editor and the tally use the same words.
#include <QString>
#include <QStringList>

namespace qrt95 {

enum class RebarClass { Normal, Spiral, Urubon };

// The marker words, in the order the editor removes them. Exact, case-sensitive.
const QStringList& RebarClass_SpiralWords();
const QStringList& RebarClass_UrubonWords();

// True when the name holds a spiral word anywhere.
bool RebarClass_IsSpiral(const QString& name);
// True when the name holds a ウルボン word anywhere (whether or not it is also spiral).
bool RebarClass_IsUrubon(const QString& name);

// The kind of a rebar line: spiral first, then ウルボン, else normal.
RebarClass RebarClass_Of(const QString& name);

} // namespace qrt95
