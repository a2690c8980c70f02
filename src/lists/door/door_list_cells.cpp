/*
 * Ties a mark's texts to the cells of its detail sheet. The table gives a cell its field number,
 * and DoorField turns that number back into the text inside the mark. DoorCell_Shown decides by
 * opening type and bar switch which cells count, and DoorCell_Next asks it along the keyboard's
 * order to find where Enter goes. The last two functions read a press, on the drawn opening or in
 * the type picker. None of them alters a mark, but DoorField hands out a reference the caller can
 * write through.
 */
#include "lists/door/door_list_cells.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace lists {

using qrt95::DoorMark;
using qrt95::kDoorItems;

namespace {

// The prompt of each value cell, in record order.
const char* const kPrompts[qrt95::kDoorValueFields] = {
    "建具の最大横幅を入力", "建具の最大縦高さを入力", "右縦欠き込み高さを入力", "右横欠き込み幅を入力",
    "左縦欠き込み高さを入力", "左横欠き込み幅を入力", "左縦補強筋本数を入力", "左縦補強筋の径を入力",
    "上端補強筋本数を入力", "上端補強筋の径を入力", "右縦補強筋本数を入力", "右縦補強筋の径を入力",
    "下端補強筋本数を入力", "下端補強筋の径を入力", "左上縦補強筋本数を入力", "左上縦補強筋の径を入力",
    "左下縦補強筋本数を入力", "左下縦補強筋の径を入力", "右上縦補強筋本数を入力", "右上縦補強筋の径を入力",
    "右下縦補強筋本数を入力", "右下縦補強筋の径を入力", "ﾀｲﾌﾟ2右中間横補強筋本数を入力",
    "ﾀｲﾌﾟ2右中間横補強筋の径を入力", "ﾀｲﾌﾟ3左中間横補強筋本数を入力", "ﾀｲﾌﾟ3左中間横補強筋の径を入力",
    "ﾀｲﾌﾟ2下端筋本数を入力", "ﾀｲﾌﾟ2下端筋の径を入力", "ﾀｲﾌﾟ3下端筋本数を入力", "ﾀｲﾌﾟ3下端筋の径を入力",
    "左下斜筋本数を入力", "左下斜筋の径を入力", "左上斜筋本数を入力", "左上斜筋の径を入力",
    "右上斜筋本数を入力", "右上斜筋の径を入力", "右下斜筋本数を入力", "右下斜筋の径を入力",
    "ﾀｲﾌﾟ2右中斜端筋本数を入力", "ﾀｲﾌﾟ2右中斜端筋の径を入力", "ﾀｲﾌﾟ3左中斜端筋本数を入力",
    "ﾀｲﾌﾟ3左中斜端筋の径を入力", "ﾀﾀｲﾌﾟ2･3右下端 斜端筋本数を入力", "ﾀﾀｲﾌﾟ2･3右下端 斜筋の径を入力",
    "ﾀﾀｲﾌﾟ3左下端 斜端筋本数を入力", "ﾀﾀｲﾌﾟ3左下端 斜筋の径を入力",
};

// The keyboard's order: the sizes (the right notch's width before the left one's), then the bars.
const char* const kEnterOrder[] = {
    "LblmaxW",     "LblmaxH",     "LblwR",       "LblwL",       "LblhL",       "LblhR",       "LblLVhon",
    "LblLVkei",    "LblHUhon",    "LblHUkei",    "LblRVhon",    "LblRVkei",    "LblHDhon",    "LblHDkei",
    "LblLV1hon",   "LblLV1kei",   "LblLV2hon",   "LblLV2kei",   "LblRV1hon",   "LblRV1kei",   "LblRV2hon",
    "LblRV2kei",   "LblLH1hon",   "LblLH1kei",   "LblRH1hon",   "LblRH1kei",   "LblRH2hon",   "LblRH2kei",
    "LblRH3hon",   "LblRH3kei",   "LblBYLUhon",  "LblBYLUkei",  "LblBYRUhon",  "LblBYRUkei",  "LblBYRDhon",
    "LblBYRDkei",  "LblBYLDhon",  "LblBYLDkei",  "LblBYL1hon",  "LblBYL1kei",  "LblBYR1hon",  "LblBYR1kei",
    "LblBYLD3hon", "LblBYLD3kei", "LblBYRD3hon", "LblBYRD3kei",
};
// A value field added to the record needs its place in the Enter order too, or the build stops
// here. The check is on the number of labels, not on their spelling.
static_assert(std::size(kEnterOrder) == size_t(qrt95::kDoorValueFields));

} // namespace

const ListCellTable& DoorCells_All()
{
    // Built on the first call and kept, so the reference stays valid while the program runs.
    static const ListCellTable cells = [] {
        ListCellTable t;
        for (size_t k = 0; k < kDoorItems.size(); ++k)
            t.push_back({kDoorItems[k].label, kDoorItems[k].name, kDoorFirstValueField + int(k), 0, kPrompts[k], 0, 0,
                         kDoorFirstValueCell + int(k)});
        // The type cell stands last in the table although its field and id are 1, so a table index
        // is not an id.
        t.push_back({"LblDoorType", "開口部タイプ", kDoorTypeField, 0, " 建具開口部のタイプを指示して下さい", 0, 0,
                     kDoorTypeCell});
        return t;
    }();
    return cells;
}

