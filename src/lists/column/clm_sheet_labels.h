#pragma once
// The cell labels of the detail sheet as the drawings reach them: a label by its control name
// ("LblCvSKhon", "LblWcHPkei" ...) and index (0 for a single label, 1..32 in an array).
// Positions and sizes are in the sheet's units with y up: Top is the y of the label's upper
// edge, Width and Height are positive lengths.
#include <QHash>
#include <QString>
#include <cstdint>

namespace clm {

class SheetLabels {
public:
    virtual ~SheetLabels() = default;
    virtual void setCaption(const QString& id, int index, const QString& text) = 0;
    virtual QString caption(const QString& id, int index) const = 0;
    virtual void move(const QString& id, int index, double left, double top) = 0;
    virtual double left(const QString& id, int index) const = 0;
    virtual double top(const QString& id, int index) const = 0;
    virtual double width(const QString& id, int index) const = 0;
    virtual double height(const QString& id, int index) const = 0;
    virtual void setVisible(const QString& id, int index, bool visible) = 0;
    virtual bool visible(const QString& id, int index) const = 0;
    // Font "ＭＳ ゴシック" at the size, background style (0 transparent, 1 opaque), border (0, 1),
    // text and background colours.
    virtual void style(const QString& id, int index, float fontSize, int16_t backStyle, int16_t border,
                       int32_t foreColour, int32_t backColour) = 0;
    virtual void setBackStyle(const QString& id, int index, int16_t backStyle, int16_t border) = 0;
    virtual void setForeColour(const QString& id, int index, int32_t colour) = 0;
};

// Labels kept as values, sized from their captions by a fixed character cell (the sheet's
// units per character); for the printed figures' measures and for tests.
class PlainSheetLabels : public SheetLabels {
public:
    struct State {
        QString caption;
        double left = 0, top = 0;
        bool visible = false;
        float fontSize = 0;
        int16_t backStyle = 1, border = 0;
        int32_t fore = 0, back = 0;
    };
    PlainSheetLabels(double charWidth, double charHeight) : cw_(charWidth), ch_(charHeight) {}

    void setCaption(const QString& id, int index, const QString& text) override { at(id, index).caption = text; }
    QString caption(const QString& id, int index) const override { return get(id, index).caption; }
    void move(const QString& id, int index, double l, double t) override
    {
        at(id, index).left = l;
        at(id, index).top = t;
    }
    double left(const QString& id, int index) const override { return get(id, index).left; }
    double top(const QString& id, int index) const override { return get(id, index).top; }
    double width(const QString& id, int index) const override;
    double height(const QString&, int) const override { return ch_; }
    void setVisible(const QString& id, int index, bool v) override { at(id, index).visible = v; }
    bool visible(const QString& id, int index) const override { return get(id, index).visible; }
    void style(const QString& id, int index, float fontSize, int16_t backStyle, int16_t border, int32_t fore,
               int32_t back) override;
    void setBackStyle(const QString& id, int index, int16_t backStyle, int16_t border) override
    {
        at(id, index).backStyle = backStyle;
        at(id, index).border = border;
    }
    void setForeColour(const QString& id, int index, int32_t colour) override { at(id, index).fore = colour; }
    State state(const QString& id, int index) const { return get(id, index); }

private:
    State& at(const QString& id, int index) { return map_[key(id, index)]; }
    State get(const QString& id, int index) const { return map_.value(key(id, index)); }
    static QString key(const QString& id, int index) { return id + QLatin1Char('#') + QString::number(index); }
    double cw_, ch_;
    QHash<QString, State> map_;
};

} // namespace clm
