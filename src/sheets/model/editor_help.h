#pragma once
// The texts of the editor's help button: the keys of the history panel, of the page grids,
// of the entry box and of the legend lists.
#include <QString>
#include <QStringList>

namespace sheets {

enum class EditorHelp { History, Conc, Rebar, Entry, Legend };

// The lines of a help joined by carriage returns, and its title.
QString EditorHelp_Text(EditorHelp which);
QString EditorHelp_Title(EditorHelp which);

} // namespace sheets
