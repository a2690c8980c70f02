#pragma once
// The cells of the beam list's detail sheet: the record's texts by field number, the cell table
// with the sheet's captions, which cells a mark's sheet shows, the proposals a cell offers and
// the keyboard's walk to the next cell.
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <array>

namespace lists {

// The record's texts in file order (line 4's spare number left out), numbered from 1.
inline constexpr int kBemFieldCount = 47;
qrt95::BemText BemField_Text(int field);
int BemField_Of(qrt95::BemText text);
QString& BemField(qrt95::BeamMarkRecord& m, int field);

// The pickers the sheet opens: the section type and the stirrup type of a position.
inline constexpr int kBemSectionPicker = 1, kBemStirrupPicker = 2;
inline const QString kBemStrpTypeItem = QStringLiteral("ｽﾀﾗｯﾌﾟ種類");

// A cell's id is its field number; the stirrup kinds that a stirrup-type pick opens the
// calculator for are items of their own, numbered after the fields.
enum BemItemId : int {
    kBemStrpOrdinaryId = kBemFieldCount + 1, kBemStrpUrboId, kBemSprlOrdinaryId, kBemSprlUrboId,
};
const ListCellTable& BemCells_All();
// The cell of a label; its caption on the sheet ("上左本：4-").
const ListCellDef* BemCell(const QString& label);
QString BemCell_Caption(const ListCellDef& c, const qrt95::BeamMarkRecord& m);
// Whether the cell stands on the mark's sheet: its position used by the section type, the bars
// entered when the job's switch asks for them, the foundation cells on a foundation beam, the
// slab-joint cells on a beam that has them.
bool BemCell_Shown(const ListCellDef& c, const qrt95::BeamMarkRecord& m, const QString& tekkinInpSw);

// The remembered values of the cells (Def and the field's name), shared by all marks and floors.
class BemProposals {
public:
    QString& operator[](qrt95::BemText field) { return values_[size_t(BemField_Of(field))]; }
    QString at(qrt95::BemText field) const { return values_[size_t(BemField_Of(field))]; }

private:
    std::array<QString, kBemFieldCount + 1> values_;
};

// The proposal a cell offers as it opens; rules by group: a bar cell offers its own value (a
// mixed diameter in its "+" form) and, with nothing to offer, remembers another position's value
// for an empty commit.
QString BemCell_Proposal(const ListCellDef& c, const qrt95::BeamMarkRecord& m, BemProposals& def);

// The keyboard's walk after `previous` was committed: the first cell shown that is still empty in
// the sheet's order, or the next bar cell of the same kind; nullptr when none is left.
const ListCellDef* BemCell_Next(const qrt95::BeamMarkRecord& m, const QString& previous, const QString& tekkinInpSw);

} // namespace lists
