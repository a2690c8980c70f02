#include "cadpick/geom/jww_expand.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_transform.h"

#include <cmath>

namespace cadpick {

namespace {

bool keepsLayers(const CDataBlock& b) { return (b.penStyle & 0x40) != 0; }

struct Expansion {
    const JwwDocument& doc;
    JwwExpandFaults& faults;
    std::vector<int32_t> open;   // the block numbers being expanded, outermost first
    size_t entities = 0;         // entities placed so far

    bool expand(const CDataBlock& insert, JwwEntityLists& out)
    {
        out = JwwEntityLists{};
        if (!std::isfinite(insert.scaleX) || !std::isfinite(insert.scaleY) || insert.scaleX == 0 ||
            insert.scaleY == 0 || !std::isfinite(insert.angle) || !std::isfinite(insert.x) || !std::isfinite(insert.y)) {
            ++faults.badScale;
            return true;
        }
        const CDataList* def = JwwBlockDefs_Find(doc.data, insert.blockNumber);
        if (!def) {
            ++faults.missing;
            return true;
        }
        if (open.size() >= size_t(kExpandMaxDepth) ||
            std::find(open.begin(), open.end(), insert.blockNumber) != open.end()) {
            ++faults.recursive;
            return true;
        }
        if (entities + def->entities.drawOrder.size() > kExpandMaxEntities) {
            ++faults.tooLarge;
            return false;
        }
        entities += def->entities.drawOrder.size();
        open.push_back(insert.blockNumber);
        JwwEntityLists copy = def->entities;
        const size_t inner = copy.blockInserts.size();
        bool whole = true;
        for (size_t i = 0; i < inner && whole; ++i) {
            const CDataBlock b = copy.blockInserts[i];
            JwwEntityLists placed;
            whole = expand(b, placed);
            if (!keepsLayers(b))
                placed = JwwLists_SetLayer(placed, b.layerGroup, b.layer);
            JwwLists_Append(copy, placed);
        }
        open.pop_back();
        copy = JwwLists_WithoutKind(copy, kKindBlock);
        copy = JwwLists_Transform(copy, doc, JwwTransform{0, 0, 0, 0, insert.scaleX, insert.scaleY, 0});
        if (!keepsLayers(insert))
            copy = JwwLists_SetLayer(copy, insert.layerGroup, insert.layer);
        out = JwwLists_Transform(copy, doc, JwwTransform{0, 0, insert.x, insert.y, 1, 1, insert.angle});
        return whole;
    }
};

template <class T>
void setLayer(std::vector<T>& list, int16_t g, int16_t l)
{
    for (T& e : list) {
        e.layerGroup = g;
        e.layer = l;
    }
}

}  // namespace

JwwEntityLists JwwBlock_Expand(const JwwDocument& doc, const CDataBlock& insert, JwwExpandFaults* faults)
{
    JwwExpandFaults local;
    Expansion x{doc, faults ? *faults : local, {}, 0};
    JwwEntityLists out;
    x.expand(insert, out);
    return out;
}

JwwEntityLists JwwLists_SetLayer(const JwwEntityLists& lists, int16_t g, int16_t l)
{
    JwwEntityLists r = lists;
    setLayer(r.lines, g, l);
    setLayer(r.arcs, g, l);
    setLayer(r.points, g, l);
    setLayer(r.texts, g, l);
    setLayer(r.solids, g, l);
    setLayer(r.dimensions, g, l);
    return r;
}

JwwEntityLists JwwSunpou_ToEntities(const CDataSunpou& d)
{
    JwwEntityLists r;
    JwwLists_AddSen(r, d.line);
    JwwLists_AddMoji(r, d.text);
    if (d.sxfMode != 0) {
        JwwLists_AddSen(r, d.line2);
        JwwLists_AddSen(r, d.line3);
        for (const CDataTen* p : {&d.point1, &d.point2, &d.point3, &d.point4})
            JwwLists_AddTen(r, *p);
    }
    return r;
}

}  // namespace cadpick
