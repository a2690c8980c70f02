// The slab set: backup and undo, compaction, adding and the floor's files.
#include "test_job_fixture.h"

#include "plan/slab/model/slab_set.h"
#include "shared/model/jobfiles/area_files.h"

namespace plan::slab {
namespace {

using qrt95::LineArc;
using qrt95::SlabEdgeRec;
using qrt95::SlabRec;

// Builds a slab on the box (x0, y0) to (x1, y1): its point is the centre, and its four edges run
// head to tail back to the start. rect("S1", 1000, 1000, 5000, 4000) has its point at (3000,
// 2500).
SlabRec rect(const QString& name, float x0, float y0, float x1, float y1)
{
    SlabRec s;
    s.SlabName = name;
    s.SlabPosX = (x0 + x1) / 2;
    s.SlabPosY = (y0 + y1) / 2;
    const LineArc e[4] = {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
    for (const LineArc& l : e)
        s.SlabEdges.push_back(SlabEdgeRec{QStringLiteral("A"), 0, 0, l});
    return s;
}

TEST(SlabSet, KeptOnWrite)
{
    // Apart from what its label names, a refused plain slab would be kept. With x0 = 0 the point
    // is still (2500, 2500), so the edge end alone decides; in the case without a point just x is
    // zeroed, which is enough. For a hollow name a bare L after the spacing does not count as a
    // layout.
    struct C {
        const char* label;
        SlabRec s;
        bool kept;
    } cases[] = {
        {"plain slab", rect("S1", 1000, 1000, 5000, 4000), true},
        {"edge end on x = 0", rect("S1", 0, 1000, 5000, 4000), false},
        {"edge end on y = 0", rect("S1", 1000, 0, 5000, 4000), false},
        {"negative coordinates are fine", rect("S1", -5000, -4000, -1000, -1000), true},
        {"no point", [] { SlabRec s = rect("S1", 1000, 1000, 5000, 4000); s.SlabPosX = 0; return s; }(), false},
        {"no edges", [] { SlabRec s = rect("S1", 1000, 1000, 5000, 4000); s.SlabEdges.clear(); return s; }(), false},
        {"hollow, layout pending", rect("VS1-150@500", 1000, 1000, 5000, 4000), false},
        {"hollow, an L typed but no layout", rect("VS1-150@500L", 1000, 1000, 5000, 4000), false},
        {"hollow, pipes laid", rect("VS1-150@500*90L1L2.00p1p4", 1000, 1000, 5000, 4000), true},
        {"hollow, cushions laid", rect("VS1+0.0294@600*0ヵ所12", 1000, 1000, 5000, 4000), true},
        {"VS without @ is no hollow slab", rect("VS1", 1000, 1000, 5000, 4000), true},
    };
    for (const C& c : cases)
        EXPECT_EQ(Slab_IsKept(c.s), c.kept) << c.label;
}

TEST(SlabSet, AddRefusesWhatTheWriteWouldDropAndThe641st)
{
    SlabSet set;
    EXPECT_EQ(Slab_Add(set, rect("S1", 0, 1000, 5000, 4000)), SlabAddRefusal::OnAxis);
    EXPECT_EQ(Slab_Add(set, rect("S1", 1000, 1000, 1005, 4000)), SlabAddRefusal::Empty) << "an edge of 5 mm";
    EXPECT_TRUE(set.slabs.empty());
    // Each slab lies 10 higher than the last, so no two are alike and the limit is what stops the
    // next one. ASSERT ends the test at the first refusal, as the Full check means nothing on a
    // set with room left.
    for (int i = 0; i < qrt95::kMaxSlabs; ++i)
        ASSERT_EQ(Slab_Add(set, rect("S1", 1000, 1000 + 10.f * i, 5000, 4000 + 10.f * i)), SlabAddRefusal::None);
    // A refused add must leave the backup alone too: were it taken again, the next undo would give
    // back the full set instead of the one before the last slab.
    const auto before = set;
    EXPECT_EQ(Slab_Add(set, rect("S2", 1000, 1000, 5000, 4000)), SlabAddRefusal::Full);
    EXPECT_EQ(set.slabs, before.slabs);
    EXPECT_EQ(set.bak, before.bak);
}

TEST(SlabSet, BackupUndoAndCompaction)
{
    SlabSet set;
    Slab_Add(set, rect("S1", 1000, 1000, 5000, 4000));
    Slab_Add(set, rect("VS1-150@500", 5000, 1000, 9000, 4000));   // layout never done
    Slab_Add(set, rect("S3", 9000, 1000, 13000, 4000));
    EXPECT_EQ(set.bak.size(), 2u) << "the backup is the set before the last change";
    // Undo swaps the set with its backup, so a second undo takes the first one back: 3 slabs with
    // 2 in the backup become 2 and 3, then 3 and 2 again.
    Slab_Undo(set);
    EXPECT_EQ(set.slabs.size(), 2u);
    Slab_Undo(set);
    ASSERT_EQ(set.slabs.size(), 3u);

    // Compaction drops the hollow slab without a layout and closes the gap, so an index held from
    // before may now name another slab. It takes no backup: a copy made here would hold 3 slabs,
    // not 2.
    Slab_Compact(set);
    ASSERT_EQ(set.slabs.size(), 2u);
    EXPECT_EQ(set.slabs[1].SlabName, QStringLiteral("S3")) << "the third becomes the second";
    EXPECT_EQ(set.bak.size(), 2u) << "the backup is still the set before the last change";

    EXPECT_TRUE(Slab_Remove(set, 0));
    EXPECT_FALSE(Slab_Remove(set, 5));
    ASSERT_EQ(set.slabs.size(), 1u);
    // The refused removal of index 5 must not have replaced the backup, which would then hold 1
    // slab; undo gives back the 2 from before index 0 went.
    Slab_Undo(set);
    EXPECT_EQ(set.slabs.size(), 2u);
}

class SlabFiles : public qrt95::testing::JobFolderTest {
protected:
    QStringList lines(const QString& name) const
    {
        return QString::fromLatin1(readAll(jobDir() + QLatin1Char('/') + name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(SlabFiles, WriteCompactsAndReadsBackUnchanged)
{
    SlabSet set;
    EXPECT_FALSE(Slab_Write(set, 3)) << "a set never read writes nothing";
    EXPECT_FALSE(jobFileExists(QStringLiteral("Slab03.d8e")));
    Slab_Load(set, 3);
    Slab_Write(set, 3);
    EXPECT_EQ(lines(QStringLiteral("Slab03.d8e")), QStringList{QStringLiteral("0")});

    Slab_Add(set, rect("S1", 1000, 1000, 5000, 4000));
    SlabRec hollow = rect("VS1-150@500*90L1L2.00p1p4", 5000, 1000, 9000, 4000);
    hollow.SlabVoidAngle = 90;
    hollow.SlabVoidText = QStringLiteral("L1L2.00p1p4");
    hollow.SlabVoidEdge = {{5100, 1100, 0, 8900, 1100}, {8900, 1100, 0, 8900, 3900}};
    Slab_Add(set, hollow);
    Slab_Add(set, rect("VS2-150@500", 9000, 1000, 13000, 4000));   // dropped by the write
    ASSERT_TRUE(Slab_Write(set, 3));
    ASSERT_EQ(set.slabs.size(), 2u);

    SlabSet back;
    Slab_Load(back, 3);
    ASSERT_EQ(back.slabs.size(), 2u);
    // What comes back from the file is compared with stored(), not with the slab in memory itself.
    // After a load the set and its backup are equal, so an undo right then changes nothing.
    EXPECT_EQ(back.slabs[0], set.slabs[0].stored());
    EXPECT_EQ(back.slabs[1], set.slabs[1].stored());
    EXPECT_EQ(back.bak, back.slabs);
    const QByteArray first = readAll(jobDir() + QStringLiteral("/Slab03.d8e"));
    ASSERT_TRUE(Slab_Write(back, 3));
    EXPECT_EQ(readAll(jobDir() + QStringLiteral("/Slab03.d8e")), first) << "rewritten unchanged";
}

TEST_F(SlabFiles, DamagedFileOpensWithWhatCouldBeRead)
{
    // The count promises 3 slabs, S1 comes with its 4 edges, and the first edge of S2 breaks off
    // one value short. Whether something of S2 is kept is left open, hence at least 1 slab below.
    writeLines(QStringLiteral("Slab02.d8e"),
               {QStringLiteral("3"), QStringLiteral("\"S1\",3000,2500,4"), QStringLiteral("\"A\",0,0,1000,1000,0,5000,1000"),
                QStringLiteral("\"A\",0,0,5000,1000,0,5000,4000"), QStringLiteral("\"A\",0,0,5000,4000,0,1000,4000"),
                QStringLiteral("\"A\",0,0,1000,4000,0,1000,1000"), QStringLiteral("\"S2\",7000,2500,4"),
                QStringLiteral("\"A\",0,0,5000,1000,0,9000")});
    SlabSet set;
    Slab_Load(set, 2);
    ASSERT_GE(set.slabs.size(), 1u);
    EXPECT_EQ(set.slabs[0].SlabName, QStringLiteral("S1"));
    EXPECT_EQ(set.slabs[0].SlabEdges.size(), 4u);
}

TEST_F(SlabFiles, BoundaryFileAsTheAreaWindowWritesIt)
{
    ASSERT_TRUE(KyoKaiSen_Write(4, {}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(lines(QStringLiteral("KyoKaiSen04.d8e")), QStringList{QStringLiteral("0")});
    const std::vector<LineArc> lines = {{1000, 1000, 0, 5000, 1000}, {3000, 3000, 1500, 0, 90}};
    ASSERT_TRUE(KyoKaiSen_Write(4, lines, qrt95::MayRewrite::Yes));
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(4), lines);
}

} // namespace
} // namespace plan::slab

namespace plan::slab {
namespace {

TEST(SlabCopy, GroundSlabsLeftOutSharedBoundaryLinesTaken)
{
    SlabRec voided = rect("VS1-150@500*0L1L2.00p1p3", 9000, 1000, 13000, 4000);
    voided.SlabVoidText = QStringLiteral("L1L2.00p1p3");
    voided.SlabVoidEdge = {{9100, 1100, 0, 12900, 1100}};
    // S1, DPL1, the hollow slab and D1 lie in a row along x, each sharing an edge with the next,
    // and d2 sits above S1. D1 and d2 are left out while DPL1 stays, so a leading D is not enough
    // to drop a name.
    const std::vector<SlabRec> source = {rect("S1", 1000, 1000, 5000, 4000), rect("D1", 13000, 1000, 17000, 4000),
                                         rect("d2", 1000, 4000, 5000, 7000), rect("DPL1", 5000, 1000, 9000, 4000),
                                         voided};
    const LineArc shared{5000, 1000, 0, 5000, 4000};          // S1 | DPL1
    const LineArc outer{1000, 1000, 0, 1000, 4000};           // S1 only
    const LineArc toGround{13000, 1000, 0, 13000, 4000};      // void slab | D1
    const LineArc existing{20000, 1000, 0, 20000, 4000};
    const SlabFloorCopy c = SlabCopy_Make(source, {shared, outer, toGround}, {existing});
    QStringList names;
    for (const SlabRec& s : c.slabs)
        names << s.SlabName;
    EXPECT_EQ(names, (QStringList{"S1", "DPL1", "VS1-150@500*0L1L2.00p1p3"}));
    EXPECT_EQ(c.slabs[2], voided);
    // Lines already on the target floor come first. A source line is added when kept slabs lie on
    // both sides of it: shared has S1 and DPL1, outer has S1 alone, and toGround loses D1 and so
    // has one left.
    EXPECT_EQ(c.boundary, (std::vector<LineArc>{existing, shared}));
}

} // namespace
} // namespace plan::slab
