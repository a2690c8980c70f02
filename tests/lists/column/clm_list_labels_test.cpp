/*
 * Checks the column sheet's cell tables against the functions that use them, then the rules for
 * opening wall cells and the hoop picker's choices. The table tests start from a label or item
 * name, fetch its row, and use the row's field to reach a value in a section, the last values or a
 * mark. The picker tests pass a section and last values into a choice function, which changes both
 * in place and returns an outcome saying which entry comes next. Several tests reuse one section
 * through successive choices, so the order of their steps matters.
 */
#include "lists/column/clm_list_labels.h"

#include <gtest/gtest.h>

using namespace lists;

TEST(ClmSheetCells, LabelsItemsAndFieldsAgree)
{
    // A new row in the table must be counted here, and the loop below then demands a matching
    // label, item and store branch for it.
    ASSERT_EQ(ClmCells_All().size(), 16u);
    for (const ListCellDef& d : ClmCells_All()) {
        // every item the store knows and every label the entry order opens
        const QString name = QString::fromUtf8(d.itemName);
        EXPECT_EQ(ordinaryCellLabel(name), QLatin1String(d.label));
        // Addresses are compared, not contents: if two rows shared an item name, one lookup result
        // could not equal both rows, and the test would fail.
        EXPECT_EQ(ListCell_ByItem(ClmCells_All(), name), &d);
        // A fresh section and fresh last values for each row keep one cell's stored value from
        // affecting the next. Only the kind is tested, because an empty entry may rightly be
        // refused, as a count without a last value is.
        ClmSection s;
        ClmLastValues last;
        QString entry;
        EXPECT_NE(ClmCell_Store(name, entry, "1.0", s, last, {}).kind, StoreKind::NotACell) << d.label;
    }
    const ListCellDef* d = ListCell_ByLabel(ClmCells_All(), "LblCvBotHPkan");
    ASSERT_TRUE(d);
    EXPECT_EQ(QString::fromUtf8(d->itemName), "柱脚仕口HOOP間隔");
    ClmSection s;
    // The accessor hands back a reference into the section, so assigning through it must change
    // the named member itself.
    ClmSection_Value(s, d->field) = "150";
    EXPECT_EQ(s.BotHPkan, "150");
    // A label without a row gives null, so a caller has to test the result before using it.
    EXPECT_FALSE(ListCell_ByLabel(ClmCells_All(), "LblCvHPtyp"));
    // the last values share the section's numbers and go on with the wall column's
    ClmLastValues last;
    ClmLast_Value(last, clmf::HhoopHon) = "3";
    ClmLast_Value(last, clmf::WcHPkan) = "100";
    EXPECT_EQ(last.HhoopHon, "3");
    EXPECT_EQ(last.WcHPkan, "100");

    ClmListMark m;
    // The groups and segments must exist before they are addressed. Their numbers start at 1, so 2
    // is the last valid one here.
    m.WcSK.resize(2);
    m.WcHP.resize(2);
    // The row's field decides which list the number indexes: a WcSK field with 2 reaches corner
    // group 2, while a WcHK field with 1 reaches hoop segment 1.
    WcCell_Field(*ListCell_ByLabel(WcCells_All(), "LblWcSKkei"), m, 2) = "16";
    WcCell_Field(*ListCell_ByLabel(WcCells_All(), "LblWcHKhon"), m, 1) = "4";
    EXPECT_EQ(m.sk(2).WcSKkei, "16");
    EXPECT_EQ(m.hp(1).WcHKhon, "4");
    for (const ListCellDef& w : WcCells_All())
        EXPECT_EQ(ListCell_ByItem(WcCells_All(), QString::fromUtf8(w.itemName)), &w);
    EXPECT_EQ(ListCell_ByItem(WcCells_All(), item::WcHPkan)->field, clmf::WcHPkan);
}

TEST(ClmSheetCells, WallCellGuards)
{
    // The lookup is dereferenced unchecked, so the labels passed in must be present in the wall
    // table.
    auto cell = [](const char* label) -> const ListCellDef& { return *ListCell_ByLabel(WcCells_All(), label); };
    const ListCellDef& count = cell("LblWcSKhon");
    const ListCellDef& dia = cell("LblWcSKkei");
    const ListCellDef& subCount = cell("LblWcHKhon");
    const ListCellDef& hoopDia = cell("LblWcHPkei");
    // corner cells: not while the hoop shapes are assigned
    EXPECT_FALSE(WcCell_Opens(count, item::HoopShapeMode, prompt::Idle, false));
    EXPECT_FALSE(WcCell_Opens(dia, "", prompt::ShapeChoice, false));
    EXPECT_TRUE(WcCell_Opens(count, "", prompt::WallBarsFirst, false));
    // the count cells take over an open entry, the others wait for it
    EXPECT_TRUE(WcCell_Opens(count, item::WcSKkei, prompt::Idle, true));
    // The diameter is refused although the open entry is the count of the same corner group.
    EXPECT_FALSE(WcCell_Opens(dia, item::WcSKhon, prompt::Idle, true));
    EXPECT_TRUE(WcCell_Opens(subCount, item::WcHPkei, prompt::Idle, true));
    EXPECT_FALSE(WcCell_Opens(hoopDia, item::WcHKhon, prompt::Idle, true));
    // segment cells only on the idle sheet
    EXPECT_FALSE(WcCell_Opens(subCount, "", prompt::WallBarsFirst, false));
    EXPECT_TRUE(WcCell_Opens(hoopDia, "", prompt::Idle, false));
}

