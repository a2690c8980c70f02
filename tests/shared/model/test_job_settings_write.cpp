// The job settings file: writer and reader agree field by field.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/cp932.h"
#include "test_job_fixture.h"
#include "test_job_settings_sample.h"

using namespace qrt95;
using qrt95::testing::JobFolderTest;
using namespace qrt95::testing::settings_sample;

namespace {

class JobSettingsWrite : public JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        resetJobSettings();
    }
    void TearDown() override
    {
        resetJobSettings();
        JobFolderTest::TearDown();
    }
    QByteArray bytes() const { return readAll(jobDir() + "/VuvSyoki.d8e"); }
    QString text() const { return vb::fromCp932(bytes()); }
    QStringList lines() const { return text().split("\r\n"); }

    // The sample file read into the record.
    JobSettings& readSample()
    {
        writeLines("VuvSyoki.d8e", settingsLines());
        VuvSyoki_Open();
        return jobSettings();
    }
};

} // namespace

TEST_F(JobSettingsWrite, ARecordReadAndWrittenAgainGivesTheSameFile)
{
    JobSettings& s = readSample();
    VuvSyoki_Write(s, /*conHaba100=*/false, /*clmTopHookAlways=*/false);
    // rows past the floors now carry the foundation lengths the reader gave them
    QStringList want = settingsLines();
    for (int i = 8; i <= kMaxFloors; ++i)
        want[kFirstFloorLine + i - 2] = "\"\",\"-40+35\"";
    want << QString();   // the last line ends with CR LF too
    EXPECT_EQ(lines(), want);
    EXPECT_EQ(bytes(), vb::toCp932(want.join("\r\n")));
}

TEST_F(JobSettingsWrite, WrittenFileReadsBackFieldForField)
{
    JobSettings& s = readSample();
    s.SD390Dia = "32";
    s.Syoki_dmL1 = "45";
    s.Syoki_dmL2 = "40";
    s.Syoki_dmL3 = "25";
    s.KaiL2[2] = "45";
    s.KisoSyoki[2] = "0";
    VuvSyoki_Write(s, /*conHaba100=*/true, /*clmTopHookAlways=*/true);
    // the writer's derived items stay in the record
    EXPECT_EQ(s.ConcClass, "45*40*25");
    EXPECT_EQ(s.Syoki3, "32");
    EXPECT_EQ(s.KBemSuteHaba, "100");
    EXPECT_EQ(s.ClmTopHook, "0");

    const JobSettings written = s;
    resetJobSettings();
    VuvSyoki_Open();
    const auto& r = jobSettings();
    for (const SettingsItem& it : settingsItems())
        EXPECT_EQ(r.*it.field, written.*it.field) << it.name;
    EXPECT_EQ(r.SD390Dia, "32");
    EXPECT_EQ(r.Syoki_dmL1, "45");
    EXPECT_EQ(r.Syoki_dmL2, "40");
    EXPECT_EQ(r.Syoki_dmL3, "25");
    for (int i = 1; i <= kMaxFloors; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.KaiName[i], written.KaiName[i]);
        EXPECT_EQ(r.KaiHeight[i], written.KaiHeight[i]);
        EXPECT_EQ(r.KaiL1[i], written.KaiL1[i]);
        EXPECT_EQ(r.KaiL2[i], written.KaiL2[i]);
    }
    for (int k = 1; k <= kLevelCount; ++k)
        EXPECT_EQ(r.KisoSyoki[k], written.KisoSyoki[k]);
}

