#pragma once
// The message box of an invalid formula typed outside a calculation.
namespace qrt95 {

// Makes the formula evaluator answer an invalid formula outside a calculation with the
// message box "計算式が正確ではありません｡" (title "計算式入力エラー", error icon, OK).
void Formula_InstallMessageBox();

} // namespace qrt95
