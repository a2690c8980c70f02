// The column list file: written by the window, read back through the shared reader.
#include "column/clm_list_fixture.h"

#include "lists/column/clm_list_file.h"
#include "platform/core/cp932.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QFileInfo>

using namespace lists;
using namespace clmlisttest;

namespace {

class ClmListFileTest : public ClmListTest {};

QStringList fileLines(int floor)
{
    return testsupport::readCp932File(jobFile(ClmListFileName(floor))).split("\r\n", Qt::SkipEmptyParts);
}

void expectSameMarks(const ClmMarkList& written, const ClmMarkList& read)
{
    ASSERT_EQ(read.size(), written.size());
    for (int i = 1; i <= written.size(); ++i)
        EXPECT_TRUE(ClmMark_SameListValues(written(i), read(i))) << "mark " << i << " " << written(i).ClmName.toStdString();
}

} // namespace

TEST_F(ClmListFileTest, FloorWrittenReadsBackUnchangedInWindows31J)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    m.marks.marks.push_back(fullOrdinary("C1"));
    ClmListMark round = fullOrdinary("C1");   // same name, round column: a mark of its own
    round.EnFlag = 1;
    round.HPkei = "9";                        // diameters of other lengths than two
    round.TopHPkei = "100";
    round.BotHPkei = "";
    round.HPtyp = "ｽﾊﾟｲﾗﾙ";
    round.DHPtyp = "*";
    round.VdiaHon.clear();
    round.HdiaHon.clear();
    round.WcHP.resize(2);
    m.marks.marks.push_back(round);
    m.marks.marks.push_back(wallColumn("WC3+123", 3, 2));
    ClmListMark empty;
    empty.ClmName = "P2";
    m.marks.marks.push_back(empty);

    ASSERT_TRUE(ClmList_Write(m, 3).ok());
    EXPECT_EQ(qrt95::jobContext().FloorNo, "03");

    const QByteArray bytes = testsupport::readBytes(jobFile("CLMlist03.d8e"));
    EXPECT_TRUE(bytes.contains(vb::toCp932("\"ｽﾊﾟｲﾗﾙ\"")));
    EXPECT_TRUE(bytes.contains(vb::toCp932("\"13T10B10\",\"100T100普B150普\"")));
    EXPECT_TRUE(bytes.startsWith("4\r\n"));

    const QStringList lines = fileLines(3);
    ASSERT_EQ(lines.size(), 1 + 2 + 3 + 6 + 1);
    // wall column: segment count before corner count on the mark line, corner lines first
    EXPECT_TRUE(lines[6].startsWith("0,\"WC3+123\",-1250.5,300,")) << lines[3].toStdString();
    EXPECT_TRUE(lines[6].endsWith(",2,3"));
    EXPECT_EQ(lines[7], "1000.25,-500,\"2＋2\",\"16+13\"");
    EXPECT_TRUE(lines[10].startsWith("\"単線ﾌｰﾌﾟ\",\"10\",\"200\",\"0\",\"0\",12.5,-7.25,800,"));
    EXPECT_TRUE(lines[12].contains("\"TB\",\"TB\""));

    expectSameMarks(m.marks, ClmList_Load(3, "1.5"));
}

TEST_F(ClmListFileTest, WriteRefreshesThePreviousFloorWithTheMainHoopValues)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    m.marks.marks.push_back(fullOrdinary("C1"));
    ClmListMark empty;
    empty.ClmName = "C2";
    empty.Hen.resize(4);
    m.marks.marks.push_back(empty);
    ASSERT_TRUE(ClmList_Write(m, 1).ok());

    ASSERT_EQ(m.mae.size(), 2);
    EXPECT_EQ(m.mae(1).HPkei, "13");
    EXPECT_EQ(m.mae(1).HPkan, "100");
    EXPECT_EQ(m.mae(1).TopHPkan, "100普");
    EXPECT_EQ(m.mae(2).HPkei, "0");
    EXPECT_EQ(m.mae(2).HPkan, "0");
    EXPECT_EQ(m.mae(2).HenSu(), 4);
    // the working marks keep their texts apart
    EXPECT_EQ(m.mark(1).HPkei, "13");
    EXPECT_EQ(m.mark(1).TopHPkei, "10");
}

TEST_F(ClmListFileTest, FloorWithoutMarksWritesTheCountAlone)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    ASSERT_TRUE(ClmList_Write(m, 12).ok());
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist12.d8e")), QByteArray("0\r\n"));
    EXPECT_EQ(ClmList_Load(12, "1.5").size(), 0);
    EXPECT_EQ(ClmList_Load(7, "1.5").size(), 0);   // missing file
}

