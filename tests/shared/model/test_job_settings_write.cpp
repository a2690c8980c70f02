// The job settings file: writer and reader agree field by field.
#include "shared/model/jobfiles/job_settings.h"

#include "platform/core/cp932.h"
#include "shared/model/formula/number_reading.h"
#include "test_job_fixture.h"
#include "test_job_settings_sample.h"

using namespace qrt95;
using namespace qrt95::testing::settings_sample;

namespace {

class JobSettingsWrite : public SettingsFileTest {};

} // namespace

TEST_F(JobSettingsWrite, ARecordReadAndWrittenAgainGivesTheSameFile)
{
    JobSettings& s = readSample();
    VuvSyoki_Write(s, /*conHaba100=*/false, /*clmTopHookAlways=*/false);
    // the rows past the floors too keep their items as they stand, though they read as the
    // foundation lengths
    QStringList want = settingsLines();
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
    // a height with a sign stands before its floor's "-" and "+" as it is, and reads back whole
    EXPECT_EQ(s.KaiHeight[1], "300+5");
    EXPECT_EQ(s.KaiHeight[2], "-500");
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

// A storey height holding a sign ("1e+15", "2,800+", "3500-1") stands before the "-" and "+" of
// its floor item: written as it stands, it reads back whole and the lengths after it as written,
// when the height is kept and when a length of its floor was edited.
TEST_F(JobSettingsWrite, ASignedHeightIsWrittenAsItStandsAndReadsBackWhole)
{
    for (const char* height : {"1e+15", "2,800+", "3500-1", "1e-05", "-500", "1+-", "5555555555555555555555+"}) {
        SCOPED_TRACE(height);
        QStringList lines = settingsLines();
        lines[kFirstFloorLine - 1] = QString("\"01\",\"%1-40+35\"").arg(height);
        writeLines("VuvSyoki.d8e", lines);
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings s = jobSettings();
        EXPECT_EQ(s.KaiHeight[1], QString(height));
        EXPECT_EQ(s.KaiL1[1], "40");
        EXPECT_EQ(s.KaiL2[1], "35");
        EXPECT_EQ(Settings_DamagedValues(s).join('|').contains(QString("01階 階高 %1").arg(height)),
                  StoreyHeight_Damaged(QString(height)));
        s.KaiL1[1] = "45";   // edited: the item is written from the record
        VuvSyoki_Write(s, true, true);
        EXPECT_EQ(s.KaiHeight[1], QString(height));
        EXPECT_EQ(this->lines()[kFirstFloorLine - 1], QString("\"01\",\"%1-45+35\"").arg(height));
        resetJobSettings();
        VuvSyoki_Open();
        const JobSettings& r = jobSettings();
        EXPECT_EQ(r.KaiHeight[1], QString(height));
        EXPECT_EQ(r.KaiL1[1], "45");
        EXPECT_EQ(r.KaiL2[1], "35");
    }
}

// Every item of the file damaged in one form after another, read and written with no edit (as
// the settings window's end and a calculation's rewrite do): the file byte for byte as it was,
// and the values no entry writes named as before. The floor items hold the form as the whole
// item, as the height, as L1 and as L2.
TEST_F(JobSettingsWrite, EveryItemDamagedInAnyFormIsWrittenBackAsStored)
{
    const char* forms[] = {"1e+15", "2,800+", "3500-1", "1D999", "12345678901234567890", "x", "３５００"};
    for (const char* form : forms) {
        const QString f = QString::fromUtf8(form);
        SCOPED_TRACE(form);
        QStringList lines;
        lines << quotedLine(QStringList(8, f)) << quotedLine(QStringList(5, f));
        const QStringList floorItems = {f + "-40+35", f, "3500-" + f + "+35", "3500-40+" + f, "3500-" + f};
        for (int i = 1; i <= kMaxFloors; ++i)
            lines << quotedLine({f, i <= floorItems.size() ? floorItems[i - 1] : (i % 2 ? f + "-+" : "-+")});
        for (int k = 1; k <= kLevelCount; ++k)
            lines << q(f);
        lines << quotedLine(QStringList(8, f)) << q(f) << q(f);
        writeLines("VuvSyoki.d8e", lines);
        const QByteArray stored = bytes();
        for (const bool rewrite : {false, true}) {
            SCOPED_TRACE(rewrite ? "rewrite" : "write");
            resetJobSettings();
            VuvSyoki_Open();
            JobSettings s = jobSettings();
            const QStringList named = Settings_DamagedValues(s);
            if (rewrite)
                VuvSyoki_Rewrite(s);
            else
                VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
            EXPECT_EQ(bytes(), stored);
            resetJobSettings();
            VuvSyoki_Open();
            EXPECT_EQ(Settings_DamagedValues(jobSettings()), named);
        }
    }
}

// A file whose every item was read is not written with nothing changed, though the writer would
// put it otherwise (no quotes, blanks); once an item is edited it is written in the writer's form.
TEST_F(JobSettingsWrite, AFileReadWholeStaysByteForByteUntilAnItemIsEdited)
{
    QStringList file = settingsLines();
    file[1] = "1, 19 ,1,05,1";
    writeLines("VuvSyoki.d8e", file);
    const QByteArray stored = bytes();
    resetJobSettings();
    VuvSyoki_Open();
    JobSettings s = jobSettings();
    ASSERT_TRUE(Settings_AsRead(s));
    VuvSyoki_Rewrite(s);
    VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
    EXPECT_EQ(bytes(), stored);
    s.KaiHeight[1] = "3200";
    VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
    EXPECT_EQ(lines()[1], quotedLine(sampleItems().at(2)));
}

// Every form of a quote that a whole line holds: the item as the reading gave it goes back so,
// with no edit (the file byte for byte) and beside an edit (the item reads back as first read,
// and a write of that reading changes nothing): a fixed item, a floor's name and height, a level.
// A line in the writer's form (""35" reads as "35) goes back byte for byte beside the edit too;
// the foundation length is the one the floors past the seventh copy.
TEST_F(JobSettingsWrite, EveryQuoteFormOfAWholeLineReadsBackAsFirstRead)
{
    const struct {
        int line;   // 0-based
        const char* text;
        bool writersForm = false;
    } cases[] = {
        {0, R"("1","1","29","4","45*40*20","40",""35","20")", true},
        {kFirstFloorLine - 1, R"(""B1","3500-40+35")", true},
        {kFirstLevelLine - 1, R"(""1200")", true},
        {0, R"("1","1","29","3"5","45*40*20","40","35","20")"},   // 3"5
        {0, R"("1","1","29",3"5,"45*40*20","40","35","20")"},     // not quoted
        {0, R"("1","1","29","4"","45*40*20","40","35","20")"},    // a quote at the end
        {0, R"("1","1","29","""","45*40*20","40","35","20")"},    // "
        {0, R"("1","1","29",""""","45*40*20","40","35","20")"},   // """
        {0, R"("1","1","29","4","45*40*20","40","35","""")"},   // the line's last item
        {1, R"("1","19","1","05","1"x)"},                       // a stray quote: 1, x skipped
        {1, R"("1","19","1","05",""")"},
        {kFirstFloorLine - 1, R"("B"1","3"500-40+35")"},
        {kFirstFloorLine, R"("""","""3500-40+35")"},
        {kFirstLevelLine - 1, R"("12"00")"},
        {kFirstLevelLine, R"("""")"},
        {kFirstLevelLine + 1, R"(""")"},
        {kSettingsLines - 1, R"("1"")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QStringList file = settingsLines();
        file[c.line] = QString::fromUtf8(c.text);
        writeLines("VuvSyoki.d8e", file);
        const QByteArray stored = bytes();
        resetJobSettings();
        VuvSyoki_Open();
        const JobSettings first = jobSettings();
        ASSERT_TRUE(first.heldLines.empty());
        JobSettings s = first;
        VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
        EXPECT_EQ(bytes(), stored);

        s.KaiHeight[5] = "3200";
        VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
        if (c.writersForm) {
            EXPECT_EQ(lines()[c.line], QString::fromUtf8(c.text));
        }
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings back = jobSettings();
        EXPECT_TRUE(back.heldLines.empty());
        EXPECT_EQ(back.KaiHeight[5], "3200");
        back.KaiHeight[5] = first.KaiHeight[5];
        for (size_t n = 0; n < settingsFileItems().size(); ++n)
            EXPECT_EQ(settingsItemValues(back, settingsFileItems()[n]), first.stored[n].read) << n;
        EXPECT_EQ(Settings_DamagedValues(back), Settings_DamagedValues(first));
        const QByteArray written = bytes();
        JobSettings again = jobSettings();
        VuvSyoki_Rewrite(again);
        EXPECT_EQ(bytes(), written);
    }
}

// A file of an older layout, without the last lines, is written with no edit: the lines it held
// as they were, the lines it lacked added, the file then read whole.
TEST_F(JobSettingsWrite, AFileOfAnOlderLayoutIsCompletedWithNoEdit)
{
    for (const int held : {kSettingsLines - 1, kSettingsLines - 2}) {
        SCOPED_TRACE(held);
        const QStringList file = settingsLines().mid(0, held);
        writeLines("VuvSyoki.d8e", file);
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings s = jobSettings();
        ASSERT_TRUE(s.heldLines.empty());
        EXPECT_FALSE(Settings_AsRead(s));
        VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
        const QStringList written = lines();
        ASSERT_EQ(written.size(), kSettingsLines + 1);
        EXPECT_EQ(written.mid(0, held), file);
        resetJobSettings();
        VuvSyoki_Open();
        EXPECT_TRUE(Settings_AsRead(jobSettings()));
    }
}

// An edit written and then undone: the next write puts the value back, the file as it first was.
TEST_F(JobSettingsWrite, AnEditWrittenAndThenUndoneIsWrittenBack)
{
    JobSettings& s = readSample();
    const QByteArray stored = bytes();
    s.KaiHeight[3] = "3200";
    s.KataSasihiki = "2";
    VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
    ASSERT_NE(bytes(), stored);
    s.KaiHeight[3] = "3500";
    s.KataSasihiki = "1";
    VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
    EXPECT_EQ(bytes(), stored);
    // and a write of the record as it stands after a write leaves the file
    s.TekkinRitu = "5";
    VuvSyoki_Rewrite(s);
    const QByteArray edited = bytes();
    VuvSyoki_Rewrite(s);
    EXPECT_EQ(bytes(), edited);
    resetJobSettings();
    VuvSyoki_Open();
    EXPECT_EQ(jobSettings().TekkinRitu, "5");
}

// An item edited is written from the record; the items beside it keep what the file held.
TEST_F(JobSettingsWrite, AnEditedItemIsWrittenAndTheOthersStayAsStored)
{
    QStringList lines = settingsLines();
    lines[0] = R"("1","1","x","4","1e+15","４０","35","20")";
    lines[kFirstFloorLine] = R"("01","3,500-40+35")";
    lines[kFirstLevelLine - 1] = R"("150mm")";
    writeLines("VuvSyoki.d8e", lines);
    resetJobSettings();
    VuvSyoki_Open();
    JobSettings s = jobSettings();
    s.KaiHeight[1] = "3200";
    s.Syoki_dmL2 = "30";
    VuvSyoki_Write(s, true, true);
    QStringList want = lines;
    want[0] = QString::fromUtf8(R"("1","1","x","4","40*30*20","４０","35","20")");
    want[kFirstFloorLine - 1] = R"("B1","3200-40+35")";
    want[34] = R"("0")";   // the options as given
    want[33] = R"("100")";
    want << QString();
    EXPECT_EQ(this->lines(), want);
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
        // the item ends before a quote that stands first: empty, written as the item's default
        {&JobSettings::ClmHoopRitu, "\"29", "1.5"},
        {&JobSettings::AssetuSpec, "\"2", "0"},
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
        // (a line read across a line break is held as the file holds it: the options as read)
        VuvSyoki_Write(s, Settings_LeanConcrete100(s), Settings_ColumnTopHookAlways(s));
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
    EXPECT_EQ(l[9], R"("","-+")");   // a row past the floors, as the file held it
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

// The two option items: written as stored while the option is what the stored item selects
// ("" and "x" select the column-top hook always and, for the lean concrete, 50 mm but for ""),
// written from the option where it differs or where the file held no item.
TEST_F(JobSettingsWrite, AnOptionItemStaysAsStoredWhileItsOptionIsUnchanged)
{
    const struct {
        const char* line34;
        const char* line35;
        bool conHaba100, hookAlways;
        const char* written34;
        const char* written35;
    } cases[] = {
        {"", "", true, true, "", ""},        {"x", "x", false, true, "x", "x"},
        {"x", "x", true, false, "100", "1"}, {"100", "0", false, false, "50", "1"},
        {"50", "1", false, false, "50", "1"}, {nullptr, nullptr, true, true, "100", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line34 ? c.line34 : "no lines 34 and 35");
        QStringList lines = settingsLines();
        lines.removeLast();
        lines.removeLast();
        if (c.line34)
            lines << q(c.line34) << q(c.line35);
        writeLines("VuvSyoki.d8e", lines);
        resetJobSettings();
        VuvSyoki_Open();
        JobSettings s = jobSettings();
        VuvSyoki_Write(s, c.conHaba100, c.hookAlways);
        const QStringList l = this->lines();
        ASSERT_GE(l.size(), kSettingsLines);
        EXPECT_EQ(l[33], q(c.written34));
        EXPECT_EQ(l[34], q(c.written35));
    }
}

// A floor item without lengths of its own reads them as the foundation lengths: when these are
// edited, the floor keeps the lengths it had (its item written with them), and one with lengths
// of its own stays as stored.
TEST_F(JobSettingsWrite, AFloorWithoutLengthsKeepsThemWhenTheFoundationLengthsAreEdited)
{
    QStringList lines = settingsLines();
    lines[kFirstFloorLine - 1] = R"("B1","3500-00+00")";
    lines[kFirstFloorLine] = R"("01","3500")";
    writeLines("VuvSyoki.d8e", lines);
    resetJobSettings();
    VuvSyoki_Open();
    JobSettings s = jobSettings();
    ASSERT_EQ(s.KaiL1[1], "40");
    s.Syoki_L1 = "45";
    s.Syoki_L2 = "30";
    VuvSyoki_Write(s, false, false);
    EXPECT_EQ(this->lines()[kFirstFloorLine - 1], R"("B1","3500-40+35")");
    EXPECT_EQ(this->lines()[kFirstFloorLine], R"("01","3500-40+35")");
    resetJobSettings();
    VuvSyoki_Open();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(jobSettings().KaiL1[i], "40") << i;
        EXPECT_EQ(jobSettings().KaiL2[i], "35") << i;
    }
}
