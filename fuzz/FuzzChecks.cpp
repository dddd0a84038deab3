/*
 * Holds the checks a fuzz target runs around a program it starts. ScratchFolder makes a folder of
 * its own, writes the input there, then reads back and lists what the run left, and removes the
 * folder when destroyed. The Check functions compare the exit status, the folder's files, the
 * outputs and the console with what is allowed, and Finding reports any breach on stderr and
 * aborts so the fuzzer keeps the input. NonFiniteWord, CamberInputFault, ProjectListingFault and
 * FatalErrorBoxLine look for faults in the written text. A run goes: make the folder, Write the
 * input, run the program, then CheckConverterRun or CheckFolderAfterRun.
 */
#include "fuzz/FuzzChecks.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "fixedform/FieldReader.hpp"
#include "fixedform/TextLines.hpp"

namespace quillon::fuzz {

namespace fs = std::filesystem;
namespace ff = quillon::fixedform;

namespace {

// Each byte goes through unsigned char, because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Joins the names as 'a', 'b'; an empty list gives an empty string.
std::string Quoted(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "'" : ", '") + name + "'";
    return text;
}

}  // namespace

// Aborts rather than exits, so the fuzzer counts the run as a crash and keeps its input; stderr is
// flushed first so the message is out before the process dies.
void Finding(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "Quillon fuzz finding: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    if (!detail.empty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
    std::fflush(stderr);
    std::abort();
}

