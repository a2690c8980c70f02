// The whole chain on a job whose stored dimensions (the floors' anchorage lengths, the job's L1,
// L2 and L3, the isolated footing's ﾍﾞｰｽ立上) are in a form a sheet would read otherwise than the
// calculation counts them ("3*5000", "3,500", "3-13", full-width digits, a trailing "d") or in
// one no entry writes ("1e3", "&H2D", eight digits, named where each run ends): every formula is
// written with the number the calculation counted, so the chain writes the files of the same job
// with that number (0 for one no entry writes), byte for byte; and another number changes the
// sheets of every calculation that writes the dimension (beams, walls, slabs, the slab on grade,
// stairs, the foundation wall, the footing), so each of them is shown to write it. (The settings
// file keeps a floor's lengths as plain numbers but for full-width digits.)
#include "whole_chain_job.h"

#include "shared/model/jobfiles/list_files.h"

#include <functional>

namespace wholechain {

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

} // namespace

class DimensionsChain : public WholeChain {
protected:
    // The chain run from the board's start: the files it wrote (the input `changed` left out).
    static std::map<QString, QByteArray> runChain(const QString& changed)
    {
        vbui::Forms::reset();
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
        std::map<QString, QByteArray> files;
        if (!runFrom(18, 0)) {
            ADD_FAILURE() << "no start panel";
            return files;
        }
        EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20, 21, 22, 23, 24})) << qPrintable(boxes());
        files = folderBytes();
        files.erase(changed);
        return files;
    }
};

TEST_F(DimensionsChain, ADimensionInAnyFormIsWrittenAsTheNumberTheCalculationCounted)
{
    using Settings = qrt95::JobSettings;
    const auto perFloor = [](vb::Array1<QString> Settings::*field) {
        return [field](const QString& v) {
            for (int f = 1; f <= kStoreys + 1; ++f)
                (qrt95::jobSettings().*field)(f) = v;
            qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, true);
            qrt95::VuvSyoki_Open();
            for (int f = 1; f <= kStoreys; ++f)
                ASSERT_EQ((qrt95::jobSettings().*field)(f), v) << f;
        };
    };
    const auto jobLengths = [](const QString& v) {
        Settings& s = qrt95::jobSettings();
        s.Syoki_L1 = s.Syoki_L2 = s.Syoki_L3 = v;
        for (int f = 1; f <= kStoreys + 1; ++f)   // no floor's own: every floor takes the job's
            s.KaiL1(f) = s.KaiL2(f) = QStringLiteral("0");
        qrt95::VuvSyoki_Write(s, true, true);
        qrt95::VuvSyoki_Open();
        ASSERT_EQ(qrt95::jobSettings().Syoki_L2, v);
    };
    const auto rise = [](const QString& v) {
        auto marks = qrt95::DksList_Read().marks;
        ASSERT_FALSE(marks.empty());
        marks.front().v(qrt95::DKSVhon) = QStringLiteral("4");
        marks.front().v(qrt95::DKSVkei) = QStringLiteral("13");
        marks.front().v(qrt95::DKSTatiag) = v;
        ASSERT_TRUE(qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    };
    const struct Case {
        const char* what;
        QString changed;   // the input file it stands in
        std::function<void(const QString&)> set;
        QString plain, other;            // the number as entered, and another one
        std::vector<const char*> forms;  // forms that count as `plain`
        QStringList reaches;             // the sheets (by their start) another number changes
        int named = 0;                   // the runs that name each form as counted as 0
    } cases[] = {
        {"every floor's L2", "VuvSyoki.d8e", perFloor(&Settings::KaiL2), "35", "30", {"３５"},
         {"DOMA_CT", "KWAL_CT", "SLAB_CT", "STEP_CT", "WALL_CT"}},
        {"the job's L1, L2 and L3", "VuvSyoki.d8e", jobLengths, "45", "50", {"45*5000", "45,500", "45-13", "４５", "45d"},
         {"BEAM_CT", "DOMA_CT", "KWAL_CT", "SLAB_CT", "STEP_CT", "WALL_CT"}},
        {"the job's L1, L2 and L3 no entry writes", "VuvSyoki.d8e", jobLengths, "0", "45", {"1e3", "&H2D", "12345678"},
         {"BEAM_CT", "DOMA_CT", "KWAL_CT", "SLAB_CT", "STEP_CT", "WALL_CT"}, 6},
        {"footing rise", "DKSlist.d8e", rise, "3", "5", {"3*5000", "3,500", "3-13", "３", "3d"}, {"KISO_CT"}},
    };
    const Settings settings = qrt95::jobSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = [&](const QString& value) {
            qrt95::jobSettings() = settings;
            writeJob();
            c.set(value);
            return runChain(c.changed);
        };
        const auto plain = run(c.plain);
        const auto other = run(c.other);
        QStringList reached;
        for (const auto& [name, bytes] : plain)
            if (const auto it = other.find(name); it == other.end() || it->second != bytes)
                for (const QString& sheet : c.reaches)
                    if (name.startsWith(sheet) && !reached.contains(sheet))
                        reached << sheet;
        reached.sort();
        EXPECT_EQ(reached, c.reaches);
        for (const char* form : c.forms) {
            SCOPED_TRACE(form);
            const size_t before = testsupport::dialogs().records().size();
            for (int k = 0; k < c.named; ++k)
                testsupport::dialogs().answer(vbui::vbOK);
            const auto files = run(q(form));
            EXPECT_EQ(testsupport::dialogs().pending(), 0);
            const auto& records = testsupport::dialogs().records();
            for (size_t k = before; k < records.size(); ++k)
                EXPECT_TRUE(records[k].text.contains(QStringLiteral("L2 ") + q(form))) << records[k].text.toStdString();
            EXPECT_EQ(files.size(), plain.size());
            for (const auto& [name, bytes] : files) {
                const auto it = plain.find(name);
                ASSERT_NE(it, plain.end()) << name.toStdString();
                EXPECT_TRUE(bytes == it->second) << name.toStdString() << " differs from the file of " << c.plain.toStdString();
            }
        }
    }
}

} // namespace wholechain
