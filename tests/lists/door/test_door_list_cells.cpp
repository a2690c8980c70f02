#include "lists/door/door_list_cells.h"
#include "lists/door/door_fig_mark.h"

#include <gtest/gtest.h>

using namespace lists;

// Cells by label: item name, prompt, caption and field; the items that differ from their captions.
TEST(DoorCells, TableByLabel)
{
    const struct {
        const char *label, *item, *caption, *prompt;
        int group;
    } rows[] = {
        {"LblmaxW", "最大横幅", "最大横幅", "建具の最大横幅を入力", kDoorSizeGroup},
        {"LblmaxH", "最大縦高", "最大縦長", "建具の最大縦高さを入力", kDoorSizeGroup},
        {"LblwL", "左横欠込幅", "左横欠込", "左横欠き込み幅を入力", kDoorSizeGroup},
        {"LblLV1kei", "左上縦筋径", "左上縦筋径", "左上縦補強筋の径を入力", kDoorBarGroup},
        {"LblRH1hon", "右中横筋本", "右上横筋本", "ﾀｲﾌﾟ2右中間横補強筋本数を入力", kDoorBarGroup},
        {"LblBYRD3hon", "ﾀｲﾌﾟ23右下端斜筋本", "ﾀｲﾌﾟ3右斜筋本", "ﾀﾀｲﾌﾟ2･3右下端 斜端筋本数を入力", kDoorBarGroup},
        {"LblBYLD3kei", "ﾀｲﾌﾟ3左下端斜筋径", "ﾀｲﾌﾟ3左斜筋径", "ﾀﾀｲﾌﾟ3左下端 斜筋の径を入力", kDoorBarGroup},
    };
    for (const auto& r : rows) {
        const ListCellDef* c = DoorCell(QString::fromLatin1(r.label));
        ASSERT_NE(c, nullptr) << r.label;
        EXPECT_EQ(QString::fromUtf8(c->itemName), QString::fromUtf8(r.item)) << r.label;
        EXPECT_EQ(QString::fromUtf8(c->prompt), QString::fromUtf8(r.prompt)) << r.label;
        EXPECT_EQ(DoorCell_Caption(QString::fromLatin1(r.label)), QString::fromUtf8(r.caption)) << r.label;
        EXPECT_EQ(c->group, r.group) << r.label;
    }
    // every cell is a sheet label, and its value is the record's field of that label
    ASSERT_EQ(DoorCells_All().size(), DoorSheet_Labels().size());
    int differing = 0;
    for (const ListCellDef& c : DoorCells_All()) {
        qrt95::DoorMark m;
        DoorCell_Value(m, c) = QStringLiteral("x");
        EXPECT_EQ(m.*(qrt95::DoorItem_ByLabel(QString::fromLatin1(c.label))->field), QStringLiteral("x"));
        EXPECT_EQ(DoorSheet_Labels()[size_t(c.field - 1)], QString::fromLatin1(c.label));
        differing += QString::fromUtf8(c.itemName) != DoorCell_Caption(QString::fromLatin1(c.label));
    }
    // LblmaxH, rows 3 to 6, 9, 10, 13, 14, 23 to 30 and 39 to 46
    EXPECT_EQ(differing, 1 + 4 + 4 + 8 + 8);
    EXPECT_EQ(DoorCell(QStringLiteral("LblNone")), nullptr);
    EXPECT_EQ(DoorCell_Caption(QStringLiteral("LblNone")), QString());
}
