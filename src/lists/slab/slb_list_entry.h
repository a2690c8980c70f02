#pragma once
// The commit of an entry to the open cell of a slab mark's detail sheet (the calculator's Enter):
// thickness, gravel and the four sub-base parts with their ranges, the bar cells through the
// model's direct and continuous entry, the void stirrup's diameter and spacing.
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_bar_entry.h"

namespace lists {

// The values last accepted (AtuMae, JariMae … KeiMae, KanMae): what an empty entry takes and a
// cell offers, for every mark while the window stays loaded.
struct SlbLastValues {
    QString atu, guri, stCon, stylo, polyFilm, suna, kei, kan;
};

// The entry between commits: continuous entry's cell, the texts a bar cell offers next (KeiShow,
// KanShow), the void stirrup's offers.
struct SlbEntryState {
    qrt95::SlbContinuousState cont;
    QString keiShow, kanShow;
    QString voidKei, voidKan;          // the open mark's void stirrup (VoidStrpKei, VoidStrpKan)
    QString voidKeiMae, voidKanMae;    // what an empty entry takes: the last entered (VoidStrpKeiMae …)
    QString continueLabel;       // the cell a Reopen opens for continuous entry
};

// The commit to the open item `id` (SlbCellId).
ListCommitResult SlbCell_Commit(int id, QString& entry, qrt95::SlbListRec& m, SlbLastValues& last, SlbEntryState& st);

// The label of a bar cell.
QString SlbBarCell_Label(qrt95::SlbBarCellRef c);

} // namespace lists
