#pragma once
// A temporary drive root with drive D: holding the data folder and one open job
// folder; helpers to write and read job files as CP932 text.
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace qrt95::testing {

class JobFolderTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        vb::setDriveRoot(tmp.path());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("D/VUZodeデータ/d8e_001_テスト")));
        resetJobContext();
        JobContext& j = jobContext();
        j.DriveInUse = QStringLiteral("D:");
        j.DataFolder = QStringLiteral("\\VUZodeデータ");
        j.KojiNo = QStringLiteral("001");
        j.KojiMei = QStringLiteral("テスト");
        j.KojiFolder = QStringLiteral("\\VUZodeデータ\\d8e_001_テスト\\");
    }

    void TearDown() override { resetJobContext(); }

    QString dataDir() const { return tmp.path() + QStringLiteral("/D/VUZodeデータ"); }
    QString jobDir() const { return dataDir() + QStringLiteral("/d8e_001_テスト"); }

    // Writes the lines as CP932 with CRLF line ends, exactly as given.
    void writeLines(const QString& name, const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += vb::toCp932(l) + "\r\n";
        writeBytes(name, bytes);
    }

    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile f(jobDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    bool jobFileExists(const QString& name) const { return QFile::exists(jobDir() + QLatin1Char('/') + name); }

    static QByteArray readAll(const QString& localPath)
    {
        QFile f(localPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A job file read as CP932 and split at its CRLFs; the last line's end makes no empty line.
    QStringList jobFileLines(const QString& name) const
    {
        QString text = vb::fromCp932(readAll(jobDir() + QLatin1Char('/') + name));
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    // Every file and folder under the drive root, relative to it.
    QStringList allEntries() const
    {
        QStringList out;
        QDir root(tmp.path());
        std::function<void(const QString&)> walk = [&](const QString& rel) {
            QDir d(tmp.path() + QLatin1Char('/') + rel);
            for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
                const QString r = rel.isEmpty() ? e : rel + QLatin1Char('/') + e;
                out << r;
                if (QFileInfo(tmp.path() + QLatin1Char('/') + r).isDir())
                    walk(r);
            }
        };
        walk(QString());
        return out;
    }

    // Directory of committed CP932 fixture jobs.
    static QString fixturesDir()
    {
        return QStringLiteral(FRAMEQS_FIXTURES "/jobs");
    }
};

} // namespace qrt95::testing
