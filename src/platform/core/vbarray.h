/*
 * Keeps one- and two-dimensional arrays in a single heap block and turns VB indexes into offsets.
 * Array1 and Array2 hold the bounds; their slot() tests an index against them and only then gives
 * the offset into detail::Buffer, which does no test of its own. ReDim replaces the block with
 * value-initialised elements, while ReDimPreserve builds a new block, copies what fits and moves
 * it in. Bounds and block size must agree; an upper bound one below the lower means empty.
 */
#pragma once
// Arrays with VB bounds (1-based by default); every access is checked (vb::Error 9).
#include "platform/core/vb_error.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vb {

namespace detail {

// A plain owning buffer (std::vector<bool> cannot hand out bool&).
template <typename T>
class Buffer {
public:
    Buffer() = default;
    // n_ is declared before p_, so the count is settled when p_ reads it; keep that order. A count
    // of zero or less leaves a null pointer, and the trailing () starts numbers at 0.
    explicit Buffer(long n) : n_(n > 0 ? n : 0), p_(n_ ? new T[size_t(n_)]() : nullptr) {}
    Buffer(const Buffer& o) : Buffer(o.n_) { std::copy(o.begin(), o.end(), begin()); }
    Buffer(Buffer&& o) noexcept : n_(std::exchange(o.n_, 0)), p_(std::move(o.p_)) {}
    // The by-value argument is already a copy or a moved block, so swapping cannot fail and the
    // old block goes with o; self-assignment works too.
    Buffer& operator=(Buffer o) noexcept
    {
        std::swap(n_, o.n_);
        std::swap(p_, o.p_);
        return *this;
    }
    long size() const { return n_; }
    T* begin() { return p_.get(); }
    T* end() { return p_.get() + n_; }
    const T* begin() const { return p_.get(); }
    const T* end() const { return p_.get() + n_; }
    T& operator[](long i) { return p_[size_t(i)]; }
    const T& operator[](long i) const { return p_[size_t(i)]; }

private:
    long n_ = 0;
    std::unique_ptr<T[]> p_;
};

}  // namespace detail

template <typename T>
class Array1 {
public:
    Array1() = default;                                   // empty: LBound 1, UBound 0
    explicit Array1(int ubound) { ReDim(1, ubound); }     // 1..ubound
    Array1(int lbound, int ubound) { ReDim(lbound, ubound); }

    void ReDim(int ubound) { ReDim(lb_, ubound); }
    void ReDim(int lbound, int ubound)
    {
        // With lbound 1, ubound 0 is the empty array and passes; -1 throws, before any member
        // changes.
        if (ubound < lbound - 1)
            throw Error(ErrSubscript);
        lb_ = lbound;
        ub_ = ubound;
        buf_ = detail::Buffer<T>(long(ub_) - lb_ + 1);
    }
    void ReDimPreserve(int ubound)
    {
        if (ubound < lb_ - 1)
            throw Error(ErrSubscript);
        // The new block is filled before any member changes, so a throw leaves the array as it
        // was. Going from 1..5 to 1..3 keeps three elements; going to 1..8 keeps five and
        // value-initialises the rest.
        detail::Buffer<T> nb(long(ubound) - lb_ + 1);
        std::copy(buf_.begin(), buf_.begin() + std::min(buf_.size(), nb.size()), nb.begin());
        buf_ = std::move(nb);
        ub_ = ubound;
    }
    void Erase() { ReDim(lb_, lb_ - 1); }
    void fill(const T& v) { std::fill(buf_.begin(), buf_.end(), v); }

    int LBound() const { return lb_; }
    int UBound() const { return ub_; }
    int size() const { return int(buf_.size()); }
    bool inRange(int i) const { return i >= lb_ && i <= ub_; }

    T& operator()(int i) { return buf_[slot(i)]; }
    const T& operator()(int i) const { return buf_[slot(i)]; }
    T& operator[](int i) { return buf_[slot(i)]; }
    const T& operator[](int i) const { return buf_[slot(i)]; }

    T* begin() { return buf_.begin(); }
    T* end() { return buf_.end(); }
    const T* begin() const { return buf_.begin(); }
    const T* end() const { return buf_.end(); }

private:
    long slot(int i) const
    {
        // In an empty array ub_ is lb_ - 1, so no index passes.
        if (i < lb_ || i > ub_)
            throw Error(ErrSubscript);
        return long(i) - lb_;
    }
    int lb_ = 1;
    int ub_ = 0;
    detail::Buffer<T> buf_;
};

template <typename T>
class Array2 {
public:
    Array2() = default;
    Array2(int ubound1, int ubound2) { ReDim(1, ubound1, 1, ubound2); }
    Array2(int lb1, int ub1, int lb2, int ub2) { ReDim(lb1, ub1, lb2, ub2); }

    void ReDim(int ubound1, int ubound2) { ReDim(lb1_, ubound1, lb2_, ubound2); }
    void ReDim(int lb1, int ub1, int lb2, int ub2)
    {
        if (ub1 < lb1 - 1 || ub2 < lb2 - 1)
            throw Error(ErrSubscript);
        lb1_ = lb1;
        ub1_ = ub1;
        lb2_ = lb2;
        ub2_ = ub2;
        buf_ = detail::Buffer<T>(long(n1()) * n2());
    }
    // As VB: only the last bound may change.
    void ReDimPreserve(int ubound2)
    {
        if (ubound2 < lb2_ - 1)
            throw Error(ErrSubscript);
        const int newN2 = ubound2 - lb2_ + 1;
        detail::Buffer<T> nb(long(n1()) * newN2);
        const int keep = std::min(n2(), newN2);
        // A new last bound changes the row length, so elements move one by one: growing 1..2 by
        // 1..3 to 1..2 by 1..4 takes (2, 1) from offset 3 to offset 4.
        for (int i = 0; i < n1(); ++i)
            for (int j = 0; j < keep; ++j)
                nb[long(i) * newN2 + j] = buf_[long(i) * n2() + j];
        buf_ = std::move(nb);
        ub2_ = ubound2;
    }
    void fill(const T& v) { std::fill(buf_.begin(), buf_.end(), v); }

    int LBound(int dim = 1) const { return dim == 1 ? lb1_ : lb2_; }
    int UBound(int dim = 1) const { return dim == 1 ? ub1_ : ub2_; }

    T& operator()(int i, int j) { return buf_[slot(i, j)]; }
    const T& operator()(int i, int j) const { return buf_[slot(i, j)]; }

private:
    int n1() const { return ub1_ - lb1_ + 1; }
    int n2() const { return ub2_ - lb2_ + 1; }
    long slot(int i, int j) const
    {
        if (i < lb1_ || i > ub1_ || j < lb2_ || j > ub2_)
            throw Error(ErrSubscript);
        return long(i - lb1_) * n2() + (j - lb2_);
    }
    int lb1_ = 1, ub1_ = 0, lb2_ = 1, ub2_ = 0;
    detail::Buffer<T> buf_;
};

}  // namespace vb
