#pragma once
// What the calculation start panel does to the job folder before a calculation runs: the
// working copies of the chosen calculation and of every later one are deleted, and the
// keyboard-edit history of the sheet editor is found or deleted.
#include "shared/model/state/run_state.h"

#include <QByteArray>
#include <QMap>

#include <QStringList>
#include <cstdint>

namespace calc {

// The report of a chain that a calculation will now run: the calculations it is to pass from the
// board step's first one with the entry mode, none of them run yet.
qrt95::CalcChainReport CalcStart_NewReport(int16_t board, int16_t entryWork);

// What the panel says of a chain that stopped, one line a calculation: "柱計算：完了",
// "梁計算：中止（" the first line of its message "）", "床計算：未実行". None while the last chain
// did not stop.
QStringList CalcStart_ReportLines(const qrt95::CalcChainReport& report);

// Kind keys whose working copies are deleted for an entry mode, in deletion order:
// up to 19 every kind but the miscellaneous ones, 20 from the columns on, … 24 the stairs,
// 25 and above none.
QStringList CalcStart_KindKeys(int16_t entryWork);

// Deletes key & "_CTG_LST" & NN & ".d8e" for the kinds of the entry mode and NN = 00 .. 26.
// Missing files are passed over; returns the number of files deleted. Each deleted file's bytes go
// into `kept`; a copy that cannot be read whole, or whose name the folder holds more than once
// in other cases, is not kept and so not deleted either (it stays as it is until a calculation
// writes it again).
int CalcStart_DeleteWorkingCopies(int16_t entryWork, QMap<QString, QByteArray>& kept);
// A calculation of the chain completed: the working copies it wrote again are its new ones, no
// longer kept. Those it did not write stay kept (the slabs write the ground slabs' copies that the
// panel deletes with the foundations').
void CalcStart_CopiesRewritten(qrt95::CalcChainReport& report);
// The chain stopped: every working copy still kept goes back where no file stands in its place
// (the stopped calculation left its files as they were before it). The names of those that could
// not be put back.
QStringList CalcStart_PutBackCopies(qrt95::CalcChainReport& report);

// True when the job folder holds a file matching "Kosin*.d8e".
bool CalcStart_HistoryPresent();

// Deletes every file matching "*Kosin*.d8e" in the job folder; false when none was there
// or one could not be deleted.
bool CalcStart_DeleteHistory();

} // namespace calc
