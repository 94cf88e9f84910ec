// The yardstick of starting vantrel-cli: a C++ program that prints a number.
#include <iostream>

int main() {
  std::cout << 1 << "\n";
  return 0;
}
