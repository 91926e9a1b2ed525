/*
 * Prints a notice to stderr and exits with status 2.
 */
#include <cstdio>

int main() {
    std::fputs("glyphor-tools: no commands yet\n", stderr);
    return 2;
}
