#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Glyphor {

/// A square matrix with only its sub-, main and super-diagonals, solved by the Thomas algorithm.
class TriDiagonalMatrixF {
public:
    /// Sub-diagonal (A[0] unused), main diagonal, super-diagonal (C[N-1] unused).
    std::vector<float> A, B, C;

    /// n x n, all zero.
    explicit TriDiagonalMatrixF(int n);

    int N() const { return static_cast<int>(B.size()); }
    /// The cell; 0 off the three diagonals.
    float operator()(int row, int col) const;
    /// Writes a cell of the three diagonals; throws std::invalid_argument anywhere else.
    void Set(int row, int col, float value);
    /// The x with M x = d, without pivoting; throws std::invalid_argument when d's length is not N.
    std::vector<float> Solve(const std::vector<float>& d) const;
    /// Rows of cells for debugging; `fmt` such as "0.00" fixes the decimals (shortest text when empty).
    std::string ToDisplayString(std::string_view fmt = {}, std::string_view prefix = {}) const;
};

}  // namespace Glyphor
