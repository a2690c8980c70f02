// The job settings file: writer and shared reader agree field by field.
#include <gtest/gtest.h>

#include "start/syoki_file.h"
#include "test_syoki_util.h"

using namespace syoki_test;

namespace {

// The sample is a building of five storeys: one basement, three above ground, one penthouse (1 +
// 03 + 1). ConcClass, Syoki3, KBemSuteHaba and ClmTopHook are not set here, because the writer
// derives them from the other items and its two flags.
void fillSample(qrt95::JobSettings& s)
{
    s.KataSasihiki = "2";
    s.TekkinInpSw = "1";
    s.SD390Dia = "29";
    s.TekkinRitu = "5";
    s.Syoki_dmL1 = "45";
    s.Syoki_dmL2 = "40";
    s.Syoki_dmL3 = "25";
    s.Syoki_L1 = "35";
    s.Syoki_L2 = "30";
    s.Syoki_L3 = "25";
    s.AssetuSpec = "3";
    s.Syoki2_2 = "22";
    s.TikaSu = "1";
    s.TijoSu = "03";
    s.ToyaSu = "1";
    // Rows count from 1, so the first entry is a filler. Six names stand against five heights: the
    // last, PR, is the roof row.
    const char* names[] = {"", "B1", "01", "02", "03", "P1", "PR"};
    for (int i = 1; i <= 25; ++i) {
        s.KaiName[i] = i <= 6 ? names[i] : "";
        s.KaiHeight[i] = i <= 5 ? QString::number(3000 + i * 100) : "";
        // Past the five storeys the lengths equal the foundation's 35 and 30, the values the
        // reader puts in for an empty length.
        s.KaiL1[i] = i <= 5 ? "40" : "35";
        // Floor 2 differs from its neighbours, so a reader that mixed up rows would not pass.
        s.KaiL2[i] = i <= 5 ? (i == 2 ? "45" : "35") : "30";
    }
    s.KisoSyoki[1] = "300";
    s.KisoSyoki[2] = "0";
    s.ClmHoopRitu = "1.0";
    s.WallBeamSw = "上ｱﾝｶｰ下ｱﾝｶｰ";
    s.BeamHukuSpec = "15";
    s.PassSlabSpec = "10d150";
    s.cSlabBotKei = "10+13";
    s.cSlabBotHon = "2+1";
    s.cSlabTopKei = "13";
    s.cSlabTopHon = "2";
}

} // namespace

TEST(SyokiFile, WrittenFileReadsBackFieldForField)
{
    JobDir job;
    auto& s = qrt95::jobSettings();
    fillSample(s);
    // The two flags end up as the last two items: false, false gives "50" and "1"; true, true
    // gives "100" and "0".
    syoki::VuvSyoki_Write(s, /*conHaba100=*/false, /*clmTopHookAlways=*/false);
    // the writer's derived items stay in the record
    EXPECT_EQ(s.ConcClass, "45*40*25");
    EXPECT_EQ(s.Syoki3, "29");
    EXPECT_EQ(s.KBemSuteHaba, "50");
    EXPECT_EQ(s.ClmTopHook, "1");

    // This has to be a copy: s and r both refer to the one shared record, which the reset clears
    // before the file is read.
    const qrt95::JobSettings written = s;
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const auto& r = qrt95::jobSettings();
    EXPECT_EQ(r.KataSasihiki, written.KataSasihiki);
    EXPECT_EQ(r.TekkinInpSw, written.TekkinInpSw);
    EXPECT_EQ(r.Syoki3, "29");
    EXPECT_EQ(r.SD390Dia, "29");
    EXPECT_EQ(r.TekkinRitu, "5");
    EXPECT_EQ(r.ConcClass, "45*40*25");
    EXPECT_EQ(r.Syoki_dmL1, "45");
    EXPECT_EQ(r.Syoki_dmL2, "40");
    EXPECT_EQ(r.Syoki_dmL3, "25");
    EXPECT_EQ(r.Syoki_L1, "35");
    EXPECT_EQ(r.Syoki_L2, "30");
    EXPECT_EQ(r.Syoki_L3, "25");
    EXPECT_EQ(r.AssetuSpec, "3");
    EXPECT_EQ(r.Syoki2_2, "22");
    EXPECT_EQ(r.TikaSu, "1");
    EXPECT_EQ(r.TijoSu, "03");
    EXPECT_EQ(r.ToyaSu, "1");
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.KaiName[i], written.KaiName[i]);
        EXPECT_EQ(r.KaiHeight[i], written.KaiHeight[i]);
        EXPECT_EQ(r.KaiL1[i], written.KaiL1[i]);
        EXPECT_EQ(r.KaiL2[i], written.KaiL2[i]);
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(r.KisoSyoki[k], written.KisoSyoki[k]);
    EXPECT_EQ(r.ClmHoopRitu, "1.0");
    EXPECT_EQ(r.WallBeamSw, "上ｱﾝｶｰ下ｱﾝｶｰ");
    EXPECT_EQ(r.BeamHukuSpec, "15");
    EXPECT_EQ(r.PassSlabSpec, "10d150");
    EXPECT_EQ(r.cSlabBotKei, "10+13");
    EXPECT_EQ(r.cSlabBotHon, "2+1");
    EXPECT_EQ(r.cSlabTopKei, "13");
    EXPECT_EQ(r.cSlabTopHon, "2");
    EXPECT_EQ(r.KBemSuteHaba, "50");
    EXPECT_EQ(r.ClmTopHook, "1");
}

