#pragma once
// What the hidden window of CadPick offers besides its picture box: the file dialog of the
// drawing files, the job list of its combo box, and the kind of a drive. The run calls none of
// them.
#include <QString>
#include <QStringList>

namespace cadpick {

// The dialog's filter: JWW, JWC, JWK and all files, in this order.
QString JwFile_Filter();

// Shows an open or a save dialog; the path chosen, "" when cancelled.
class JwFileChooser {
public:
    virtual ~JwFileChooser() = default;
    virtual QString choose(bool open, const QString& filter, const QString& title) = 0;
};
// The chooser in use (the Qt file dialog unless replaced); nullptr restores it.
void setJwFileChooser(JwFileChooser* chooser);
// The path chosen in the open (true) or save dialog of the title, "" when none.
QString JwFile_Dialog(bool open, const QString& title);

// The jobs of the drive the combo box names (its characters 3 to 5, "c:\"): for each number 1
// to 64 the number in two digits, and two spaces and the job's title when the job has a title
// file.
QStringList ComboBox1_JobList(const QString& comboText);

// 1 removable, 2 fixed, 3 CD-ROM, 0 any other kind or none.
int DriveType_Get(const QString& driveRoot);

}  // namespace cadpick
