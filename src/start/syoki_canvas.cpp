/*
 * Draws lines, boxes, circles and text into an off-screen image that paintEvent merely copies to
 * the widget, so drawings survive repaints. Each drawing call first makes sure the image exists,
 * then records a DrawnItem in twips, paints it in pixels through px() and asks for a repaint. Cls
 * empties image and list together, which keeps the two in step.
 */
#include "start/syoki_canvas.h"

#include <QPainter>

namespace syoki {

SectionCanvas::SectionCanvas(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the whole widget with the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void SectionCanvas::ensureImage()
{
    // At least 1 by 1, because a QPainter cannot work on an empty image.
    const QSize s = size().expandedTo(QSize(1, 1));
    if (img_.size() != s) {
        QImage n(s, QImage::Format_RGB32);
        n.fill(Qt::black);
        // The old drawing keeps its place at the top left; added area is black, and whatever lies
        // outside a smaller size is cut off.
        if (!img_.isNull()) {
            QPainter p(&n);
            p.drawImage(0, 0, img_);
        }
        img_ = n;
    }
}

void SectionCanvas::resizeEvent(QResizeEvent*) { ensureImage(); }

void SectionCanvas::Cls()
{
    ensureImage();
    img_.fill(Qt::black);
    items_.clear();
    update();
}

void SectionCanvas::Line(double x1, double y1, double x2, double y2, const QColor& c)
{
    ensureImage();
    items_.push_back({DrawnItem::Line, x1, y1, x2, y2, c, {}});
    QPainter p(&img_);
    p.setPen(QPen(c, 1));
    p.drawLine(px(x1, y1), px(x2, y2));
    update();
}

void SectionCanvas::Box(double x1, double y1, double x2, double y2, const QColor& c)
{
    ensureImage();
    items_.push_back({DrawnItem::Box, x1, y1, x2, y2, c, {}});
    QPainter p(&img_);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(px(x1, y1), px(x2, y2)).normalized());
    update();
}

void SectionCanvas::Circle(double x, double y, double r, const QColor& c)
{
    ensureImage();
    items_.push_back({DrawnItem::Circle, x, y, r, 0, c, {}});
    QPainter p(&img_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1));
    p.drawEllipse(px(x, y), r / tpp_, r / tpp_);
    update();
}

void SectionCanvas::setTextFont(const QString& face, double pt)
{
    font_ = QFont(face);
    // QFont accepts only point sizes above 0.
    font_.setPointSizeF(pt > 0 ? pt : 1);
}

void SectionCanvas::Print(double x, double y, const QString& text, const QColor& c)
{
    ensureImage();
    items_.push_back({DrawnItem::Text, x, y, 0, 0, c, text});
    QPainter p(&img_);
    p.setFont(font_);
    p.setPen(c);
    const QFontMetricsF fm(font_);
    // drawText takes the baseline, so the ascent is added to make y the top of the text.
    p.drawText(px(x, y) + QPointF(0, fm.ascent()), text);
    update();
}

void SectionCanvas::paintEvent(QPaintEvent*)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(0, 0, img_);
}

} // namespace syoki
