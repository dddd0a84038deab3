// The console of a converter run: where its progress and abort messages go
// (ConverterMessages says them). Programs pass std::cout and std::cerr; tests
// pass string streams.
#pragma once

#include <ostream>

// The statuses a run ends with, which every user of the console returns.
#include "converters/common/ExitStatus.hpp"

namespace quillon::converters {

struct ConverterConsole {
    std::ostream& out;  // progress and end-of-run lines
    std::ostream& err;  // usage and file errors
};

}  // namespace quillon::converters
