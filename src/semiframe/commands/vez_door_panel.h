#pragma once
// The opening-type panel DoorTypePicture of the semi-frame wall window: the eight shape pictures
// Doorimage(1) to (8), the dimension boxes TextA to TextF beside the letters of the chosen
// picture, and its close button ComSnpoEnd ("閉じる"). It holds no opening: its owner is told of
// a picture clicked, a box's Enter and the close.
#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"

#include <QChar>
#include <array>
#include <functional>

namespace semiframe {

class VezDoorTypePanel {
public:
    // Made on the canvas, hidden.
    explicit VezDoorTypePanel(vbui::PictureBox& canvas);

    vbui::PictureBox* DoorTypePicture = nullptr;
    std::array<vbui::PictureBox*, 9> Doorimage{};   // 1 to 8
    std::array<vbui::TextBox*, 6> Text{};           // TextA to TextF
    vbui::CommandButton* ComSnpoEnd = nullptr;

    std::function<void(int shape)> shapeClicked;
    // Enter in the box of the letter.
    std::function<void(QChar letter)> sizeEntered;
    std::function<void()> closed;

    vbui::TextBox& box(QChar letter) const { return *Text[size_t(letter.unicode() - 'A')]; }
    // Shown in the corner of the canvas away from the point, the boxes and the button hidden.
    void show(float x, float y);
    void hide();
    bool shown() const;
    // Doorimage_Click: the boxes emptied, those of the shape shown beside its picture, the close
    // button below the pictures, under its column.
    void shapeShow(int shape);
    // The box of the letter brought to the front with the focus (its GotFocus empties a box of
    // no value).
    void focus(QChar letter);

private:
    void closeUnder(int shape);
    void Text_Change(QChar letter);
    void Text_GotFocus(QChar letter);
};

} // namespace semiframe
