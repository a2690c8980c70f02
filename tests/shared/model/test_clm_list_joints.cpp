// Splitting the joined hoop texts and the diamond counts of the column list file.
#include "shared/model/jobfiles/clm_list_joints.h"

#include <gtest/gtest.h>

using namespace qrt95;

TEST(ClmListJoints, HoopTextsSplitAsEveryReaderReadsThem)
{
    struct Case {
        const char* item13;
        const char* item14;
        const char* ritu;
        ClmHoopValues expect;
    } cases[] = {
        {"13T10B10", "100T100B100", "1.5", {"13", "100", "10", "100", "10", "100"}},
        {"13T10B10", "100T100普B150普", "1.5", {"13", "100", "10", "100普", "10", "150普"}},
        {"13T10B10", "100T100B50普", "1.5", {"13", "100", "10", "100", "10", "50普"}},
        {"9T100B13", "75T50.5B1000", "1.5", {"9", "75", "100", "50.5", "13", "1000"}},
        {"13TB", "100TB", "1.5", {"13", "100", "", "", "", ""}},
        {"TB", "TB", "1.5", {"", "", "", "", "", ""}},
        // a damaged line: joints in the diameter only
        {"13T10B10", "150普", "1.5", {"13", "150", "10", "", "10", ""}},
        // older files without joint values
        {"13", "100", "1.5", {"13", "100", "13", "150", "13", "150"}},
        {"13", "100", "", {"13", "100", "13", "150", "13", "150"}},
        {"13", "100", "1.0", {"13", "100", "13", "100", "13", "100"}},
        {"13", "", "1.5", {"13", "", "13", "", "13", ""}},
        {"13", "100", "2.0", {"13", "100", "13", "", "13", ""}},
        // a number in a form no entry writes stays as written, never its leading digits, so
        // that it reads as the 0 it counts as
        {"13T10B10", "1e3T100B1E+2普", "1.5", {"13", "1e3", "10", "100", "10", "1E+2普"}},
        {"1e3T10B10", "100T12345678B100", "1.5", {"1e3", "100", "10", "12345678", "10", "100"}},
        {"13", "1e3", "1.5", {"13", "1e3", "13", "1e3", "13", "1e3"}},
        {"13", "3D3", "1.5", {"13", "3D3", "13", "3D3", "13", "3D3"}},
        // full-width digits read as the calculations read them, never as 0
        {"13T10B10", "１００T１００B１５０普", "1.5", {"13", "100", "10", "100", "10", "150普"}},
        {"13", "１００", "1.5", {"13", "１００", "13", "150", "13", "150"}},
    };
    for (const Case& c : cases) {
        const ClmHoopValues v = ClmHoop_Split(QString::fromUtf8(c.item13), QString::fromUtf8(c.item14), c.ritu);
        const std::string label = std::string(c.item13) + " / " + c.item14 + " / " + c.ritu;
        EXPECT_EQ(v.HPkei, c.expect.HPkei) << label;
        EXPECT_EQ(v.HPkan, c.expect.HPkan) << label;
        EXPECT_EQ(v.TopHPkei, c.expect.TopHPkei) << label;
        EXPECT_EQ(v.TopHPkan, c.expect.TopHPkan) << label;
        EXPECT_EQ(v.BotHPkei, c.expect.BotHPkei) << label;
        EXPECT_EQ(v.BotHPkan, c.expect.BotHPkan) << label;
    }
    EXPECT_EQ(ClmHoop_Join("13", "10", "10"), "13T10B10");
    EXPECT_EQ(ClmHoop_Join("", "", ""), "TB");
}

TEST(ClmListJoints, DiamondCountsComeOutOfTheDiamondType)
{
    const char* types[][3] = {{"2diaVH3", "2", "3"}, {"12diaVH10", "12", "10"}, {"0", "", ""},
                              {"+", "", ""}, {"*", "", ""}, {"", "", ""}};
    for (const auto& t : types) {
        QString v = "x", h = "y";
        ClmDiaCounts_Split(t[0], v, h);
        EXPECT_EQ(v, t[1]) << t[0];
        EXPECT_EQ(h, t[2]) << t[0];
    }
}