TEST(HoopPicker, MainHoopChoices)
{
    struct Case {
        MainHoopChoice choice;
        QString code;
        bool counts;
        QString countItem;
        bool keepsMarkers;
    } cases[] = {
        {MainHoopChoice::Normal, "通常", false, "", true},
        {MainHoopChoice::Spiral, "ｽﾊﾟｲﾗﾙ", false, "", false},
        {MainHoopChoice::VerticalHorizontal, "縦横指定", true, item::VHoop, true},
        {MainHoopChoice::UrBon, "ウルボン縦横指定", true, item::VUrBon, true},
        {MainHoopChoice::NakagoSpiral, "中子入ｽﾊﾟｲﾗﾙ", true, item::VNakago, true},
    };
    for (const Case& c : cases) {
        ClmSection s;
        ClmLastValues l;
        // The remembered count and the markers are set beforehand so that each choice's effect on
        // them shows.
        l.VhoopHon = "3";
        s.TopHPkan = "150普";
        s.BotHPkan = "100普";
        const ChoiceOutcome out = MainHoop_Choose(c.choice, item::HPkei, s, l);
        EXPECT_EQ(s.HPtyp, c.code);
        EXPECT_EQ(l.HPtyp, c.code);
        EXPECT_EQ(out.countEntry, c.counts);
        // A choice that needs counts empties the vertical count for new input and offers the
        // remembered "3" as memory. The others set both counts to "2" at once and go on to the
        // hoop diameter.
        if (c.counts) {
            EXPECT_EQ(out.count.itemName, c.countItem);
            EXPECT_EQ(out.count.label, "LblVhoopHon");
            EXPECT_EQ(out.count.memory, "3");
            EXPECT_TRUE(s.VhoopHon.isEmpty());
        } else {
            EXPECT_EQ(s.VhoopHon, "2");
            EXPECT_EQ(s.HhoopHon, "2");
            EXPECT_TRUE(out.reopenHoopDiameter);
        }
        // The spiral alone strips the joint marker, turning "150普" into "150".
        EXPECT_EQ(s.TopHPkan, c.keepsMarkers ? "150普" : "150");
        EXPECT_EQ(s.BotHPkan, c.keepsMarkers ? "100普" : "100");
    }
    // opened from a joint diameter cell, the plain hoop returns to idle
    ClmSection s;
    ClmLastValues l;
    // The item the picker was opened from decides this: the same choice reopened the diameter cell
    // when it came from HPkei.
    EXPECT_FALSE(MainHoop_Choose(MainHoopChoice::Normal, item::TopHPkei, s, l).reopenHoopDiameter);
}

TEST(HoopPicker, DiamondChoices)
{
    ClmSection s;
    ClmLastValues l;
    s.VdiaHon = "2";
    s.HdiaHon = "3";
    Diamond_Choose(DiamondChoice::None, s, l);
    EXPECT_EQ(s.DHPtyp, "0");
    EXPECT_EQ(s.DHPkei, "0");
    EXPECT_EQ(s.DHPkan, "0");
    EXPECT_TRUE(s.VdiaHon.isEmpty() && s.HdiaHon.isEmpty());

    // the diameter "0" kept: the cross choice opens no diameter cell
    EXPECT_FALSE(Diamond_Choose(DiamondChoice::Cross, s, l).openDiamondDiameter);
    EXPECT_EQ(s.DHPtyp, "*");
    // The cross choice left "0" in the diameter. Only once the field is empty does a type choice
    // ask for a diameter.
    s.DHPkei.clear();
    EXPECT_TRUE(Diamond_Choose(DiamondChoice::Plus, s, l).openDiamondDiameter);
    EXPECT_EQ(s.DHPtyp, "+");

    l.VdiaHon = "4";
    const ChoiceOutcome out = Diamond_Choose(DiamondChoice::Counts, s, l);
    EXPECT_TRUE(out.countEntry);
    EXPECT_EQ(out.count.itemName, item::VDia);
    EXPECT_EQ(out.count.label, "LblVdiaHon");
    EXPECT_EQ(out.count.memory, "4");
    // Choosing counts leaves the earlier type in place; the store writes the new type when the
    // horizontal count is entered.
    EXPECT_EQ(s.DHPtyp, "+");
}

TEST(HoopPicker, JointMarkers)
{
    ClmSection s;
    s.HPtyp = "通常";
    EXPECT_FALSE(Joint_PickerOpens(s));
    s.HPtyp = "ウルボン縦横指定";
    EXPECT_TRUE(Joint_PickerOpens(s));

    s.TopHPkan = "100";
    s.BotHPkan = "100";
    // The result tells whether the spacing text changed. Marking "100" gives true, and marking
    // "100普" again gives false without adding a second marker.
    EXPECT_TRUE(Joint_Choose(true, prompt::HeadJoint, s));
    EXPECT_EQ(s.TopHPkan, "100普");
    EXPECT_FALSE(Joint_Choose(true, prompt::HeadJoint, s));
    EXPECT_EQ(s.BotHPkan, "100");
    EXPECT_TRUE(Joint_Choose(false, prompt::HeadJoint, s));
    EXPECT_EQ(s.TopHPkan, "100");
    // The foot spacing has no marker to remove, so nothing changes, even though the head spacing
    // had one a moment ago.
    EXPECT_FALSE(Joint_Choose(false, prompt::FootJoint, s));
    EXPECT_TRUE(Joint_Choose(true, prompt::FootJoint, s));
    EXPECT_EQ(s.BotHPkan, "100普");
    // no joint picker shown
    EXPECT_FALSE(Joint_Choose(true, prompt::Idle, s));
}
