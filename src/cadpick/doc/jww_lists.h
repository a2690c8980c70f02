#pragma once
// Entity list operations that keep the drawing order, block definition operations, and the
// class and object numbering of the JWW archive.
#include "cadpick/doc/jww_document.h"

namespace cadpick {

void JwwOrder_Append(JwwEntityLists& lists, int16_t kind, int32_t index);
void JwwLists_AddSen(JwwEntityLists& lists, const CDataSen& e);
void JwwLists_AddEnko(JwwEntityLists& lists, const CDataEnko& e);
void JwwLists_AddTen(JwwEntityLists& lists, const CDataTen& e);
void JwwLists_AddMoji(JwwEntityLists& lists, const CDataMoji& e);
void JwwLists_AddSolid(JwwEntityLists& lists, const CDataSolid& e);
void JwwLists_AddSunpou(JwwEntityLists& lists, const CDataSunpou& e);
void JwwLists_AddBlock(JwwEntityLists& lists, const CDataBlock& e);

// Remove entity n (from 1) of the kind and its order entry; false when n is 0 or beyond the list.
bool JwwLists_DeleteSen(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteEnko(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteTen(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteMoji(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteSolid(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteSunpou(JwwEntityLists& lists, int32_t n);
bool JwwLists_DeleteBlock(JwwEntityLists& lists, int32_t n);
// Removes the order entry (kind, n) and renumbers the later entries of the kind.
bool JwwOrder_Remove(JwwEntityLists& lists, int16_t kind, int32_t n);

// A copy without the entities of one kind (a code outside 1 to 7: an unchanged copy).
JwwEntityLists JwwLists_WithoutKind(const JwwEntityLists& lists, int kind);
// A's entities followed by B's, kind by kind; B's order entries renumbered after A's.
JwwEntityLists JwwLists_Merge(const JwwEntityLists& a, const JwwEntityLists& b);
void JwwLists_Append(JwwEntityLists& a, const JwwEntityLists& b);
// The same for all but b's block inserts (its draw order without them); the lists grow by
// their own steps, for appending many times to one list.
void JwwLists_AppendWithoutInserts(JwwEntityLists& a, const JwwEntityLists& b);

void JwwBlockDefs_Add(JwwDataSet& data, const CDataList& def);
// Moves the last definition into position n (from 1); blockIndex is left to the caller.
void JwwBlockDefs_Delete(JwwDataSet& data, int32_t n);
// The definition of a block number, or null when none (number out of range, 0 entry, stale entry).
const CDataList* JwwBlockDefs_Find(const JwwDataSet& data, int32_t number);

// Running numbers of the archive: tag 0x8000 + n below 0x7FFF, then tag 0x7FFF with bigTag
// 0x80000000 + n.
struct JwwClassTag {
    uint16_t tag = 0x8000;
    uint32_t bigTag = 0x80007FFE;
    bool operator==(const JwwClassTag&) const = default;
};
// Entries in the order CDataSen, CDataEnko, CDataTen, CDataMoji, CDataSolid, CDataSunpou,
// CDataBlock, CDataList.
using JwwClassTable = std::array<JwwClassTag, 8>;
inline constexpr int kClassList = 7;   // the CDataList entry of the table

JwwClassTag JwwTag_Initial();
JwwClassTag JwwTag_Next(JwwClassTag t);
JwwClassTable JwwClassTable_Init();

}  // namespace cadpick
