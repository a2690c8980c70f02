// CadPick: started without arguments, it turns the "Jw_win" block on the clipboard into
// "CADZFile.txt" in the folder it was started in, and ends; no window, no message.
#include "cadpick/app/cadpick_run.h"

#include <QDir>

int main(int, char**)
{
    return cadpick::CadPick_Main(QDir::currentPath());
}
