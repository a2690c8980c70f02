#include "shared/model/jobfiles/job_settings.h"

#include "test_job_fixture.h"
#include "test_job_settings_sample.h"

#include <cmath>

using namespace qrt95;
using namespace qrt95::testing::settings_sample;

namespace {

class JobSettingsTest : public SettingsFileTest {};

} // namespace

TEST_F(JobSettingsTest, ReadsEveryItemOfAWrittenFile)
{
    const QStringList lines = settingsLines();
    ASSERT_EQ(lines.size(), kSettingsLines);
    writeLines("VuvSyoki.d8e", lines);
    VuvSyoki_Open();
    const JobSettings& s = jobSettings();
    for (const SettingsItem& it : settingsItems())
        EXPECT_EQ(s.*it.field, sampleValue(it)) << it.name;
    EXPECT_EQ(s.SD390Dia, "29");
    EXPECT_EQ(s.Syoki_dmL1, "45");
    EXPECT_EQ(s.Syoki_dmL2, "40");
    EXPECT_EQ(s.Syoki_dmL3, "20");
    EXPECT_EQ(s.KaiSu, 7);
    EXPECT_EQ(s.KaiName(1), "B1");
    EXPECT_EQ(s.KaiName(7), "P1");
    EXPECT_EQ(s.KaiName(8), "");
    EXPECT_EQ(s.KaiHeight(7), "3500");
    EXPECT_EQ(s.KaiL1(7), "40");
    EXPECT_EQ(s.KaiL2(7), "35");
    EXPECT_EQ(s.KaiHeight(25), "");
    EXPECT_EQ(s.KaiL1(25), "40");
    EXPECT_EQ(s.KaiL2(25), "35");
    EXPECT_EQ(s.KisoSyoki(1), "1200");
    EXPECT_EQ(s.KisoSyoki(5), "");
}

TEST_F(JobSettingsTest, SplitsFloorTextsAndDerivesTheLineOneSettings)
{
    struct Case {
        QString floorText;
        QString height, l1, l2;
    } floors[] = {
        {"3500-35+40", "3500", "35", "40"},
        {"3500", "3500", "40", "35"},
        {"3500-0+0", "3500", "40", "35"},
        {"3500-100+40", "3500", "10", "40"},
        {"4000-+", "4000", "40", "35"},
        {"2800-30", "2800", "30", "35"},
        {"", "", "40", "35"},
    };
    QStringList lines = settingsLines();
    for (int i = 0; i < int(std::size(floors)); ++i)
        lines[2 + i] = "\"F\"," + q(floors[i].floorText);
    writeLines("VuvSyoki.d8e", lines);
    VuvSyoki_Open();
    const JobSettings& s = jobSettings();
    for (int i = 0; i < int(std::size(floors)); ++i) {
        EXPECT_EQ(s.KaiHeight(i + 1), floors[i].height) << floors[i].floorText.toStdString();
        EXPECT_EQ(s.KaiL1(i + 1), floors[i].l1) << floors[i].floorText.toStdString();
        EXPECT_EQ(s.KaiL2(i + 1), floors[i].l2) << floors[i].floorText.toStdString();
    }

    struct Line1 {
        QString syoki3, concClass, sd390, dm1, dm2, dm3;
    } line1s[] = {
        {"0", "0", "0", "40", "35", "20"},
        {"1", "1", "0", "40", "35", "20"},
        {"29", "45*40*20", "29", "45", "40", "20"},
        {"", "", "0", "40", "35", "20"},
    };
    for (const Line1& c : line1s) {
        lines = settingsLines();
        lines[0] = "\"1\",\"1\"," + q(c.syoki3) + ",\"4\"," + q(c.concClass) + ",\"40\",\"35\",\"20\"";
        writeLines("VuvSyoki.d8e", lines);
        VuvSyoki_Open();
        EXPECT_EQ(s.SD390Dia, c.sd390) << c.syoki3.toStdString();
        EXPECT_EQ(s.Syoki_dmL1, c.dm1) << c.concClass.toStdString();
        EXPECT_EQ(s.Syoki_dmL2, c.dm2);
        EXPECT_EQ(s.Syoki_dmL3, c.dm3);
    }
}

