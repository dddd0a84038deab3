// QlCamb <camber input> <camber listing>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "camber/CamberRun.hpp"
#include "environment/Environment.hpp"
#include "platform/ProgramStart.hpp"

int main(int argc, char** argv) {
    quillon::StartProgram();
    try {
        // Skips the program name. When argc is 0 the range is empty.
        std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        quillon::SystemEnvironment environment;
        return quillon::camber::RunCamber(args, environment);
    } catch (const std::exception& failure) {
        std::cerr << "QlCamb: " << failure.what() << '\n';
        return quillon::camber::kExitFailure;
    }
}
