#pragma once
// An open job on the test's drive root with two floors of beams between two columns, their
// beam lists and the column sheet of level 01, written through the shared-model writers.
#include "support/sheet_rows.h"
#include "beamcalc_fixture.h"
#include "support/calc_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFile>

namespace beamtest {

class BeamJob : public testsupport::CalcJobTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openJob(QStringLiteral("2026_12_19")));
        qrt95::JobSettings& s = settings("1", "2");
        s.KaiSu = 1;
        for (int16_t f = 1; f <= 2; ++f) {
            const std::vector<qrt95::ColumnRec> cols = {column(QStringLiteral("C1"), 0, 0).rec,
                                                        column(QStringLiteral("C1"), 6000, 0).rec};
            qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), cols, qrt95::MayRewrite::Yes);
            ASSERT_TRUE(qrt95::BeamFile_Write(f, {spanBeam(QStringLiteral("G1"))}, qrt95::MayRewrite::Yes));
            std::vector<qrt95::BeamMarkRecord> marks = {listMark()};
            ASSERT_TRUE(qrt95::BemList_Write(f, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
        }
        qrt95::SheetRow col;
        col.C_MeiSyo = QStringLiteral("柱・(C1)");
        testsupport::addColumnFormwork(col);   // the deductions take from it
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
    // a slab list that promises three marks and holds half of one
    static void damageSlabList()
    {
        testsupport::writeCp932File(jobFile(QStringLiteral("SLBlist.d8e")), QStringList{"3", "\"S1\",\"200\""});
    }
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
