#include "cadpick/app/cadpick_run.h"

#include "cadpick/doc/jww_document.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace cadpick {

namespace {

void tell(const QString& reason) { std::fprintf(stderr, "CadPick: %s\n", reason.toLocal8Bit().constData()); }

}  // namespace

int CadPick_Main(const QString& folder)
{
    JwwDocument doc;
    JwwDoc_Init(doc);
    const QString path = QDir(folder).filePath(kCadzFileName);
    if (QFile::exists(path) && !QFile::remove(path)) {
        tell(QStringLiteral("the old %1 cannot be removed").arg(QDir::toNativeSeparators(path)));
        return kExitNotWritten;
    }
    return kExitDone;
}

}  // namespace cadpick
