#pragma once
// Label and text services: styled and placed labels, text measuring and printing on picture boxes
// and the printer, the footing-sketch label look, the page buttons of the list windows.
#include "shared/model/elements/element_names.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace vbui {
class Label;
class Surface;
}

namespace qrt95 {

class ListForm_Shell;

// Styles a label ("ＭＳ ゴシック") and centres it on (x, y): Left = x − Width/2, Top = y + Height/2.
void Label_Put_Centre(vbui::Label& lbl, int backColor, int foreColor, float fontSize, const QString& caption,
                      float x, float y, int16_t backStyle, int16_t borderStyle);
// As Label_Put_Centre with Left = left.
void Label_Put_Left(vbui::Label& lbl, int backColor, int foreColor, float fontSize, const QString& caption,
                    float left, float y, int16_t backStyle, int16_t borderStyle);
// A label of a footing-list section sketch, styled by its caption.
void KisoList_Sketch_Label(vbui::Label& lbl, float fontSize, const QString& caption, float x, float y);
void Label_Caption_Size(vbui::Label& lbl, float fontSize, const QString& caption, float& width, float& height);
void Label_Color_Set(vbui::Label& lbl, const QString& caption, int backColor, int foreColor, int16_t backStyle,
                     int16_t borderStyle);
void Label_Font_Set(vbui::Label& lbl, int backColor, int foreColor, float fontSize, int16_t backStyle,
                    int16_t borderStyle);
void Label_Measure(vbui::Label& lbl, float fontSize, int16_t backStyle, int16_t borderStyle, const QString& caption,
                   float& width, float& height);

// A help text from its UTF-8 lines, joined with "\r" as the message boxes break them.
QString HelpLines_Join(const char* const* lines, size_t count);
template <size_t N>
QString HelpLines_Join(const char* const (&lines)[N])
{
    return HelpLines_Join(lines, N);
}

// Text extent on a surface in "ＭＳ ゴシック"; the height is positive also on a y-up scale.
void Text_Measure(vbui::Surface& surface, const QString& text, float fontSize, float& width, float& height);
// kind "Prn": the printer (printed in "ＭＳ 明朝"); anything else a picture box ("ＭＳ ゴシック").
void Text_PrintCentre(const QString& kind, vbui::Surface& surface, const QString& text, int color, float fontSize,
                      float x, float y);
void Text_PrintTopLeft(const QString& kind, vbui::Surface& surface, const QString& text, int color, float fontSize,
                       float x, float y);


// Shows ComNextPage / ComMaePage of a list window for entry `current` of `count`, `perPage` per page.
void Page_Buttons_Set(ListForm_Shell& listForm, int16_t perPage, int16_t count, int16_t current);
// The page of an entry and which page buttons show (the rule of Page_Buttons_Set).
struct PageButtons {
    int page = 0;
    bool next = false;
    bool previous = false;
};
PageButtons pageButtonsFor(int perPage, int count, int current);

// How a footing-sketch label looks for a caption.
enum class SketchLook { Framed, Unframed, VisibleOnly, Untouched };
SketchLook kisoSketchLook(const QString& caption);

// The instructions for taking in a Jw_cad drawing (lines joined by CR).
void JwImport_HelpText(QString& text);

} // namespace qrt95
