/*
 * Sets up labels, prints and measures text on surfaces, picks the frame of a sketch label from its
 * caption, and works out a list's page buttons. The placing functions set font and caption first
 * and read the width and height afterwards, because the position is derived from that size.
 * Measuring is done on the real label or surface, which keeps the font (and a label its caption)
 * given for it. The functions hold no state of their own; results go into the controls, the
 * reference parameters or the return value.
 */
#include "shared/ui/forms/form_text.h"

#include <QStringList>

#include "platform/core/palette.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/surface.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

// The caption goes in last, when border and font are already in place, so a label that sizes
// itself to its text has its final size when the callers read Width and Height.
void styleAndCaption(vbui::Label& lbl, int backColor, int foreColor, float fontSize, const QString& caption,
                     int16_t backStyle, int16_t borderStyle)
{
    lbl.setBackStyle(backStyle);
    lbl.setBorderStyle(borderStyle);
    lbl.setForeColor(foreColor);
    lbl.setBackColor(backColor);
    lbl.setFontName(vbui::kGothic);
    lbl.setFontSize(fontSize);
    lbl.setCaption(caption);
}

// The number a text starts with and whether the up-to-10 characters after `mark` are empty / positive.
enum class AfterMark { Absent, Empty, Positive, Other };

// Looks at the first occurrence of mark alone. "D13" with mark "D" gives p = 1 and hands "13" to
// Entry_Number, which makes it Positive; a bare "D" has nothing behind the mark and gives Empty.
// Other is left for text that doesn't read above 0.
AfterMark afterMark(const QString& caption, const QString& mark)
{
    const int p = vb::InStr(caption, mark);
    if (p == 0) return AfterMark::Absent;
    const QString t = vb::Mid(caption, p + 1, 10);
    if (t.isEmpty()) return AfterMark::Empty;
    return qrt95::Entry_Number(t) > 0 ? AfterMark::Positive : AfterMark::Other;
}

// The kind "Prn" selects Mincho and any other value Gothic. Callers that centre the text must call
// this before TextWidth and TextHeight, which depend on the font.
void printText(const QString& kind, vbui::Surface& s, int color, float fontSize)
{
    s.setForeColor(color);
    s.setFontName(kind == QLatin1String("Prn") ? vbui::kMincho : vbui::kGothic);
    s.setFontSize(fontSize);
}

} // namespace

void Label_Put_Centre(vbui::Label& lbl, int backColor, int foreColor, float fontSize, const QString& caption,
                      float x, float y, int16_t backStyle, int16_t borderStyle)
{
    styleAndCaption(lbl, backColor, foreColor, fontSize, caption, backStyle, borderStyle);
    lbl.setLeft(x - lbl.Width() / 2);
    // Adding half the height centres the label on y where the container's scale runs upwards, with
    // the top at the larger y.
    lbl.setTop(y + lbl.Height() / 2);
}

void Label_Put_Left(vbui::Label& lbl, int backColor, int foreColor, float fontSize, const QString& caption,
                    float left, float y, int16_t backStyle, int16_t borderStyle)
{
    styleAndCaption(lbl, backColor, foreColor, fontSize, caption, backStyle, borderStyle);
    lbl.setLeft(left);
    lbl.setTop(y + lbl.Height() / 2);
}

