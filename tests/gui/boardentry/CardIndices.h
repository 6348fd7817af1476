#pragma once

// Rank index 0 = A ... 12 = 2; suit index 0 = d, 1 = h, 2 = s, 3 = c.
constexpr int A = 0, K = 1, Q = 2, J = 3, SEVEN = 7, TWO = 12;
constexpr int D = 0, H = 1, S = 2, C = 3;
