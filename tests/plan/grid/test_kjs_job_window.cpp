// A named and dimensioned grid drawn in the window survives closing and reopening the job byte
// for byte; a fault of the undo copies leaves the working files whole.
#include "kjs_more_fixture.h"

#include <QDir>
#include <QFile>
#include "support/want_texts.h"

using namespace kjstest;

namespace {

const QStringList kJobFiles{QStringLiteral("LINE.d8e"), QStringLiteral("SNPO.d8e"), QStringLiteral("Ball.d8e")};
const QStringList kWorkFiles{QStringLiteral("LineA.d8e"), QStringLiteral("SnpoA.d8e"), QStringLiteral("BallA.d8e")};

class KjsJobTest : public KjsMoreTest {
protected:
    QByteArray bytes(const QString& winPath) const { return testsupport::readBytes(winPath); }
    QList<QByteArray> jobBytes() const
    {
        QList<QByteArray> b;
        for (const QString& f : kJobFiles)
            b << bytes(jobFile(f));
        return b;
    }
    QList<QByteArray> workBytes() const
    {
        QList<QByteArray> b;
        for (const QString& f : kWorkFiles)
            b << bytes(workFile(f));
        return b;
    }
    // Names typed on the panel: a letter key, then a digit key.
    void name(int letterKey, int digitKey)
    {
        keyboard(letterKey);
        keyboard(digitKey);
        keyboard(39);
    }
    void endStep()
    {
        testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
        w->KJSend->click();
    }
    // Files of the program folder other than the working files, their undo copies and the
    // window's own ones: what a write left behind.
    QStringList strayFiles() const
    {
        QStringList stray;
        const QDir dir(testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz")));
        for (const QString& f : dir.entryList(QDir::Files)) {
            const QString stem = f.left(f.indexOf(QLatin1Char('.')));
            if (!QStringList{QStringLiteral("LineA"), QStringLiteral("LineB"), QStringLiteral("SnpoA"),
                             QStringLiteral("SnpoB"), QStringLiteral("BallA"), QStringLiteral("BallB")}
                     .contains(stem) ||
                !f.endsWith(QStringLiteral(".d8e")))
                stray << f;
        }
        return stray;
    }
};

} // namespace

TEST_F(KjsJobTest, NamedDimensionedGridSurvivesReopeningByteForByte)
{
    open();
    const double xs[] = {10000, 16000, 22000, 28000};
    const double ys[] = {10000, 17000, 24000};
    w->sen1(1).click();
    for (double y : ys) {
        click(5000, y);
        click(40000, y);
    }
    w->sen1(2).click();
    for (double x : xs) {
        click(x, 5000);
        click(x, 29000);
    }
    ASSERT_EQ(work().size(), 7);

    w->Torisin->click();
    for (int i = 0; i < 4; ++i) {
        click(xs[i], 20000);
        click(xs[i], 30000);
        if (i == 0)
            name(31, 1);                      // X1
        else
            keyboard(i + 1), keyboard(39);    // X2, X3, X4 from the last name's letters
    }
    for (int i = 0; i < 3; ++i) {
        click(35000, ys[i]);
        click(38500, ys[i]);
        name(16, i + 1);                      // Y1 …
    }
    ASSERT_EQ(balls().size(), 7);
    EXPECT_EQ(balls()[3].name, QStringLiteral("X4"));
    EXPECT_EQ(balls()[6].name, QStringLiteral("Y3"));

    w->snpo13->click();
    for (double x : xs)
        click(x, 20000);
    endList();
    click(19000, 26500);
    for (double y : ys)
        click(35000, y);
    endList();
    click(33000, 20000);
    ASSERT_EQ(dims().size(), 2);
    EXPECT_EQ(dims()[0].h, 4);
    // the lines stand where the pointer was: within a pixel of the grid
    EXPECT_NEAR(dims()[0].pts[0].snp.toDouble(), 6000, 60);
    EXPECT_NEAR(dims()[1].pts[1].snp.toDouble(), 7000, 60);
    EXPECT_TRUE(strayFiles().isEmpty()) << qPrintable(strayFiles().join(QLatin1Char(' ')));

    endStep();
    const QList<QByteArray> saved = jobBytes();
    for (const QByteArray& b : saved)
        EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(qrt95::GridLines_Read(jobFile(QStringLiteral("LINE.d8e"))).size(), 7);

    open();                                   // the job again: working files from the job files
    EXPECT_EQ(work().size(), 7);
    EXPECT_EQ(dims().size(), 2);
    EXPECT_EQ(balls().size(), 7);
    endStep();
    EXPECT_EQ(jobBytes(), saved);
}

TEST_F(KjsJobTest, FaultOfTheUndoCopiesLeavesTheWorkingFilesWhole)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}, {2, 10000, 20000, 0, 30000, 20000}});
    open();
    const QList<QByteArray> before = workBytes();
    const QString undoCopy = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\LineB.d8e"));
    ASSERT_TRUE(QFile::remove(undoCopy));
    ASSERT_TRUE(QDir().mkpath(undoCopy));     // the undo copy cannot be written now

    struct {
        const char* what;
        std::function<void()> start;
        double x, y;
    } commands[] = {
        {"point", [this] { w->ten1(0).click(); }, 20000, 25000},
        {"selection", [this] { w->kako1(3).click(); }, 20000, 10000},
        {"intersection delete", [this] { w->kako1(4).click(); }, 20000, 20000},
    };
    for (const auto& c : commands) {
        c.start();
        testsupport::dialogs().answer(vbui::vbOK);
        click(c.x, c.y);
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("基準線ファイルを書き込めませんでした。")))
            << c.what;
        EXPECT_EQ(workBytes(), before) << c.what;
        EXPECT_TRUE(w->Command_Name().isEmpty()) << "the command is cancelled: " << c.what;
        EXPECT_EQ(prompt(), want::kIdlePrompt);
    }
    EXPECT_TRUE(strayFiles().isEmpty()) << qPrintable(strayFiles().join(QLatin1Char(' ')));
}
