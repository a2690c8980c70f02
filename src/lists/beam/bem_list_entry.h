#pragma once
// The commit of an entry to the open cell of a beam mark's detail sheet (the calculator's Enter):
// each item's parser of the model, the value stored with what it implies for the mark's other
// fields, the cell's proposal remembered, the positions a first bar entry fills.
#include "lists/beam/bem_list_cells.h"
#include "lists/common/list_cells.h"

namespace lists {

// The stirrup type being entered: the position picked and the leg count offered.
struct BemStrpChoice {
    qrt95::BemPos pos = qrt95::BemPos::M;
    QString legs;   // DefStrpLegs
};

// The commit to the open item `id`: a cell's field number or a stirrup kind (BemItemId).
// `entry` may change: emptied by a refused main-bar entry, the proposal when nothing was typed.
ListCommitResult BemCell_Commit(int id, QString& entry, qrt95::BeamMarkRecord& m, BemProposals& def,
                                BemStrpChoice& strp);

// The item names of the picker's kinds that take a leg count, by choice (1 to 5; 3 spiral only,
// which takes none: "").
QString BemStrpKind_Item(int choice);
// Their ids (BemItemId), 0 for the spiral only.
int BemStrpKind_Id(int choice);

} // namespace lists
