/*
 * Stores each diagonal in an array indexed by row and solves linear systems in one forward and one
 * backward pass, so time and memory grow linearly with the size. Solve works in its own buffers
 * and leaves the matrix unchanged.
 */
#include "game/framework/TriDiagonalMatrixF.h"

#include <charconv>
#include <stdexcept>

namespace Glyphor {

TriDiagonalMatrixF::TriDiagonalMatrixF(int n) {
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
    A.assign(size, 0.0f);
    B.assign(size, 0.0f);
    C.assign(size, 0.0f);
}

float TriDiagonalMatrixF::operator()(int row, int col) const {
    if (row < 0 || row >= N()) return 0.0f;
    const auto r = static_cast<std::size_t>(row);
    // In row 2, A[2] is column 1, B[2] is column 2 and C[2] is column 3.
    if (col == row - 1) return A[r];
    if (col == row) return B[r];
    if (col == row + 1) return C[r];
    return 0.0f;
}

void TriDiagonalMatrixF::Set(int row, int col, float value) {
    if (row < 0 || row >= N() || col < row - 1 || col > row + 1)
        throw std::invalid_argument("Only the main, super, and sub diagonals can be set.");
    const auto r = static_cast<std::size_t>(row);
    (col == row - 1 ? A : col == row ? B : C)[r] = value;
}

std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    const std::size_t n = B.size();
    if (d.size() != n) throw std::invalid_argument("The input d is not the same size as this matrix.");
    std::vector<float> x(n);
    // An empty system must leave here, since the code below reads element 0 and computes n - 1
    // unsigned.
    if (n == 0) return x;
    std::vector<float> cPrime(n), dPrime(n);
    cPrime[0] = C[0] / B[0];
    dPrime[0] = d[0] / B[0];
    for (std::size_t i = 1; i < n; ++i) {
        // Each m, like B[0], must be nonzero, as rows are never swapped. For B = {2, 2}, A[1] =
        // C[0] = 1 and d = {3, 3}: m = 2 - 0.5 * 1 = 1.5, dPrime[1] = (3 - 1.5) / 1.5 = 1, and x =
        // {1, 1}.
        const float m = B[i] - cPrime[i - 1] * A[i];
        cPrime[i] = C[i] / m;
        dPrime[i] = (d[i] - dPrime[i - 1] * A[i]) / m;
    }
    x[n - 1] = dPrime[n - 1];
    // The test comes before the decrement, so i runs from n - 2 down to 0 without the unsigned
    // index wrapping inside the body.
    for (std::size_t i = n - 1; i-- > 0;) x[i] = dPrime[i] - cPrime[i] * x[i + 1];
    return x;
}

std::string TriDiagonalMatrixF::ToDisplayString(std::string_view fmt, std::string_view prefix) const {
    if (N() == 0) return std::string(prefix) + "0x0 Matrix";
    // A number pattern such as "0.000" gives the decimals; without one the shortest exact text.
    const std::size_t dot = fmt.find('.');
    // "0.000" has its dot at 1 and length 5, giving 5 - 1 - 1 = 3 decimals.
    const int decimals = dot == std::string_view::npos ? -1 : static_cast<int>(fmt.size() - dot - 1);
    std::string out;
    for (int row = 0; row < N(); ++row) {
        out += prefix;
        for (int col = 0; col < N(); ++col) {
            char cell[64];
            const float v = (*this)(row, col);
            const auto res =
                decimals < 0 ? std::to_chars(cell, cell + sizeof cell, v)
                             : std::to_chars(cell, cell + sizeof cell, v, std::chars_format::fixed, decimals);
            if (col > 0) out += ", ";
            out.append(cell, res.ptr);
        }
        out += '\n';
    }
    return out;
}

}  // namespace Glyphor
