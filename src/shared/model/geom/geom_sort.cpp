/*
 * Sorts parallel 1-based arrays in place by a float key. One exchange loop serves the key sorts,
 * each passing a callback that moves its companion arrays; the sort along an arc computes its own
 * keys first.
 */
#include "shared/model/geom/geom_sort.h"
#include "shared/model/geom/geom_arc.h"

namespace qrt95 {

namespace {

template <typename Exchange>
void exchangeSort(int16_t n, vb::Array1<float>& K, Exchange exchange)
{
    // After each pass place i holds the smallest remaining key: 3, 1, 2 becomes 1, 3, 2 and then
    // 1, 2, 3.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (K(j) < K(i)) {
                Swap_Sng(K(i), K(j));
                // The key has already moved, so the callback must exchange only the companions.
                exchange(i, j);
            }
}

} // namespace

void Points_Order(int16_t n, vb::Array1<float>& A, vb::Array1<float>& B, vb::Array1<float>& K)
{
    exchangeSort(n, K, [&](int i, int j) {
        Swap_Sng(A(i), A(j));
        Swap_Sng(B(i), B(j));
    });
}

void Values_Order1(int16_t n, vb::Array1<float>& K, vb::Array1<QString>& T)
{
    exchangeSort(n, K, [&](int i, int j) { Swap_Text(T(i), T(j)); });
}

void Values_Order2(int16_t n, vb::Array1<float>& K, vb::Array1<QString>& T, vb::Array1<float>& V)
{
    exchangeSort(n, K, [&](int i, int j) {
        Swap_Text(T(i), T(j));
        Swap_Sng(V(i), V(j));
    });
}

void Points_OrderByKey(int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, vb::Array1<float>& K,
                       vb::Array1<int16_t>& I)
{
    exchangeSort(n, K, [&](int i, int j) {
        Swap_Sng(X(i), X(j));
        Swap_Sng(Y(i), Y(j));
        Swap_Int(I(i), I(j));
    });
}

void Points_SortByAngle(double cx, double cy, double /*R*/, double start, double sweep, int16_t n,
                        vb::Array1<float>& X, vb::Array1<float>& Y)
{
    vb::Array1<float> pos(0, 128);
    for (int i = 1; i <= n; ++i) {
        const float a = static_cast<float>(geom::vecAtn2(X(i) - cx, Y(i) - cy) / kDegToRad);
        // Degrees travelled from the arc's start. With no sweep all are 0 and the order stays.
        float p = sweep == 0 ? 0 : static_cast<float>(Arc_AngleAlong(a, start, sweep));
        // A point at the start can come out just below a full turn; 359.8 becomes 0, so it sorts
        // first, not last.
        if (geom::fixZero(double(p) - 360))
            p = 0;
        pos(i) = p;
    }
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (pos(j) < pos(i)) {
                Swap_Sng(pos(i), pos(j));
                Swap_Sng(X(i), X(j));
                Swap_Sng(Y(i), Y(j));
            }
}

} // namespace qrt95
