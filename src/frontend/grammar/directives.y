/* Compiler directives that reach the grammar (timescale, default_nettype and the rest). */
