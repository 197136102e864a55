/*
 * Passes the command line to lumo_main, whose result becomes the exit status.
 */
#include "driver/settings.h"

int main(int argc, char** argv) { return lumo_main(argc, argv); }
