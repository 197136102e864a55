/* Gate and switch instances; the identifier rule. */
