// QlStFi on the fuzzer's bytes as a geometry listing, writing all three
// stick-figure files (mask 4 + 8 + 16).
#include <sstream>

#include "converters/stick/StickRun.hpp"
#include "environment/Environment.hpp"
#include "fuzz/FuzzChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace qf = quillon::fuzz;
    namespace qc = quillon::converters;
    namespace stick = quillon::converters::stick;
    const std::string_view listing = qf::AsText(data, size);
    qf::ScratchFolder folder;
    folder.Write("bridge.lis", listing);
    quillon::FixedEnvironment environment(qf::kFixedClock, "fuzz", "/usr/bin");
    std::ostringstream out, err;
    // "28" is the mask 4 + 8 + 16 and asks for all three stick-figure files.
    const int status =
        stick::RunStFi({folder.File("bridge.lis"), "28"}, environment, {out, err}, folder.path());

    qf::CheckStatus("QlStFi", status, {qc::kQlStFiDoneStatus, qc::kAbortStatus});
    // A run fails only when it ends with the abort status; at any other status bridge.DQ,
    // bridge.DXF and bridge.MOSS must all be in the folder, beside the log Qlvr2Stick.ELF.
    qf::CheckConverterRun(
        folder, {"bridge.lis", {"bridge.DQ", "bridge.DXF", "bridge.MOSS"}, "Qlvr2Stick.ELF"},
        status == qc::kAbortStatus, listing, out.str() + err.str());
    return 0;
}
