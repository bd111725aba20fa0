/*
 * Small constexpr 3x3 helpers: matrix-vector and matrix-matrix products and inversion, on arrays
 * of rows.
 */
#pragma once

// 3x3 matrix helpers for the colour-space conversions (engine internal).

#include <array>

namespace quillary::engine::mat3 {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// Each entry is one row of m dotted with v, so v acts as a column.
constexpr Vec3 multiply(const Mat3 &m, const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// r[i][j] is row i of a dotted with column j of b; the product applies b first, then a.
constexpr Mat3 multiply(const Mat3 &a, const Mat3 &b)
{
    Mat3 r {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Inverse as adjugate over determinant: a, b and c are first-row cofactors, reused for the
// determinant and the first column. A zero determinant gives infinities or NaN.
constexpr Mat3 invert(const Mat3 &m)
{
    const double a = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double b = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * a + m[0][1] * b + m[0][2] * c;
    Mat3 r {};
    r[0][0] = a / det;
    r[1][0] = b / det;
    r[2][0] = c / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

} // namespace quillary::engine::mat3
