/* Modules: headers, ports, parameters and module items. */
