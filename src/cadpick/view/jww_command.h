#pragma once
// The interactive drawing commands on a view: lines, circles, deleting and highlighting the
// entity under the pointer. Each step returns the prompt for the next input, or shows it on the
// command's prompt target. The rubber band is drawn in invert mode and is never handed over.
#include "cadpick/view/jww_walk.h"

namespace cadpick {

inline constexpr int16_t kCommandLine = 2;
inline constexpr int16_t kCommandCircle = 3;
inline constexpr int16_t kCommandDelete = 14;
inline constexpr int16_t kCommandHighlight = 15;

inline const QString kPromptLineStart = QStringLiteral("始点を指定してください");
inline const QString kPromptLineEnd = QStringLiteral("終点を指定してください");
inline const QString kPromptCircleCentre = QStringLiteral("中心点を指定してください");
inline const QString kPromptCirclePoint = QStringLiteral("円位置を指定してください");
inline const QString kPromptChoose = QStringLiteral("データを選択して下さい");

inline constexpr int32_t kHighlightColor = 0x0000FF;
inline constexpr int16_t kKeyEscape = 27;

void JwwCommand_Init(JwwCommand& cmd, JwwPromptTarget* target = nullptr);
void JwwCommand_Reset(JwwCommand& cmd);
void JwwCommand_SetButton(JwwCommand& cmd, int16_t button);

QString JwwEdit_Command_Start(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd);
QString JwwEdit_Click(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_MouseMove(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_KeyDown(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, int16_t key);

QString JwwEdit_LineStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
QString JwwEdit_CircleStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
QString JwwEdit_DeleteStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
QString JwwEdit_HighlightStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_RubberBand(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_RubberLine(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_RubberCircle(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p);
void JwwEdit_EraseRubber(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd);

}  // namespace cadpick
