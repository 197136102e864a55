%%


/* PLACEHOLDER: see the stand-in declarations above. */
static int vllex(void) { return 0; }
static void vlerror(const char*) {}
