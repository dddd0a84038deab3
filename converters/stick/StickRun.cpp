/*
 * Turns a listing and a mask into up to three stick-figure files. Run checks the arguments, names
 * the files from the listing, and builds the list of selected outputs before loading, so the
 * listing can be checked against every output name. It then loads the listing's lines, computes
 * the bridge's extents and writes each selected file. The writer lambdas from Outputs read the
 * StickRun's own bridge_ and files_, so they can run only after Run has filled both. Every message
 * and abort goes through the one ConverterMessages member.
 */
#include "converters/stick/StickRun.hpp"

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>

#include "converters/common/ConverterFiles.hpp"
#include "converters/common/ConverterLog.hpp"
#include "converters/common/ConverterMessages.hpp"
#include "converters/common/ListingLoad.hpp"
#include "converters/stick/BridgeLoader.hpp"
#include "converters/stick/StickFiles.hpp"
#include "platform/OutputFile.hpp"

namespace quillon::converters::stick {

namespace fs = std::filesystem;

namespace {

// Bit values of the mask: 12 (8 + 4) writes the S5000 and DXF files, and 20 (16 + 4) writes the
// S5000 and GENIO files; the bits 1 and 2 select nothing.
constexpr int kS5000Bit = 4, kDxfBit = 8, kGenioBit = 16;
// The sum 1 + 2 + 4 + 8 + 16. A larger mask selects nothing even when it has a selecting bit set,
// for example 36, which has 4 set.
constexpr int kLargestMask = 31;
// Three digits keep the value at 999 or less, so the int in ReadMask cannot overflow.
constexpr size_t kMaskDigits = 3;

// Printed on stderr when the mask is missing or is not one to three digits.
const char* const kUsage = "Usage: QlStFi listing[.LIS] mask (4 S5000, 8 DXF, 16 GENIO)";

// Used for a listing that cannot be opened and for an output that cannot be finished or renamed.
std::string OpenError(std::string_view name) {
    return "Qlvr->Stick-E-Error opening " + std::string(name) + ".  Aborting process";
}

// A whole number of one to three digits.
std::optional<int> ReadMask(std::string_view text) {
    // Empty text and "1000" both fail here. "007" passes and reads as 7.
    if (text.empty() || text.size() > kMaskDigits) return std::nullopt;
    int mask = 0;
    for (char c : text) {
        // A sign or a space fails, so "+4", "-1" and " 4" are all refused.
        if (c < '0' || c > '9') return std::nullopt;
        // Decimal accumulation: "28" gives 2 and then 2 × 10 + 8 = 28.
        mask = mask * 10 + (c - '0');
    }
    return mask;
}

// The file's absolute path, as the folder the program runs in makes it; the
// name as given where that folder cannot be read.
std::string AbsoluteName(const std::string& name) {
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    // lexically_normal drops "." and ".." segments without touching the disk, so
    // "/jobs/./a/../b.lis" becomes "/jobs/b.lis".
    return error ? name : absolute.lexically_normal().string();
}

// One file that the mask asks for.
struct Output {
    std::string name;
    // Returns the whole text of the file. It is called once, in Run, after the bridge is loaded
    // and its extents are computed.
    std::function<std::string()> write;
};

// Holds the state of a single run. Run fills files_ and bridge_, and the lambdas built by Outputs
// capture this object to read them.
class StickRun {
public:
    // Members are built in declaration order. runTimeText_ is declared before messages_, so it is
    // already set when messages_ receives it.
    StickRun(const Environment& env, ConverterConsole console, const fs::path& logFolder)
        : env_(env),
          console_(console),
          runTimeText_(RunTimeText(env.Now())),
          messages_(console, StickLogSpec(), logFolder, runTimeText_, env) {}

    int Run(const std::vector<std::string>& args);

private:
    bool Log(const std::string& message) { return messages_.Log(message); }
    int Abort(const std::string& message, bool onStderr = false) {
        return messages_.Abort(message, onStderr);
    }
    // Maps the mask's bits to file names and writers, in the order S5000, DXF, GENIO.
    std::vector<Output> Outputs(int mask);

