// The frame of a listing reader's run (Ql2Cmb, QlStFi) from the listing's
// name to its load: an output that is the listing refused, the listing read
// whole, loaded by the reader, the load's messages logged and its refusal
// said.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "converters/common/ConverterMessages.hpp"

namespace quillon::converters {

// What every reader's load of a listing reports besides what it read.
struct ListingLoad {
    std::vector<std::string> logMessages;     // for the log only
    std::optional<std::string> abortMessage;  // the load ends the run
};

// A program's words for the two files refused before the load.
struct ListingRunTexts {
    std::string sameFile;   // an output is the listing
    std::string openError;  // the listing cannot be read
};

// An output among `outputs` that is the listing (the same name, or another
// name of the same file) is refused, the listing read whole (refused when it
// cannot be), then loaded by `load`, which returns the load's report: its
// messages go to the log and its abort message ends the run. The run's exit
// status when it ends here (every refusal on the console, the files' on
// stderr), or nothing when the load is there to convert.
std::optional<int> LoadListing(ConverterMessages& messages, const std::string& listing,
                               const std::vector<std::string>& outputs,
                               const ListingRunTexts& texts,
                               const std::function<const ListingLoad&(std::string_view)>& load);

// The same with a reader's loader (the listing, its name for the messages,
// the console for its progress): the load in `load`.
template <std::derived_from<ListingLoad> Load>
std::optional<int> LoadListing(ConverterMessages& messages, const std::string& listing,
                               const std::vector<std::string>& outputs,
                               const ListingRunTexts& texts,
                               Load (*loader)(std::string_view, std::string_view, std::ostream&),
                               std::ostream& console, Load& load) {
    return LoadListing(messages, listing, outputs, texts,
                       [&](std::string_view text) -> const ListingLoad& {
                           load = loader(text, listing, console);
                           return load;
                       });
}

}  // namespace quillon::converters
