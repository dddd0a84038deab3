// make bench: the programs' speed and memory on long generated decks, each
// beside cp of the same bytes, and the two paths of the Fw.d writer on ten
// million values.
//
//   quillon_bench <build folder> <deck script> [pairs]
//
// The engine (QlEngl, QlMetr) is timed beside cp of the listing it writes;
// QlCamb beside cp of its camber listing; Ql2Cmb and QlPrCo beside cp of the
// listing they read; QlStFi beside cp of the listing and its three files
// (mask 28). Each program and its cp run in turn `pairs` times (default 11),
// each time into new files, on one core where the system lets the bench pin
// itself; the figures are medians (of the times and of the per-pair ratios,
// so that a busy moment of the machine counts once at most) and the largest
// peak memory (resident set) of the program's runs.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "converters/common/ExitStatus.hpp"
#include "fixedform/RecordWriter.hpp"

namespace {

namespace fs = std::filesystem;
namespace ff = quillon::fixedform;
namespace qc = quillon::converters;

struct Measure {
    bool ok = false;
    double seconds = 0.0;
    long peakKilobytes = 0;
};

// Runs the program with its arguments in `folder` (where the converters
// write their logs), standard output to `output` when it is not empty, else
// with standard output and error to /dev/null; ok when it exits with
// `done`, the status of its normal end.
Measure Run(const std::vector<std::string>& args, const fs::path& folder,
            const std::string& output = "", int done = 0) {
    Measure m;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return m;
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2);
        if (!output.empty()) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
            close(fd);
        } else if (quiet >= 0) {
            dup2(quiet, 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return m;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m.peakKilobytes = usage.ru_maxrss;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == done;
    return m;
}

// Pins the bench, and so every program it starts, to the last core it may
// run on; the core's number, or -1 where the system does not let it.
int PinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    for (int core = CPU_SETSIZE - 1; core >= 0; --core) {
        if (!CPU_ISSET(static_cast<size_t>(core), &allowed)) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(static_cast<size_t>(core), &one);
        return sched_setaffinity(0, sizeof one, &one) == 0 ? core : -1;
    }
    return -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// A program's run: its command line, the files it writes (removed before
// each run so that every run writes new files) and its status when done.
struct Job {
    std::vector<std::string> args;
    std::vector<fs::path> outputs;
    int done = 0;
};

struct Figures {
    bool ok = false;
    double seconds = 0.0;      // the program's median
    double copySeconds = 0.0;  // cp's median
    double ratio = 0.0;        // the median of the per-pair ratios
    long peakKilobytes = 0;    // the largest of the program's runs
    double bytes = 0.0;        // what cp copies
};

void Remove(const fs::path& path) {
    std::error_code gone;
    fs::remove_all(path, gone);
}

// The program, then cp of `copied` (files the program reads or wrote), in
// turn `pairs` times.
Figures TimeBesideCopy(const fs::path& folder, const Job& job, const std::vector<fs::path>& copied,
                       int pairs) {
    Figures f;
    const fs::path copies = folder / "copies";
    std::vector<std::string> copy{"cp"};
    for (const fs::path& file : copied) copy.push_back(file.string());
    copy.push_back(copies.string() + "/");
    std::vector<double> seconds, copySeconds, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        for (const fs::path& output : job.outputs) Remove(output);
        const Measure program = Run(job.args, folder, "", job.done);
        Remove(copies);
        fs::create_directories(copies);
        const Measure cp = Run(copy, folder);
        if (!program.ok || !cp.ok) return f;
        seconds.push_back(program.seconds);
        copySeconds.push_back(cp.seconds);
        ratios.push_back(program.seconds / std::max(cp.seconds, 1e-6));
        f.peakKilobytes = std::max(f.peakKilobytes, program.peakKilobytes);
    }
    Remove(copies);
    for (const fs::path& file : copied) {
        std::error_code ec;
        f.bytes += static_cast<double>(fs::file_size(file, ec));
    }
    f.seconds = Median(seconds);
    f.copySeconds = Median(copySeconds);
    f.ratio = Median(ratios);
    f.ok = pairs > 0;
    return f;
}

