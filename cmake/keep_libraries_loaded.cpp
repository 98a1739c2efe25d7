// Linked into sanitized programs only. Once the graphics driver is unloaded, all that its globals
// point to looks leaked; left loaded, it does not, and leak checking can stay on for everything.
extern "C" int dlclose(void* /*library*/) { return 0; }
