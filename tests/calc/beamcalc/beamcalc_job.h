#pragma once
// An open job on the test's drive root with two floors of beams between two columns, their
// beam lists and the column sheet of level 01, written through the shared-model writers.
#include "beamcalc_fixture.h"
#include "support/test_support.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFile>

namespace beamtest {

class BeamJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        qrt95::JobContext& j = qrt95::jobContext();
        j.DriveInUse = QStringLiteral("D:");
        j.DataFolder = QStringLiteral("\\VUZodeデータ");
        j.KojiNo = QStringLiteral("001");
        j.KojiMei = QStringLiteral("テスト");
        j.SekiDay = QStringLiteral("2026_12_19");
        j.KojiFolder = QStringLiteral("\\VUZodeデータ\\d8e_001_テスト\\");
        ASSERT_TRUE(QDir().mkpath(jobDir()));
        qrt95::JobSettings& s = settings("1", "2");
        s.KaiSu = 1;
        for (int16_t f = 1; f <= 2; ++f) {
            const std::vector<qrt95::ColumnRec> cols = {column(QStringLiteral("C1"), 0, 0).rec,
                                                        column(QStringLiteral("C1"), 6000, 0).rec};
            qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), cols);
            ASSERT_TRUE(qrt95::BeamFile_Write(f, {spanBeam(QStringLiteral("G1"))}));
            std::vector<qrt95::BeamMarkRecord> marks = {listMark()};
            ASSERT_TRUE(qrt95::BemList_Write(f, marks).ok());
        }
        qrt95::SheetRow col;
        col.C_MeiSyo = QStringLiteral("柱・(C1)");
        col.C_KataSiki = QStringLiteral("(0.60+0.60)*2*3.50");
        ASSERT_TRUE(qrt95::SheetFile_Write(sheetPath(qrt95::COLM, 1, false), {col}));
    }

    static qrt95::BeamMarkRecord listMark()
    {
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
        barCounts(m, QStringLiteral("22"), {"2", "2", "2", "2", "2", "2"});
        m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
        m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
        m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
        return m;
    }
    static QString jobDir() { return testsupport::driveRoot() + QStringLiteral("/D/VUZodeデータ/d8e_001_テスト"); }
    static QString jobFile(const QString& name) { return jobDir() + QLatin1Char('/') + name; }
    // a slab list that promises three marks and holds half of one
    static void damageSlabList()
    {
        testsupport::writeCp932File(jobFile(QStringLiteral("SLBlist.d8e")), QStringList{"3", "\"S1\",\"200\""});
    }
    static bool exists(const QString& name) { return QFile::exists(jobFile(name)); }
    static QString sheetPath(int kind, int nn, bool working)
    {
        return qrt95::JobFilePath(qrt95::SheetFile_Name(kind, nn, working));
    }
    static QVector<qrt95::SheetRow> sheet(int kind, int nn, bool working)
    {
        return qrt95::SheetFile_ReadPath(sheetPath(kind, nn, working), kind);
    }
};

} // namespace beamtest