TEST_F(JobSettingsTest, FloorCountIsTheSumOfTheThreeCountsWithinTheFloorSlots)
{
    struct Case {
        QString tika, tijo, toya;
        int16_t kaiSu;
    } cases[] = {
        {"1", "5", "1", 7},
        {"0", "03", "0", 3},
        {"", "", "", 0},
        {"abc", "2x", "", 2},
        {"9", "99", "9", kMaxFloors},   // a damaged file cannot exceed the floor arrays
        {"-9", "1", "0", 0},
        {"1", "99999", "1", kMaxFloors},
    };
    for (const Case& c : cases) {
        QStringList lines = settingsLines();
        lines[1] = "\"0\",\"\"," + q(c.tika) + ',' + q(c.tijo) + ',' + q(c.toya);
        writeLines("VuvSyoki.d8e", lines);
        VuvSyoki_Open();
        EXPECT_EQ(jobSettings().KaiSu, c.kaiSu) << c.tika.toStdString() << "," << c.tijo.toStdString();
    }
}

TEST_F(JobSettingsTest, AnOverflowingFloorCountIsAnUnreadableItem)
{
    // a value that no number holds is skipped like any unreadable item: the count keeps
    // what it held, the floor count comes from the others, and reading goes on
    const QString huge = "1" + QString(309, '0');
    struct Case {
        QString tika, tijo, toya;
        int16_t kaiSu;
    } cases[] = {
        {"1", "1e999", "1", 2},
        {"1", huge, "0", 1},
        {huge, huge, "-" + huge, 0},
        {"1e999", "03", "1e-999", 3},
    };
    JobSettings& s = jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tika.left(8).toStdString() + "," + c.tijo.left(8).toStdString());
        resetJobSettings();
        s.TijoSu = "held";
        s.ClmTopHook = "old";
        QStringList lines = settingsLines();
        lines[1] = "\"0\",\"\"," + q(c.tika) + ',' + q(c.tijo) + ',' + q(c.toya);
        writeLines("VuvSyoki.d8e", lines);
        EXPECT_NO_THROW(VuvSyoki_Open());
        EXPECT_EQ(s.KaiSu, c.kaiSu);
        if (c.tijo == "03")
            EXPECT_EQ(s.TijoSu, "03");
        else
            EXPECT_EQ(s.TijoSu, "held");
        EXPECT_EQ(s.KaiHeight(7), "3500");
        EXPECT_EQ(s.ClmTopHook, "1");
    }
}

TEST_F(JobSettingsTest, AShortFileKeepsTheSettingsOfItsMissingLines)
{
    JobSettings& s = jobSettings();
    s.ClmTopHook = "keep";
    s.KBemSuteHaba = "";
    QStringList lines = settingsLines();
    lines.removeLast();
    writeLines("VuvSyoki.d8e", lines);
    VuvSyoki_Open();
    EXPECT_EQ(s.ClmTopHook, "keep");
    EXPECT_EQ(s.KBemSuteHaba, "50");
    EXPECT_EQ(s.cSlabTopHon, "2");

    // Without lines 34 and 35 an empty projection becomes "100".
    lines.removeLast();
    s.KBemSuteHaba = "";
    writeLines("VuvSyoki.d8e", lines);
    VuvSyoki_Open();
    EXPECT_EQ(s.KBemSuteHaba, "100");
    EXPECT_EQ(s.ClmTopHook, "keep");

    // A file that stops after floor 3: the remaining floors get empty heights and
    // the line-one lengths; their names and the later lines keep their values.
    s.KaiName(10) = "old";
    s.ClmHoopRitu = "1.0";
    writeLines("VuvSyoki.d8e", settingsLines().mid(0, 5));
    VuvSyoki_Open();
    EXPECT_EQ(s.KaiHeight(3), "3500");
    EXPECT_EQ(s.KaiHeight(4), "");
    EXPECT_EQ(s.KaiL1(4), "40");
    EXPECT_EQ(s.KaiName(10), "old");
    EXPECT_EQ(s.ClmHoopRitu, "1.0");
}

