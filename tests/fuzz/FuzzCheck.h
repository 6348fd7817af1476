#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with a message when a round trip does not hold; the input is then saved as a crash.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "round trip broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
