/*
 * Prints a usage line to standard error and exits with status 2.
 */
#include <cstdio>

int main(int, char**) {
    std::fprintf(stderr, "usage: kt7 COMMAND ...\n");
    return 2;
}
