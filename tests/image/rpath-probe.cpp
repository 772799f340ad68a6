// The rpath check's probe: a program of nothing, linked with the caller's compiler, flags and
// RPATH settings and none of test_placeholder's, so that its RPATH and RUNPATH are the caller's.
int main() {}
