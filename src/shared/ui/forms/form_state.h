#pragma once
// Module state of the shared form services: the font table, the prompt texts, the calculator
// and keyboard entry texts, the keyboard case and the printer scale kept at start-up.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace qrt95 {

inline const QString kIdlePrompt = QStringLiteral(" メニューの命令をクリックして下さい ");
inline const QString kBusyText = QStringLiteral("．．．しばらくお待ち下さい．．．");
// The semi-frame wall window's prompt while no wall kind is chosen (shown on magenta).
inline const QString kWallKindPrompt = QStringLiteral(" 準躯体壁の種類を指示してください ");

struct FormServicesState {
    float ScrnFit[13] = {};   // entries 1..12: base size × 0.3 … 1.8; index 0 unused
    QString CmdIfmText;       // prompt of the current command step
    QString CmdIfmSave;       // prompt saved by the outermost CmdIfm_Wait
    const QString* CmdIfmOf = nullptr;       // the prompt constant shown (CmdIfm_ShowMessage), else null
    const QString* CmdIfmSaveOf = nullptr;   // CmdIfmOf saved by the outermost CmdIfm_Wait
    QPointer<QObject> BusyLine;   // the prompt line that shows the busy text, while it does
    int BusyDepth = 0;            // holds open on BusyLine (CmdIfm_Wait … CmdIfm_Restore), nested ones counted
    QString WcLabelText;      // message shown by WCLabel_Show
    const QString* WcLabelOf = nullptr;   // the message constant shown (WCLabel_ShowMessage), else null
    QString CalcText;         // calculator entry being typed
    QString CalcMaeText;      // previous calculator entry
    int16_t KeyCapsFlag = 1;  // 1 upper case, 0 lower case
    QString KeyText;          // keyboard text being typed
    QString KeyMaeText;       // previous keyboard text
    // Printer scale right after it was turned to landscape (ScaleWidth, ScaleHeight, ScaleTop, ScaleLeft).
    bool PrtScaleSaved = false;
    float PrtScaleWidth = 0;
    float PrtScaleHeight = 0;
    float PrtScaleTop = 0;
    float PrtScaleLeft = 0;
    // Printer twips per pixel and page size (long and short side), set when the start window activates.
    float PrtTwipsX = 0;
    float PrtTwipsY = 0;
    float PrtPageLong = 0;
    float PrtPageShort = 0;
};

inline FormServicesState& formState()
{
    static FormServicesState s;
    return s;
}

inline void resetFormState() { formState() = FormServicesState{}; }

} // namespace qrt95
