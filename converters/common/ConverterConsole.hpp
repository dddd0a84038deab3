// The console of a converter run: where its progress and abort messages go.
// Programs pass std::cout and std::cerr; tests pass string streams.
#pragma once

#include <ostream>
#include <string_view>

#include "converters/common/ExitStatus.hpp"

namespace quillon::converters {

struct ConverterConsole {
    std::ostream& out;  // progress and end-of-run lines
    std::ostream& err;  // usage and file errors
};

// Prints the message and a newline on the console and gives the abort status,
// which the caller returns from its run.
int AbortRun(std::ostream& console, std::string_view message);

}  // namespace quillon::converters
