// Takes the single-instance lock named by its argument, prints what happened and, when it
// holds the lock, keeps it until its standard input closes (or it is killed).
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/SingleInstance.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    platform::SingleInstance instance(argv[1]);
    switch (instance.state()) {
        case platform::SingleInstance::State::Acquired:
            std::cout << "acquired" << std::endl;
            for (std::string line; std::getline(std::cin, line);) {
            }
            return 0;
        case platform::SingleInstance::State::HeldByAnother:
            std::cout << "refused" << std::endl;
            return 1;
        case platform::SingleInstance::State::Unavailable:
            std::cout << "unavailable" << std::endl;
            return 1;
    }
    return 2;
}