TEST_F(JobSettingsWrite, TextsTheLayoutCannotHoldAreWrittenSoThatTheyReadBack)
{
    JobSettings& s = readSample();
    s.KaiHeight[1] = "300+5";   // typed into a five-character box
    s.KaiHeight[2] = "-500";    // stored unchecked by the Down arrow
    s.KaiL1[3] = "5";
    s.KaiL2[3] = "100";
    s.KaiL1[4] = "5+";
    s.Syoki_dmL1 = "5";
    s.Syoki_dmL2 = "";
    s.SD390Dia = "5";
    s.BeamHukuSpec = "0.5\",\"x";
    s.TekkinRitu = "4\"";
    VuvSyoki_Write(s, true, true);
    EXPECT_EQ(bytes().count("\r\n"), kSettingsLines);
    EXPECT_EQ(s.KaiHeight[1], "300");
    EXPECT_EQ(s.KaiHeight[2], "");
    EXPECT_EQ(s.KaiL1[3], "05");
    EXPECT_EQ(s.KaiL2[3], "");
    EXPECT_EQ(s.KaiL1[4], "05");
    EXPECT_EQ(s.ConcClass, "05*35*20");
    EXPECT_EQ(s.Syoki3, "05");
    EXPECT_EQ(s.BeamHukuSpec, "0.5,x");

    const JobSettings written = s;
    resetJobSettings();
    VuvSyoki_Open();
    const auto& r = jobSettings();
    for (int i = 1; i <= kMaxFloors; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.KaiName[i], written.KaiName[i]);
        EXPECT_EQ(r.KaiHeight[i], written.KaiHeight[i]);
        // an empty length reads as the foundation length
        EXPECT_EQ(r.KaiL1[i], written.KaiL1[i].isEmpty() ? written.Syoki_L1 : written.KaiL1[i]);
        EXPECT_EQ(r.KaiL2[i], written.KaiL2[i].isEmpty() ? written.Syoki_L2 : written.KaiL2[i]);
    }
    for (const SettingsItem& it : settingsItems())
        EXPECT_EQ(r.*it.field, written.*it.field) << it.name;
    EXPECT_EQ(r.Syoki_dmL1, "05");
    EXPECT_EQ(r.Syoki_dmL2, "35");
    EXPECT_EQ(r.Syoki_dmL3, "20");
    EXPECT_EQ(r.SD390Dia, "05");
    EXPECT_EQ(r.TekkinRitu, "4");
}

// A storey height with a sign in it is written as its leading number in plain digits: an
// exponent's sign ("1e+15", "1e-05") would move the height's end and the lengths on reading.
TEST_F(JobSettingsWrite, ASignedHeightIsWrittenWithoutAnExponentSign)
{
    const struct {
        const char* item;      // the floor's second item, as it stands
        const char* written;   // the height as the writer leaves it
    } cases[] = {
        {"1000000000000000+", "1000000000000000"},
        {"5555555555555555555555555555555555555555+", "5555555555555555000000000000000000000000"},
        {"0.00001+", "0.00001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QStringList lines = settingsLines();
        lines[kFirstFloorLine - 1] = QString("\"01\",\"%1\"").arg(c.item);
        writeLines("VuvSyoki.d8e", lines);
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings s = jobSettings();
        const double height = LeadDecimal(s.KaiHeight[1]);
        VuvSyoki_Write(s, true, true);
        EXPECT_EQ(s.KaiHeight[1], QString(c.written));
        resetJobSettings();
        VuvSyoki_Open();
        const JobSettings& r = jobSettings();
        EXPECT_EQ(r.KaiHeight[1], s.KaiHeight[1]);
        EXPECT_EQ(LeadDecimal(r.KaiHeight[1]), height);
        EXPECT_EQ(r.KaiL1[1], s.Syoki_L1);
        EXPECT_EQ(r.KaiL2[1], s.Syoki_L2);
    }
}

// A floor without its own first length takes the foundation length when read back, not the
// sign and first digit of the second length.
TEST_F(JobSettingsWrite, NoFirstLengthReadsBackAsTheFoundationLength)
{
    const struct {
        const char* l1;
        const char* l2;
    } cases[] = {{"", "35"}, {"100", "35"}, {"", "+5"}, {"", ""}, {"abc", "12"}};
    JobSettings& s = readSample();
    for (size_t k = 0; k < std::size(cases); ++k) {
        s.KaiL1[int(k) + 1] = cases[k].l1;
        s.KaiL2[int(k) + 1] = cases[k].l2;
    }
    VuvSyoki_Write(s, true, true);
    const JobSettings written = s;
    resetJobSettings();
    VuvSyoki_Open();
    const auto& r = jobSettings();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const int i = int(k) + 1;
        SCOPED_TRACE(i);
        EXPECT_EQ(r.KaiL1[i], "40");
        EXPECT_EQ(r.KaiL2[i], written.KaiL2[i].isEmpty() ? written.Syoki_L2 : written.KaiL2[i]);
    }
}

