/*
 * Parses the nine arguments after the program name into the run's offsets and bearing, builds the
 * rotation-and-offset frame from them, and then turns the listing into the project-coordinate
 * output. Each reader stores its value in values_ and returns nothing, or prints its reason
 * through Fail and returns the abort status, so Run stops at the first bad argument in argument
 * order. Project checks the listing's sixth line before opening the output. It then feeds every
 * line, the six already read included, to a ProjectListingWriter and writes the writer's text out.
 * The output is committed only when no line was refused and the whole file was read.
 */
#include "converters/projcoord/PrCoRun.hpp"

#include <cctype>
#include <iostream>
#include <optional>
#include <system_error>

#include "converters/common/ConverterFiles.hpp"
#include "converters/common/ConverterLog.hpp"
#include "converters/common/NumberText.hpp"
#include "converters/projcoord/ProjectListing.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/TextLines.hpp"
#include "platform/InputFile.hpp"
#include "platform/OutputFile.hpp"

namespace quillon::converters::projcoord {

namespace {

// The count and the positions in Argument both exclude the program name: listing, output, two
// offsets, then the bearing's five parts.
constexpr size_t kArgumentCount = 9;
// Counted from 1, so Project tests opening[kStructureLine - 1].
constexpr size_t kStructureLine = 6;  // the heading line of the listing's first page

const char* const kUsage =
    "Usage: QlPrCo listing output northing-offset easting-offset N|S degrees minutes seconds "
    "E|W";

// Every failure message except the usage text ends with this suffix.
std::string Aborting(const std::string& message) { return message + ".  Aborting process"; }

// The arguments in their places.
enum Argument {
    kListing,
    kOutput,
    kNorthing,
    kEasting,
    kNorthSouth,
    kDegrees,
    kMinutes,
    kSeconds,
    kEastWest,
};

// Holds one run: values_ is filled by Run's readers and later read by Project for the output
// header.
class PrCoRun {
public:
    PrCoRun(const Environment& env, ConverterConsole console) : env_(env), console_(console) {}
    int Run(const std::vector<std::string>& args);

private:
    // Writes the message and flushes at once. It returns kAbortStatus so that callers can return
    // its result directly, or wrap it in an optional as the readers do.
    int Fail(const std::string& message);
    // Each reads one argument into values_, or gives the failure status.
    std::optional<int> ReadDecimal(const std::string& text, const char* what, double& value);
    // A blank argument reads as 0, like ReadDecimal; a number that does not parse as whole fails.
    std::optional<int> ReadWhole(const std::string& text, const char* what, int& value);
    // Only the first character is looked at, in upper case: "south" passes as 'S'. An empty
    // argument becomes a blank, which matches neither letter and fails.
    std::optional<int> ReadLetter(const std::string& text, const char* which, char first,
                                  char second, char& letter);
    int Project(const std::string& listingName, const std::string& outputName,
                const ProjectFrame& frame);

