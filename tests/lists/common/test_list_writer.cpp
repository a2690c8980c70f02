// The one writer of the job-wide card lists, by the isolated and strip footing lists: what it
// refuses, that a refusal keeps the old file, and the message each list gives.
#include "lists/footing/dks_list_model.h"
#include "lists/strip/cft_list_model.h"

#include "../../shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lists;

namespace {

class ListWriterTest : public qrt95::testing::JobFolderTest {
protected:
    QByteArray bytes(const QString& name) const
    {
        QFile f(jobDir() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ListWriterTest, BothListsRefuseTheSameWayAndKeepTheirOldFile)
{
    struct Case {
        const char* label;
        int marks;            // marks written
        const char* badText;  // set on the last mark's second value; "" none
        ListWriteStatus status;
    } cases[] = {
        {"empty list", 0, "", ListWriteStatus::Written},
        {"two marks", 2, "", ListWriteStatus::Written},
        {"a line break", 2, "1\r\n0", ListWriteStatus::Unreadable},
        {"a character without a Windows-31J code", 2, "1\u00e90", ListWriteStatus::Unreadable},
        {"over the capacity", 129, "", ListWriteStatus::Failed},
    };
    for (const Case& c : cases) {
        std::vector<DksMark> dks(size_t(c.marks));
        std::vector<CftMark> cft(size_t(c.marks));
        for (int i = 0; i < c.marks; ++i) {
            dks[size_t(i)].MarkName() = QStringLiteral("01+F%1").arg(i + 1);
            cft[size_t(i)].CftName() = QStringLiteral("01+FB%1").arg(i + 1);
        }
        if (*c.badText) {
            dks.back().v(DKSkb) = QString::fromUtf8(c.badText);
            cft.back().v(CFTHb) = QString::fromUtf8(c.badText);
        }
        const QByteArray dksBefore = bytes(QStringLiteral("DKSlist.d8e")), cftBefore = bytes(QStringLiteral("CFTlist.d8e"));
        const ListWriteResult d = DksList_Write(dks, qrt95::ListKept<qrt95::DksListRec>::afresh()), s = CftList_Write(cft, qrt95::ListKept<qrt95::CftListRec>::afresh());
        EXPECT_EQ(d.status, c.status) << c.label;
        EXPECT_EQ(s.status, c.status) << c.label;
        if (c.status == ListWriteStatus::Unreadable) {
            EXPECT_EQ(d.markName, dks.back().MarkName()) << c.label;
            EXPECT_EQ(s.markName, cft.back().CftName()) << c.label;
            EXPECT_EQ(DksWrite_Message(d),
                      QStringLiteral("基礎リスト %1 に保存できない文字があります。前の基礎リストはそのままです。").arg(d.markName));
            EXPECT_EQ(CftWrite_Message(s),
                      QStringLiteral("布基礎リスト %1 に保存できない文字があります。前の布基礎リストはそのままです。").arg(s.markName));
        }
        if (!d.ok()) {
            EXPECT_EQ(bytes(QStringLiteral("DKSlist.d8e")), dksBefore) << c.label;
            EXPECT_EQ(bytes(QStringLiteral("CFTlist.d8e")), cftBefore) << c.label;
        } else {
            EXPECT_TRUE(DksWrite_Message(d).isEmpty());
            EXPECT_EQ(qrt95::DksListFile_Read().size(), size_t(c.marks)) << c.label;
            EXPECT_EQ(qrt95::CftListFile_Read().size(), size_t(c.marks)) << c.label;
        }
    }
    const ListWriteResult failed{ListWriteStatus::Failed, QString(), 0};
    EXPECT_EQ(DksWrite_Message(failed), "基礎リスト（DKSlist.d8e）を保存できませんでした。前の基礎リストはそのままです。");
    EXPECT_EQ(CftWrite_Message(failed), "布基礎リスト（CFTlist.d8e）を保存できませんでした。前の布基礎リストはそのままです。");
}

// The marks a save holds once the user let some go unsaved (ListMarks_Saving): a mark of a name
// the file never held is left out; one the file held damaged goes back with its lines as the file
// held them, whatever the window made of it since; every other mark is saved as it stands.
TEST_F(ListWriterTest, MarksLetGoUnsavedGoBackAsTheFileHeldThem)
{
    std::vector<qrt95::DksListRec> stored(3);
    for (int i = 0; i < 3; ++i) {
        stored[size_t(i)].item(1) = QStringLiteral("01+F%1").arg(i + 1);
        stored[size_t(i)].item(DKSkb) = QStringLiteral("100");
    }
    ASSERT_TRUE(qrt95::DksListFile_Write(stored, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    QList<QByteArray> lines = bytes(QStringLiteral("DKSlist.d8e")).split('\n');
    QByteArray damagedLine;
    for (QByteArray& l : lines)
        if (l.startsWith("\"01+F2\"")) {
            l.insert(l.size() - 1, ",\"x\"");   // one value too many, before the CR
            damagedLine = l;
        }
    ASSERT_FALSE(damagedLine.isEmpty());
    {
        QFile f(jobDir() + QStringLiteral("/DKSlist.d8e"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
    }
    const qrt95::DksListRead read = qrt95::DksList_Read();
    ASSERT_EQ(read.marks.size(), 3u);
    ASSERT_EQ(read.kept.marks.size(), 1u);
    std::vector<DksMark> marks(4);
    for (size_t i = 0; i < 3; ++i)
        static_cast<qrt95::DksListRec&>(marks[i]) = read.marks[i];
    marks[1].v(DKSkb) = QStringLiteral("1\u00e90");   // F2 now holds what no list file holds
    marks[2].v(DKSkb) = QStringLiteral("150");        // F3 edited
    marks[3].MarkName() = QStringLiteral("01+F\"4");  // a name from a plan made elsewhere
    EXPECT_EQ(DksList_Write(marks, read.kept).status, ListWriteStatus::Unreadable);

    const auto name = [](const qrt95::DksListRec& r) { return r.item(1); };
    const QStringList unsaved{QStringLiteral("01+F2"), QStringLiteral("01+F\"4")};
    ASSERT_TRUE(DksList_Write(ListMarks_Saving(marks, unsaved, read.kept, name), read.kept).ok());
    const QByteArray after = bytes(QStringLiteral("DKSlist.d8e"));
    EXPECT_TRUE(after.startsWith("3\r\n")) << after.constData();
    EXPECT_TRUE(after.contains(damagedLine + '\n')) << after.constData();
    EXPECT_TRUE(after.contains("\"01+F3\",\"150\"")) << after.constData();
    EXPECT_FALSE(after.contains("F\"4")) << after.constData();
    EXPECT_EQ(ListMarks_Saving(marks, {}, read.kept, name).size(), marks.size()) << "none let go: every mark";
}
