#pragma once
// The current-GL panel PictureNowGLset: the level of the existing ground below the design GL,
// opened by 全自動つぼ掘り, by ｸﾘｯｸつぼ掘り on a level of 0 with no region yet, and by a click on the
// level label LblGenjyoGL. Its OK takes the level; what follows depends on who opened it.
#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"

#include <QString>

namespace earthwork {

class FrmDokoji;

// The lines of a caption are joined by a line break (a label breaks its lines there).
inline const QString kGLCaptionAuto = QStringLiteral("設計GLを基準とした\n現状GLを数値入力して下さい");
inline const QString kGLCaptionLabel = QStringLiteral("必要なら設計GLを基準とした\n現状GLを数値入力して下さい");
inline const QString kGLCaptionLayout =
    QStringLiteral("全自動でつぼ堀りを行います。\n必要なら設計GLを基準とした\n現状GLを数値入力して下さい");

class PitGLPanel : public vbui::PictureBox {
public:
    enum class Opener { None, AutoTubo, ClickTubo, Label };

    explicit PitGLPanel(FrmDokoji& w);

    vbui::Label* LabelNowGLset = nullptr;
    vbui::ComboBox* ComboGLset = nullptr;
    vbui::CommandButton* ComNowGLset = nullptr;      // OK
    vbui::CommandButton* ComNowGLcancel = nullptr;   // キャンセル

    // Laid out once, centred in the window, from the three-line caption.
    void Layout();
    // Shown with the opener's question, the level ("±0" for a level of 0), the focus in the box.
    void Open(Opener by);
    bool Shown() const;
    Opener OpenedBy() const { return opener_; }
    // ComNowGLset: the level taken, or refused with its message (the panel stays, "0" in the box).
    void ComNowGLset_Click();
    // ComNowGLcancel: closed, nothing changed.
    void ComNowGLcancel_Click();
    // Closed without a word (the command that opened it ended).
    void Close();
    // Closed when `by` opened it (the command that asked for the level ends).
    void Close(Opener by);

private:
    FrmDokoji& w_;
    Opener opener_ = Opener::None;
};

// LblGenjyoGL's caption for a level text.
QString GenjyoGL_Caption(const QString& level);

} // namespace earthwork
