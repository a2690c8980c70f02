/*
 * Keeps one vector per entity kind and the shared draw order in step. Each add appends to the
 * kind's vector and puts its 1-based position at the end of the order; each delete takes the
 * entity out and closes the gap in that kind's numbering. Merging joins two sets of lists by
 * shifting the second set's numbers by the first set's counts. Block definitions are found through
 * blockIndex, which these functions read but do not update. The tag functions step the running
 * numbers of the archive.
 */
#include "cadpick/doc/jww_lists.h"

namespace cadpick {

namespace {

// The push comes first, so that list.size() is already the new entity's position from 1.
template <class T>
void add(JwwEntityLists& lists, std::vector<T>& list, int16_t kind, const T& e)
{
    list.push_back(e);
    JwwOrder_Append(lists, kind, int32_t(list.size()));
}

template <class T>
bool remove(JwwEntityLists& lists, std::vector<T>& list, int16_t kind, int32_t n)
{
    // Testing n <= 0 first keeps a negative n from turning into a huge size_t.
    if (n <= 0 || size_t(n) > list.size())
        return false;
    list.erase(list.begin() + (n - 1));
    JwwOrder_Remove(lists, kind, n);
    return true;
}

template <class T>
void appendAll(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void JwwOrder_Append(JwwEntityLists& lists, int16_t kind, int32_t index)
{
    lists.drawOrder.push_back(JwwOrderEntry{kind, index});
}

void JwwLists_AddSen(JwwEntityLists& l, const CDataSen& e) { add(l, l.lines, kKindSen, e); }
void JwwLists_AddEnko(JwwEntityLists& l, const CDataEnko& e) { add(l, l.arcs, kKindEnko, e); }
void JwwLists_AddTen(JwwEntityLists& l, const CDataTen& e) { add(l, l.points, kKindTen, e); }
void JwwLists_AddMoji(JwwEntityLists& l, const CDataMoji& e) { add(l, l.texts, kKindMoji, e); }
void JwwLists_AddSolid(JwwEntityLists& l, const CDataSolid& e) { add(l, l.solids, kKindSolid, e); }
void JwwLists_AddSunpou(JwwEntityLists& l, const CDataSunpou& e) { add(l, l.dimensions, kKindSunpou, e); }
void JwwLists_AddBlock(JwwEntityLists& l, const CDataBlock& e) { add(l, l.blockInserts, kKindBlock, e); }

bool JwwLists_DeleteSen(JwwEntityLists& l, int32_t n) { return remove(l, l.lines, kKindSen, n); }
bool JwwLists_DeleteEnko(JwwEntityLists& l, int32_t n) { return remove(l, l.arcs, kKindEnko, n); }
bool JwwLists_DeleteTen(JwwEntityLists& l, int32_t n) { return remove(l, l.points, kKindTen, n); }
bool JwwLists_DeleteMoji(JwwEntityLists& l, int32_t n) { return remove(l, l.texts, kKindMoji, n); }
bool JwwLists_DeleteSolid(JwwEntityLists& l, int32_t n) { return remove(l, l.solids, kKindSolid, n); }
bool JwwLists_DeleteSunpou(JwwEntityLists& l, int32_t n) { return remove(l, l.dimensions, kKindSunpou, n); }
bool JwwLists_DeleteBlock(JwwEntityLists& l, int32_t n) { return remove(l, l.blockInserts, kKindBlock, n); }

// With the order (1,1) (2,1) (1,2) (1,3), removing kind 1, n 2 starts at the second entry, erases
// the third, and turns (1,3) into (1,2).
bool JwwOrder_Remove(JwwEntityLists& lists, int16_t kind, int32_t n)
{
    auto& order = lists.drawOrder;
    // An entity with index n cannot stand before position n.
    for (size_t i = n > 0 ? size_t(n - 1) : 0; i < order.size(); ++i) {
        if (order[i].index != n || order[i].kind != kind)
            continue;
        order.erase(order.begin() + i);
        // After the erase, i holds the entry that followed. Earlier entries of the kind have
        // smaller numbers and keep them.
        for (size_t j = i; j < order.size(); ++j)
            if (order[j].kind == kind)
                --order[j].index;
        return true;
    }
    return false;
}

JwwEntityLists JwwLists_WithoutKind(const JwwEntityLists& lists, int kind)
{
    JwwEntityLists r = lists;
    switch (kind) {
    case kKindSen: r.lines.clear(); break;
    case kKindEnko: r.arcs.clear(); break;
    case kKindTen: r.points.clear(); break;
    case kKindMoji: r.texts.clear(); break;
    case kKindSolid: r.solids.clear(); break;
    case kKindSunpou: r.dimensions.clear(); break;
    case kKindBlock: r.blockInserts.clear(); break;
    // An unknown code leaves before the filter, so order entries carrying it stay too.
    default: return r;
    }
    std::erase_if(r.drawOrder, [kind](const JwwOrderEntry& e) { return e.kind == kind; });
    return r;
}

namespace {

// b must be a different object from a, as its vectors are read while a's grow.
void appendLists(JwwEntityLists& a, const JwwEntityLists& b, bool inserts)
{
    int32_t before[8] = {};
    for (int k = 1; k <= 7; ++k)
        before[k] = int32_t(a.count(k));
    appendAll(a.lines, b.lines);
    appendAll(a.arcs, b.arcs);
    appendAll(a.texts, b.texts);
    appendAll(a.points, b.points);
    appendAll(a.solids, b.solids);
    appendAll(a.dimensions, b.dimensions);
    if (inserts)
        appendAll(a.blockInserts, b.blockInserts);
    for (const JwwOrderEntry& e : b.drawOrder)
        if (inserts || e.kind != kKindBlock)
            a.drawOrder.push_back(
                JwwOrderEntry{e.kind, e.kind >= 1 && e.kind <= 7 ? e.index + before[e.kind] : e.index});
}

}  // namespace

void JwwLists_Append(JwwEntityLists& a, const JwwEntityLists& b)
{
    a.drawOrder.reserve(a.drawOrder.size() + b.drawOrder.size());
    appendLists(a, b, true);
}

void JwwLists_AppendWithoutInserts(JwwEntityLists& a, const JwwEntityLists& b) { appendLists(a, b, false); }

JwwEntityLists JwwLists_Merge(const JwwEntityLists& a, const JwwEntityLists& b)
{
    JwwEntityLists r = a;
    JwwLists_Append(r, b);
    return r;
}

void JwwBlockDefs_Add(JwwDataSet& data, const CDataList& def) { data.blocks.push_back(def); }

// Deleting position 2 of 5 moves the fifth definition to position 2, so blockIndex entries for
// both definitions are out of date afterwards.
void JwwBlockDefs_Delete(JwwDataSet& data, int32_t n)
{
    if (n <= 0 || size_t(n) > data.blocks.size())
        return;
    if (size_t(n) != data.blocks.size())
        data.blocks[size_t(n - 1)] = std::move(data.blocks.back());
    data.blocks.pop_back();
}

// The pointer leads into data.blocks and holds only until that vector changes.
const CDataList* JwwBlockDefs_Find(const JwwDataSet& data, int32_t number)
{
    if (number < 0 || size_t(number) >= data.blockIndex.size())
        return nullptr;
    const int32_t pos = data.blockIndex[size_t(number)];
    if (pos <= 0 || size_t(pos) > data.blocks.size())
        return nullptr;
    return &data.blocks[size_t(pos - 1)];
}

JwwClassTag JwwTag_Initial() { return JwwClassTag{}; }

JwwClassTag JwwTag_Next(JwwClassTag t)
{
    const int16_t s = int16_t(t.tag);
    if (s <= -3)   // 0x8000 to 0xFFFD
        return JwwClassTag{uint16_t(t.tag + 1), t.bigTag};
    // 0xFFFE is the last short tag. The initial bigTag 0x80007FFE then becomes 0x80007FFF, which
    // is 0x80000000 + 0x7FFF, so the count runs on without a gap.
    if (s == -2 || t.tag == 0x7FFF)
        return JwwClassTag{0x7FFF, t.bigTag + 1};
    return JwwClassTag{0, 0};
}

JwwClassTable JwwClassTable_Init()
{
    JwwClassTable t;
    t.fill(JwwTag_Initial());
    return t;
}

}  // namespace cadpick
