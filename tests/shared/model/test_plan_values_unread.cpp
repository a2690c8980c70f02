// The plan files' readers on a value too large for its field: the element is kept with the value
// 0 and the field's caption and text, the elements after it are read as they stand, and the
// reading says the file was not read whole, so that no window writes it over unasked.
#include "test_job_fixture.h"

#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"

#include <functional>

namespace qrt95 {
namespace {

using testing::JobFolderTest;

class PlanValuesUnreadTest : public JobFolderTest {
protected:
    // The job file `name` with its only field "4321" replaced by `text`.
    void damage(const QString& name, const char* text) const
    {
        QByteArray bytes = readAll(jobDir() + QLatin1Char('/') + name);
        ASSERT_EQ(bytes.count("4321"), 1) << name.toStdString();
        bytes.replace("4321", text);
        writeBytes(name, bytes);
    }
};

std::vector<LineArc> square(float x, float y, float side)
{
    return {{x, y, 0, x + side, y}, {x + side, y, 0, x + side, y + side}, {x + side, y + side, 0, x, y + side},
            {x, y + side, 0, x, y}};
}

// What a reading of two elements gave: the first's value and unread fields, whether the second
// is as written, and the reading's answer.
struct Read {
    size_t count = 0;
    float first = -1;
    std::vector<PlanFieldsUnread::Field> unread;
    bool secondAsWritten = false;
    MayRewrite rewrite = MayRewrite::Yes;
};

template <class Rec>
Read readOf(const std::vector<Rec>& read, const Rec& second, float (*value)(const Rec&), const ReadReport& r)
{
    Read out;
    out.count = read.size();
    if (read.size() == 2) {
        out.first = value(read[0]);
        out.unread = read[0].unread.fields();
        out.secondAsWritten = read[1] == second && read[1].unread.empty();
    }
    out.rewrite = r.mayRewrite();
    return out;
}

TEST_F(PlanValuesUnreadTest, AValueTooLargeForItsFieldIsKeptAsZeroWithItsCaptionAndTheFileIsNotReadWhole)
{
    const struct Case {
        const char* what;
        QString file;
        const char* text;      // what stands in the file for the first element's value
        const char* caption;   // its field's
        std::function<Read()> writeAndRead;   // two elements, the first's value 4321, read back
    } cases[] = {
        {"a column's section area", ClmTogoFileName(1), "1E+39", "断面積",
         [] {
             ColumnRec a{QStringLiteral("C1"), 0, 0, 1000, 1000, 4321, 2.4f, {1}, square(700, 700, 600)};
             ColumnRec b{QStringLiteral("C2"), 0, 0, 7000, 1000, 0.36f, 2.4f, {2}, square(6700, 700, 600)};
             const std::vector<ColumnRec> written{a, b};
             const QString path = JobFilePath(ClmTogoFileName(1));
             EXPECT_EQ(TogoClum_Write(path, written, MayRewrite::Yes), JobFileWriteStatus::Written);
             return std::function<Read()>([written, path] {
                 ReadReport r;
                 return readOf<ColumnRec>(TogoClum_ReadFile(path, {}, &r), written[1],
                                          [](const ColumnRec& c) { return c.Menseki; }, r);
             });
         }()},
        {"a column part's edge radius", ClmPartFileName(1), "1E+39", "外形線",
         [] {
             const auto part = [](float x, float r) {
                 ColumnPartRec p;
                 p.TogoFlag = 1;
                 for (const LineArc& e : square(x, 700, 600))
                     p.Edges.push_back({2, e});
                 p.Edges[0].e.R = r;
                 return p;
             };
             const std::vector<ColumnPartRec> written{part(700, 4321), part(6700, 0)};
             const QString path = JobFilePath(ClmPartFileName(1));
             EXPECT_EQ(PartClum_Write(path, written, MayRewrite::Yes), JobFileWriteStatus::Written);
             return std::function<Read()>([written, path] {
                 ReadReport r;
                 return readOf<ColumnPartRec>(PartClum_Read(path, {}, &r), written[1],
                                              [](const ColumnPartRec& p) { return p.Edges.at(0).e.R; }, r);
             });
         }()},
        {"a footing's perimeter", KisoFileName(1), "1E+39", "周長",
         [] {
             const std::vector<KisoRec> written{{QStringLiteral("F1"), 2000, 2000, 4, 4321, square(1000, 1000, 2000)},
                                                {QStringLiteral("F2"), 8000, 2000, 4, 8000, square(7000, 1000, 2000)}};
             EXPECT_TRUE(KisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<KisoRec>(KisoFile_Read(1, kMaxFootings, &r), written[1].stored(),
                                        [](const KisoRec& f) { return f.DksPerim; }, r);
             });
         }()},
        {"a strip footing's width", CfKisoFileName(1), "40000", "幅",
         [] {
             CfKisoRec a, b;
             a.CftName = QStringLiteral("S1");
             a.CftWidth = 4321;
             a.CftAxis = {1000, 1000, 0, 7000, 1000};
             b = a;
             b.CftName = QStringLiteral("S2");
             b.CftWidth = 800;
             const std::vector<CfKisoRec> written{a, b};
             EXPECT_TRUE(CfKisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<CfKisoRec>(CfKisoFile_Read(1, kMaxStripFootings, &r), written[1].stored(),
                                          [](const CfKisoRec& s) { return float(s.CftWidth); }, r);
             });
         }()},
        {"a mat's label point", BetaKisoFileName(1), "1E+39", "位置",
         [] {
             BetaKisoRec a, b;
             a.BetaName = QStringLiteral("B1");
             a.BetaDepth = QStringLiteral("GL-500");
             a.BetaEdge = square(1000, 1000, 3000);
             a.BetaX = 4321;
             a.BetaY = 2500;
             b = a;
             b.BetaName = QStringLiteral("B2");
             b.BetaX = 2500;
             const std::vector<BetaKisoRec> written{a, b};
             EXPECT_TRUE(BetaKisoFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<BetaKisoRec>(BetaKisoFile_Read(1, kMaxMats, &r), written[1].stored(),
                                            [](const BetaKisoRec& m) { return m.BetaX; }, r);
             });
         }()},
        {"a slab's point", SlabFileName(1), "1E+39", "位置",
         [] {
             SlabRec a, b;
             a.SlabName = QStringLiteral("S1");
             a.SlabPosX = 4321;
             a.SlabPosY = 2000;
             b = a;
             b.SlabName = QStringLiteral("S2");
             b.SlabPosX = 2000;
             const std::vector<SlabRec> written{a, b};
             EXPECT_TRUE(SlabFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<SlabRec>(SlabFile_Read(1, kMaxSlabs, &r), written[1].stored(),
                                        [](const SlabRec& s) { return s.SlabPosX; }, r);
             });
         }()},
        {"an area's value", AllAreaFileName(1), "1E+39", "属性値",
         [] {
             AreaRec a, b;
             a.AreaKind = kAreaSloped;
             a.AreaName = QStringLiteral("0");
             a.AreaHen = square(1000, 1000, 3000);
             a.AreaX = a.AreaY = 2000;
             a.Height = 4321;
             b = a;
             b.Height = 300;
             const std::vector<AreaRec> written{a, b};
             EXPECT_TRUE(AllAreaFile_Write(1, written, MayRewrite::Yes));
             return std::function<Read()>([written] {
                 ReadReport r;
                 return readOf<AreaRec>(AllAreaFile_Read(1, kMaxAreas, &r), written[1].stored(),
                                        [](const AreaRec& x) { return x.Height; }, r);
             });
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(damage(c.file, c.text));
        const Read r = c.writeAndRead();
        ASSERT_EQ(r.count, 2u);
        EXPECT_EQ(r.first, 0.0f);
        ASSERT_EQ(r.unread.size(), 1u);
        EXPECT_STREQ(r.unread[0].caption, c.caption);
        EXPECT_EQ(r.unread[0].text, QString::fromLatin1(c.text));
        EXPECT_TRUE(r.secondAsWritten);
        EXPECT_NE(r.rewrite, MayRewrite::Yes);
    }
}

} // namespace
} // namespace qrt95
