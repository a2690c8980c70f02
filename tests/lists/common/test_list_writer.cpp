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
