#pragma once
// Checks that a value written to a list file with Write # reads back unchanged through
// Input # in Windows-31J: the writers of the list windows check every value first and
// leave the previous file alone when one would not come back as it is.
#include <QString>

namespace lists {

// A text survives when every character has its own Windows-31J code and the quoted
// field reads back whole (no quote before a comma, no line break).
bool ListText_ReadsBack(const QString& text);
// A number survives when it is finite and its written form reads back as the same value
// (seven digits, as a Single is written).
bool ListNumber_ReadsBack(float value);

} // namespace lists
