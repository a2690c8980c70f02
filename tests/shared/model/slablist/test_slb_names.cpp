/*
 * Covers what is read out of a slab's name and its sub-base code. A void slab's name may end in a
 * stirrup suffix, T type, K diameter, A spacing, which SlbName_Split takes apart, SlbName_PlanName
 * drops for comparison with the plan, and the SlbVoidStrp functions rebuild after a choice or an
 * entry. The name also gives the kind of void, the kind of slab and whether it lies on the ground.
 * Sub-base codes are parsed, written back, upgraded from the older plain number, and turned into
 * the form used for counting.
 */
#include "shared/model/slablist/slb_names.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/slablist/slb_void_strp.h"

#include <gtest/gtest.h>

using namespace qrt95;

TEST(SlbNames, VoidNameSplit)
{
    // The defaulted flags tell a diameter of 10 or a spacing of 200 that the name states from one
    // filled in. "VS1-150@500T2" has a suffix, but both flags are set because the K and A parts
    // are absent.
    const struct {
        const char* name;
        const char* base;
        const char* type;
        const char* kei;
        const char* kan;
        bool suffix, keiDefault, kanDefault;
    } cases[] = {
        {"VS1-150@500T1K13A250", "VS1-150@500", "1", "13", "250", true, false, false},
        {"VS1-150@500", "VS1-150@500", "1", "10", "200", false, true, true},
        {"VS1-150@500T0K0A0", "VS1-150@500", "0", "0", "0", true, false, false},
        {"2FVS1+0.0294@600T3K10A1000", "2FVS1+0.0294@600", "3", "10", "1000", true, false, false},
        // a "T" of the plan's name is no suffix when a whole one follows
        {"VST1-150@500T2K13A150", "VST1-150@500", "2", "13", "150", true, false, false},
        // a suffix cut short: its parts where they stand, defaults for the rest
        {"VS1-150@500T2", "VS1-150@500", "2", "10", "200", true, true, true},
        // a leading "T" belongs to the name
        {"TVS1-150@500", "TVS1-150@500", "1", "10", "200", false, true, true},
    };
    for (const auto& c : cases) {
        const SlbVoidName v = SlbName_Split(c.name);
        EXPECT_EQ(v.Base, c.base) << c.name;
        EXPECT_EQ(v.StrpType, c.type) << c.name;
        EXPECT_EQ(v.StrpKei, c.kei) << c.name;
        EXPECT_EQ(v.StrpKan, c.kan) << c.name;
        EXPECT_EQ(v.hasSuffix, c.suffix) << c.name;
        EXPECT_EQ(v.keiDefaulted, c.keiDefault) << c.name;
        EXPECT_EQ(v.kanDefaulted, c.kanDefault) << c.name;
    }
}

TEST(SlbNames, PlanNameOfAStoredMark)
{
    EXPECT_EQ(SlbName_PlanName("VS1-150@500T2K13A150"), "VS1-150@500");
    EXPECT_EQ(SlbName_PlanName("VS1-150@500"), "VS1-150@500");
    // only a void slab carries a suffix: any other name is compared whole
    EXPECT_EQ(SlbName_PlanName("ST1"), "ST1");
    // This name ends in a complete T, K, A group, so taking off suffixes by their form alone would
    // reduce it to "DS".
    EXPECT_EQ(SlbName_PlanName("DST2K1A1"), "DST2K1A1");
}

TEST(SlbNames, VoidOfAName)
{
    // Type and suffix do not disturb the numbers: the pitch is read after "@" and stops before the
    // "T". A pipe takes its diameter from the name, while both cushion rows expect 150 although
    // their names say 0.0294 and 100. Without a "V" or without "@" there is no void.
    const struct {
        const char* name;
        int kind;
        float dia, pitch;
    } cases[] = {
        {"VS1-150@500T1K10A200", SlbVoid::Pipe, 150, 500},
        {"VS1+0.0294@600", SlbVoid::Cushion, 150, 600},
        {"VS1-100+2@450", SlbVoid::Cushion, 150, 450},   // "+" tested after "-"
        {"S1-150@500", SlbVoid::None, 0, 0},
        {"VS1-150", SlbVoid::None, 0, 0},
    };
    for (const auto& c : cases) {
        const SlbVoid v = SlbVoid_Of(c.name);
        EXPECT_EQ(v.kind, c.kind) << c.name;
        EXPECT_FLOAT_EQ(v.dia, c.dia) << c.name;
        EXPECT_FLOAT_EQ(v.pitch, c.pitch) << c.name;
    }
}

TEST(SlbNames, KindLetterAndGround)
{
    // Upper and lower case differ: "SD1" gives "d" and lies on the ground, "Sd1" gives "S" and
    // does not. "DPL1" begins with D but has its own letter and is not on the ground. Letters with
    // no kind of their own, as in "R1" or "C1", give "S", and an empty name gives an empty letter.
    const struct {
        const char* name;
        const char* letter;
        bool ground;
    } cases[] = {
        {"FS1", "F", true}, {"FVS1-150@500", "F", true}, {"f1", "f", true}, {"DS1", "D", true},
        {"D1", "D", true},  {"SD1", "d", true},          {"Sd1", "S", false}, {"sd1", "s", false},
        {"DPL1", "P", false}, {"dpl1", "d", true},       {"R1", "S", false}, {"p1", "S", false},
        {"C1", "S", false}, {"S1", "S", false},          {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlbName_KindLetter(c.name), c.letter) << c.name;
        EXPECT_EQ(SlbName_OnGround(c.name), c.ground) << c.name;
    }
}

