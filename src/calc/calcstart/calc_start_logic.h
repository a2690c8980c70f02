#pragma once
// What the calculation start panel does to the job folder before a calculation runs: the
// working copies of the chosen calculation and of every later one are deleted, and the
// keyboard-edit history of the sheet editor is found or deleted.
#include <QStringList>
#include <cstdint>

namespace calc {

// Kind keys whose working copies are deleted for an entry mode, in deletion order:
// up to 19 every kind but the miscellaneous ones, 20 from the columns on, … 24 the stairs,
// 25 and above none.
QStringList CalcStart_KindKeys(int16_t entryWork);

// Deletes key & "_CTG_LST" & NN & ".d8e" for the kinds of the entry mode and NN = 00 .. 26.
// Missing files are passed over; returns the number of files deleted.
int CalcStart_DeleteWorkingCopies(int16_t entryWork);

// True when the job folder holds a file matching "Kosin*.d8e".
bool CalcStart_HistoryPresent();

// Deletes every file matching "*Kosin*.d8e" in the job folder; false when none was there
// or one could not be deleted.
bool CalcStart_DeleteHistory();

} // namespace calc
