#pragma once
// Blocks of whole sheets in the chooser's grid of floors by kinds: deleting them,
// copying them to another place, and clearing the sub-base part of a copied sheet.
#include <QString>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qrt95 {

constexpr int kBlockFloors = 26;   // KaiNo 0 .. 25 take part in copies

struct SheetBlock {
    int floorMin = 0, floorMax = 0, kindMin = 0, kindMax = 0;
};

// The block spanned by two corner cells (kind, floor).
SheetBlock SheetBlock_FromCorners(int kindA, int floorA, int kindB, int floorB);
// Inside kinds 0 .. 13 and floors 0 .. maxFloor.
bool SheetBlock_Inside(const SheetBlock& b, int maxFloor = kBlockFloors - 1);
// The paste block of the same shape whose highest floor and first kind are the cursor's.
SheetBlock SheetBlock_PasteTarget(const SheetBlock& src, int cursorKind, int cursorFloor);

// A copy from a kind with sub-base work (基礎, 地中梁, 土間, 雑①..③) to one without
// (地中壁, 基礎柱, 柱, 梁, ｽﾗﾌﾞ, 壁, 階段) asks whether the sub-base part is dropped.
bool SheetBlock_AsksSubBase(int srcKind, int dstKind);

// Empties the sub-base part (fields 22 .. 52) of the working copy of kind and floor.
bool SheetFile_SubBaseClear(int kind, int kaiNo, QString* error = nullptr);

struct BlockOutcome {
    bool refused = false;        // nothing done (the block reaches outside the sheets)
    QStringList failed;          // file names that could not be written or deleted
    QVector<QPair<int, int>> left;   // source cells (kind, floor) not copied after a Cancel
};

// Deletes the working copies of the block that exist.
BlockOutcome SheetBlock_Delete(const SheetBlock& b);

// Copies the source block's working copies to the target block, as they all stood before
// the paste (an overlapping target reads no sheet it has already written). A missing
// source leaves its target as it is. askSubBase answers the sub-base question for a
// target (kind, floor): true drops the sub-base part; false keeps the whole copy and the
// floor's remaining kinds are not copied.
BlockOutcome SheetBlock_Paste(const SheetBlock& src, const SheetBlock& dst,
                              const std::function<bool(int kind, int floor)>& askSubBase);

} // namespace qrt95
