// QlM2e on the fuzzer's bytes as a metric deck.
#include <sstream>

#include "converters/m2e/M2eRun.hpp"
#include "environment/Environment.hpp"
#include "fuzz/FuzzChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace qf = quillon::fuzz;
    namespace qc = quillon::converters;
    namespace m2e = quillon::converters::m2e;
    const std::string_view deck = qf::AsText(data, size);
    qf::ScratchFolder folder;
    // The deck goes into the scratch folder as deck.dat, and folder.path() is passed as well,
    // because the check below expects the deck, deck.BIP and the log QlvrM2E.ELF all in that one
    // folder.
    folder.Write("deck.dat", deck);
    quillon::FixedEnvironment environment(qf::kFixedClock, "fuzz", "/usr/bin");
    std::ostringstream out, err;
    const int status =
        m2e::RunM2e({folder.File("deck.dat")}, environment, {out, err}, folder.path());

    // Only the abort status counts as a failed run, so a deck judged not metric must still leave
    // deck.BIP behind.
    qf::CheckStatus("QlM2e", status,
                    {qc::kQlM2eConvertedStatus, qc::kQlM2eNotMetricStatus, qc::kAbortStatus});
    qf::CheckConverterRun(folder, {"deck.dat", {"deck.BIP"}, "QlvrM2E.ELF"},
                          status == qc::kAbortStatus, deck, out.str() + err.str());
    return 0;
}