void Print(const std::string& name, const char* program, const Figures& f) {
    if (!f.ok) {
        std::printf("%-17s %-7s did not run\n", name.c_str(), program);
        return;
    }
    std::printf(
        "%-17s %-7s %8.3f s %10.0f bytes %7.1f MB/s  peak %7.1f MB  cp %7.3f s  %5.1fx cp\n",
        name.c_str(), program, f.seconds, f.bytes, f.bytes / f.seconds / 1e6,
        static_cast<double>(f.peakKilobytes) / 1024.0, f.copySeconds, f.ratio);
    std::fflush(stdout);
}

struct Bench {
    fs::path build;
    fs::path folder;
    std::string script;
    int pairs = 11;

    fs::path Program(const char* name) const { return build / "bin" / name; }
};

struct Case {
    int girders, bents, points;
};

std::string CaseName(const Case& c) {
    return std::to_string(c.girders) + "x" + std::to_string(c.bents) + "x" +
           std::to_string(c.points);
}

// The deck of the case, written by the script with the bent lines' names
// ("bents" or "camber"); false when the script failed.
bool MakeDeck(const Bench& b, const Case& c, const std::string& names, const fs::path& deck) {
    return Run({"sh", fs::absolute(b.script).string(), std::to_string(c.girders),
                std::to_string(c.bents), std::to_string(c.points), names},
               b.folder, deck.string())
        .ok;
}

// QlEngl and QlMetr on the deck, beside cp of their listings.
void BenchEngine(const Bench& b, const Case& c) {
    const std::string name = CaseName(c);
    const fs::path deck = b.folder / (name + ".dat");
    if (!MakeDeck(b, c, "bents", deck)) {
        std::printf("%-17s the deck script failed\n", name.c_str());
        return;
    }
    for (const char* program : {"QlEngl", "QlMetr"}) {
        const fs::path listing = b.folder / (name + "-" + program + ".lis");
        const Job job{{b.Program(program).string(), deck.string(), listing.string()}, {listing}};
        Print(name, program, TimeBesideCopy(b.folder, job, {listing}, b.pairs));
    }
}

// The converters on the QlEngl listings of two decks of the case: QlPrCo and
// QlStFi on the deck's own, Ql2Cmb (every girder line) and QlCamb on that of
// the deck with the bent lines named for the camber.
void BenchConverters(const Bench& b, const Case& listed, const Case& cambered) {
    const std::string name = CaseName(listed);
    const fs::path deck = b.folder / (name + "-conv.dat");
    const fs::path listing = b.folder / (name + "-conv.lis");
    if (!MakeDeck(b, listed, "bents", deck) ||
        !Run({b.Program("QlEngl").string(), deck.string(), listing.string()}, b.folder).ok) {
        std::printf("%-17s no listing\n", name.c_str());
        return;
    }
    const fs::path projected = b.folder / (name + "-conv.pcf");
    const Job project{{b.Program("QlPrCo").string(), listing.string(), projected.string(),
                       "5000000.1234", "-20000.5", "S", "12", "30", "15.5", "W"},
                      {projected},
                      qc::kQlPrCoDoneStatus};
    Print(name, "QlPrCo", TimeBesideCopy(b.folder, project, {listing}, b.pairs));
    std::vector<fs::path> sticks;
    for (const char* extension : {".DQ", ".DXF", ".MOSS"})
        sticks.push_back(b.folder / (name + "-conv" + extension));
    std::vector<fs::path> listingAndSticks{listing};
    listingAndSticks.insert(listingAndSticks.end(), sticks.begin(), sticks.end());
    const Job stick{
        {b.Program("QlStFi").string(), listing.string(), "28"}, sticks, qc::kQlStFiDoneStatus};
    Print(name, "QlStFi", TimeBesideCopy(b.folder, stick, listingAndSticks, b.pairs));

    const std::string camberName = CaseName(cambered) + "-camber";
    const fs::path camberDeck = b.folder / (camberName + ".dat");
    const fs::path camberListing = b.folder / (camberName + ".lis");
    if (!MakeDeck(b, cambered, "camber", camberDeck) ||
        !Run({b.Program("QlEngl").string(), camberDeck.string(), camberListing.string()}, b.folder)
             .ok) {
        std::printf("%-17s no listing\n", camberName.c_str());
        return;
    }
    const fs::path camberInput = b.folder / (camberName + ".CMB");
    const Job toCamber{{b.Program("Ql2Cmb").string(), camberListing.string(),
                        "1-" + std::to_string(cambered.girders)},
                       {camberInput},
                       qc::kQl2CmbDoneStatus};
    Print(camberName, "Ql2Cmb", TimeBesideCopy(b.folder, toCamber, {camberListing}, b.pairs));
    const fs::path camber = b.folder / (camberName + ".cam");
    const Job camberRun{{b.Program("QlCamb").string(), camberInput.string(), camber.string()},
                        {camber}};
    Print(camberName, "QlCamb", TimeBesideCopy(b.folder, camberRun, {camber}, b.pairs));
}

