// QlPrCo on the fuzzer's bytes as a geometry listing. The offsets and the
// bearing come from the listing's first bytes too (the page-heading art of
// its first line, which QlPrCo copies as it stands): offsets from a table of
// every kind (zero, a decimal, negative, false northings of 10 000 000 and
// more whose northings need more than 12 columns), either letter of each
// pair in either case, degrees and minutes up to 255, seconds up to 655.35.
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "converters/common/ExitStatus.hpp"
#include "converters/projcoord/PrCoRun.hpp"
#include "environment/Environment.hpp"
#include "fuzz/FuzzChecks.hpp"

namespace {

constexpr std::array<const char*, 8> kOffsets = {
    "0", "250000.5", "-1200", "13000000", "-1000000.25", "99999999.9999", "-123456789.5", "1E7"};

// The arguments after the listing's and the output's names.
std::vector<std::string> OffsetsAndBearing(std::string_view bytes) {
    const auto byte = [&](size_t i) -> unsigned {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const unsigned letters = byte(2);
    std::string northSouth = (letters & 1) ? "S" : "N";
    std::string eastWest = (letters & 2) ? "W" : "E";
    if (letters & 4) {
        northSouth[0] = static_cast<char>(northSouth[0] - 'A' + 'a');
        eastWest[0] = static_cast<char>(eastWest[0] - 'A' + 'a');
    }
    const unsigned hundredths = byte(5) * 256 + byte(6);
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    return {kOffsets[byte(0) % kOffsets.size()],
            kOffsets[byte(1) % kOffsets.size()],
            northSouth,
            std::to_string(byte(3)),
            std::to_string(byte(4)),
            std::to_string(hundredths / 100) + "." + fraction,
            eastWest};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace qf = quillon::fuzz;
    const std::string_view listing = qf::AsText(data, size);
    qf::ScratchFolder folder;
    folder.Write("bridge.lis", listing);
    quillon::FixedEnvironment environment(qf::kFixedClock, "fuzz", "/usr/bin");
    std::vector<std::string> args = {folder.File("bridge.lis"), folder.File("bridge.pcf")};
    for (std::string& arg : OffsetsAndBearing(listing)) args.push_back(std::move(arg));
    std::ostringstream out, err;
    const int status = quillon::converters::projcoord::RunPrCo(args, environment, {out, err});

    qf::CheckStatus("QlPrCo", status,
                    {quillon::converters::kQlPrCoDoneStatus, quillon::converters::kAbortStatus});
    const bool failed = status == quillon::converters::kAbortStatus;
    qf::CheckConverterRun(folder, {"bridge.lis", {"bridge.pcf"}, ""}, failed, listing,
                          out.str() + err.str());
    if (!failed)
        qf::CheckOutput("bridge.pcf",
                        qf::ProjectListingFault(listing, folder.Read("bridge.pcf").value_or("")));
    return 0;
}
