// The hidden window's other offers: the drawing files' dialog, the job list of its combo box,
// the kind of a drive; and a header with another's layers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cadpick/app/cadpick_forms.h"
#include "cadpick/doc/jww_document.h"
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"

#include <stdexcept>

using namespace cadpick;

namespace {

// Stands in for the file dialog: keeps what it was asked, so the test can check it, and answers
// with a fixed path, or throws when `fail` is set.
struct Chooser : JwFileChooser {
    bool open = false, fail = false;
    QString filter, title;
    QString choose(bool o, const QString& f, const QString& t) override
    {
        // Thrown before anything is stored, so a failed call leaves the values of the call before
        // it.
        if (fail)
            throw std::runtime_error("no dialog");
        open = o;
        filter = f;
        title = t;
        return QStringLiteral("/x/a.jww");
    }
};

}  // namespace

TEST(CadPickForms, TheFileDialog)
{
    Chooser c;
    // The chooser is a local object known elsewhere by its address, so it must be taken out again
    // before the test ends.
    setJwFileChooser(&c);
    EXPECT_EQ(JwFile_Dialog(true, QStringLiteral("開く")), QStringLiteral("/x/a.jww"));
    EXPECT_TRUE(c.open);
    EXPECT_EQ(c.title, QStringLiteral("開く"));
    EXPECT_EQ(c.filter, QStringLiteral("Ｊｗｗファイル(*.jww)|*.jww|Ｊｗｃファイル(*.jwc)|*.jwc|Ｊｗｋファイル(*.jwk)|*.jwk|"
                                       "すべてのファイル (*.*)|*.*"));
    JwFile_Dialog(false, QStringLiteral("保存"));
    EXPECT_FALSE(c.open);
    c.fail = true;
    // A dialog that throws counts as nothing chosen: the caller gets an empty string, not the
    // exception.
    EXPECT_EQ(JwFile_Dialog(true, QString()), QString());
    setJwFileChooser(nullptr);
}

TEST(CadPickForms, TheJobListAndDrives)
{
    QTemporaryDir root;
    // The drive root is shared by the whole process; the old one is kept so that it can be put
    // back at the end.
    const QString old = vb::setDriveRoot(root.path());
    vb::CreateDrive(QLatin1Char('C'));
    QDir(root.path()).mkpath(QStringLiteral("C/vuzodeデータ/d8e02"));
    QFile f(QDir(root.path()).filePath(QStringLiteral("C/vuzodeデータ/d8e02/tytle.d8e")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vb::toCp932(QStringLiteral("\"東棟新築工事\",\"2026\"\r\n\"別棟\",1\r\n")));
    // Closed before the list is made, so that the buffered bytes are in the file when it is read.
    f.close();
    const QStringList items = ComboBox1_JobList(QStringLiteral("[-c:\\]"));
    // 64 job numbers give 65 rows because folder 02 holds two records and takes a row for each;
    // "64" therefore sits at index 64, not 63.
    ASSERT_EQ(items.size(), 65);
    EXPECT_EQ(items[0], QStringLiteral("01"));
    EXPECT_EQ(items[1], QStringLiteral("02  東棟新築工事"));
    EXPECT_EQ(items[2], QStringLiteral("02  別棟"));
    EXPECT_EQ(items[64], QStringLiteral("64"));
    EXPECT_EQ(DriveType_Get(QStringLiteral("C:\\")), 2);
    // Q: was never created under the root, which gives 0.
    EXPECT_EQ(DriveType_Get(QStringLiteral("Q:\\")), 0);
    vb::setDriveRoot(old);
}

TEST(CadPickForms, AHeaderWithTheLayersOfAnother)
{
    JwwHeader a, b;
    JwwHeader_Defaults(a);
    JwwLayers_Defaults(a);
    // Copied first, so the two headers differ only in the fields set below.
    b = a;
    a.memo = QStringLiteral("A");
    b.memo = QStringLiteral("B");
    b.writeLayerGroup = 4;
    b.groupScale[4] = 200;
    b.layerState[4][2] = 0;
    b.layerName[4][2] = QStringLiteral("壁");
    b.groupProtect[1] = 1;
    const JwwHeader r = JwwHeader_WithLayers(a, b);
    EXPECT_EQ(r.memo, QStringLiteral("A"));
    EXPECT_EQ(r.writeLayerGroup, 4);
    EXPECT_EQ(r.groupScale[4], 200);
    EXPECT_EQ(r.layerState[4][2], 0);
    EXPECT_EQ(r.layerName[4][2], QStringLiteral("壁"));
    EXPECT_EQ(r.groupProtect[1], 1);
}
