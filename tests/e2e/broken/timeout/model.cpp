/*
 * Spins without starting a simulation; the volatile counter keeps the loop from being optimised
 * away.
 */
#include "systemc.h"
int sc_main(int, char*[]) {
    for (volatile int i = 0;; i = i + 1) {
    }
    return 0;
}
