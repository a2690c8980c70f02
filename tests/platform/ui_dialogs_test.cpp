#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/ui/dialogs.h"
#include "support/test_support.h"

using namespace vbui;
using testsupport::DialogRecord;
using testsupport::dialogs;

namespace {

TEST(ScriptedDialogsTest, AnswersFromTheQueueAndRecordsEachPrompt) {
  dialogs().answer(vbYes).answer(vbCancel).answerInput(QStringLiteral("150")).answerFolder(QStringLiteral("/tmp/x"));
  EXPECT_EQ(MsgBox(QStringLiteral("保存しますか？"), vbYesNoCancel + vbQuestion, QStringLiteral("終了")), vbYes);
  EXPECT_EQ(MsgBox(QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"), vbOKCancel,
                   QStringLiteral("中断します。")),
            vbCancel);
  EXPECT_EQ(InputBox(QStringLiteral("縮尺"), QStringLiteral("入力"), QStringLiteral("100")), QStringLiteral("150"));
  EXPECT_EQ(BrowseForFolder(QStringLiteral("フォルダ"), QStringLiteral("/home")), QStringLiteral("/tmp/x"));
  const auto& r = dialogs().records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, DialogRecord::MsgBox);
  EXPECT_EQ(r[0].title, QStringLiteral("終了"));
  EXPECT_EQ(r[0].style & 7, vbYesNoCancel);
  EXPECT_EQ(r[0].style & 0x70, vbQuestion);
  EXPECT_EQ(r[1].text, QStringLiteral("中断します。次にこのファイルを選ぶと、ここから再開します。"));
  EXPECT_EQ(r[2].kind, DialogRecord::InputBox);
  EXPECT_EQ(r[2].defaultText, QStringLiteral("100"));
  EXPECT_EQ(r[3].kind, DialogRecord::Folder);
  EXPECT_EQ(r[3].text, QStringLiteral("/home"));
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST(ScriptedDialogsTest, CancelledInputGivesEmptyText) {
  dialogs().cancelInput();
  EXPECT_EQ(InputBox(QStringLiteral("?")), QString());
}

TEST(ScriptedDialogsTest, UnexpectedBoxFailsTheTest) {
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = MsgBox(QStringLiteral("想定外"), vbYesNo, QStringLiteral("t")), "unexpected message box");
  EXPECT_EQ(result, vbNo);
  EXPECT_NONFATAL_FAILURE(result = MsgBox(QStringLiteral("想定外"), vbOKOnly), "想定外");
  EXPECT_EQ(result, vbOK);
  dialogs().answerInput(QStringLiteral("x"));
  EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("違う種類")), "expected a input box");
}

}  // namespace

namespace {

TEST(TestSupportTest, FixtureFilesAreWindows31JUnderTheDriveRoot) {
  testsupport::writeCp932File(QStringLiteral("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e"),
                              QStringList{QStringLiteral("\"テスト\",\"2025/04/09\",3,150")});
  const QString local = testsupport::localPath(QStringLiteral("D:\\VUZodeデータ\\d8e_001_テスト\\tytle.d8e"));
  EXPECT_TRUE(local.startsWith(testsupport::driveRoot() + QStringLiteral("/D/")));
  const QByteArray bytes = testsupport::readBytes(local);
  EXPECT_TRUE(bytes.startsWith(QByteArray("\"\x83\x65\x83\x58\x83\x67\"")));  // テスト in Windows-31J
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(testsupport::readCp932File(local), QStringLiteral("\"テスト\",\"2025/04/09\",3,150\r\n"));
  {
    testsupport::TempDriveRoot other;
    EXPECT_EQ(testsupport::driveRoot(), other.path());
    EXPECT_FALSE(QFileInfo::exists(testsupport::localPath(QStringLiteral("D:\\VUZodeデータ"))));
  }
  EXPECT_TRUE(QFileInfo::exists(local));
}

}  // namespace
