#include "shared/model/tally/tally_job_files.h"

#include "shared/model/tally/tally_engine.h"

#include "tally_fixture.h"

#include <limits>

using namespace qrt95;
using namespace qrt95::testing;

namespace {

class TallyFiles : public TallyJobTest {};

TEST_F(TallyFiles, RemarksReadBackAsTyped)
{
    TallyData t;
    t.KozoBikoStr = "備考：\"鉄筋\"は\n概算, です";
    TallyRemarks remarks;
    remarks[RemarkCO] = "一行目\n二行目\n";
    remarks[RemarkSF] = "引用 \"a\", b";
    remarks[RemarkBF] = "\"";
    remarks[RemarkTK] = "設計数量=12.5kg";
    EXPECT_TRUE(Tally_JobFilesWrite(t, remarks).isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TallyRemark_Read(i), remarks[size_t(i)]) << i;
    EXPECT_EQ(TallyRemark_Read(RemarkSG), "備考:");   // written empty
    EXPECT_EQ(TallyText_Read("KozoBiko.d8e"), t.KozoBikoStr);
    EXPECT_EQ(jobFileLines("SF_SYUK_Text.d8e"), QStringList{"\"引用 \"a\", b\""});
    // Files of the earlier form: a plain Write # field.
    writeLines("C_SYUK_Text.d8e", {"\"備考:旧\""});
    EXPECT_EQ(TallyRemark_Read(RemarkCO), "備考:旧");
    QFile::remove(jobDir() + "/BF_SYUK_Text.d8e");
    EXPECT_EQ(TallyRemark_Read(RemarkBF), "備考:");
}

TEST_F(TallyFiles, RatesAndAreasWrittenAndRead)
{
    TallyData t;
    for (size_t g = 1; g <= kRituGroups; ++g)
        for (size_t d = 1; d <= kTeknKei; ++d)
            t.TknRitu[g][d] = (g == 3 && d == 5) ? 12.5f : 0.0f;
    t.TknRitu[1][1] = 4;
    t.FlrMenseki = cur(1234.5678);
    t.KntkMenseki = cur(0);
    EXPECT_TRUE(Tally_JobFilesWrite(t, {}).isEmpty());
    const QStringList rates = jobFileLines("TKNritu.d8e");
    ASSERT_EQ(rates.size(), 110);
    EXPECT_EQ(rates[0], "4");
    EXPECT_EQ(rates[2 * 11 + 4], "12.5");
    EXPECT_EQ(jobFileLines("YukaMNSK.d8e"), QStringList{"1234.5678,0"});

    TallyData r;
    r.TknRitu[0][0] = 9;   // cleared before reading
    r.TknRitu[2][2] = 9;
    Tally_RatesRead(r);
    EXPECT_EQ(r.TknRitu[0][0], 0.0f);
    EXPECT_EQ(r.TknRitu[2][2], 0.0f);
    EXPECT_EQ(r.TknRitu[3][5], 12.5f);
    Tally_AreasRead(r);
    EXPECT_EQ(r.FlrMenseki, t.FlrMenseki);
}

TEST_F(TallyFiles, DamagedFilesLeaveWhatTheyCannotGive)
{
    writeBytes("TKNritu.d8e", QByteArray("\x81\xff\"\r\n7,abc,,\x00\x01", 14));
    writeLines("YukaMNSK.d8e", {"120.5"});   // cut short: one value of the two
    writeBytes("KozoBiko.d8e", QByteArray("\"\x81", 2));
    TallyData t;
    t.FlrMenseki = cur(9);
    t.KntkMenseki = cur(8);
    Tally_RatesRead(t);
    Tally_AreasRead(t);
    Tally_KozoBikoRead(t);
    EXPECT_EQ(t.FlrMenseki.toDouble(), 9);
    EXPECT_EQ(t.KntkMenseki.toDouble(), 8);
    EXPECT_FALSE(t.KozoBikoStr.isEmpty());
    EXPECT_EQ(t.TknRitu[10][11], 4.0f);   // past what could be read: the job rate
}

TEST_F(TallyFiles, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    writeLines("YukaMNSK.d8e", {"5,6"});
    ASSERT_TRUE(QDir(jobDir()).mkdir("TKNritu.d8e"));   // a folder in the way
    TallyData t;
    t.FlrMenseki = cur(7);
    const QStringList failed = Tally_JobFilesWrite(t, {});
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].startsWith("TKNritu.d8e")) << failed[0].toStdString();
    EXPECT_EQ(jobFileLines("YukaMNSK.d8e"), QStringList{"7,0"});
    EXPECT_TRUE(jobFileExists("KozoBiko.d8e"));
}

