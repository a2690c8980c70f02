#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include "test_job_fixture.h"

#include <QRegularExpression>

using namespace qrt95;
using qrt95::testing::JobFolderTest;

namespace {

// Fields 1 to 5.
QString head(int i) { return QString("\"名称%1\",\"m3\",1.5,%1,3.25").arg(i); }
const QString kMiddle = "\"a\",3,\"b\",1.25,.5,\"c\",2,4,5,6";   // fields 12 to 21

// A row of the current layout: field 6 and 22 end with "***", field 11 present, 26 sub-base values.
QString currentRow(int i, const QString& formula = "2*3")
{
    QStringList sub;
    for (int f = 27; f <= 52; ++f)
        sub << QString::number(f);
    return head(i) + ",\"" + formula + "***\",1,2,3,4,5," + kMiddle + ",\"備考***\",\"d\",1.5,3,12.5," + sub.join(',');
}

// A row of the older layout: no marks, no field 11, t1 and t2 and two currency values.
QString olderRow(int i, const QString& formula, double area, double t1, double t2)
{
    return head(i) + ",\"" + formula + "\",1,2,3,4," + kMiddle + ",\"備考\",\"d\",1.5,3," + QString::number(area) + ","
        + QString::number(t1) + "," + QString::number(t2) + ",7.5,8.5";
}

} // namespace

TEST_F(JobFolderTest, SheetCategoryReadReadsCurrentAndOlderRows)
{
    writeLines("COLM_CTG_LST03.d8e", {currentRow(1), currentRow(2, "")});
    vb::Array1<SheetRow> rows;
    rows.ReDim(10);
    rows(5).C_MeiSyo = "stale";
    int16_t count = -1;
    SheetCategory_Read(6, 3, count, rows);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows(5).C_MeiSyo, "");
    const SheetRow& r = rows(1);
    EXPECT_EQ(r.RowNo, 1);
    EXPECT_EQ(r.C_MeiSyo, "名称1");
    EXPECT_EQ(r.C_ConcTi.toDouble(), 1.5);
    EXPECT_EQ(r.C_ConcKasyo, 1);
    EXPECT_EQ(r.C_KataSiki, "2*3");
    EXPECT_EQ(r.C_KyokumenKata.toDouble(), 4);
    EXPECT_EQ(r.C_DeckKata.toDouble(), 5);
    EXPECT_EQ(r.T_TugiteSu, 0.5f);
    EXPECT_EQ(r.T_TugiteKasyo.toDouble(), 6);
    EXPECT_EQ(r.StGr_MeiSyo, "備考");
    EXPECT_EQ(r.StGr_Menseki, 1.5f);
    EXPECT_EQ(r.StGr_MensekiKei.toDouble(), 12.5);
    EXPECT_EQ(r.KisoSuteAtu, 27);
    EXPECT_EQ(r.DomaSunaM3, 52);
    EXPECT_EQ(rows(2).RowNo, 2);
    EXPECT_EQ(rows(2).C_KataSiki, "");   // an empty formula of the current layout
    EXPECT_EQ(rows(2).C_DeckKata.toDouble(), 5);

    struct Case {
        int16_t kind;
        SheetField first;   // first upgraded field
    } cases[] = {{3, SheetField::DomaSuteAtu}, {10, SheetField::DomaSuteAtu}, {6, SheetField::KisoSuteAtu},
                 {0, SheetField::KisoSuteAtu}};
    for (const Case& c : cases) {
        writeLines(SheetCategory_Key(c.kind) + "01.d8e",
                   {olderRow(1, "2*3", 12.5, 0.1, 0.05), olderRow(2, "", 4, 0.2, 0.1)});
        SheetCategory_Read(c.kind, 1, count, rows);
        ASSERT_EQ(count, 2) << c.kind;
        const SheetRow& o = rows(1);
        EXPECT_EQ(o.C_KataSiki, "2*3");
        EXPECT_EQ(o.C_KyokumenKata.toDouble(), 4);
        EXPECT_EQ(o.C_DeckKata.toDouble(), 0);
        EXPECT_EQ(o.StGr_MeiSyo, "備考");
        const float expect[] = {0.1f, 12.5f, 12.5f * 0.1f, 0.05f, 12.5f, 12.5f * 0.05f};
        const int first = int(c.first);
        for (int f = int(kSubBaseFirst); f <= int(kSubBaseLast); ++f) {
            const bool upgraded = f >= first && f < first + 6;
            EXPECT_FLOAT_EQ(o.subBase(SheetField(f)), upgraded ? expect[f - first] : 0.0f)
                << c.kind << " field " << SheetField_Def(SheetField(f)).name;
        }
        // The second row has an empty formula, yet still uses the older values.
        EXPECT_FLOAT_EQ(rows(2).subBase(SheetField(first + 2)), 0.8f) << c.kind;
        EXPECT_EQ(rows(2).RowNo, 2);
    }
    EXPECT_NEAR(rows(1).KisoSuteM3, 1.25, 1e-6);
    EXPECT_NEAR(rows(1).KisoJariM3, 0.625, 1e-6);
}