TEST_F(JobSettingsTest, AMissingFileKeepsReadSettingsButDerivesTheRest)
{
    JobSettings& s = jobSettings();
    s.TikaSu = "1";
    s.TijoSu = "2";
    s.ToyaSu = "";
    s.Syoki_L1 = "45";
    s.Syoki_L2 = "30";
    s.Syoki3 = "1";
    s.ConcClass = "0";
    s.KaiName(2) = "01";
    s.KaiHeight(2) = "3000";
    s.ClmTopHook = "0";
    VuvSyoki_Open();
    EXPECT_EQ(s.KaiSu, 3);
    EXPECT_EQ(s.SD390Dia, "0");
    EXPECT_EQ(s.Syoki_dmL1, "40");
    EXPECT_EQ(s.KaiName(2), "01");
    EXPECT_EQ(s.KaiHeight(2), "");
    EXPECT_EQ(s.KaiL1(2), "45");
    EXPECT_EQ(s.KaiL2(2), "30");
    EXPECT_EQ(s.ClmTopHook, "0");
    EXPECT_EQ(s.KBemSuteHaba, "100");
}

TEST_F(JobSettingsTest, StartWindowClearingEmptiesTheFirstTwoLinesAndTheFloors)
{
    writeLines("VuvSyoki.d8e", settingsLines());
    VuvSyoki_Open();
    clearStartSettings();
    const JobSettings& s = jobSettings();
    EXPECT_EQ(s.KataSasihiki, "");
    EXPECT_EQ(s.ToyaSu, "");
    EXPECT_EQ(s.KaiSu, 0);
    EXPECT_EQ(s.KaiName(1), "");
    EXPECT_EQ(s.KaiHeight(1), "");
    EXPECT_EQ(s.KisoSyoki(1), "");
    EXPECT_EQ(s.ClmHoopRitu, "1.5");   // later lines are not part of the clearing
}

TEST_F(JobSettingsTest, ReadsACommittedCp932File)
{
    const QByteArray bytes = readAll(fixturesDir() + "/sample/VuvSyoki.d8e");
    ASSERT_FALSE(bytes.isEmpty());
    writeBytes("VuvSyoki.d8e", bytes);
    VuvSyoki_Open();
    const JobSettings& s = jobSettings();
    EXPECT_EQ(s.KaiSu, 4);
    EXPECT_EQ(s.KaiName(1), "B1");
    EXPECT_EQ(s.KaiName(4), "R");
    EXPECT_EQ(s.KaiHeight(2), "3800");
    EXPECT_EQ(s.KaiL1(2), "45");
    EXPECT_EQ(s.KaiL2(2), "35");
    EXPECT_EQ(s.WallBeamSw, "上ｱﾝｶｰ下ｱﾝｶｰ");
    EXPECT_EQ(s.PassSlabSpec, "10d150");
    EXPECT_EQ(s.ClmTopHook, "0");
}

TEST_F(JobSettingsTest, FloorNameIsEmptyOutsideTheFloorSlots)
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiName(1) = QStringLiteral("B1");
    s.KaiName(s.KaiName.UBound()) = QStringLiteral("top");
    EXPECT_EQ(qrt95::KaiName_At(1), QStringLiteral("B1"));
    EXPECT_EQ(qrt95::KaiName_At(s.KaiName.UBound()), QStringLiteral("top"));
    for (int outside : {s.KaiName.LBound() - 1, s.KaiName.UBound() + 1, -100})
        EXPECT_EQ(qrt95::KaiName_At(outside), QString()) << outside;
}

TEST(JobSettingsValues, LeadingNumberIsTheDoubleItsDigitsRead)
{
    // the text, and the number part as the double of its digits reads it
    struct Case {
        const char* text;
        const char* number;
    } cases[] = {
        {"13", "13"}, {"300", "300"}, {"0.1mm", "0.1"}, {"  -0.15", "-0.15"}, {"+2.5D13", "2.5"},
        {"-0", "-0"}, {"007", "7"}, {"5.", "5."}, {".5", ".5"}, {"-.5", "-.5"},
        {"0.000000000000001", "0.000000000000001"}, {"123456789012345", "123456789012345"},
        {"1234567890123456789", "1234567890123456789"}, {"3.14159265358979323846", "3.14159265358979323846"},
        {"1.2.3", "1.2"}, {"12.34.", "12.34"},
    };
    for (const Case& c : cases) {
        const double got = LeadDecimal(QString::fromLatin1(c.text));
        const double want = QString::fromLatin1(c.number).toDouble();
        EXPECT_EQ(got, want) << c.text;
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << c.text;
    }
    for (const char* none : {"", "abc", "-", ".", "+.", " x1"})
        EXPECT_EQ(LeadDecimal(QString::fromLatin1(none)), 0.0) << none;
}

