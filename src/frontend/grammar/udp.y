/* User-defined primitives and their instances. */