    // Held by reference: the caller's Environment must outlive the run. RunStFi keeps it alive for
    // the whole call.
    const Environment& env_;
    ConverterConsole console_;
    std::string runTimeText_;
    ConverterMessages messages_;
    StickFiles files_;
    BridgeFile bridge_;
};

std::vector<Output> StickRun::Outputs(int mask) {
    std::vector<Output> outputs;
    // A mask of 32 to 999 gives an empty list.
    if (mask > kLargestMask) return outputs;
    if (mask & kS5000Bit)
        outputs.push_back({files_.s5000, [this] { return WriteS5000(bridge_, console_.out); }});
    if (mask & kDxfBit)
        outputs.push_back(
            {files_.dxf, [this] {
                 // Built only when the DXF file is written, so the absolute path is worked out
                 // only for masks that select it.
                 DxfHeader header{runTimeText_, env_.User(), AbsoluteName(files_.listing)};
                 return WriteDxf(bridge_, header, console_.out);
             }});
    if (mask & kGenioBit)
        outputs.push_back({files_.genio, [this] { return WriteGenio(bridge_, console_.out); }});
    return outputs;
}

int StickRun::Run(const std::vector<std::string>& args) {
    // args holds the listing and the mask only, so more than two entries is too many.
    if (args.size() > 2) return Abort("Too many arguments, aborting.", true);
    // With a single argument there is no mask, and the usage line is printed.
    std::optional<int> mask = args.size() == 2 ? ReadMask(args[1]) : std::nullopt;
    if (!mask) return Abort(kUsage, true);
    files_ = NameStickFiles(args[0]);
    // A log that cannot be written ends the run with kAbortStatus.
    if (!Log("Loading bridge file: " + files_.listing)) return kAbortStatus;

    // Built before the listing is loaded, because LoadListing needs the output names to refuse a
    // listing that is also an output.
    std::vector<Output> outputs = Outputs(*mask);
    std::vector<std::string> outputNames;
    for (const Output& output : outputs) outputNames.push_back(output.name);
    const ListingRunTexts texts{"Qlvr->Stick-E-SameFile bridge file " + files_.listing +
                                    " is also the output file.  Aborting process",
                                OpenError(files_.listing)};
    BridgeLoad load;
    // LoadListing returns a status when it ends the run itself, and nothing when the run should go
    // on.
    if (const std::optional<int> end = LoadListing(messages_, files_.listing, outputNames, texts,
                                                   LoadBridgeFile, console_.out, load))
        return *end;
    if (load.lines.empty())
        return Abort("No girders were found in bridge file :" + files_.listing + ", aborting run.");

    // An empty selection still reaches the end: it says so, writes no file and returns the normal
    // done status. args[1] is shown as typed, for example "064".
    if (outputs.empty() && !messages_.Say("Mask " + args[1] +
                                          " selects no file (4 S5000, 8 DXF, "
                                          "16 GENIO, added up to 31 at most); nothing written"))
        return kAbortStatus;

    bridge_.listingName = files_.listing;
    bridge_.lines = std::move(load.lines);
    // The writers read the window and the transverse lines that this call fills in.
    ComputeExtents(bridge_);
    // Every file is complete before the first takes its name, and the names
    // are given together: a failure on the way, or a signal, leaves all the
    // old ones or the whole new set.
    std::vector<std::unique_ptr<OutputFile>> files;
    // Same order as outputs, so the index returned by CommitOutputs also picks the name in
    // outputs.
    std::vector<OutputFile*> made;
    for (const Output& output : outputs) {
        files.push_back(std::make_unique<OutputFile>(output.name));
        OutputFile& file = *files.back();
        made.push_back(&file);
        // When Open fails the writer is not called, and Finish then reports the failure.
        if (file.Open()) file.stream() << output.write();
        if (!file.Finish()) return Abort(OpenError(output.name) + " (" + file.error() + ")", true);
    }
    // CommitOutputs returns the index of the first output it could not rename, or made.size() when
    // all of them were renamed.
    if (const size_t failed = CommitOutputs(made); failed < made.size())
        return Abort(OpenError(outputs[failed].name) + " (" + made[failed]->error() + ")", true);
    // The writers print progress dots with no final newline, so the console is flushed before
    // returning.
    console_.out.flush();
    return kQlStFiDoneStatus;
}

}  // namespace

StickFiles NameStickFiles(std::string_view argument) {
    StickFiles files;
    // Per the header, "deck" is read as "deck.LIS" and a name that already has a "." is kept as
    // given.
    files.listing = ListingFileName(argument);
    // The three output names share this base and differ only in their extensions: DQ, DXF and
    // MOSS.
    std::string base = BaseName(argument);
    files.s5000 = ConverterFileName(base, "DQ");
    files.dxf = ConverterFileName(base, "DXF");
    files.genio = ConverterFileName(base, "MOSS");
    return files;
}

// An empty logFolder puts the log in the working folder.
int RunStFi(const std::vector<std::string>& args, const Environment& env, ConverterConsole console,
            const fs::path& logFolder) {
    StickRun run(env, console, logFolder);
    return run.Run(args);
}

int RunStFi(const std::vector<std::string>& args, const Environment& env) {
    // Writes to the process console and keeps the log in the working folder.
    return RunStFi(args, env, ConverterConsole{std::cout, std::cerr}, {});
}

}  // namespace quillon::converters::stick