TEST_F(JobFolderTest, SheetCategoryReadOnMissingAndDamagedFiles)
{
    vb::Array1<SheetRow> rows;
    rows.ReDim(kSheetMaxRows + 5);
    int16_t count = -1;

    SheetCategory_Read(7, 2, count, rows);   // no file
    EXPECT_EQ(count, 0);
    writeLines("ZAT3_CTG_LST02.d8e", {currentRow(1)});
    SheetCategory_Read(14, 2, count, rows);  // no such kind
    EXPECT_EQ(count, 0);
    SheetCategory_Read(-1, 2, count, rows);
    EXPECT_EQ(count, 0);

    // A last row cut short ends the reading and is counted with what it holds.
    writeLines("BEAM_CTG_LST02.d8e", {currentRow(1), currentRow(2).left(60)});
    SheetCategory_Read(7, 2, count, rows);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rows(1).DomaSunaM3, 52);
    EXPECT_EQ(rows(2).C_MeiSyo, "名称2");
    EXPECT_EQ(rows(2).RowNo, 2);
    EXPECT_EQ(rows(2).DomaSunaM3, 0);

    int16_t damaged = -1;
    SheetCategory_Read(7, 2, count, rows, &damaged);
    EXPECT_EQ(damaged, 2);

    // At most 5000 rows, and never more than the array holds.
    QStringList many;
    for (int i = 1; i <= kSheetMaxRows + 2; ++i)
        many << currentRow(i);
    writeLines("SLAB_CTG_LST26.d8e", many);
    SheetCategory_Read(8, 26, count, rows);
    EXPECT_EQ(count, kSheetMaxRows);
    EXPECT_EQ(rows(kSheetMaxRows).C_MeiSyo, QString("名称%1").arg(kSheetMaxRows));
    EXPECT_EQ(rows(kSheetMaxRows + 1).C_MeiSyo, "");
    vb::Array1<SheetRow> few(3);
    SheetCategory_Read(8, 26, count, few);
    EXPECT_EQ(count, 3);
}

// The rows read into a vector used for sheet after sheet: sized to each sheet, every row as
// SheetCategory_Read gives it, nothing left over from the sheet before (field 11 and the sub-base
// values that a row of the older layout does not hold).
TEST_F(JobFolderTest, SheetCategoryRowsReusedFromSheetToSheet)
{
    QStringList many;
    for (int i = 1; i <= 6; ++i)
        many << currentRow(i);
    writeLines("COLM_CTG_LST01.d8e", many);
    writeLines("COLM_CTG_LST02.d8e", {olderRow(1, "2*3", 12.5, 0.1, 0.05), currentRow(2)});
    writeLines("COLM_CTG_LST03.d8e", {currentRow(1), currentRow(2).left(60)});
    writeLines("COLM_CTG_LST04.d8e", {currentRow(1), "", ""});
    struct Case {
        int16_t floor;
        int count;
        int16_t damaged;
    } cases[] = {{1, 6, 0}, {2, 3, 3}, {3, 2, 2}, {1, 6, 0}, {4, 1, 0}, {5, 0, 0}, {3, 2, 2}};
    std::vector<SheetRow> rows;
    for (const Case& c : cases) {
        int16_t damaged = -1;
        SheetCategory_Rows(6, c.floor, rows, &damaged);
        ASSERT_EQ(int(rows.size()), c.count) << c.floor;
        EXPECT_EQ(damaged, c.damaged) << c.floor;
        vb::Array1<SheetRow> expected(kSheetMaxRows);
        int16_t count = 0;
        SheetCategory_Read(6, c.floor, count, expected);
        ASSERT_EQ(count, c.count) << c.floor;
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(SheetRow_Line(rows[size_t(i - 1)]), SheetRow_Line(expected(i))) << c.floor << " row " << i;
            EXPECT_EQ(rows[size_t(i - 1)].RowNo, i);
        }
    }
    SheetCategory_Rows(14, 1, rows);   // no such kind
    EXPECT_TRUE(rows.empty());
}

