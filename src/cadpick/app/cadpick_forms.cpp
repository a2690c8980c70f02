/*
 * Builds the file dialog's filter and runs the dialog, lists the 64 job folders of a drive with
 * their titles, and sorts a drive root into a kind code. The functions share no state. A dialog
 * that throws gives an empty path, and a title file that does not open gives the bare job number.
 */
#include "cadpick/app/cadpick_forms.h"

#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <memory>

namespace cadpick {

QString JwFile_Filter()
{
    return QStringLiteral("Ｊｗｗファイル(*.jww)|*.jww|") + QStringLiteral("Ｊｗｃファイル(*.jwc)|*.jwc|") +
           QStringLiteral("Ｊｗｋファイル(*.jwk)|*.jwk|") + QStringLiteral("すべてのファイル (*.*)|*.*");
}

QString JwFile_Dialog(bool open, const QString& title)
{
    try {
        return vbui::ChooseFile(open, title, JwFile_Filter());
    } catch (...) {
        // The same empty string as for a cancelled dialog, so the caller cannot tell the two
        // apart.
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
        std::unique_ptr<vb::InputFile> in;
        try {
            in = vb::InputFile::openIfOpens(winPath);
        } catch (...) {
            in.reset();   // a path with no place on this machine
        }
        if (!in) {
            items << nn;
            continue;
        }
        while (!in->eof()) {
            const QString text = in->lineInput();
            // For "Plan A",3 the comma is at index 8 and mid(1, 6) gives Plan A. A comma at index
            // 1 would give the length -1, which mid takes as "to the end of the line", hence the
            // floor of 0.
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
    // Guards the driveRoot[0] below; the rest of the string is not looked at.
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
