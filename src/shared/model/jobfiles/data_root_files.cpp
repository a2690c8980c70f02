/*
 * Keeps one text value per file; a failed read comes back as an empty string, while a failed write
 * reaches the caller as vb::Error.
 */
#include "shared/model/jobfiles/data_root_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"

namespace qrt95 {

QString DataDriveFileName() { return QStringLiteral("VuvDrv.dat"); }
QString DataFolderFileName() { return QStringLiteral("VuvFrd.dat"); }

QString DataRootFile_Read(const QString& winPath)
{
    // Stays empty if opening or reading throws.
    QString text;
    try {
        vb::InputFile f(winPath);
        f.input(text);
    } catch (const vb::Error&) {
    }
    return text;
}

void DataRootFile_Write(const QString& winPath, const QString& text)
{
    vb::OutputFile f(winPath);
    f.write({vb::Field(text)});
    f.close();
}

} // namespace qrt95
