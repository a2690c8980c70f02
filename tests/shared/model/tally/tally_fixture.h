/*
 * Writes working sheets into a job folder, reads result files back as lines, and gives tally tests
 * the same job settings to start from.
 */
#pragma once
// Job folders of written working sheets for the tally tests.
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/tally/tally_data.h"

#include "../test_job_fixture.h"

namespace qrt95::testing {

inline vb::Currency cur(double v) { return vb::CCur(v); }

inline SheetRow rebarRow(const QString& name, int16_t code, double length, double joints = 0)
{
    SheetRow r;
    r.T_MeiSyo = name;
    r.T_Kei = code;
    r.T_ZenNaga = cur(length);
    r.T_TugiteKasyo = cur(joints);
    return r;
}

inline SheetRow quantityRow(double conc, double plane = 0, double curved = 0, double deck = 0)
{
    SheetRow r;
    r.C_MeiSyo = QStringLiteral("行");
    r.C_ConcVol = cur(conc);
    r.C_HeimenKata = cur(plane);
    r.C_KyokumenKata = cur(curved);
    r.C_DeckKata = cur(deck);
    return r;
}

class TallyJobTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        // The settings are shared between tests, so they are reset here and again in TearDown; a
        // rate changed in one test must not reach the next. Rate 4 gives the factor 1.04 in the
        // expected weights, and 40 the lap of 40 d.
        resetJobSettings();
        JobSettings& s = jobSettings();
        s.TekkinRitu = QStringLiteral("4");
        s.Syoki_L1 = QStringLiteral("40");
        s.Syoki_dmL1 = QStringLiteral("40");
        s.AssetuSpec = QStringLiteral("0");
        s.KaiSu = 3;
    }
    void TearDown() override
    {
        resetJobSettings();
        JobFolderTest::TearDown();
    }

    void writeSheet(int kind, int floor, const QVector<SheetRow>& rows) const
    {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, floor, true)), rows));
    }

    QStringList jobFileLines(const QString& name) const
    {
        const QString text = vb::fromCp932(readAll(jobDir() + QLatin1Char('/') + name));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The closing line break leaves one empty piece, which is dropped. An empty file gives an
        // empty list.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

} // namespace qrt95::testing
