// The probe's entry point: it needs no run-time library, so it links without one.
extern "C" int probe_start() { return 0; }