TEST_F(ClmListFileTest, ListThatWouldNotReadBackIsNotWritten)
{
    ClmListModel before;
    before.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    before.marks.marks.push_back(fullOrdinary("C1"));
    ASSERT_TRUE(ClmList_Write(before, 2).ok());
    const QByteArray old = testsupport::readBytes(jobFile("CLMlist02.d8e"));

    struct Case {
        const char* label;
        std::function<void(ClmListMark&)> spoil;
    } cases[] = {
        {"quote before a comma", [](ClmListMark& k) { k.SKhon = "1\",2"; }},
        {"character without a code", [](ClmListMark& k) { k.HPtyp = QString::fromUtf8("通常☃"); }},
        {"line break", [](ClmListMark& k) { k.DHPkan = "1\r\n2"; }},
        {"number not finite", [](ClmListMark& k) { k.LayOfsX = std::numeric_limits<float>::infinity(); }},
        {"too many corner groups", [](ClmListMark& k) { k.WcSK.resize(kClmListMaxSubs + 1); }},
        {"hoop point not a number", [](ClmListMark& k) { k.WcHP.at(0).WcHPsy2 = std::nanf(""); }},
    };
    for (const Case& c : cases) {
        ClmListModel m;
        m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        m.mae.marks.push_back(fullOrdinary("CX"));
        m.marks.marks.push_back(fullOrdinary("C1"));
        m.marks.marks.push_back(fullOrdinary("C5"));
        c.spoil(m.mark(2));
        const ClmListWriteResult r = ClmList_Write(m, 2);
        EXPECT_EQ(r.status, ClmListWriteStatus::Unreadable) << c.label;
        EXPECT_EQ(r.markName, "C5") << c.label;
        EXPECT_FALSE(ClmListWrite_Message(r, 2).isEmpty());
        EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist02.d8e")), old) << c.label;
        ASSERT_EQ(m.mae.size(), 1) << c.label;
        EXPECT_EQ(m.mae(1).ClmName, "CX") << c.label;
    }
}

// More marks than a floor's file holds (which no gathering gives: it lists the floor's first 512)
// are told as such, never as a mark with a text that does not read back; the file stays.
TEST_F(ClmListFileTest, MoreMarksThanTheFileHoldsAreToldAsSuch)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    m.marks.marks.push_back(fullOrdinary("C1"));
    ASSERT_TRUE(ClmList_Write(m, 2).ok());
    const QByteArray old = testsupport::readBytes(jobFile("CLMlist02.d8e"));
    m.marks.marks.assign(size_t(kClmListMaxMarks) + 1, fullOrdinary("C1"));
    const ClmListWriteResult r = ClmList_Write(m, 2);
    EXPECT_EQ(r.status, ClmListWriteStatus::TooMany);
    EXPECT_EQ(ClmListWrite_Message(r, 2), "この階の柱リストは512符号までです。\rリストファイル CLMlist02.d8e は書き換えていません。");
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist02.d8e")), old);
}

// A floor whose file was not read whole is told as kept, also when a mark entered since would not
// read back: the window is left on that word, and the file stays as it was.
TEST_F(ClmListFileTest, FileNotReadWholeIsToldAsKeptBeforeAnyMarkIsChecked)
{
    testsupport::writeBytes(jobFile("CLMlist02.d8e"), "2\r\n0,\"C1\"");   // its bytes end within C1
    const QByteArray old = testsupport::readBytes(jobFile("CLMlist02.d8e"));
    ClmListModel m;
    m.saved = ClmList_Load(2, "1.5", nullptr, &m.savedKept);
    ASSERT_TRUE(m.savedKept.unreadRest());
    m.marks.marks.push_back(fullOrdinary("C1"));
    m.mark(1).LayOfsX = std::numeric_limits<float>::infinity();
    const ClmListWriteResult r = ClmList_Write(m, 2);
    EXPECT_EQ(r.status, ClmListWriteStatus::NotReadWhole);
    EXPECT_TRUE(ClmListWrite_Message(r, 2).contains(QStringLiteral("書き換えていません"))) << ClmListWrite_Message(r, 2).toStdString();
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist02.d8e")), old);
}

// A model not loaded from its floor's file (new, or its floor cleared) has read nothing: its write
// is refused and the file stays as it was, as in every list window.
TEST_F(ClmListFileTest, AModelThatReadNothingWritesNothing)
{
    testsupport::writeBytes(jobFile("CLMlist03.d8e"), "0\r\n");
    ClmListModel m;
    m.marks.marks.push_back(fullOrdinary("C1"));
    EXPECT_EQ(ClmList_Write(m, 3).status, ClmListWriteStatus::NotReadWhole);
    m.saved = ClmList_Load(3, "1.5", nullptr, &m.savedKept);
    m.clearFloor();
    m.marks.marks.push_back(fullOrdinary("C1"));
    EXPECT_EQ(ClmList_Write(m, 3).status, ClmListWriteStatus::NotReadWhole);
    EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist03.d8e")), QByteArray("0\r\n"));
    // read from its floor: written
    m.saved = ClmList_Load(3, "1.5", nullptr, &m.savedKept);
    EXPECT_TRUE(ClmList_Write(m, 3).ok());
    EXPECT_EQ(ClmList_Load(3, "1.5").size(), 1);
}

