// Linked into sanitized programs only.

// Once the graphics driver is unloaded, all that its globals point to looks leaked; left loaded, it
// does not, and leak checking can stay on for everything.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The leak checker guesses where each block of thread storage that a loaded library asks for
// begins and how long it is. For some of the graphics driver's blocks the guess reads a word that
// means something else, and the checker crashes scanning a range that is not there; whether it does
// depends only on where the heap happens to place the block. Not following those blocks leaves them
// unscanned. That concerns only libraries loaded while running: the storage of the programs and of
// the libraries that they start with is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
