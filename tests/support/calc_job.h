#pragma once
// An open job "001 テスト" in D:\VUZodeデータ on the test's drive root, for the tests that run a
// calculation over job files, with its files read and written as CP932 text.
#include "support/qstring_print.h"
#include "support/test_support.h"

#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>

namespace testsupport {

class CalcJobTest : public ::testing::Test {
protected:
    // The job's context, measured on `sekiDay` ("2026_12_19"), and its folder made.
    static void openJob(const QString& sekiDay)
    {
        qrt95::JobContext& j = qrt95::jobContext();
        j.DriveInUse = QStringLiteral("D:");
        j.DataFolder = QStringLiteral("\\VUZodeデータ");
        j.KojiNo = QStringLiteral("001");
        j.KojiMei = QStringLiteral("テスト");
        j.SekiDay = sekiDay;
        j.KojiFolder = QStringLiteral("\\VUZodeデータ\\d8e_001_テスト\\");
        ASSERT_TRUE(QDir().mkpath(jobDir()));
    }

    static QString jobDir() { return driveRoot() + QStringLiteral("/D/VUZodeデータ/d8e_001_テスト"); }
    static QString jobFile(const QString& name) { return jobDir() + QLatin1Char('/') + name; }
    static void write(const QString& name, const QStringList& lines) { writeCp932File(jobFile(name), lines); }
    static QString read(const QString& name) { return readCp932File(jobFile(name)); }
    static bool exists(const QString& name) { return QFile::exists(jobFile(name)); }
    // The fixture file (under tests/fixtures) as the job's file `name`, each of `renames` (from, to)
    // made in its bytes first.
    static void writeFixture(const QString& fixture, const QString& name,
                             const QList<std::pair<QByteArray, QByteArray>>& renames = {})
    {
        QFile in(QStringLiteral(FRAMEQS_FIXTURES "/") + fixture);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << fixture.toStdString();
        QByteArray bytes = in.readAll();
        for (const auto& [from, to] : renames)
            bytes.replace(from, to);
        QFile out(jobFile(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    // The job folder's sheet ("_CT") and drawing-number ("ZuNb") files, by name.
    static QStringList writtenSheets()
    {
        QStringList out;
        for (const QString& f : QDir(jobDir()).entryList(QDir::Files))
            if (f.contains(QLatin1String("_CT")) || f.contains(QLatin1String("ZuNb")))
                out << f;
        return out;
    }
};

} // namespace testsupport
