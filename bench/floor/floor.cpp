// The least a program that writes the line can cost with test_placeholder's link: the same
// line through std::cout, and nothing else. bench/startup.sh measures the two side by side.
#include <iostream>

int main() { std::cout << "Talvex test placeholder - PASSED\n"; }
