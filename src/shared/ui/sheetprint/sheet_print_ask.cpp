/*
 * Asks whether blank rows are to be closed up before printing; whatever MsgBox returns besides Yes
 * and No falls to the default branch and counts as Cancel.
 */
#include "shared/ui/sheetprint/sheet_print_ask.h"

#include "platform/ui/dialogs.h"

#include <QString>

namespace qrt95 {

int16_t Ask_FillBlankRows()
{
    const QString text = QStringLiteral("ｺﾝｸﾘｰﾄ計算書の空白行を埋めて出力しますか？") + QLatin1Char('\r')
        + QStringLiteral("空白行を埋めた場合、「この㌻印刷」は「全㌻印刷」になります。");
    switch (vbui::MsgBox(text, vbui::vbYesNoCancel + vbui::vbQuestion, QStringLiteral("計算書空白行の処理"))) {
    case vbui::vbYes:
        return 1;
    case vbui::vbNo:
        return 0;
    default:
        return 2;
    }
}

} // namespace qrt95
