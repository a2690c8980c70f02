// Typing the job name and date of a new job on the start window, key by key,
// and what the board does when the job cannot be written.
#include "start_window_fixture.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "start/start_board.h"

#include <QFile>

#include <QApplication>
#include <QPushButton>
#include <QStyleOptionButton>

using namespace starttest;
using testsupport::dialogs;

namespace {

// A key as the user presses it: to the widget that has the focus.
void key(int vbKeyCode)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    testsupport::pressKey(w, vbKeyCode);
}

// Opens empty row `row` by Enter on the list; the focus goes to the name box.
void openNewJob(QRT95StartFrm* f, int row)
{
    f->activateWindow();
    f->GridKojiList->setFocus();
    f->GridKojiList->setRow(row);
    vbui::DoEvents();
    key(13);
    vbui::DoEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->KojiMeiText);
}

void focusBoard(QRT95StartFrm* f)
{
    f->QRT95StartPic1->setFocus();
    vbui::DoEvents();
}

TEST_F(StartWindowTest, TypedJobNameStopsAtFortyBytes)
{
    const QString kuni19(19, QChar(0x56FD));
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QString(30, QChar(0x56FD)), QString(20, QChar(0x56FD))},
        {QString(50, QLatin1Char('a')), QString(40, QLatin1Char('a'))},
        {QString(45, QChar(0xFF71)), QString(40, QChar(0xFF71))},   // half-width katakana: one byte each
        {kuni19 + QStringLiteral("abc"), kuni19 + QStringLiteral("ab")},
        {kuni19 + QStringLiteral("a国国"), kuni19 + QStringLiteral("a")},
    };
    QRT95StartFrm* f = show();
    openNewJob(f, 1);
    for (const auto& c : cases) {
        f->KojiMeiText->clear();
        testsupport::typeText(f->KojiMeiText, c.typed);
        EXPECT_EQ(f->KojiMeiText->Text().toStdString(), c.kept.toStdString());
        EXPECT_LE(vb::LenB932(f->KojiMeiText->Text()), 40);
    }
    // Typing into the middle of a full name adds nothing either.
    f->KojiMeiText->setText(QString(20, QChar(0x56FD)));
    f->KojiMeiText->setCursorPosition(5);
    testsupport::typeText(f->KojiMeiText, QStringLiteral("x"));
    EXPECT_EQ(f->KojiMeiText->Text().toStdString(), QString(20, QChar(0x56FD)).toStdString());
}

TEST_F(StartWindowTest, AJobThatCannotBeWrittenIsExplainedAndTheBoardKeepsWorking)
{
    int settings = 0;
    qrt95::registerStepWindow(1, [&] { ++settings; });
    QRT95StartFrm* f = show();
    openNewJob(f, 1);
    testsupport::typeText(f->KojiMeiText, QStringLiteral("倉庫"));
    key(13);   // to the date box
    testsupport::typeText(f->SekiDayText, QStringLiteral("2026-12-16"));
    key(13);   // to the board: step 1 selected
    ASSERT_EQ(qrt95::runState().BoardWork, 1);
    // Something in the way of the job folder.
    writeRaw(kBase + QStringLiteral("\\d8e_001_倉庫"), "x");

    dialogs().answer(vbui::vbOK);
    key(13);
    EXPECT_EQ(settings, 0);
    ASSERT_EQ(dialogs().records().size(), 1u);
    const QString text = dialogs().last().text;
    // What went wrong and what to do about it, in Japanese.
    for (const char* part : {"書き込めませんでした", "「C:\\VUZodeデータ」", "確かめる", "[▲]で工事名を短く", "もう一度"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " / " << text.toStdString();

    // The board still answers the keys.
    key(39);
    EXPECT_EQ(qrt95::runState().BoardWork, start::rightMove(1, 0));
    EXPECT_NE(qrt95::runState().BoardWork, 1);
    key(37);
    EXPECT_EQ(qrt95::runState().BoardWork, 1);
    // 終了 can still end the program, without the title once the user says so.
    dialogs().answer(vbui::vbYes).answer(vbui::vbOK).answer(vbui::vbNo);
    f->FuncCom(5).click();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("工事ファイルを書き込まずに終了しますか？"));
    dialogs().answer(vbui::vbYes).answer(vbui::vbOK).answer(vbui::vbYes);
    f->FuncCom(5).click();
    EXPECT_EQ(ended, 1);

    focusBoard(f);
    QFile::remove(vb::mapPath(kBase + QStringLiteral("\\d8e_001_倉庫")));
    key(13);
    vbui::DoEvents();
    EXPECT_EQ(settings, 1);
    EXPECT_TRUE(vb::FileExists(kBase + QStringLiteral("\\d8e_001_倉庫\\tytle.d8e")));
}

} // namespace

TEST_F(StartWindowTest, TabWalksTheListButtonsAndTheNameLineInOrder)
{
    makeJob(1, QStringLiteral("一"));
    QRT95StartFrm* f = show();
    f->activateWindow();
    testsupport::clickWithFocus(f->GridKojiList->viewport(), QPoint(40, 30));
    vbui::DoEvents();
    ASSERT_EQ(QApplication::focusWidget(), f->GridKojiList);
    const std::pair<QWidget*, const char*> list[] = {{f->KojiOkCom, "実行"},          {f->DataDELCom, "ﾃﾞｰﾀ削除"},
                                                     {f->DataDrvCHNGcom, "ドライブ"}, {f->copyfilecom, "コピー"},
                                                     {f->KojiEndCom, "終了"},         {f->ComKosinRireki, "更新履歴"}};
    for (const auto& [w, name] : list) {
        key(9);
        EXPECT_EQ(QApplication::focusWidget(), w) << name;
    }

    openNewJob(f, 2);
    // ファイル操作 hands on to ▲, and the earthwork button of a new job is disabled
    const std::pair<QWidget*, const char*> board[] = {
        {f->SekiDayText, "積算年月日"}, {&f->FuncCom(0), "ファイル操作"}, {&f->FuncCom(2), "▲"},
        {&f->FuncCom(3), "▼"},         {&f->FuncCom(5), "終了"},         {f->ComKosinRireki, "更新履歴"},
        {f->KojiMeiText, "工事名"}};
    for (const auto& [w, name] : board) {
        key(9);
        vbui::DoEvents();
        EXPECT_EQ(QApplication::focusWidget(), w) << name;
    }
}

TEST_F(StartWindowTest, FocusedButtonShowsItsFocusRectangle)
{
    makeJob(1, QStringLiteral("一"));
    QRT95StartFrm* f = show();
    f->activateWindow();
    f->GridKojiList->setRow(1);
    f->GridKojiList_Click();
    vbui::DoEvents();
    // dark pixels along the top of the rectangle a focus mark takes inside the button
    auto markPixels = [](QPushButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, b);
        const QImage im = b->grab().toImage();
        int n = 0;
        for (int x = r.left() + 2; x < r.right() - 2; ++x)
            n += qGray(im.pixel(x, r.top())) < 64 ? 1 : 0;
        return std::pair{n, r.width()};
    };
    for (QPushButton* b : {static_cast<QPushButton*>(f->KojiOkCom), static_cast<QPushButton*>(f->copyfilecom)}) {
        f->GridKojiList->setFocus();
        vbui::DoEvents();
        EXPECT_EQ(markPixels(b).first, 0);
        b->setFocus();
        vbui::DoEvents();
        const auto [dots, width] = markPixels(b);
        EXPECT_GT(dots, width / 4);   // a dotted line
    }
}
