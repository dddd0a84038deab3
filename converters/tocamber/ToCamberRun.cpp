/*
 * Runs Ql2Cmb from its arguments to the camber input file. The listing name is checked and turned
 * into the listing and output names, and the listing is loaded by LoadListing using
 * LoadBridgeFile. A metric listing is announced, and only then is the girder list checked, since
 * its valid range depends on how many girders were loaded. The selected girders are built into the
 * file text, which is written only once every girder has been built. Every message goes through
 * ConverterMessages; a failed say or log ends the run through EndAborted.
 */
#include "converters/tocamber/ToCamberRun.hpp"

#include <charconv>
#include <iostream>

#include "converters/common/ConverterFiles.hpp"
#include "converters/common/ConverterLog.hpp"
#include "converters/common/ConverterMessages.hpp"
#include "converters/common/ListingLoad.hpp"
#include "converters/tocamber/BridgeFile.hpp"
#include "converters/tocamber/CamberFile.hpp"
#include "converters/tocamber/EntryCheck.hpp"
#include "platform/OutputFile.hpp"
#include "units/LengthUnits.hpp"

namespace quillon::converters::tocamber {

namespace fs = std::filesystem;

namespace {

std::string OpenError(std::string_view name) {
    return "Qlvr->Cmbr-E-Error opening " + std::string(name) + ".  Aborting process";
}

// The line that says a metric listing is written in feet, and which foot.
std::string MetricListingMessage(std::string_view listing) {
    char digits[32];
    // The constant is written by std::to_chars with no precision given, so the message shows it as
    // the library formats it by default.
    const auto written = std::to_chars(digits, digits + sizeof digits, units::kMetresPerFoot);
    return "Bridge file " + std::string(listing) +
           " is a metric listing: its elevations, lengths and deflections are written in feet "
           "(1 ft = " +
           std::string(digits, written.ptr) + " m)";
}

class ToCamberRun {
public:
    ToCamberRun(const Environment& env, ConverterConsole console, const fs::path& logFolder)
        : console_(console),
          messages_(console, ToCamberLogSpec(), logFolder, RunTimeText(env.Now()), env) {}

    int Run(const std::vector<std::string>& args);

private:
    bool Log(const std::string& message) { return messages_.Log(message); }
    bool Say(const std::string& message, bool onStderr = false) {
        return messages_.Say(message, onStderr);
    }
    // Ends the run with -1: the message said, an older camber input kept.
    int Abort(const std::string& message, bool onStderr = false) {
        return messages_.Abort(message, onStderr);
    }
    // Ends the run with -1 after the log has failed.
    int EndAborted() { return messages_.Aborted(); }

    ConverterConsole console_;
    ConverterMessages messages_;
    CamberFiles files_;
};

int ToCamberRun::Run(const std::vector<std::string>& args) {
    // Exactly two arguments are taken, the listing name and the girder list. Both count errors go
    // to stderr.
    if (args.size() > 2) return Abort("Too many arguments, aborting.", true);
    if (args.size() < 2)
        return Abort("Usage: Ql2Cmb listing[.LIS] \"girder list\" (for example 1,3,4,6 or 1-20)",
                     true);
    // Messages about the listing name are said only; the run goes on after them.
    for (const std::string& message : CheckEntry(EntryKind::ListingName, args[0]).messages)
        if (!Say(message)) return EndAborted();
    files_ = NameCamberFiles(args[0]);
    if (!Log("Processing load for bridge file: " + files_.listing)) return EndAborted();

    // The two messages LoadListing gives: one for a listing that is also the output file, one for
    // a listing that cannot be opened.
    const ListingRunTexts texts{"Qlvr->Cmbr-E-SameFile listing " + files_.listing +
                                    " is also the camber input file.  Aborting process",
                                OpenError(files_.listing)};
    BridgeLoad load;
    // A returned value is the run's exit status when loading ends the run; otherwise `load` now
    // holds the girders and the variant.
    if (const std::optional<int> end = LoadListing(messages_, files_.listing, {files_.output},
                                                   texts, LoadBridgeFile, console_.out, load))
        return *end;
    if (ListsMetres(load.variant) && !Say(MetricListingMessage(files_.listing)))
        return EndAborted();

    // A selection with messages still goes on to be written, so a cleared or empty selection
    // yields a file with no problems.
    EntryCheck selection =
        CheckEntry(EntryKind::GirderList, args[1], static_cast<int>(load.girders.size()));
    for (const std::string& message : selection.messages)
        if (!Say(message)) return EndAborted();

    CamberFileText camber = WriteCamberFile(load.girders, selection.selected, load.variant);
    // The first selected girder that cannot be built ends the run before any output is written.
    if (camber.refusal) return Abort(*camber.refusal);
    std::string error;
    if (!WriteOutputFile(files_.output, camber.text, error))
        return Abort(OpenError(files_.output) + " (" + error + ")", true);
    console_.out.flush();
    return kQl2CmbDoneStatus;
}

}  // namespace

CamberFiles NameCamberFiles(std::string_view argument) {
    CamberFiles files;
    files.listing = ListingFileName(argument);
    // The output keeps the argument's base name with the extension CMB.
    files.output = ConverterFileName(BaseName(argument), "CMB");
    return files;
}

int RunToCamber(const std::vector<std::string>& args, const Environment& env,
                ConverterConsole console, const fs::path& logFolder) {
    ToCamberRun run(env, console, logFolder);
    return run.Run(args);
}

int RunToCamber(const std::vector<std::string>& args, const Environment& env) {
    // The plain entry point writes to the standard streams and passes an empty log folder.
    return RunToCamber(args, env, ConverterConsole{std::cout, std::cerr}, {});
}

}  // namespace quillon::converters::tocamber