// A quote the file cannot hold goes without changing the item's value: a floor count of
// 7"1" stays 7 (not 71), a name loses only its quotes.
TEST_F(JobSettingsWrite, QuotesGoWithoutChangingAValue)
{
    const struct {
        SettingsText field;
        const char* text;
        const char* written;
    } cases[] = {
        {&JobSettings::ToyaSu, "7\"1\"", "7"},
        {&JobSettings::TikaSu, "2\"", "2"},
        {&JobSettings::TekkinRitu, "4\"", "4"},
        {&JobSettings::BeamHukuSpec, "0.5\",\"x", "0.5,x"},
        {&JobSettings::WallBeamSw, "上\"伸\"", "上伸"},
    };
    JobSettings& s = readSample();
    for (const auto& c : cases)
        s.*c.field = QString::fromUtf8(c.text);
    VuvSyoki_Write(s, true, true);
    const JobSettings written = s;
    resetJobSettings();
    VuvSyoki_Open();
    for (const auto& c : cases) {
        EXPECT_EQ(written.*c.field, QString::fromUtf8(c.written)) << c.text;
        EXPECT_EQ(jobSettings().*c.field, QString::fromUtf8(c.written)) << c.text;
    }
    EXPECT_EQ(jobSettings().KaiSu, 14);   // 2 + 5 + 7
}

// A floor count is added as Val reads it, which skips line feeds: an item that holds a line
// feed before a stray quote reads as 0, and must not read as the digits after the quote
// once the quote is gone.
TEST_F(JobSettingsWrite, AFloorCountWithALineFeedBeforeAQuoteKeepsItsValue)
{
    const struct {
        const char* line2;   // the second line of the file, as it stands
        int floors;          // the floor count it reads as
    } cases[] = {
        {"\"1\",\"19\",\"1\",\"\n\"05\",\"1\"", 2},
        {"\"1\",\"19\",\"\n\"4\",\"\n\"5\",\"\n\"9\"", 0},
        {"\"1\",\"19\",\"1\n\"2\",\"3\",\"4\"", 8},
        {"\"1\",\"19\",\"\n3\",\"2\n\",\"1\"", 6},
    };
    for (const auto& c : cases) {
        QStringList lines = settingsLines();
        lines[1] = QString::fromUtf8(c.line2);
        writeLines("VuvSyoki.d8e", lines);
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings s = jobSettings();
        EXPECT_EQ(s.KaiSu, c.floors) << c.line2;
        VuvSyoki_Write(s, true, true);
        resetJobSettings();
        VuvSyoki_Open();
        EXPECT_EQ(jobSettings().KaiSu, c.floors) << c.line2;
    }
}

TEST_F(JobSettingsWrite, LayoutIs35QuotedLinesInCp932)
{
    JobSettings& s = readSample();
    s.KataSasihiki = "2";
    s.SD390Dia = "0";
    s.WallBeamSw = "上ｱﾝｶｰ下ｱﾝｶｰ";
    s.KaiHeight[1] = "3500";
    s.KaiL1[1] = "45";
    s.KaiL2[1] = "30";
    VuvSyoki_Write(s, true, true);

    const QByteArray raw = bytes();
    EXPECT_EQ(raw.count("\r\n"), kSettingsLines);
    EXPECT_FALSE(raw.contains("\n\n"));
    EXPECT_TRUE(raw.contains(vb::toCp932(QStringLiteral("\"上ｱﾝｶｰ下ｱﾝｶｰ\""))));
    const QStringList l = lines();
    ASSERT_GE(l.size(), kSettingsLines);
    EXPECT_EQ(l[0], R"("2","1","0","4","45*40*20","40","35","20")");
    EXPECT_EQ(l[1], R"("1","19","1","05","1")");
    EXPECT_EQ(l[2], R"("B1","3500-45+30")");
    EXPECT_EQ(l[8], R"("P1","3500-40+35")");
    EXPECT_EQ(l[9], R"("","-40+35")");   // a row past the floors
    EXPECT_EQ(l[27], R"("1200")");
    EXPECT_EQ(l[31], R"("")");
    EXPECT_EQ(l[33], R"("100")");
    EXPECT_EQ(l[34], R"("0")");
}

TEST_F(JobSettingsWrite, ReplacesAnEarlierFileWhole)
{
    JobSettings& s = readSample();
    writeBytes("VuvSyoki.d8e", QByteArray(5000, 'x'));
    VuvSyoki_Write(s, true, true);
    EXPECT_FALSE(text().contains("xxx"));
    EXPECT_EQ(bytes().count("\r\n"), kSettingsLines);
}

TEST_F(JobSettingsWrite, AFailedWriteLeavesTheEarlierFile)
{
    JobSettings& s = readSample();
    const QByteArray before = bytes();
    jobContext().KojiFolder = "\\VUZodeデータ\\d8e_009_GONE\\";
    EXPECT_THROW(VuvSyoki_Write(s, true, true), vb::Error);
    EXPECT_EQ(bytes(), before);
}
