/* Continuous assignments, processes and statements. */
