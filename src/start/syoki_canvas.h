#pragma once
// The black picture box of the settings window that carries the building section:
// a persistent image drawn in twips (y down), which also keeps a list of what was drawn.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace syoki {

struct DrawnItem {
    enum Kind { Line, Box, Circle, Text } kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // circle: centre x1,y1 and radius x2
    QColor color;
    QString text;
};

class SectionCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SectionCanvas(QWidget* parent = nullptr);

    void setTwipsPerPixel(double tpp) { tpp_ = tpp; }
    double twipsPerPixel() const { return tpp_; }

    void Cls();
    void Line(double x1, double y1, double x2, double y2, const QColor& c);
    void Box(double x1, double y1, double x2, double y2, const QColor& c);
    void Circle(double x, double y, double r, const QColor& c);
    // Text with its top-left corner at (x, y).
    void Print(double x, double y, const QString& text, const QColor& c);
    void setTextFont(const QString& face, double pt);

    const std::vector<DrawnItem>& items() const { return items_; }
    const QImage& image() const { return img_; }

signals:
    void focusLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QPointF px(double x, double y) const { return QPointF(x / tpp_, y / tpp_); }
    void ensureImage();

    double tpp_ = 15;
    QImage img_;
    QFont font_;
    std::vector<DrawnItem> items_;
};

} // namespace syoki