// The settings' quantities in a form no entry writes are named, floor and item; values an entry
// could have written stay unnamed, also where today's entry check would refuse them.
TEST_F(JobSettingsTest, ValuesNoEntryCouldHaveWrittenAreNamedWithTheirFloorAndItem)
{
    const struct {
        const char* height;
        const char* L1;
        const char* level;
        QStringList named;
    } cases[] = {
        {"3500", "40", "150", {}},
        {"50", "40", "", {}},           // below the entry's 100: a file of an older version
        {"99999", "40", "-1500", {}},
        {"100000", "40", "", {"3階 階高 100000"}},
        {"99999999999999999999", "40", "", {"3階 階高 99999999999999999999"}},
        {"3.5e3", "4e1", "&H10", {"3階 階高 3.5e3", "3階 L1 4e1", "CL-GL(2) &H10"}},
        {"&HFFFFFFFF", "40", "1e999", {"3階 階高 &HFFFFFFFF", "CL-GL(2) 1e999"}},
        // a "D" exponent is no entry's either
        {"3D3", "4D1", "1D999", {"3階 階高 3D3", "3階 L1 4D1", "CL-GL(2) 1D999"}},
        {"1D999", "40", "", {"3階 階高 1D999"}},
        // the storey height's and the level's entries write a plain number alone; the lap's box
        // keeps a text after its number; an empty value is not entered
        {"x", "40d", "1,500", {"3階 階高 x", "CL-GL(2) 1,500"}},
        {"3,500", "", "150mm", {"3階 階高 3,500", "CL-GL(2) 150mm"}},
        {"", "40", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        JobSettings s;
        s.KaiName(3) = QStringLiteral("3");
        s.KaiHeight(3) = QString::fromLatin1(c.height);
        s.KaiL1(3) = QString::fromLatin1(c.L1);
        s.KisoSyoki(2) = QString::fromLatin1(c.level);
        EXPECT_EQ(Settings_DamagedValues(s), c.named);
        EXPECT_EQ(Settings_DamagedMessage(s).isEmpty(), c.named.isEmpty());
    }
    JobSettings unnamed;
    unnamed.KaiHeight(4) = QStringLiteral("1e5");
    unnamed.TekkinRitu = QStringLiteral("4%");
    EXPECT_EQ(Settings_DamagedValues(unnamed), (QStringList{"04層 階高 1e5", "鉄筋割増率 4%"}));
}

// The two option items of the last lines, in a form neither of their choices writes: named, and
// the settings window shows the column-top hook as the column calculation counts it.
TEST_F(JobSettingsTest, OptionItemsNoChoiceWritesAreNamedAndShownAsCounted)
{
    const struct {
        const char* projection;
        const char* hook;
        bool hookAlways;
        QStringList named;
    } cases[] = {
        {"100", "0", true, {}},
        {"50", "1", false, {}},
        {"", "", true, {}},
        {"100", "-1", true, {}},   // a number below 0 counts as such: always hooked
        {"100", "2", false, {}},
        {"x", "x", true, {"地中梁捨コンの出巾 x", "柱筋頂上のフック x"}},
        {"80", "1e+15", true, {"地中梁捨コンの出巾 80", "柱筋頂上のフック 1e+15"}},
        {"１００", "1D999", true, {"地中梁捨コンの出巾 １００", "柱筋頂上のフック 1D999"}},
        {"100", "2x", true, {"柱筋頂上のフック 2x"}},
        // full-width digits read as the narrow ones the entry takes
        {"100", "１", false, {}},
        {"100", "０", true, {}},
        {"100", " 1 ", false, {}},
        {"100", "1.5", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        JobSettings s;
        s.KBemSuteHaba = QString::fromUtf8(c.projection);
        s.ClmTopHook = QString::fromUtf8(c.hook);
        EXPECT_EQ(Settings_DamagedValues(s), c.named);
        EXPECT_EQ(Settings_ColumnTopHookAlways(s), c.hookAlways);
    }
}
