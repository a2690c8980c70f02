#pragma once
// The building section of the settings window, drawn on any Surface in twips with y down:
// the picture box of the window, or a recording surface in tests.
#include "platform/core/palette.h"
#include <QPointF>
#include <QString>

namespace vbui { class Surface; }

namespace syoki {

// Colours of the section, &HBBGGRR.
constexpr int32_t kSecWhite = vb::palette::kWhite;
constexpr int32_t kSecYellow = vb::palette::kYellow;
constexpr int32_t kSecCyan = vb::palette::kCyan;
constexpr int32_t kSecGrey = vb::palette::kGrey;
constexpr int kSecSilver = vb::palette::kLightGrey;
constexpr int32_t kSecBlack = vb::palette::kBlack;

// Texts on the section are at least this many pixels high; the layer labels more, since
// "層" drawn without smoothing needs that many to read as a character.
constexpr double kLegiblePixels = 12;
constexpr double kLayerLabelPixels = 16;

// Where the floors lie on a canvas of height H and width Wd. Layer n (0 .. K + 1, from the
// bottom) is floor n for 1 ≤ n ≤ K; layer K + 1 is the roof level.
struct SectionGeometry {
    int B = 0, G = 0, T = 0;   // basement, above-ground and penthouse floors
    double H = 0, Wd = 0;      // canvas height and width, twips

    int K() const { return B + G + T; }
    double P() const { return H / (K() + 4); }   // storey pitch
    double c() const { return H / 2; }           // centre line
    double U() const { return Wd / 8; }          // column unit
    double W() const { return U() / 20; }        // small unit
    // Floor line j: 0 the top of the building, K its bottom.
    double y(double j) const { return c() - K() * P() / 2 + j * P(); }
    double b(int n) const { return y(K()) - (n - 1) * P(); }   // bottom edge of layer n
    double t(int n) const { return b(n) - P(); }               // top edge of layer n
    // Top of a text or box of height h standing in the middle of layer n.
    double rowTop(int n, double h) const { return b(n) - (P() + h) / 2; }
};

// Font size for the section's texts on a surface: pt, or larger so that a text is at least
// `pixels` high there; the surface is left in that size.
double legibleFontSize(vbui::Surface& s, double pt, double pixels = kLegiblePixels);

// Outline of the building, ground line, layer labels with their brackets, floor names with
// "階", and the dimension line of the storey heights with its circles. Clears the surface first.
void drawSection(vbui::Surface& s, const SectionGeometry& g, double fontPt);

// Left edge of the storey-height boxes: at 1.6U − 300, or further right so that the widest
// floor name keeps clear of them.
double floorBoxLeft(vbui::Surface& s, const SectionGeometry& g, double fontPt);

// The band of level step n ≥ 2 right of the building and its two level symbols; sign is the sign
// of the step. Returns the ends XL, XR of the level line.
void drawLevelBand(vbui::Surface& s, const SectionGeometry& g, int n, int sign, double& XL, double& XR);

// The level mark of layer n: the silver tick right of XR and the yellow level line from XL, 2W
// below the layer's bottom edge for a positive step. Returns the top-left corner of the layer's
// level-step box.
QPointF drawLevelMark(vbui::Surface& s, const SectionGeometry& g, int n, double XL, double XR, int sign);

} // namespace syoki
