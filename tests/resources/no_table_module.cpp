// A shared library that is no resource module: it lacks the table function.
extern "C" __attribute__((visibility("default"))) int NotTheTable() { return 1; }