TEST_F(TallyFiles, KozoBikoDefaultsFollowTheTally)
{
    TallyData t;
    t.SprUmu = 1;
    Tally_KozoBikoRead(t);
    EXPECT_EQ(t.KozoBikoStr, Tally_KozoBikoDefault(true));
    // A default the program wrote follows the tally once the spiral bars are gone.
    writeLines("KozoBiko.d8e", {"\"" + Tally_KozoBikoDefault(true) + "\""});
    t.SprUmu = 0;
    Tally_KozoBikoRead(t);
    EXPECT_EQ(t.KozoBikoStr, "備考：");
    writeLines("KozoBiko.d8e", {"\"利用者の備考\""});
    Tally_KozoBikoRead(t);
    EXPECT_EQ(t.KozoBikoStr, "利用者の備考");
}

// A number no rate can hold reads as 0 and marks the file damaged; the tally goes on. What the
// reader gives writes back and reads again as itself; a rate that cannot be written is never written.
TEST_F(TallyFiles, RatesPastTheSingleRangeReadAsZeroAndAreNeverWritten)
{
    struct { const char* line; float rate; bool damaged; } cases[] = {
        {"1E+400", 0, true}, {"-1E+400", 0, true}, {"1E+39", 0, true}, {"-1E+39", 0, true},
        {"3.4E+38", 3.4e38f, false}, {"6.5", 6.5f, false}, {"\"\"", 4, false}, {"x", 0, false}, {"-3", 0, false},
        // Held as written back, in seven digits; a number just past the largest single is damaged.
        {"33333333333333333333333333333333", 3.333333e31f, false}, {"4.123456789", 4.123457f, false},
        {"3.4028235E+38", 0, true},
        {"１２", 0, false}, {"1２", 1, false},   // a file's full-width digits are no digits
    };
    for (const auto& c : cases) {
        writeLines("TKNritu.d8e", {c.line, "7"});
        const TallyRatesFile f = TallyRatesFile_Read(4);
        EXPECT_EQ(f.rates[1][1], c.rate) << c.line;
        EXPECT_EQ(f.rates[1][2], 7.0f) << c.line;   // the lines after it read in place
        EXPECT_EQ(f.damaged, c.damaged) << c.line;
        EXPECT_TRUE(TallyRatesFile_Write(f.rates).isEmpty()) << c.line;
        EXPECT_EQ(TallyRatesFile_Read(4).rates, f.rates) << c.line;
    }

    writeLines("TKNritu.d8e", {"1E+400"});
    TallyData t;
    EXPECT_NO_THROW(Tally_Load(t));
    EXPECT_EQ(t.DamagedFiles, QStringList{"TKNritu.d8e"});
    Tally_Load(t);   // every load starts without the note of the last
    EXPECT_EQ(t.DamagedFiles, QStringList{"TKNritu.d8e"});

    writeLines("TKNritu.d8e", {"5"});
    GrpDiaF bad{};
    bad[3][4] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(TallyRatesFile_Write(bad).isEmpty());
    EXPECT_EQ(jobFileLines("TKNritu.d8e"), QStringList{"5"});
    t.TknRitu = bad;
    const QStringList failed = Tally_JobFilesWrite(t, {});
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].startsWith("TKNritu.d8e")) << failed[0].toStdString();
    EXPECT_EQ(jobFileLines("TKNritu.d8e"), QStringList{"5"});
    EXPECT_TRUE(jobFileExists("YukaMNSK.d8e"));
}

} // namespace
