/*
 * Reports an error straight away; by default SC_REPORT_ERROR throws, so the return is not reached.
 */
#include "systemc.h"
int sc_main(int, char*[]) {
    SC_REPORT_ERROR("broken", "the model fails at run time");
    return 0;
}