TEST_F(JobFolderTest, SheetCategoryDeleteRemovesTheBlockOnly)
{
    QStringList all;
    for (int floor : {0, 1, 2, 3, 4})
        for (int kind : {5, 6, 7, 8}) {
            const QString name = SheetCategory_Key(kind) + QString("%1.d8e").arg(floor, 2, 10, QChar('0'));
            writeLines(name, {currentRow(1)});
            all << name;
        }
    QFile::remove(jobDir() + "/BEAM_CTG_LST02.d8e");   // a missing one is skipped
    writeLines("tytle.d8e", {"\"x\",\"1\",1,150"});

    SheetCategory_Delete(1, 3, 6, 7);
    SheetCategory_Delete(0, 4, 14, 20);   // no such kinds
    SheetCategory_Delete(100, 100, 5, 8); // would be suffix 00: floor 0 stays
    for (const QString& name : all) {
        const bool inBlock = name.contains(QRegularExpression("^(COLM|BEAM)_CTG_LST0[123]"));
        EXPECT_EQ(jobFileExists(name), !inBlock) << name.toStdString();
    }
    EXPECT_TRUE(jobFileExists("tytle.d8e"));
}

// The formwork formula and the remark carry the layout mark on file; texts of their own
// with stars, commas and quotes-free CP932 come back as they were written.
TEST_F(JobFolderTest, SheetRowTextsWithStarsReadBackAsWritten)
{
    const QStringList texts{"(0.6+0.6)*2*", "備考*", "**", "*", "a***b", "2*3,4", "", "ｶﾅ＊*",
                            "(0.6+0.6)*2*3.5***", "***", "a***b***"};
    vb::Array1<SheetRow> rows;
    rows.ReDim(texts.size());
    for (int i = 1; i <= texts.size(); ++i) {
        rows(i).C_MeiSyo = QString("行%1").arg(i);
        rows(i).C_KataSiki = texts[i - 1];
        rows(i).StGr_MeiSyo = texts[texts.size() - i];
    }
    ASSERT_TRUE(SheetCategory_Write(6, 3, int16_t(texts.size()), rows, true));
    vb::Array1<SheetRow> back;
    back.ReDim(texts.size());
    int16_t count = 0;
    SheetCategory_Read(6, 3, count, back);
    ASSERT_EQ(count, texts.size());
    for (int i = 1; i <= texts.size(); ++i) {
        EXPECT_EQ(back(i).C_KataSiki, rows(i).C_KataSiki) << i;
        EXPECT_EQ(back(i).StGr_MeiSyo, rows(i).StGr_MeiSyo) << i;
    }
}

// A formwork formula and a remark that themselves end in "***", read from a file, are saved
// as they were read and read back whole.
TEST_F(JobFolderTest, SheetRowTextsEndingInTheMarkSurviveASave)
{
    writeLines("COLM_CTG_LST03.d8e", {currentRow(1, "(0.6+0.6)*2*3.5***"), currentRow(2)});
    vb::Array1<SheetRow> rows;
    rows.ReDim(2);
    int16_t count = 0;
    SheetCategory_Read(6, 3, count, rows);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows(1).C_KataSiki, "(0.6+0.6)*2*3.5***");
    EXPECT_EQ(rows(2).C_KataSiki, "2*3");
    rows(2).StGr_MeiSyo = "備考***";
    for (int save = 1; save <= 2; ++save) {
        ASSERT_TRUE(SheetCategory_Write(6, 3, 2, rows, true));
        vb::Array1<SheetRow> back;
        back.ReDim(2);
        SheetCategory_Read(6, 3, count, back);
        ASSERT_EQ(count, 2);
        EXPECT_EQ(back(1).C_KataSiki, "(0.6+0.6)*2*3.5***") << save;
        EXPECT_EQ(back(2).C_KataSiki, "2*3") << save;
        EXPECT_EQ(back(2).StGr_MeiSyo, "備考***") << save;
        rows = back;
    }
}

