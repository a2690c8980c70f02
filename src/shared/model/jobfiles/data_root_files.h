#pragma once
// The data root of this machine, two files of the program folder: "VuvDrv.dat" holds the data
// drive ("D:") and "VuvFrd.dat" the data folder ("\VUZodeデータ"), each one quoted text.
#include <QString>

namespace qrt95 {

QString DataDriveFileName();
QString DataFolderFileName();

// The text of such a file at a Windows path; "" when the file is missing or holds no text.
QString DataRootFile_Read(const QString& winPath);
// Replaces the file with the one text. vb::Error when it cannot be written (the file stays as it was).
void DataRootFile_Write(const QString& winPath, const QString& text);

} // namespace qrt95
