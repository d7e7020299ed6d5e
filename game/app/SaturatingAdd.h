#pragma once

#include <climits>

// a + b, stopping at the int range's limits instead of wrapping: balances fed by the host must not turn
// into garbage when a host reports absurd amounts.
inline int saturatingAdd(int a, int b) {
    if (b > 0 && a > INT_MAX - b) return INT_MAX;
    if (b < 0 && a < INT_MIN - b) return INT_MIN;
    return a + b;
}