QString& DoorField(DoorMark& m, int field)
{
    if (field == kDoorTypeField)
        return m.OpeningType;
    // at() throws for a number outside the record: field 0 would wrap to a huge index instead of
    // reading before the first item.
    return m.*kDoorItems.at(size_t(field - kDoorFirstValueField)).field;
}

// The cast lets both overloads share one lookup; the mark is only read, and the result is const
// again.
const QString& DoorField(const DoorMark& m, int field) { return DoorField(const_cast<DoorMark&>(m), field); }

bool DoorCell_Shown(const QString& label, const DoorMark& m, const QString& tekkinInpSw)
{
    const qrt95::DoorItem* it = qrt95::DoorItem_ByLabel(label);
    if (it == nullptr)
        return false;
    const QString& t = m.OpeningType;
    if (it->kind == qrt95::DoorItemKind::Size) {
        if (it->field == &DoorMark::maxW || it->field == &DoorMark::maxH)
            return true;
        // Type "2" shows wR and hR but not the left pair, "3" shows both pairs, and "1" or no type
        // shows neither.
        const bool right = it->field == &DoorMark::hR || it->field == &DoorMark::wR;
        return t == QLatin1String("3") || (right && t == QLatin1String("2"));
    }
    if (tekkinInpSw == QLatin1String("0"))
        return false;
    const std::vector<int>& used = qrt95::DoorType_Positions(t);
    return std::find(used.begin(), used.end(), it->position) != used.end();
}

const ListCellDef* DoorCell_Next(const DoorMark& m, const QString& tekkinInpSw)
{
    const bool bars = tekkinInpSw == QLatin1String("1");
    for (const char* label : kEnterOrder) {
        const qrt95::DoorItem* it = qrt95::DoorItem_ByLabel(QLatin1String(label));
        // The sizes lead kEnterOrder, so the first bar label ends the search when bars are not
        // entered. A size placed after a bar would not be reached then.
        if (!bars && it->kind != qrt95::DoorItemKind::Size)
            break;
        // With type "2" and maxW, maxH and wR filled, wL and hL are passed over as not shown and
        // hR is the next cell.
        if (DoorCell_Shown(QLatin1String(label), m, tekkinInpSw) && (m.*it->field).isEmpty())
            return ListCell_ByLabel(DoorCells_All(), QLatin1String(label));
    }
    return nullptr;
}

bool DoorOpening_Hit(const DoorMark& m, double cx, double cy, double x, double y)
{
    const QString& t = m.OpeningType;
    auto size = [](const QString& v, double dflt) {
        const double n = qrt95::ListField_Number(v);
        return n == 0 ? dflt : n;
    };
    const bool t3 = t == QLatin1String("3");
    // Type "1" falls back to 2000 by 1000, "2" to 2000 by 2000 and "3" to 3000 by 2000, so an
    // opening without sizes can still be pressed.
    const double W = size(m.maxW, t3 ? 3000 : 2000), H = size(m.maxH, t == QLatin1String("1") ? 1000 : 2000);
    if (t == QLatin1String("1"))
        return cx - W / 2 < x && x < cx + W / 2 && cy - H / 2 < y && y < cy + H / 2;
    if (t != QLatin1String("2") && !t3)
        return false;
    // Default notches leave a foot of equal share: a type "3" opening 3000 wide loses 1000 on each
    // side and keeps 1000, a type "2" keeps half its width.
    const double wR = size(m.wR, t3 ? W / 3 : W / 2), hR = size(m.hR, H / 2);
    const double wL = size(m.wL, W / 3), hL = size(m.hL, H / 2);
    const double l = cx - W / 2, r = cx + W / 2, b = cy - H / 2, top = cy + H / 2;
    std::vector<QPointF> pts;
    if (t3)
        pts = {{l, b + hL}, {l, top}, {r, top}, {r, b + hR}, {r - wR, b + hR}, {r - wR, b}, {l + wL, b}, {l + wL, b + hL}};
    else
        pts = {{l, b}, {l, top}, {r, top}, {r, b + hR}, {r - wR, b + hR}, {r - wR, b}};
    std::vector<qrt95::LineArc> edges;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last corner to the first, which closes the outline; the 0 between
        // the points makes the edge straight.
        const QPointF a = pts[i], c = pts[(i + 1) % pts.size()];
        edges.push_back({float(a.x()), float(a.y()), 0, float(c.x()), float(c.y())});
    }
    const qrt95::OutlineRow row(edges);
    return qrt95::Point_InPolygon({float(x), float(y)}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

QString DoorTypePick_At(double x, double y)
{
    if (!(-30 < y && y < 30))
        return QString();
    if (-120 < x && x < -60)
        return QStringLiteral("1");
    if (-30 < x && x < 30)
        return QStringLiteral("2");
    if (60 < x && x < 120)
        return QStringLiteral("3");
    // Between the regions, as at x = 45, the answer is empty and the window leaves the mark's type
    // as it was.
    return QString();
}

} // namespace lists