namespace {

// TMPDIR when it is set, else the memory file system when there is one: a
// fuzzer makes and removes a folder for each of its many runs, and on a disk
// that costs more than the run itself.
fs::path TemporaryFolder() {
    // The error code keeps is_directory and temp_directory_path from throwing.
    std::error_code ec;
    const char* tmpdir = std::getenv("TMPDIR");
    // /dev/shm is taken only when TMPDIR is unset or empty and the process may both write in the
    // folder and search it, which making entries inside it needs.
    if ((tmpdir == nullptr || *tmpdir == '\0') && fs::is_directory("/dev/shm", ec) &&
        ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    fs::path folder = fs::temp_directory_path(ec);
    // If no temporary folder can be found, /tmp is used.
    return ec ? fs::path("/tmp") : folder;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // The process id keeps the names of parallel fuzzers apart. mkdtemp fills in the XXXXXX within
    // the string's own buffer, so afterwards pattern holds the name of the folder it made.
    std::string pattern =
        (TemporaryFolder() / ("quillon-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        Finding("the fuzz target cannot make its scratch folder", pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Errors are ignored, so the destructor never throws.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::Write(std::string_view name, std::string_view content) const {
    // Truncation makes a second Write of the same name replace the file, and binary mode writes
    // the bytes exactly as given.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    // The stream is checked after close, so a failure while flushing also counts.
    if (!out) Finding("the fuzz target cannot write its input file", File(name));
}

std::optional<std::string> ScratchFolder::Read(std::string_view name) const {
    std::error_code ec;
    // symlink_status does not follow a link, so a missing file, a folder or a symbolic link of
    // that name all give nullopt.
    if (!fs::is_regular_file(fs::symlink_status(path_ / name, ec))) return std::nullopt;
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sorted, so the list does not depend on the directory's order; if the folder cannot be read, the
// list is empty.
std::vector<std::string> ScratchFolder::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ScratchFolder::InputText(std::string_view input) const {
    // The input followed by the folder's path: an echo of the path, including the letters mkdtemp
    // chose, then never counts as a word the input lacked.
    return std::string(input) + "\n" + path_.string();
}

// One pass over the output without a copy: a listing of a million lines is
// checked in about the time it takes to read it.
std::optional<std::string> NonFiniteWord(std::string_view output, std::string_view input) {
    // A word is a longest run of letters, and only runs of 3 or 8 letters can match. For example
    // "NaN" in the output is returned when the lowered input holds no "nan", while "INFO" or the
    // "inf" inside "information" is never looked at.
    std::optional<std::string> lowerInput;  // made at the first suspect word only
    size_t at = 0;
    while (at < output.size()) {
        if (!IsLetter(output[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < output.size() && IsLetter(output[end])) ++end;
        const std::string_view word = output.substr(at, end - at);
        at = end;
        if (word.size() != 3 && word.size() != 8) continue;
        const std::string lower = Lower(word);
        if (lower != "nan" && lower != "inf" && lower != "infinity") continue;
        if (!lowerInput) lowerInput = Lower(input);
        if (lowerInput->find(lower) == std::string::npos) return std::string(word);
    }
    return std::nullopt;
}

namespace {

// The lines of a text written with LF line ends, the last one ended too.
std::vector<std::string_view> WrittenLines(std::string_view text) {
    // A final '\n' adds no empty line, because the loop stops when start reaches the size: "a\n\n"
    // gives "a" and "".
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A coordinate row as the project-coordinate listing's rules take it.
bool IsProjectCoordinateRow(std::string_view line) {
    // A row is a line that is not one of the named headings and has a point within two columns
    // starting at 67 and within two columns starting at 79.
    if (line.size() <= 1 || Holds(line, "ECTS REF LINE") || Holds(line, "ON TANGENT")) return false;
    const std::string middle = ff::Columns(line, 61, 25);
    for (std::string_view heading :
         {"FROM LAYOUT LINE ", " OFFSET     ORDINATE", ":", "     X          Y    "})
        if (Holds(middle, heading)) return false;
    return Holds(ff::Columns(line, 67, 2), ".") && Holds(ff::Columns(line, 79, 2), ".");
}

// A number with a point and four decimals, alone: "-1234.5678".
bool IsFourDecimalNumber(std::string_view text) {
    // An optional minus, at least one digit, a point and exactly four digits: "-0.1234" passes,
    // but ".1234" and "12.345" fail.
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 5) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != point && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

std::optional<std::string> CamberInputFault(std::string_view camberInput) {
    const std::vector<std::string_view> lines = WrittenLines(camberInput);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        std::string number = std::to_string(i + 1);
        if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
        if (line.size() < 77 || line.substr(77) != number)
            return "line " + std::to_string(i + 1) + " is not numbered " + number + ": " +
                   std::string(line);
        const bool cardOne = line.size() > 13 && line[0] == ' ' &&
                             std::isdigit(static_cast<unsigned char>(line[1])) &&
                             line.substr(2, 11) == "GIRDER NO. ";
        if (!cardOne && Holds(line.substr(0, 77), "*"))
            return "line " + std::to_string(i + 1) + " holds an asterisk: " + std::string(line);
    }
    return std::nullopt;
}

std::optional<std::string> ProjectListingFault(std::string_view listing,
                                               std::string_view projectListing) {
    // The header runs to the first form-feed line at or after the bearing line, so a form feed
    // earlier in the text cannot end it.
    const size_t bearing = projectListing.find("\nInput Bearing = ");
    const size_t end = projectListing.find("\n\f", bearing == std::string_view::npos ? 0 : bearing);
    if (bearing == std::string_view::npos || end == std::string_view::npos)
        return std::string("no bearing line ending in a form feed");
    if (Holds(projectListing.substr(0, end), "*"))
        return "an asterisk in the header: " + std::string(projectListing.substr(0, end));
    // QlPrCo reads (and copies) a line with its tabs expanded.
    std::vector<std::string> in = fixedform::SplitTextLines(listing);
    for (std::string& line : in) line = fixedform::ExpandTabs(line);
    // The written lines start past the "\n\f" and must match the input lines one for one.
    const std::vector<std::string_view> out = WrittenLines(projectListing.substr(end + 2));
    if (in.size() != out.size())
        return std::to_string(out.size()) + " lines written of " + std::to_string(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (!IsProjectCoordinateRow(in[i])) continue;
        const std::string where = "line " + std::to_string(i + 1) + ": " + in[i];
        // The first 85 columns must come back unchanged and any text after them must end the row.
        // Between the two there must be a block of at least 25 characters.
        const std::string_view rest =
            in[i].size() > 85 ? std::string_view(in[i]).substr(85) : std::string_view();
        const std::string_view row = out[i];
        if (row.size() < 85 + 25 + rest.size() || row.substr(0, 85) != ff::Columns(in[i], 1, 85) ||
            row.substr(row.size() - rest.size()) != rest)
            return "a coordinate row written without its block, " + where;
        const std::string_view block = row.substr(85, row.size() - 85 - rest.size());
        // The block must be a northing, blanks and an easting, with nothing after the easting: for
        // example "   1234.5678   -98.7654".
        const size_t northing = block.find_first_not_of(' ');
        const size_t gap = block.find(' ', northing);
        const size_t easting = block.find_first_not_of(' ', gap);
        if (northing == std::string_view::npos || gap == std::string_view::npos ||
            easting == std::string_view::npos ||
            !IsFourDecimalNumber(block.substr(northing, gap - northing)) ||
            !IsFourDecimalNumber(block.substr(easting)))
            return "a block that is not a northing and an easting, " + where +
                   "\nwritten: " + std::string(row);
    }
    return std::nullopt;
}

void CheckOutput(std::string_view outputName, const std::optional<std::string>& fault) {
    if (fault) Finding("a fault in " + std::string(outputName), *fault);
}

void CheckNoNonFinite(std::string_view outputName, std::string_view output,
                      std::string_view input) {
    if (auto word = NonFiniteWord(output, input))
        Finding("a non-finite number in " + std::string(outputName), "the word: " + *word);
}

// Finds a line that holds "FATAL ERROR" and whose text, with blanks and CRs trimmed, spans at
// least 11 characters and both starts and ends with "ERROR". The length test also keeps last - 4
// from going below first.
std::optional<std::string> FatalErrorBoxLine(std::string_view listing) {
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string_view::npos) end = listing.size();
        std::string_view line = listing.substr(start, end - start);
        start = end + 1;
        if (line.find("FATAL ERROR") == std::string_view::npos) continue;
        const size_t first = line.find_first_not_of(" \r");
        const size_t last = line.find_last_not_of(" \r");
        if (first == std::string_view::npos || last - first < 10) continue;
        if (line.substr(first, 5) == "ERROR" && line.substr(last - 4, 5) == "ERROR")
            return std::string(line);
    }
    return std::nullopt;
}

void CheckStatus(std::string_view program, int status, const std::vector<int>& statuses) {
    // Any status not in the list is a finding, even one the program might end with on good input.
    if (std::find(statuses.begin(), statuses.end(), status) == statuses.end())
        Finding(std::string(program) + " ended with an exit status of its own",
                "status " + std::to_string(status));
}

void CheckFolderAfterRun(const ScratchFolder& folder, const std::vector<std::string>& allowed,
                         std::string_view inputName, std::string_view input) {
    // All unexpected names are reported at once, and the input file must still be there byte for
    // byte.
    std::vector<std::string> strangers;
    for (const std::string& name : folder.Names())
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            strangers.push_back(name);
    if (!strangers.empty()) Finding("the run left files it should not have", Quoted(strangers));
    const std::optional<std::string> after = folder.Read(inputName);
    if (!after || *after != input) Finding("the run changed its input", std::string(inputName));
}

void CheckConverterRun(const ScratchFolder& folder, const ConverterFiles& files, bool failed,
                       std::string_view input, std::string_view console) {
    // The log counts only when it has a name, and outputs are allowed only after a run that did
    // not fail. A run that ended well must leave each of its outputs.
    std::vector<std::string> allowed{files.input};
    if (!files.log.empty()) allowed.push_back(files.log);
    if (!failed) allowed.insert(allowed.end(), files.outputs.begin(), files.outputs.end());
    CheckFolderAfterRun(folder, allowed, files.input, input);
    const std::string given = folder.InputText(input);
    for (const std::string& name : files.outputs) {
        const std::optional<std::string> output = folder.Read(name);
        if (!failed && !output) Finding("the converter ended well and left no output", name);
        if (output) CheckNoNonFinite(name, *output, given);
    }
    if (auto log = folder.Read(files.log); log && !files.log.empty())
        CheckNoNonFinite(files.log, *log, given);
    CheckNoNonFinite("the console", console, given);
}

}  // namespace quillon::fuzz
