#include "semiframe/commands/vez_door_panel.h"

#include "platform/core/palette.h"
#include "platform/ui/color.h"
#include "semiframe/model/vez_door_sizes.h"
#include "semiframe/model/vez_doors.h"
#include "shared/model/formula/number_text.h"
#include "shared/ui/elements/region_door_panel.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace semiframe {

namespace {

// The pictures in pixels; the boxes stand at the twip offsets of the pictures' letters, a tenth.
constexpr int kImageW = 140, kImageH = 110, kGap = 4;
constexpr int kBoxW = 52, kBoxH = 20;
// The close button, in a strip of its own below the pictures.
constexpr int kCloseW = 100, kCloseH = 26;
constexpr int32_t kPanelBack = 0xFFFF80;   // RGB(128, 255, 255)

// Left and top offsets (twips) of each shape's boxes A to F from the top left of its picture.
struct BoxAt {
    int left, top;
};
const BoxAt kBoxes[9][6] = {
    {},
    {{650, 100}, {20, 660}},
    {{650, 100}, {20, 660}, {650, 770}, {950, 535}},
    {{650, 100}, {30, 600}, {280, 730}, {625, 465}, {1000, 465}, {1100, 720}},
    {{730, 100}, {30, 560}, {660, 890}, {870, 420}, {870, 685}},
    {{860, 480}},
    {{770, 815}, {790, 50}, {60, 450}},
    {{800, 800}, {150, 430}},
    {{950, 400}, {350, 700}},
};

// Box i of a shape, in pixels from the top left of its picture; a box near the right edge is
// kept whole inside the picture.
QPoint boxAt(int code, int i)
{
    const BoxAt& b = kBoxes[code][i];
    return QPoint(std::min(b.left / 10, kImageW - kBoxW - 1), std::min(b.top / 10, kImageH - kBoxH - 1));
}

// The outline of a shape in a picture of size s, heavy black, its code circled at the top left.
void shapeDraw(QPainter& p, QSize s, int code)
{
    p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    const double l = 28, r = s.width() - 28, t = 22, b = s.height() - 14, w = r - l, h = b - t;
    QPainterPath path;
    switch (code) {
    case 1: path.addRect(l, t, w, h); break;
    case 2: path.addPolygon(QPolygonF({{l, t}, {r, t}, {r, t + h * 0.55}, {l + w * 0.55, t + h * 0.55}, {l + w * 0.55, b}, {l, b}, {l, t}})); break;
    case 3:
        path.addPolygon(QPolygonF({{l, t}, {r, t}, {r, t + h * 0.6}, {l + w * 0.7, t + h * 0.6}, {l + w * 0.7, b},
                                   {l + w * 0.3, b}, {l + w * 0.3, t + h * 0.6}, {l, t + h * 0.6}, {l, t}}));
        break;
    case 4:
        path.addPolygon(QPolygonF({{l, t}, {r, t}, {r, b}, {l + w * 0.65, b}, {l + w * 0.65, t + h * 0.5},
                                   {l + w * 0.35, t + h * 0.5}, {l + w * 0.35, b}, {l, b}, {l, t}}));
        break;
    case 5: path.addEllipse(QPointF(l + w / 2, t + h / 2), h / 2, h / 2); break;
    case 6: path.addPolygon(QPolygonF({{l, b}, {r, b}, {r - w * 0.25, t}, {l + w * 0.25, t}, {l, b}})); break;
    case 7: path.addPolygon(QPolygonF({{l, b}, {r, b}, {l + w / 2, t}, {l, b}})); break;
    case 8: {
        const double rad = w / 4, cx = l + w / 2;
        path.moveTo(cx - rad, b);
        path.lineTo(cx - rad, t + rad);
        path.arcTo(cx - rad, t, 2 * rad, 2 * rad, 180, -180);
        path.lineTo(cx + rad, b);
        path.closeSubpath();
        break;
    }
    default: break;
    }
    p.drawPath(path);
    QFont f = p.font();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::black);
    static const char* const kCircled[] = {"", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    p.drawText(QPointF(3, 16), QString::fromUtf8(kCircled[code]));
    // The letters where their boxes stand.
    const QString letters = qrt95::VezDoor_ShapeSizes(QString::number(code));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(vbui::toQColor(vb::palette::kRed));
    // Left of its box, or above it where the box stands at the picture's left edge.
    for (int i = 0; i < letters.size(); ++i) {
        const QPoint box = boxAt(code, i);
        const QPointF at = box.x() >= 11 ? QPointF(box.x() - 9, box.y() + 12) : QPointF(box.x() + 1, box.y() - 2);
        p.drawText(at, letters.mid(i, 1));
    }
}

} // namespace

