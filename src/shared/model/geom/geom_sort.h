#pragma once
// Exchange routines and small in-place sorts of parallel 1-based arrays.
#include "platform/core/currency.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_point.h"
#include <QString>
#include <QVariant>
#include <utility>

namespace qrt95 {

namespace geom {

// Conversion of a value into the type of a place, as an assignment would convert it.
template <typename To, typename From>
To vconv(const From& v)
{
    if constexpr (std::is_same_v<To, From>) {
        return v;
    } else if constexpr (std::is_same_v<From, QString>) {
        bool ok = false;
        const double d = v.trimmed().toDouble(&ok);
        if (!ok)
            throw vb::Error(vb::ErrTypeMismatch);
        return vconv<To>(d);
    } else if constexpr (std::is_same_v<From, vb::Currency>) {
        return vconv<To>(v.toDouble());
    } else if constexpr (std::is_same_v<To, QString>) {
        return vb::NumText(static_cast<double>(v));
    } else if constexpr (std::is_same_v<To, vb::Currency>) {
        return vb::CCur(static_cast<double>(v));
    } else if constexpr (std::is_same_v<To, int16_t>) {
        return vb::CInt(static_cast<double>(v));
    } else if constexpr (std::is_integral_v<To>) {
        return static_cast<To>(vb::CLng(static_cast<double>(v)));
    } else {
        return static_cast<To>(v);
    }
}

} // namespace geom

inline void Swap_Int(int16_t& a, int16_t& b) { std::swap(a, b); }
inline void Swap_Lng(int32_t& a, int32_t& b) { std::swap(a, b); }
inline void Swap_Text(QString& a, QString& b) { std::swap(a, b); }

// The first value passes through the named type on its way to the second place.
template <typename A, typename B, typename Via>
void swapVia(A& a, B& b)
{
    const Via t = geom::vconv<Via>(a);
    a = geom::vconv<A>(b);
    b = geom::vconv<B>(t);
}

template <typename A, typename B> void Swap_Sng(A& a, B& b) { swapVia<A, B, float>(a, b); }
template <typename A, typename B> void Swap_Dbl(A& a, B& b) { swapVia<A, B, double>(a, b); }
template <typename A, typename B> void Swap_Cur(A& a, B& b) { swapVia<A, B, vb::Currency>(a, b); }
template <typename A, typename B> void Swap_IntV(A& a, B& b) { swapVia<A, B, int16_t>(a, b); }
template <typename A, typename B> void Swap_StrV(A& a, B& b) { swapVia<A, B, QString>(a, b); }

// The two points A (start) and B (end), exchanged when B lies nearer to P; the second point is
// not used.
inline PlanEnds Point_NearerOfTwo(PlanPointD p, PlanPointD /*q*/, PlanEnds ab)
{
    const PlanPoint a = ab.start, b = ab.end;
    const double da = std::sqrt((a.x - p.x) * (a.x - p.x) + (a.y - p.y) * (a.y - p.y));
    const double db = std::sqrt((b.x - p.x) * (b.x - p.x) + (b.y - p.y) * (b.y - p.y));
    return db < da ? PlanEnds{b, a} : ab;
}

// Ascending exchange sorts by the key K (not stable); companions move with their key.
void Points_Order(int16_t n, vb::Array1<float>& A, vb::Array1<float>& B, vb::Array1<float>& K);
void Values_Order1(int16_t n, vb::Array1<float>& K, vb::Array1<QString>& T);
void Values_Order2(int16_t n, vb::Array1<float>& K, vb::Array1<QString>& T, vb::Array1<float>& V);
void Points_OrderByKey(int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, vb::Array1<float>& K,
                       vb::Array1<int16_t>& I);
// Orders points 1..n (at most 128) along the arc from its start in its turning sense.
void Points_SortByAngle(double cx, double cy, double R, double start, double sweep, int16_t n,
                        vb::Array1<float>& X, vb::Array1<float>& Y);

} // namespace qrt95