TEST(SlbSubBase, CodeParts)
{
    const struct {
        const char* code;
        SlbSubBase parts;
    } cases[] = {
        {"Sc50f25p1s30", {"50", "25", "1", "30"}},
        {"Sc60f0p0s0", {"60", "0", "0", "0"}},
        {"Scnlf25pnlsnl", {"nl", "25", "nl", "nl"}},
        {"", {}},
        {"Sc", {}},
        // a part no entry writes stays as it stands, the code rebuilt around it as the file holds it
        {"Sc1e3f25p1s30", {"1e3", "25", "1", "30"}},
        {"Sc50f25p&H1s12345678", {"50", "25", "&H1", "12345678"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlbSubBase_Parse(c.code), c.parts) << c.code;
        // The empty code and the bare "Sc" both parse to empty parts, and empty parts are written
        // as "nl", so neither could come back as it was.
        if (QString(c.code).size() > 2) {
            EXPECT_EQ(SlbSubBase_Text(c.parts), c.code);
        }
    }
    SlbSubBase foam;
    foam.Foam = "25";
    EXPECT_EQ(SlbSubBase_Text(foam), "Scnlf25pnlsnl");

    // A plain positive number is the older form and becomes the first part of a full code with the
    // other layers at 0. Zero, empty, negative and already full codes stay unchanged.
    for (auto [old, now] : {std::pair{"60", "Sc60f0p0s0"}, {"80", "Sc80f0p0s0"}, {"0", "0"}, {"", ""},
                            {"Sc50f0p0s0", "Sc50f0p0s0"}, {"-5", "-5"}})
        EXPECT_EQ(SlbSubBase_Upgrade(old), now) << old;
    // an older code in a form no entry writes is kept as the file holds it, and its parts count as 0
    for (const char* damaged : {"1e3", "&H40", "12345678", "5D1"}) {
        EXPECT_EQ(SlbSubBase_Upgrade(damaged), damaged);
        EXPECT_EQ(SlbSubBase_Counted(damaged), "Sc0f0p0s0") << damaged;
    }
    // For these codes counting adds nothing to the upgrade: text already starting with "Sc" passes
    // through, odd numbers included.
    for (const char* code : {"60", "Sc50f0p0s0", "Sc1e3f0p0s0", "Sc-5"})
        EXPECT_EQ(SlbSubBase_Counted(code), SlbSubBase_Upgrade(code)) << code;
    // an older code the upgrade keeps is that lean concrete alone as counted, no other layer
    for (auto [old, counted] : {std::pair{"-5", "Sc-5f0p0s0"}, {"-60", "Sc-60f0p0s0"}, {"0", "Sc0f0p0s0"},
                                {"", "Sc0f0p0s0"}, {"x", "Sc0f0p0s0"},
                                // parts named by their letters are those parts and no lean concrete
                                {"f25p1s40", "Sc0f25p1s40"}, {"-60f25", "Sc0f25"}, {"p1", "Sc0p1"}})
        EXPECT_EQ(SlbSubBase_Counted(old), counted) << old;
}

TEST(SlbVoidStrp, ChoicesRebuildTheName)
{
    // Going from no stirrups to a type cannot keep K0A0, so the defaults 10 and 200 come in. A
    // change between types keeps the diameter and spacing, and type "0" sets both to 0.
    EXPECT_EQ(SlbVoidStrp_Choose("VS1-150@500T0K0A0", "3"), "VS1-150@500T3K10A200");
    EXPECT_EQ(SlbVoidStrp_Choose("VS1-150@500T2K13A150", "1"), "VS1-150@500T1K13A150");
    EXPECT_EQ(SlbVoidStrp_Choose("VS1-150@500T2K13A150", "0"), "VS1-150@500T0K0A0");
    EXPECT_EQ(SlbVoidStrp_Choose("VS1-150@500", "2"), "VS1-150@500T2K10A200");
    EXPECT_EQ(SlbStrpType_Caption("0"), "ｽﾀﾗｯﾌﾟなし");
    EXPECT_EQ(SlbStrpType_Caption("3"), "C型");
    EXPECT_EQ(SlbStrpType_Caption("5"), "");

    // The last argument of the call is the default: an empty entry gives 10, not the 16 the name
    // had. A refused entry returns an empty name, so accepted must be looked at before the name is
    // used.
    const struct {
        const char* entry;
        bool ok;
        const char* name;
    } kei[] = {
        {"13", true, "VS1-150@500T2K13A150"}, {"35", true, "VS1-150@500T2K35A150"}, {"", true, "VS1-150@500T2K10A150"},
        {"38", false, ""}, {"10+13", false, ""}, {"9", false, ""},
    };
    for (const auto& c : kei) {
        const SlbStrpEntry e = SlbVoidStrpKei_Enter("VS1-150@500T2K16A150", c.entry, "10");
        EXPECT_EQ(e.accepted, c.ok) << c.entry;
        EXPECT_EQ(e.name, c.name) << c.entry;
    }
    // An entered spacing of 999 passes while 1000 and 0 are refused. SlbName_Split still reads a
    // name holding A1000, so the limit belongs to the entry and not to the names.
    const struct {
        const char* entry;
        bool ok;
        const char* name;
    } kan[] = {
        {"250", true, "VS1-150@500T2K16A250"}, {"999", true, "VS1-150@500T2K16A999"},
        {"", true, "VS1-150@500T2K16A200"},    {"1000", false, ""}, {"0", false, ""}, {"-5", false, ""},
    };
    for (const auto& c : kan) {
        const SlbStrpEntry e = SlbVoidStrpKan_Enter("VS1-150@500T2K16A150", c.entry, "200");
        EXPECT_EQ(e.accepted, c.ok) << c.entry;
        EXPECT_EQ(e.name, c.name) << c.entry;
    }
}