// The tests run in order and the first that matches decides, so moving one changes the look of
// captions that contain several of the marks. A caption with both "斜筋-" and "×→", for example, is
// unframed whether or not it also has "斜筋本数".
SketchLook kisoSketchLook(const QString& caption)
{
    auto has = [&](const char* s) { return caption.contains(QString::fromUtf8(s)); };
    if (has("斜筋-")) return SketchLook::Unframed;
    if (has("×→")) return has("斜筋本数") ? SketchLook::Framed : SketchLook::VisibleOnly;
    if (has("ﾊｶﾏ筋-") || has("なし")) return SketchLook::Unframed;
    if (has("ﾊｶﾏ間隔")) return SketchLook::Framed;
    // "D" is tried before "@". A mark that is absent, or followed by something not above 0, leaves
    // the decision to the next mark and then to the number tests below; a bare "@" passes "D" as
    // Absent and is framed as Empty.
    for (const QString& mark : {QStringLiteral("D"), QStringLiteral("@")}) {
        switch (afterMark(caption, mark)) {
        case AfterMark::Positive: return SketchLook::Unframed;
        case AfterMark::Empty: return SketchLook::Framed;
        case AfterMark::Absent:
        case AfterMark::Other: break;
        }
    }
    const double v = qrt95::Entry_Number(caption);
    // The exact text "0" counts as a filled-in value and gets no frame, while other text that
    // reads 0 is framed further down. What remains for Untouched is a number below 0.
    if (v > 0 || caption == QLatin1String("0")) return SketchLook::Unframed;
    if (caption.isEmpty()) return SketchLook::Framed;
    if (v == 0) return SketchLook::Framed;
    return SketchLook::Untouched;
}

void KisoList_Sketch_Label(vbui::Label& lbl, float fontSize, const QString& caption, float x, float y)
{
    lbl.setFontName(vbui::kGothic);
    lbl.setFontSize(fontSize);
    lbl.setCaption(caption);
    lbl.setLeft(x - lbl.Width() / 2);
    lbl.setTop(y + lbl.Height() / 2);
    const SketchLook look = kisoSketchLook(caption);
    // VisibleOnly shows the label with the colours and border it already has. Untouched leaves
    // those and the visibility alone, though font, caption and position have been set by then.
    if (look == SketchLook::Framed || look == SketchLook::Unframed) {
        lbl.setBackStyle(1);
        lbl.setBorderStyle(look == SketchLook::Framed ? 1 : 0);
        lbl.setForeColor(vb::palette::kYellow);   // yellow
        lbl.setBackColor(vb::palette::kBlack);
    }
    if (look != SketchLook::Untouched) setShown(lbl, true);
}

// The border and back style stay as they are, so the size is that of the label in its present
// frame; Label_Measure sets both before it measures.
void Label_Caption_Size(vbui::Label& lbl, float fontSize, const QString& caption, float& width, float& height)
{
    lbl.setFontName(vbui::kGothic);
    lbl.setFontSize(fontSize);
    lbl.setCaption(caption);
    width = float(lbl.Width());
    height = float(lbl.Height());
}

// Font and position are not touched, so a label placed earlier keeps its left and top edge even if
// the new caption changes its width.
void Label_Color_Set(vbui::Label& lbl, const QString& caption, int backColor, int foreColor, int16_t backStyle,
                     int16_t borderStyle)
{
    lbl.setForeColor(foreColor);
    lbl.setBackColor(backColor);
    lbl.setBackStyle(backStyle);
    lbl.setBorderStyle(borderStyle);
    lbl.setCaption(caption);
}

void Label_Font_Set(vbui::Label& lbl, int backColor, int foreColor, float fontSize, int16_t backStyle,
                    int16_t borderStyle)
{
    lbl.setFontName(vbui::kGothic);
    lbl.setFontSize(fontSize);
    lbl.setBackStyle(backStyle);
    lbl.setBorderStyle(borderStyle);
    lbl.setForeColor(foreColor);
    lbl.setBackColor(backColor);
}

void Label_Measure(vbui::Label& lbl, float fontSize, int16_t backStyle, int16_t borderStyle, const QString& caption,
                   float& width, float& height)
{
    lbl.setFontName(vbui::kGothic);
    lbl.setFontSize(fontSize);
    lbl.setBackStyle(backStyle);
    lbl.setBorderStyle(borderStyle);
    lbl.setCaption(caption);
    width = float(lbl.Width());
    height = float(lbl.Height());
}

void Text_Measure(vbui::Surface& surface, const QString& text, float fontSize, float& width, float& height)
{
    surface.setFontName(vbui::kGothic);
    surface.setFontSize(fontSize);
    width = float(surface.TextWidth(text));
    // fabs drops the sign, so the caller gets a positive height even when the surface's scale
    // yields a negative one.
    height = float(std::fabs(surface.TextHeight(text)));
}

