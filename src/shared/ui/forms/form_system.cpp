/*
 * Wraps the platform's folder dialog, printer, waits and a few text and grid helpers for the
 * forms. Printer_Landscape_Init and Printer_SetLandscape work as a pair through formState(): the
 * first stores the landscape scale and sets PrtScaleSaved, the second puts that scale back after
 * turning the page, so the first has to run before there is anything to restore. The other
 * functions keep no state between calls.
 */
#include "shared/ui/forms/form_system.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/printer.h"
#include "platform/ui/system.h"
#include "shared/ui/forms/form_state.h"

namespace qrt95 {

QString windowsPathOf(const QString& localFolder) { return vb::WindowsPath(localFolder); }

QString Browse_Folder(const QString& title, int32_t owner, int32_t root, int32_t flags, const QString& initialFolder)
{
    (void)owner;
    (void)root;
    (void)flags;
    // The way back to a Windows path is inside this try as well, so a vb::Error raised there also
    // ends in a message and an empty result.
    try {
        QString start;
        if (!initialFolder.isEmpty()) {
            try {
                start = vb::mapPath(initialFolder);
            } catch (const vb::Error&) {
                start.clear();   // an unusable initial folder opens the dialog at its default
            }
        }
        return windowsPathOf(vbui::BrowseForFolder(title, start));
    } catch (const vb::Error& e) {
        vbui::MsgBox(e.text, vbui::vbCritical);
    } catch (const std::exception& e) {
        vbui::MsgBox(QString::fromLocal8Bit(e.what()), vbui::vbCritical);
    }
    return QString();
}

void Printer_Landscape_Init()
{
    vbui::Surface& prn = vbui::Printer();
    prn.setOrientation(vbui::vbPRORLandscape);
    FormServicesState& st = formState();
    // Read after the turn, so that the kept values are those of the landscape page.
    st.PrtScaleWidth = float(prn.ScaleWidth());
    st.PrtScaleHeight = float(prn.ScaleHeight());
    st.PrtScaleTop = float(prn.ScaleTop());
    st.PrtScaleLeft = float(prn.ScaleLeft());
    st.PrtScaleSaved = true;
}

void Printer_SetLandscape()
{
    vbui::Surface& prn = vbui::Printer();
    prn.setOrientation(vbui::vbPRORLandscape);
    const FormServicesState& st = formState();
    if (!st.PrtScaleSaved) return;   // nothing recorded yet: the page keeps its own scale
    prn.setScaleWidth(st.PrtScaleWidth);
    prn.setScaleHeight(st.PrtScaleHeight);
    prn.setScaleTop(st.PrtScaleTop);
    prn.setScaleLeft(st.PrtScaleLeft);
}

void Wait_Seconds(double seconds) { vbui::WaitSeconds(seconds); }

int Process_WaitExit(int64_t processId) { return vbui::WaitProcessExit(processId); }

void Str_RemoveChar(const QString& text, const QString& search, QString& result)
{
    // p counts from 1, so mid(p) starts just after the found character: "a,b" with "," gives p =
    // 2, then "a" and "b". Without a match p is 0 and mid(0) returns the whole text. As r is built
    // apart, result may be the same string as text.
    const int p = vb::InStr(text, search);
    const int len = text.size();
    QString r;
    if (p >= 2) r = text.left(p - 1);
    if (p < len) r += text.mid(p);   // the characters after position p
    result = r;
}

int32_t Grid_CellIndex(const vbui::FlexGrid& grid, int16_t row, int16_t col)
{
    return int32_t(row) * grid.Cols() + col;
}

} // namespace qrt95
