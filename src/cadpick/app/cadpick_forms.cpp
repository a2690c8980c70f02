#include "cadpick/app/cadpick_forms.h"

#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"

#include <QFile>
#include <QFileDialog>

#include <algorithm>

namespace cadpick {

namespace {

struct QtChooser : JwFileChooser {
    QString choose(bool open, const QString& filter, const QString& title) override
    {
        // The Windows form "name|pattern|name|pattern" as Qt's "name (pattern);;...".
        const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QStringList qt;
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            qt << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        const QString f = qt.join(QStringLiteral(";;"));
        return open ? QFileDialog::getOpenFileName(nullptr, title, QString(), f)
                    : QFileDialog::getSaveFileName(nullptr, title, QString(), f);
    }
};

JwFileChooser* chooser = nullptr;

}  // namespace

QString JwFile_Filter()
{
    return QStringLiteral("Ｊｗｗファイル(*.jww)|*.jww|") + QStringLiteral("Ｊｗｃファイル(*.jwc)|*.jwc|") +
           QStringLiteral("Ｊｗｋファイル(*.jwk)|*.jwk|") + QStringLiteral("すべてのファイル (*.*)|*.*");
}

void setJwFileChooser(JwFileChooser* c) { chooser = c; }

QString JwFile_Dialog(bool open, const QString& title)
{
    static QtChooser qt;
    try {
        return (chooser ? *chooser : static_cast<JwFileChooser&>(qt)).choose(open, JwFile_Filter(), title);
    } catch (...) {
        return QString();
    }
}

QStringList ComboBox1_JobList(const QString& comboText)
{
    const QString prefix = comboText.mid(2, 3);
    QStringList items;
    for (int n = 1; n <= 64; ++n) {
        const QString nn = QString::number(n).rightJustified(2, QLatin1Char('0'));
        const QString winPath = prefix + QStringLiteral("vuzodeデータ\\d8e") + nn + QStringLiteral("\\tytle.d8e");
        QString local;
        try {
            local = vb::mapPath(winPath);
        } catch (...) {
            local.clear();
        }
        QFile f(local);
        if (local.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            items << nn;
            continue;
        }
        QList<QByteArray> lines = f.readAll().split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        for (QByteArray line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            const QString text = vb::fromCp932(line);
            const qsizetype comma = text.indexOf(QLatin1Char(','));
            // The first field without its quotes; a line without a comma gives all but its first
            // character.
            const QString title = comma >= 0 ? text.mid(1, std::max<qsizetype>(0, comma - 2)) : text.mid(1);
            items << nn + QStringLiteral("  ") + title;
        }
    }
    return items;
}

int DriveType_Get(const QString& driveRoot)
{
    if (driveRoot.isEmpty())
        return 0;
    switch (vb::GetDriveType(driveRoot[0])) {
    case 2: return 1;   // removable
    case 3: return 2;   // fixed
    case 5: return 3;   // CD-ROM
    default: return 0;
    }
}

}  // namespace cadpick