TEST_F(ClmListFileTest, FailedWriteLeavesTheFloorAloneAndSaysSo)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    m.mae.marks.push_back(fullOrdinary("CX"));
    m.marks.marks.push_back(fullOrdinary("C1"));
    // a folder stands where the file belongs
    vb::MkDir(jobFile("CLMlist04.d8e"));
    const ClmListWriteResult r = ClmList_Write(m, 4);
    EXPECT_EQ(r.status, ClmListWriteStatus::Failed);
    EXPECT_NE(r.errorNumber, 0);
    EXPECT_TRUE(ClmListWrite_Message(r, 4).contains("CLMlist04.d8e"));
    EXPECT_TRUE(QFileInfo(testsupport::localPath(jobFile("CLMlist04.d8e"))).isDir());
    ASSERT_EQ(m.mae.size(), 1);
    EXPECT_EQ(m.mae(1).ClmName, "CX");
}

TEST_F(ClmListFileTest, DamagedFileGivesTheMarksThatCanBeRead)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    m.marks.marks.push_back(fullOrdinary("C1"));
    m.marks.marks.push_back(wallColumn("W1+55", 2, 2));
    ASSERT_TRUE(ClmList_Write(m, 5).ok());
    QStringList lines = fileLines(5);
    // the file ends inside the wall column's second corner line
    lines = lines.mid(0, 5);
    lines << "7,8";
    testsupport::writeCp932File(jobFile("CLMlist05.d8e"), lines);

    const ClmMarkList read = ClmList_Load(5, "1.5");
    ASSERT_EQ(read.size(), 2);
    EXPECT_TRUE(ClmMark_SameListValues(read(1), m.mark(1)));
    EXPECT_EQ(read(2).ClmName, "W1+55");
    EXPECT_EQ(read(2).WcSKsu(), 1);
    EXPECT_EQ(read(2).WcHPsu(), 0);
}

// A list of the older layout (main hoop texts without joint values) is saved with the
// values it was read with: a spacing holding "T" or "B" keeps its older form, others are
// saved joined; either way the floor loads back unchanged, whatever the joint-hoop factor.
TEST_F(ClmListFileTest, OlderLayoutListIsSavedAsItWasRead)
{
    struct Case {
        const char* dia;
        const char* pitch;
        const char* ritu;
        const char* savedItems;   // items 13 and 14 as saved
    } cases[] = {
        {"13", "1T5", "", "\"13\",\"1T5\""},
        {"13", "1T5", "2.0", "\"13\",\"1T5\""},
        {"13", "100B", "1.0", "\"13\",\"100B\""},
        {"13", "200", "1.5", "\"13T13B13\",\"200T300B300\""},
        {"10", "150", "2.0", "\"10T10B10\",\"150TB\""},
    };
    for (const Case& c : cases) {
        qrt95::jobSettings().ClmHoopRitu = c.ritu;
        testsupport::writeCp932File(
            jobFile(ClmListFileName(6)),
            QStringList{"1", QString("0,\"C1\",0,0,\"4\",\"22\",\"\",\"\",\"\",\"\",\"\",\"\",\"%1\",\"%2\",\"通常\",\"\",\"\","
                                     "\"0\",\"\",\"\",1,0")
                                 .arg(c.dia, c.pitch),
                        "\"\",\"\",\"\",\"\",\"\",0,0,0,0,0,0,0,0"});
        ClmListModel m;
        m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        m.marks = ClmList_Load(6, c.ritu);
        ASSERT_TRUE(ClmList_Write(m, 6).ok()) << c.pitch;
        EXPECT_TRUE(fileLines(6).value(1).contains(c.savedItems)) << fileLines(6).value(1).toStdString();
        expectSameMarks(m.marks, ClmList_Load(6, c.ritu));
    }
    qrt95::jobSettings().ClmHoopRitu.clear();
}

// Texts of the joint hoops with the markers' letters in them come back as entered.
TEST_F(ClmListFileTest, JointHoopTextsWithMarkerLettersReadBack)
{
    ClmListModel m;
    m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    ClmListMark k = fullOrdinary("C1");
    k.TopHPkei = "1T2";
    k.BotHPkei = "3B4T5";
    k.TopHPkan = "";
    k.BotHPkan = "125普";
    m.marks.marks.push_back(k);
    ASSERT_TRUE(ClmList_Write(m, 7).ok());
    expectSameMarks(m.marks, ClmList_Load(7, "1.5"));
}