VezDoorTypePanel::VezDoorTypePanel(vbui::PictureBox& canvas)
{
    DoorTypePicture = new vbui::PictureBox(&canvas);
    DoorTypePicture->setName(QStringLiteral("DoorTypePicture"));
    DoorTypePicture->setBackColor(kPanelBack);
    DoorTypePicture->resize(4 * kImageW + 5 * kGap, 2 * kImageH + 4 * kGap + kCloseH);
    for (int n = 1; n <= 8; ++n) {
        auto* img = new vbui::PictureBox(DoorTypePicture);
        img->setName(QStringLiteral("Doorimage%1").arg(n));
        img->setGeometry(kGap + ((n - 1) % 4) * (kImageW + kGap), kGap + ((n - 1) / 4) * (kImageH + kGap), kImageW,
                         kImageH);
        img->setBackdrop([n](QPainter& p, QSize s) { shapeDraw(p, s, n); });
        img->onMouseDown = [this, n](int, int, double, double) {
            if (shapeClicked)
                shapeClicked(n);
        };
        Doorimage[size_t(n)] = img;
    }
    for (int i = 0; i < 6; ++i) {
        const QChar letter(char16_t('A' + i));
        auto* t = new vbui::TextBox(DoorTypePicture, QString(letter));
        t->setName(QStringLiteral("Text") + letter);
        t->setForeColor(vb::palette::kRed);
        t->resize(kBoxW, kBoxH);
        t->onChange = [this, letter] { Text_Change(letter); };
        t->onGotFocus = [this, letter] { Text_GotFocus(letter); };
        t->onKeyPress = [this, letter](int& k) {
            if (k != 13)
                return;
            k = 0;
            if (sizeEntered)
                sizeEntered(letter);
        };
        Text[size_t(i)] = t;
    }
    ComSnpoEnd = new vbui::CommandButton(DoorTypePicture, QStringLiteral("閉じる"));
    ComSnpoEnd->setName(QStringLiteral("ComSnpoEnd"));
    ComSnpoEnd->resize(kCloseW, kCloseH);
    ComSnpoEnd->onClick = [this] {
        if (closed)
            closed();
    };
    qrt95::setShown(*DoorTypePicture, false);
}

void VezDoorTypePanel::show(float x, float y)
{
    qrt95::DoorTypePicture_Show(x, y);
    closeUnder(5);
    DoorTypePicture->raise();
}

// The close button in the strip below the pictures, under the column of picture `shape`.
void VezDoorTypePanel::closeUnder(int shape)
{
    const QRect pic = Doorimage[size_t(shape)]->geometry();
    ComSnpoEnd->move(pic.left(), Doorimage[5]->geometry().bottom() + 1 + kGap);
    qrt95::setShown(*ComSnpoEnd, true);
}

void VezDoorTypePanel::hide() { qrt95::setShown(*DoorTypePicture, false); }

bool VezDoorTypePanel::shown() const { return DoorTypePicture->isVisible(); }

void VezDoorTypePanel::shapeShow(int shape)
{
    for (int i = 0; i < 6; ++i) {
        // The box's own letter, which its change takes out (also when the box held it already).
        const QChar letter(char16_t('A' + i));
        Text[size_t(i)]->setText(QString(letter));
        Text_Change(letter);
        qrt95::setShown(*Text[size_t(i)], false);
    }
    const QRect pic = Doorimage[size_t(shape)]->geometry();
    closeUnder(shape);
    const QString letters = qrt95::VezDoor_ShapeSizes(QString::number(shape));
    for (int i = 0; i < letters.size(); ++i) {
        vbui::TextBox& t = box(letters[i]);
        t.move(pic.topLeft() + boxAt(shape, i));
        qrt95::setShown(t, true);
        t.raise();
    }
    ComSnpoEnd->raise();
}

void VezDoorTypePanel::focus(QChar letter)
{
    vbui::TextBox& t = box(letter);
    t.raise();
    t.SetFocus();
    // Offscreen the focus may not arrive: what GotFocus does is done here once.
    Text_GotFocus(letter);
}

void VezDoorTypePanel::Text_Change(QChar letter)
{
    vbui::TextBox& t = box(letter);
    const QString kept = qrt95::VezDoor_BoxText(letter, t.Text());
    if (kept != t.Text()) {
        t.setText(kept);
        return;
    }
    t.setSelStart(int(kept.size()));
}

void VezDoorTypePanel::Text_GotFocus(QChar letter)
{
    vbui::TextBox& t = box(letter);
    if (qrt95::LeadNum(t.Text()) == 0) {
        t.setForeColor(vb::palette::kRed);
        t.setText(QString(letter));
        Text_Change(letter);
    }
}

} // namespace semiframe
