/* Nets, registers and variables; strengths and delays. */