// A damaged row in the middle of a sheet ends the reading there: the rows before it and the
// fields of the damaged row before the damage are read, the rows after it are not, and the
// caller learns which row it was. Numbers written in any form the writer uses read whole.
TEST_F(JobFolderTest, SheetCategoryReadStopsAtADamagedRowInTheMiddle)
{
    vb::Array1<SheetRow> rows;
    rows.ReDim(10);
    struct Case {
        const char* what;
        QString from, to;   // replaced in row 2
        bool damaged;
        double field3;      // of row 2 as read
    } cases[] = {
        {"letters in a currency field", "1.5,2,3.25", "abc,2,3.25", true, 0},
        {"a number with a tail", "1.5,2,3.25", "1.5x,2,3.25", true, 0},
        {"letters in a 16-bit field", "1.5,2,3.25", "1.5,2y,3.25", true, 1.5},
        {"a 16-bit field out of range", "1.5,2,3.25", "1.5,40000,3.25", true, 1.5},
        {"a single past its range", ",1.5,3,12.5,", ",1E+39,3,12.5,", true, 1.5},
        {"two signs", "1.5,2,3.25", "--1.5,2,3.25", true, 0},
        {"blanks, signs, exponents", "1.5,2,3.25", " +1.5 ,2,-3.25E+0", false, 1.5},
        {"a point without digits before it", "1.5,2,3.25", ".5,2,3.25", false, 0.5},
        {"an empty number field", "1.5,2,3.25", ",2,3.25", false, 0},
    };
    for (const Case& c : cases) {
        QString damagedLine = currentRow(2);
        ASSERT_TRUE(damagedLine.contains(c.from)) << c.what;
        damagedLine.replace(c.from, c.to);
        writeLines("KISO_CTG_LST01.d8e", {currentRow(1), damagedLine, currentRow(3), currentRow(4)});
        int16_t count = -1, damaged = -1;
        SheetCategory_Read(0, 1, count, rows, &damaged);
        EXPECT_EQ(count, c.damaged ? 2 : 4) << c.what;
        EXPECT_EQ(damaged, c.damaged ? 2 : 0) << c.what;
        EXPECT_EQ(rows(1).DomaSunaM3, 52) << c.what;
        EXPECT_EQ(rows(2).C_MeiSyo, "名称2") << c.what;
        EXPECT_DOUBLE_EQ(rows(2).C_ConcTi.toDouble(), c.field3) << c.what;
        EXPECT_EQ(rows(3).C_MeiSyo, c.damaged ? "" : "名称3") << c.what;
        // the reading without the damage report gives the same rows
        int16_t plain = -1;
        SheetCategory_Read(0, 1, plain, rows);
        EXPECT_EQ(plain, count) << c.what;
    }
}

namespace {

// Every field of currentRow(i) as the reader gives it.
void expectCurrentRow(const SheetRow& r, int i, const char* what)
{
    SCOPED_TRACE(::testing::Message() << what << ", row " << i);
    EXPECT_EQ(r.RowNo, i);
    EXPECT_EQ(r.C_MeiSyo, QString("名称%1").arg(i));
    EXPECT_EQ(r.C_ConcSiki, "m3");
    EXPECT_EQ(r.C_ConcTi.toDouble(), 1.5);
    EXPECT_EQ(r.C_ConcKasyo, i);
    EXPECT_EQ(r.C_ConcVol.toDouble(), 3.25);
    EXPECT_EQ(r.C_KataSiki, "2*3");
    EXPECT_EQ(r.C_KataTi.toDouble(), 1);
    EXPECT_EQ(r.C_KataKasyo, 2);
    EXPECT_EQ(r.C_HeimenKata.toDouble(), 3);
    EXPECT_EQ(r.C_KyokumenKata.toDouble(), 4);
    EXPECT_EQ(r.C_DeckKata.toDouble(), 5);
    EXPECT_EQ(r.T_MeiSyo, "a");
    EXPECT_EQ(r.T_Kei, 3);
    EXPECT_EQ(r.T_NagaSiki, "b");
    EXPECT_EQ(r.T_TaniNaga.toDouble(), 1.25);
    EXPECT_EQ(r.T_TugiteSu, 0.5f);
    EXPECT_EQ(r.T_HonSiki, "c");
    EXPECT_EQ(r.T_HonSu.toDouble(), 2);
    EXPECT_EQ(r.T_Kasyo, 4);
    EXPECT_EQ(r.T_ZenNaga.toDouble(), 5);
    EXPECT_EQ(r.T_TugiteKasyo.toDouble(), 6);
    EXPECT_EQ(r.StGr_MeiSyo, "備考");
    EXPECT_EQ(r.StGr_Siki, "d");
    EXPECT_EQ(r.StGr_Menseki, 1.5f);
    EXPECT_EQ(r.StGr_Kasyo, 3);
    EXPECT_EQ(r.StGr_MensekiKei.toDouble(), 12.5);
    const std::array<float, 26> sub = r.subBaseValues();
    for (size_t k = 0; k < sub.size(); ++k)
        EXPECT_EQ(sub[k], float(27 + k)) << "sub-base item " << k;
}

} // namespace