void Text_PrintCentre(const QString& kind, vbui::Surface& surface, const QString& text, int color, float fontSize,
                      float x, float y)
{
    printText(kind, surface, color, fontSize);
    surface.setCurrentX(x - surface.TextWidth(text) / 2);
    // The same upward scale as for the labels: printing starts half a text height above y, so that
    // y falls in the middle of the line.
    surface.setCurrentY(y + std::fabs(surface.TextHeight(text)) / 2);
    surface.Print(text);
}

void Text_PrintTopLeft(const QString& kind, vbui::Surface& surface, const QString& text, int color, float fontSize,
                       float x, float y)
{
    printText(kind, surface, color, fontSize);
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.Print(text);
}

// The page is current / perPage rounded up. With 10 a page, 25 entries and current 11, page is 2,
// next holds as 20 < 25, and previous holds as well; current 10 is still on page 1, without a
// previous page. A current of 0 gives page 0.
PageButtons pageButtonsFor(int perPage, int count, int current)
{
    // Integer division by zero is undefined in C++, so it is raised as a vb::Error here; a
    // negative page size is refused in the same way.
    if (perPage <= 0) throw vb::Error(vb::ErrDivByZero);
    PageButtons r;
    r.page = current / perPage + (current % perPage != 0 ? 1 : 0);
    r.next = r.page * perPage < count;
    r.previous = r.page > 1;
    return r;
}

void Page_Buttons_Set(ListForm_Shell& listForm, int16_t perPage, int16_t count, int16_t current)
{
    // The calculation and both need calls come before the first change, so an error from any of
    // them leaves the two buttons as they were.
    const PageButtons b = pageButtonsFor(perPage, count, current);
    vbui::CommandButton& next = need(listForm.ComNextPage, "ComNextPage");
    vbui::CommandButton& prev = need(listForm.ComMaePage, "ComMaePage");
    setShown(next, false);
    setShown(prev, false);
    if (b.next) setShown(next, true);
    if (b.previous) setShown(prev, true);
}

void JwImport_HelpText(QString& text)
{
    static const char* const lines[] = {
        "JWcadからデータを取り込みむ場合、本マシンでJW_cadが起動できる必要があります。",
        "　",
        "①『Frameqs』の画面は今のままで、JW_cadを起動します。",
        "　",
        "②JW_cad<ﾌｧｲﾙ→開く>で目的の図面ﾌｧｲﾙを選びます。<範囲→属性選択>で線を抽出します｡",
        "　",
        "③JW_cadの <基準点変更> で、基準線のとき取り込んだJW画面通り芯線の交点を指示します。",
        "　",
        "④JW_cadの、<コピー> をクリックし、JW_cadを閉じるか、または、Frameqs画面を前面に戻します。",
        "　",
        "⑤『Frameqs』の、JWcad取込み→新しくJWcadから取込み　をｸﾘｯｸします。",
        "　",
        "⑥『Frameqs』画面の、通り芯線の交点位置に、配置します。",
        "　",
        "⑦取り込んだJWcadデータは繰り返し使用できます。JWcad取込み→保存してあるJWcadデータとします",
        "　",
        "新しくJWcadから取込みを行うと、JWデータは更新されます",
    };
    QStringList all;
    for (const char* l : lines) all << QString::fromUtf8(l);
    // The lines are joined by a carriage return, with none after the last; the entries holding a
    // single wide space show as blank lines between the steps.
    text = all.join(QChar(13));
}

// lines must hold at least count pointers to UTF-8 text, as the array carries no end mark. A count
// of 0 gives an empty string.
QString HelpLines_Join(const char* const* lines, size_t count)
{
    QStringList l;
    for (size_t i = 0; i < count; ++i)
        l << QString::fromUtf8(lines[i]);
    return l.join(QLatin1Char('\r'));
}

} // namespace qrt95