TEST(SyokiFile, TextsTheLayoutCannotHoldAreWrittenSoThatTheyReadBack)
{
    JobDir job;
    auto& s = qrt95::jobSettings();
    fillSample(s);
    // A row is stored as height-L1+L2, so a plus or minus inside a height would shift the split.
    // The writer cuts at the sign: "300+5" becomes "300", and "-500" leaves nothing.
    s.KaiHeight[1] = "300+5";   // typed into a five-character box
    s.KaiHeight[2] = "-500";    // stored unchecked by the Down arrow
    // Lengths take two characters in the row: "5" is padded to "05", "100" does not fit and is
    // emptied, and "5+" loses its sign before the padding.
    s.KaiL1[3] = "5";
    s.KaiL2[3] = "100";
    s.KaiL1[4] = "5+";
    s.Syoki_dmL1 = "5";
    // An empty middle part would leave a gap in the joined text, so it is written as 35, giving
    // "05*35*25".
    s.Syoki_dmL2 = "";
    s.SD390Dia = "5";
    // Quotes would end the item early. They are dropped and the comma stays, so one item is still
    // read as one.
    s.BeamHukuSpec = "0.5\",\"x";
    s.TekkinRitu = "4\"";
    syoki::VuvSyoki_Write(s, true, true);
    EXPECT_EQ(job.bytes("VuvSyoki.d8e").count("\r\n"), 35);
    EXPECT_EQ(s.KaiHeight[1], "300");
    EXPECT_EQ(s.KaiHeight[2], "");
    EXPECT_EQ(s.KaiL1[3], "05");
    EXPECT_EQ(s.KaiL2[3], "");
    EXPECT_EQ(s.KaiL1[4], "05");
    EXPECT_EQ(s.ConcClass, "05*35*25");
    EXPECT_EQ(s.Syoki3, "05");
    EXPECT_EQ(s.BeamHukuSpec, "0.5,x");

    // Taken after the write, so the comparison is with the cleaned values and not with what was
    // typed.
    const qrt95::JobSettings written = s;
    qrt95::resetJobSettings();
    qrt95::VuvSyoki_Open();
    const auto& r = qrt95::jobSettings();
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.KaiName[i], written.KaiName[i]);
        EXPECT_EQ(r.KaiHeight[i], written.KaiHeight[i]);
        // an empty length reads as the foundation length
        EXPECT_EQ(r.KaiL1[i], written.KaiL1[i].isEmpty() ? written.Syoki_L1 : written.KaiL1[i]);
        EXPECT_EQ(r.KaiL2[i], written.KaiL2[i].isEmpty() ? written.Syoki_L2 : written.KaiL2[i]);
    }
    EXPECT_EQ(r.Syoki_dmL1, "05");
    EXPECT_EQ(r.Syoki_dmL2, "35");
    EXPECT_EQ(r.Syoki_dmL3, "25");
    EXPECT_EQ(r.SD390Dia, "05");
    EXPECT_EQ(r.TekkinRitu, "4");
    EXPECT_EQ(r.BeamHukuSpec, "0.5,x");
    EXPECT_EQ(r.PassSlabSpec, written.PassSlabSpec);
    EXPECT_EQ(r.cSlabTopHon, written.cSlabTopHon);
    EXPECT_EQ(r.ClmTopHook, "0");
}

TEST(SyokiFile, LayoutIs35QuotedLinesInCp932)
{
    JobDir job;
    auto& s = qrt95::jobSettings();
    fillSample(s);
    s.SD390Dia = "0";
    s.KaiHeight[1] = "3500";
    s.KaiL1[1] = "40";
    s.KaiL2[1] = "35";
    syoki::VuvSyoki_Write(s, true, true);

    const QByteArray raw = job.bytes("VuvSyoki.d8e");
    EXPECT_EQ(raw.count("\r\n"), 35);
    EXPECT_FALSE(raw.contains("\n\n"));
    EXPECT_TRUE(raw.contains(vb::toCp932(QStringLiteral("\"上ｱﾝｶｰ下ｱﾝｶｰ\""))));
    // The last line also ends in a line break, so the split yields an empty piece behind the 35
    // lines.
    const QStringList lines = job.text("VuvSyoki.d8e").split("\r\n");
    ASSERT_GE(lines.size(), 35);
    EXPECT_EQ(lines[0], R"("2","1","0","5","45*40*25","35","30","25")");
    EXPECT_EQ(lines[1], R"("3","22","1","03","1")");
    // Floor i stands at lines[i + 1], so the 25 floors fill indexes 2 to 26.
    EXPECT_EQ(lines[2], R"("B1","3500-40+35")");
    EXPECT_EQ(lines[8], R"("","-35+30")");   // a row past the floors
    // The five level steps follow at 27 to 31, then one line of option items at 32 and the two
    // flag items at 33 and 34.
    EXPECT_EQ(lines[27], R"("300")");
    EXPECT_EQ(lines[31], R"("")");
    EXPECT_EQ(lines[33], R"("100")");
    EXPECT_EQ(lines[34], R"("0")");
}

TEST(SyokiFile, ReplacesAnEarlierFileWhole)
{
    JobDir job;
    // The old content is longer than the new file, so a write that did not truncate would leave a
    // tail of x behind.
    job.put("VuvSyoki.d8e", QString(5000, QLatin1Char('x')));
    auto& s = qrt95::jobSettings();
    fillSample(s);
    syoki::VuvSyoki_Write(s, true, true);
    EXPECT_FALSE(job.text("VuvSyoki.d8e").contains("xxx"));
    EXPECT_EQ(job.bytes("VuvSyoki.d8e").count("\r\n"), 35);
}

TEST(SyokiFile, StrStopMarkerHasCodeProgressAndEntryStep)
{
    JobDir job;
    syoki::SyokiStrStop_Write("01*00+000", 3, 1);
    // The code is quoted while the two numbers are bare.
    EXPECT_EQ(job.text("StrStop.d8e"), "\"01*00+000\",3,1\r\n");
}