// A row in any form Input # reads reads as the same row among rows in the writer's form, and
// the rows after it stay in step, in the sheets' reader and in the earthwork sheet's.
TEST_F(JobFolderTest, SheetRowsInEveryFormReadAlike)
{
    struct Case {
        const char* what;
        QString from, to;   // replaced in row 2
    } cases[] = {
        {"the writer's form", "", ""},
        {"blanks around texts and numbers", "\"名称2\",\"m3\",1.5,2,", " \"名称2\" , \"m3\" , 1.5 ,2 ,"},
        {"an unquoted text", "\"名称2\",", "名称2,"},
        {"a quote inside a text", "\"a\",3,", "\"a\"\",3,"},
        {"numbers in other forms", "1.5,2,3.25,", "+1.5,2.0,325E-2,"},
        {"zeros written out", ",27,28,", ",27.0,28.00,"},
        {"the row over two lines", "5,\"a\"", "5\r\n\"a\""},
        {"a blank line before the row", "\"名称2\"", "\r\n  \r\n\"名称2\""},
    };
    for (const Case& c : cases) {
        QString line = currentRow(2);
        ASSERT_TRUE(line.contains(c.from)) << c.what;
        if (!c.from.isEmpty())
            line.replace(c.from, c.to);
        const bool quoteInside = QString(c.what) == "a quote inside a text";
        for (const char* end : {"\r\n", "\n"}) {
            QByteArray bytes;
            for (const QString& l : {currentRow(1), line, currentRow(3)})
                bytes += vb::toCp932(QString(l).replace("\r\n", end)) + end;
            writeBytes("KISO_CTG_LST01.d8e", bytes);
            SCOPED_TRACE(::testing::Message() << c.what << (end[0] == '\n' ? ", line feeds" : ", CR LF"));

            vb::Array1<SheetRow> rows;
            rows.ReDim(10);
            int16_t count = -1, damaged = -1;
            SheetCategory_Read(0, 1, count, rows, &damaged);
            ASSERT_EQ(count, 3);
            EXPECT_EQ(damaged, 0);
            const QVector<SheetRow> earth = SheetFile_ReadPath(
                JobFilePath("KISO_CTG_LST01.d8e"), 0, &damaged, SheetSubBaseLayout::SubBaseMarkOfTheRow);
            ASSERT_EQ(earth.size(), 3);
            EXPECT_EQ(damaged, 0);
            for (int i = 1; i <= 3; ++i) {
                SheetRow r = rows(i), e = earth[i - 1];
                if (i == 2 && quoteInside) {
                    EXPECT_EQ(r.T_MeiSyo, "a\"");
                    EXPECT_EQ(e.T_MeiSyo, "a\"");
                    r.T_MeiSyo = e.T_MeiSyo = "a";
                }
                expectCurrentRow(r, i, "the sheets' reader");
                expectCurrentRow(e, i, "the earthwork sheet's reader");
            }
        }
    }
}

// A row whose figures overflow a single (a length of 31 digits) reads, saves and reads back as
// the same rows: the figures the writer writes read again as they were.
TEST_F(JobFolderTest, SheetRowOfOverflowingFiguresReadsBackAfterASave)
{
    writeBytes("KISO_CT01.d8e", QByteArray("\x2c\x33\x31\x2c\x33\x32\x2c\x33\x33\x2c\x33\x34\x2c\xa6\x35\x2c\x33\x36\x2c\x33\x37\x2c\x33\x38\x2c\x33\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x34\x2c\x34\x35\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x39\x2c\x34\x30\x2c\x34\x31\x30\x2c\x30\x2c\x30\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x33\x2c\x34\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x34\x2c\x34\x35\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x30\x2c\x35\x30\x31\x30\x2c\x30\x2c\x30\x32\x32\x32\x32\x32\x72\x32\x32\x32\x32\x32\x32\x32\x33\x2c\x34\x32\x32\x32\x32\x32\x32\x32\x32\x32\x33\x36\x2c\x33\x37\x2c\x33\x2c\x30\xff\xff\xff\x2c\x30\x2c\x30\x2c\x30\x2c\x35\x30\x33\x36\x2c\x33\x37\x2c\x33\x2c\x30\xff\xff\xff\xff\xff\xff\xff\x04\xff\xff\xff\xff\xff\xff\xff\xff\xff\x22\x2c\x22\x6d\x33\x22\x22\x2c\x31\x2c", 213));
    const QString path = JobFilePath(SheetFile_Name(0, 1, false));
    const QVector<SheetRow> first = SheetFile_ReadPath(path, 0);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(SheetFile_Write(path, first));
    const QVector<SheetRow> back = SheetFile_ReadPath(path, 0);
    ASSERT_EQ(back.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(SheetRow_Line(back[i]), SheetRow_Line(first[i])) << i;
}
