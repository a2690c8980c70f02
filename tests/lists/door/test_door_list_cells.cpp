#include "lists/door/door_list_cells.h"
#include "lists/door/door_fig_mark.h"

#include <gtest/gtest.h>

using namespace lists;

// Cells by label: the item name the window takes and the prompt it shows.
TEST(DoorCells, ItemsAndPromptsByLabel)
{
    const struct {
        const char *label, *item, *prompt;
    } rows[] = {
        {"LblmaxW", "最大横幅", "建具の最大横幅を入力"},
        {"LblmaxH", "最大縦高", "建具の最大縦高さを入力"},
        {"LblwL", "左横欠込幅", "左横欠き込み幅を入力"},
        {"LblLV1kei", "左上縦筋径", "左上縦補強筋の径を入力"},
        {"LblRH1hon", "右中横筋本", "ﾀｲﾌﾟ2右中間横補強筋本数を入力"},
        {"LblBYRD3hon", "ﾀｲﾌﾟ23右下端斜筋本", "ﾀﾀｲﾌﾟ2･3右下端 斜端筋本数を入力"},
        {"LblBYLD3kei", "ﾀｲﾌﾟ3左下端斜筋径", "ﾀﾀｲﾌﾟ3左下端 斜筋の径を入力"},
    };
    for (const auto& r : rows) {
        const ListCellDef* c = ListCell_ByLabel(DoorCells_All(), QString::fromLatin1(r.label));
        ASSERT_NE(c, nullptr) << r.label;
        EXPECT_EQ(QString::fromUtf8(c->itemName), QString::fromUtf8(r.item)) << r.label;
        EXPECT_EQ(QString::fromUtf8(c->prompt), QString::fromUtf8(r.prompt)) << r.label;
    }
    // every sheet label the figures place is a cell, and its field is that label's value
    for (const QString& label : DoorSheet_Labels()) {
        const ListCellDef* c = ListCell_ByLabel(DoorCells_All(), label);
        ASSERT_NE(c, nullptr) << label.toStdString();
        qrt95::DoorMark m;
        DoorField(m, c->field) = QStringLiteral("x");
        EXPECT_EQ(m.*(qrt95::DoorItem_ByLabel(label)->field), QStringLiteral("x")) << label.toStdString();
    }
}