// Listing-like values (lengths, stations, slopes at every magnitude the
// tables meet) in the edits the tables print.
void BenchNumberWriter(long count) {
    struct Edit {
        int width, decimals;
    };
    const Edit edits[] = {{9, 2}, {9, 4}, {10, 4}, {10, 6}, {11, 4}, {12, 4}, {13, 4}, {17, 4}};
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> magnitude(-6.0, 6.0);
    std::uniform_int_distribution<int> pick(0, 7);
    std::vector<double> values(static_cast<size_t>(count));
    std::vector<int> which(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) {
        const double v = std::pow(10.0, magnitude(random));
        values[static_cast<size_t>(i)] = (i % 2 == 0) ? v : -v;
        which[static_cast<size_t>(i)] = pick(random);
    }
    long differ = 0;
    size_t sink = 0;
    auto timed = [&](auto&& write) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < count; ++i) {
            const Edit& e = edits[which[static_cast<size_t>(i)]];
            sink += write(values[static_cast<size_t>(i)], e.width, e.decimals).size();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double fast = timed([](double v, int w, int d) { return ff::FormatF(v, w, d); });
    const double exact = timed([](double v, int w, int d) { return ff::FormatFExact(v, w, d); });
    for (long i = 0; i < count; ++i) {
        const Edit& e = edits[which[static_cast<size_t>(i)]];
        const double v = values[static_cast<size_t>(i)];
        if (ff::FormatF(v, e.width, e.decimals) != ff::FormatFExact(v, e.width, e.decimals))
            ++differ;
    }
    std::printf(
        "Fw.d on %ld values: fast path %.3f s, exact expansion %.3f s (%.1fx); %ld "
        "texts differ%s\n",
        count, fast, exact, exact / std::max(fast, 1e-9), differ,
        sink == 0 ? " (nothing written)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillon_bench <build folder> <deck script> [pairs]\n");
        return 2;
    }
    Bench b;
    b.build = fs::absolute(argv[1]);
    b.folder = b.build / "bench";
    b.script = argv[2];
    if (argc > 3) b.pairs = std::max(1, std::atoi(argv[3]));
    fs::create_directories(b.folder);
    const int core = PinToOneCore();
    std::printf("%d runs of each program beside cp, %s; medians\n", b.pairs,
                core >= 0 ? ("on core " + std::to_string(core)).c_str() : "not pinned to a core");
    std::printf("deck: girder lines x bent lines x points a span\n");
    for (const Case& c : {Case{99, 80, 10}, Case{10, 80, 10}, Case{99, 80, 20}, Case{99, 80, 40}})
        BenchEngine(b, c);
    std::printf(
        "converters: QlPrCo and QlStFi on the listing of the deck, Ql2Cmb and QlCamb on that of "
        "a deck with 30 bent lines named CL ABUT and CL PIER\n");
    for (const int girders : {25, 50, 99})
        BenchConverters(b, Case{girders, 80, 10}, Case{girders, 30, 20});
    BenchNumberWriter(10000000);
    return 0;
}