    const Environment& env_;
    ConverterConsole console_;
    ProjectRunValues values_;
};

int PrCoRun::Fail(const std::string& message) {
    console_.err << message << '\n';
    console_.err.flush();
    return kAbortStatus;
}

std::optional<int> PrCoRun::ReadDecimal(const std::string& text, const char* what, double& value) {
    // Blank text is not an error: the value becomes 0.0.
    if (fixedform::IsBlank(text)) {
        value = 0.0;
        return std::nullopt;
    }
    std::optional<double> read = ReadDecimalText(text);
    if (!read)
        return Fail(
            Aborting("PRCO-E-Number the " + std::string(what) + " '" + text + "' is not a number"));
    value = *read;
    return std::nullopt;
}

std::optional<int> PrCoRun::ReadWhole(const std::string& text, const char* what, int& value) {
    if (fixedform::IsBlank(text)) {
        value = 0;
        return std::nullopt;
    }
    std::optional<int> read = ReadWholeText(text);
    if (!read)
        return Fail(Aborting("PRCO-E-Number the " + std::string(what) + " '" + text +
                             "' are not a whole number"));
    value = *read;
    return std::nullopt;
}

std::optional<int> PrCoRun::ReadLetter(const std::string& text, const char* which, char first,
                                       char second, char& letter) {
    letter =
        text.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter == first || letter == second) return std::nullopt;
    return Fail(Aborting("PRCO-E-Bearing the bearing's " + std::string(which) + " letter must be " +
                         first + " or " + second + ", not '" + text + "'"));
}

// Reads the listing a line at a time and writes each page of the output as
// soon as it is whole: into the temporary file of an output that is renamed
// into place only when complete, so nothing is held but a page; an output
// written in place (a device, a pipe) is held whole until the listing has
// been read to its end, so that a listing refused half-way writes nothing
// there either.
int PrCoRun::Project(const std::string& listingName, const std::string& outputName,
                     const ProjectFrame& frame) {
    // The listing is opened before the output, so a listing that cannot be opened leaves the
    // output untouched.
    InputFile input(listingName);
    if (!input.Opened()) {
        // A directory is reported as "a folder" instead of the system's own reason text.
        const std::string reason =
            input.error() == std::errc::is_a_directory ? "a folder" : input.Reason();
        return Fail(
            Aborting("PRCO-E-OpenErr unable to open file '" + listingName + "' (" + reason + ")"));
    }
    fixedform::TextLineReader lines([&input](std::string& bytes) { return input.ReadMore(bytes); });
    const auto unreadable = [&] {
        return Fail(Aborting("PRCO-E-ReadErr unable to read file '" + listingName + "'"));
    };
    // A file that cannot be read to its end is unreadable, whatever else is
    // wrong with it.
    const auto drain = [&lines] {
        // Reads to the end so that a read failure later in the file outranks the not-a-listing
        // message.
        for (std::string_view line; lines.Next(line);) {
        }
        return !lines.Failed();
    };
    std::vector<std::string> opening;
    // Keeps at most six lines. They are not lost, because the writer takes them again before the
    // rest.
    for (std::string_view line; opening.size() < kStructureLine && lines.Next(line);)
        opening.emplace_back(line);
    // A listing of fewer than six lines is refused the same way as one whose sixth line is wrong.
    // Tabs are expanded before the word is checked.
    if (opening.size() < kStructureLine ||
        !CheckStructureLine(fixedform::ExpandTabs(opening[kStructureLine - 1]))) {
        if (!drain()) return unreadable();
        return Fail(Aborting("PRCO-E-NotListing file '" + listingName +
                             "' is not a geometry listing: its sixth line does not begin with "
                             "STRUCTURE"));
    }

    // The output is opened only once the listing has passed the structure check.
    OutputFile output(outputName);
    const bool opened = output.Open();
    // When the output holds back until Commit, text can go out in chunks as it grows. Otherwise it
    // all stays in the writer's buffer until the listing has been read to its end.
    const bool streamed = opened && output.HoldsBackUntilCommit();
    ProjectListingWriter writer(frame);
    std::string& text = writer.Text();
    // The header goes into the writer's own buffer first, so it precedes the first page in the
    // output.
    text = ProjectListingHeader(values_);
    std::optional<ProjectRefusal> refusal;
    const auto take = [&](std::string_view line) {
        if (refusal) return;  // the rest is only read
        refusal = writer.Take(line);
        // text refers to the writer's buffer, so clearing it after a write lets the writer keep
        // appending to the emptied string.
        if (streamed && text.size() >= kOutputBufferBytes) {
            output.stream().write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    };
    // The opening lines are taken first, so the writer's line numbers and page check begin at the
    // listing's first line.
    for (const std::string& line : opening) take(line);
    for (std::string_view line; lines.Next(line);) take(line);
    // A read failure outranks any refusal, even one met earlier in the file.
    if (lines.Failed()) return unreadable();
    // Finish is called only when no line was refused; it writes out the last page still held.
    if (!refusal) refusal = writer.Finish();
    if (refusal)
        return Fail(Aborting("PRCO-E-" + refusal->kind + " listing '" + listingName + "' " +
                             refusal->reason));
    // This is the remainder when streaming and the whole output otherwise. Nothing is written here
    // when Open failed, and the outcome then rests on Commit.
    if (opened) output.stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!output.Commit())
        return Fail(Aborting("PRCO-E-WriteErr unable to write file '" + outputName + "' (" +
                             output.error() + ")"));
    return kQlPrCoDoneStatus;
}

int PrCoRun::Run(const std::vector<std::string>& args) {
    // A wrong count prints only the usage text, without the aborting suffix.
    if (args.size() != kArgumentCount) return Fail(kUsage);
    Bearing& bearing = values_.bearing;
    // Offsets, then the north/south letter, degrees, minutes, seconds and the east/west letter:
    // the first failure returns and later arguments are not read.
    if (auto status = ReadDecimal(args[kNorthing], "northing offset", values_.northingOffset))
        return *status;
    if (auto status = ReadDecimal(args[kEasting], "easting offset", values_.eastingOffset))
        return *status;
    if (auto status = ReadLetter(args[kNorthSouth], "first", 'N', 'S', bearing.northSouth))
        return *status;
    if (auto status = ReadWhole(args[kDegrees], "degrees", bearing.degrees)) return *status;
    if (auto status = ReadWhole(args[kMinutes], "minutes", bearing.minutes)) return *status;
    if (auto status = ReadDecimal(args[kSeconds], "seconds", bearing.seconds)) return *status;
    if (auto status = ReadLetter(args[kEastWest], "last", 'E', 'W', bearing.eastWest))
        return *status;

    ProjectFrame frame;
    frame.rotation = *BearingToRotation(bearing);  // the letters are checked above
    frame.northingOffset = values_.northingOffset;
    frame.eastingOffset = values_.eastingOffset;
    // The run time comes from the environment's clock, not from the system directly.
    values_.runTimeText = RunTimeText(env_.Now());

    // Replacing the output must never destroy the listing it is made from.
    if (IsSameFile(args[kListing], args[kOutput]))
        return Fail(
            Aborting("PRCO-E-SameFile listing '" + args[kListing] + "' is also the output file"));
    return Project(args[kListing], args[kOutput], frame);
}

}  // namespace

// Runs with a given console; the other overload passes the standard output and error streams.
int RunPrCo(const std::vector<std::string>& args, const Environment& env,
            ConverterConsole console) {
    PrCoRun run(env, console);
    return run.Run(args);
}

int RunPrCo(const std::vector<std::string>& args, const Environment& env) {
    return RunPrCo(args, env, ConverterConsole{std::cout, std::cerr});
}

}  // namespace quillon::converters::projcoord
