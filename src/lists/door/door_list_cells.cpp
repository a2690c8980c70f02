#include "lists/door/door_list_cells.h"

#include <array>

namespace lists {

namespace {

using qrt95::kDoorItems;

struct Text {
    const char* caption;
    const char* prompt;
};

// By record number: the label's caption and the cell's prompt.
const std::array<Text, qrt95::kDoorValueFields> kTexts{{
    {"最大横幅", "建具の最大横幅を入力"},
    {"最大縦長", "建具の最大縦高さを入力"},
    {"右縦欠込", "右縦欠き込み高さを入力"},
    {"右横欠込", "右横欠き込み幅を入力"},
    {"左縦欠込", "左縦欠き込み高さを入力"},
    {"左横欠込", "左横欠き込み幅を入力"},
    {"左縦筋本", "左縦補強筋本数を入力"},
    {"左縦筋径", "左縦補強筋の径を入力"},
    {"上端筋本", "上端補強筋本数を入力"},
    {"上端筋径", "上端補強筋の径を入力"},
    {"右縦筋本", "右縦補強筋本数を入力"},
    {"右縦筋径", "右縦補強筋の径を入力"},
    {"下端筋本", "下端補強筋本数を入力"},
    {"下端筋径", "下端補強筋の径を入力"},
    {"左上縦筋本", "左上縦補強筋本数を入力"},
    {"左上縦筋径", "左上縦補強筋の径を入力"},
    {"左下縦筋本", "左下縦補強筋本数を入力"},
    {"左下縦筋径", "左下縦補強筋の径を入力"},
    {"右上縦筋本", "右上縦補強筋本数を入力"},
    {"右上縦筋径", "右上縦補強筋の径を入力"},
    {"右下縦筋本", "右下縦補強筋本数を入力"},
    {"右下縦筋径", "右下縦補強筋の径を入力"},
    {"右上横筋本", "ﾀｲﾌﾟ2右中間横補強筋本数を入力"},
    {"右上横筋径", "ﾀｲﾌﾟ2右中間横補強筋の径を入力"},
    {"左上横筋本", "ﾀｲﾌﾟ3左中間横補強筋本数を入力"},
    {"左上横筋径", "ﾀｲﾌﾟ3左中間横補強筋の径を入力"},
    {"ﾀｲﾌﾟ2下筋本", "ﾀｲﾌﾟ2下端筋本数を入力"},
    {"ﾀｲﾌﾟ2下筋径", "ﾀｲﾌﾟ2下端筋の径を入力"},
    {"ﾀｲﾌﾟ3下筋本", "ﾀｲﾌﾟ3下端筋本数を入力"},
    {"ﾀｲﾌﾟ3下筋径", "ﾀｲﾌﾟ3下端筋の径を入力"},
    {"左下斜筋本", "左下斜筋本数を入力"},
    {"左下斜筋径", "左下斜筋の径を入力"},
    {"左上斜筋本", "左上斜筋本数を入力"},
    {"左上斜筋径", "左上斜筋の径を入力"},
    {"右上斜筋本", "右上斜筋本数を入力"},
    {"右上斜筋径", "右上斜筋の径を入力"},
    {"右下斜筋本", "右下斜筋本数を入力"},
    {"右下斜筋径", "右下斜筋の径を入力"},
    {"右中斜筋本", "ﾀｲﾌﾟ2右中斜端筋本数を入力"},
    {"右中斜筋径", "ﾀｲﾌﾟ2右中斜端筋の径を入力"},
    {"左中斜筋本", "ﾀｲﾌﾟ3左中斜端筋本数を入力"},
    {"左中斜筋径", "ﾀｲﾌﾟ3左中斜端筋の径を入力"},
    {"ﾀｲﾌﾟ3右斜筋本", "ﾀﾀｲﾌﾟ2･3右下端 斜端筋本数を入力"},
    {"ﾀｲﾌﾟ3右斜筋径", "ﾀﾀｲﾌﾟ2･3右下端 斜筋の径を入力"},
    {"ﾀｲﾌﾟ3左斜筋本", "ﾀﾀｲﾌﾟ3左下端 斜端筋本数を入力"},
    {"ﾀｲﾌﾟ3左斜筋径", "ﾀﾀｲﾌﾟ3左下端 斜筋の径を入力"},
}};

} // namespace

const ListCellTable& DoorCells_All()
{
    static const ListCellTable t = [] {
        ListCellTable cells;
        for (size_t i = 0; i < kDoorItems.size(); ++i) {
            const qrt95::DoorItem& it = kDoorItems[i];
            const int group = it.kind == qrt95::DoorItemKind::Size ? kDoorSizeGroup : kDoorBarGroup;
            cells.push_back({it.label, it.name, int(i) + 1, group, kTexts[i].prompt});
        }
        return cells;
    }();
    return t;
}

const ListCellDef* DoorCell(const QString& label) { return ListCell_ByLabel(DoorCells_All(), label); }

QString DoorCell_Caption(const QString& label)
{
    const ListCellDef* c = DoorCell(label);
    return c ? QString::fromUtf8(kTexts[size_t(c->field - 1)].caption) : QString();
}

QString& DoorCell_Value(qrt95::DoorMark& m, const ListCellDef& c)
{
    return m.*(kDoorItems[size_t(c.field - 1)].field);
}

} // namespace lists
