/*
 * Frames a reader's run up to its load: an output that is the listing is refused, the listing is
 * read whole and handed to the load, whose messages are logged and whose abort message ends the
 * run, giving an exit status or nothing.
 */
#include "converters/common/ListingLoad.hpp"

#include "platform/FileContents.hpp"
#include "platform/OutputFile.hpp"

namespace quillon::converters {

std::optional<int> LoadListing(ConverterMessages& messages, const std::string& listing,
                               const std::vector<std::string>& outputs,
                               const ListingRunTexts& texts,
                               const std::function<const ListingLoad&(std::string_view)>& load) {
    for (const std::string& output : outputs)
        if (listing == output || IsSameFile(listing, output))
            return messages.Abort(texts.sameFile, true);
    const FileContents contents = ReadFileContents(listing);
    if (!contents.ok) return messages.Abort(texts.openError, true);
    const ListingLoad& report = load(contents.bytes);
    // A failed log write ends the run before the load's abort message is said.
    for (const std::string& message : report.logMessages)
        if (!messages.Log(message)) return messages.Aborted();
    if (report.abortMessage) return messages.Abort(*report.abortMessage);
    return std::nullopt;
}

}  // namespace quillon::converters
