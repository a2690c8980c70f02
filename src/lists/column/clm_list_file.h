#pragma once
// The column list file of a floor, "CLMlist" & two-digit floor & ".d8e" in the job
// folder: line 1 the mark count; per mark its 22-value line (the hoop diameter and
// spacing joined with the joint values), its corner-group lines of four values, then its
// hoop-segment lines of thirteen values.
#include "lists/column/clm_list_model.h"
#include "lists/common/list_file_fields.h"
#include "shared/model/jobfiles/column_list_file.h"

#include <QString>

namespace lists {

using qrt95::ClmListFileName;

using ClmListWriteStatus = ListWriteStatus;
using ClmListWriteResult = ListWriteResult;

// Writes the floor's file from the working marks (their texts stay unjoined) and sets
// FloorNo to the floor's suffix. The file is replaced whole or not at all; nothing is
// written when a value or count would not read back through ClmList_Read, nor over a file
// that holds marks that were not read (the model's savedKept). Only a file
// written refreshes the previous-floor copy: its hoop diameter and spacing are the
// leading numbers of the joined texts ("0" when not entered). The marks named in `unsaved` (the
// user let them go unsaved) are left out, or put back as the file held them (ListMarks_Saving).
ClmListWriteResult ClmList_Write(ClmListModel& m, int floor, const QStringList& unsaved = {});

// The floor's file as ClmList_Read gives it, with the joined texts split (hoopRitu is the
// job's joint-hoop factor for older files). A missing file gives no marks; a damaged one
// the marks that could be read, and `notice` (when given) what was not read and the values no
// entry could have written (ListDamagedValues_Note; "" for none).
// `kept` (when given) is set to the file's damaged marks as it holds them and whether it may be
// written over, which ClmList_Write then keeps (a file holding marks not read: NotReadWhole).
ClmMarkList ClmList_Load(int floor, const QString& hoopRitu, QString* notice = nullptr,
                         qrt95::ListKept<qrt95::ClmListRec>* kept = nullptr);

// Ties the damaged marks the floor's file held (savedKept) to the marks gathered, so that a mark
// left unedited goes back as the file held it whatever the window derives for it.
void ClmList_TieHeld(ClmListModel& m);
// The marks edited since the gathering whose values were not all read (ListHeld), with the question
// before a write that loses them.
ListHeldLoses ClmList_WriteLoses(const ClmListModel& m, int floor);

// The message of a failed write, for the window.
QString ClmListWrite_Message(const ClmListWriteResult& r, int floor);

} // namespace lists
