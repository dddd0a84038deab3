// The run frame of the converters: where each message goes, a log that fails
// said once on stderr with every later message refused, the abort status, and
// a listing reader's frame up to its load (LoadListing).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "converters/common/ConverterMessages.hpp"
#include "converters/common/ListingLoad.hpp"
#include "converters/common/tests/TempFolder.hpp"

namespace qc = quillon::converters;
namespace fs = std::filesystem;

namespace {

// Each test gets a new temp folder, new captured console streams and the same fixed env_. Nothing
// written in one test is seen by another.
class MessagesTest : public ::testing::Test {
protected:
    // Builds a ConverterMessages that writes its log into folder and says its console messages to
    // out_ and err_. Passing a folder that does not exist makes the log fail.
    qc::ConverterMessages Messages(const fs::path& folder) {
        return qc::ConverterMessages({out_, err_}, qc::StickLogSpec(), folder, "Mon\n", env_);
    }
    // The file that Messages(temp_.path()) writes its log to, with the log spec used here.
    std::string Log() const { return qc::testing::ReadFile(temp_.path() / "Qlvr2Stick.ELF"); }
    // What the log holds after its header.
    std::string LogMessages() const {
        const std::string log = Log();
        const std::string rule(80, '-');
        // The search starts past the first 80 characters, so a rule at the very start of the log
        // is not taken for the header's end. The messages begin 82 characters after the rule it
        // finds: 80 dashes and two newlines.
        const size_t end = log.find(rule + "\n\n", rule.size());
        // With no such rule, the whole log is compared.
        return end == std::string::npos ? log : log.substr(end + rule.size() + 2);
    }

    qc::testing::TempFolder temp_;
    // Every ConverterMessages here is given these fixed values.
    quillon::FixedEnvironment env_{{2026, 6, 3, 9, 5, 7}, "kral", "/usr/bin"};
    // Messages said without the error flag land in out_, and those said with it land in err_.
    std::ostringstream out_;
    std::ostringstream err_;
};

// Log writes only to the log, while Say also writes to out_, or to err_ when its flag is true. All
// three succeed, and the log keeps them in call order.
TEST_F(MessagesTest, EachMessageGoesToTheLogAndWhatIsSaidToTheConsoleToo) {
    qc::ConverterMessages messages = Messages(temp_.path());
    EXPECT_TRUE(messages.Log("logged only"));
    EXPECT_TRUE(messages.Say("said"));
    EXPECT_TRUE(messages.Say("a file error", true));
    EXPECT_EQ(out_.str(), "said\n");
    EXPECT_EQ(err_.str(), "a file error\n");
    EXPECT_EQ(LogMessages(), "logged only\nsaid\na file error\n");
}

TEST_F(MessagesTest, AbortSaysTheMessageAndGivesTheAbortStatus) {
    qc::ConverterMessages messages = Messages(temp_.path());
    // Pins kAbortStatus to -1. The message is said as Say would say it and is logged too.
    EXPECT_EQ(messages.Abort("No girders were found"), -1);
    EXPECT_EQ(messages.Abort("Too many arguments, aborting.", true), qc::kAbortStatus);
    EXPECT_EQ(out_.str(), "No girders were found\n");
    EXPECT_EQ(err_.str(), "Too many arguments, aborting.\n");
    EXPECT_EQ(LogMessages(), "No girders were found\nToo many arguments, aborting.\n");
}

// The folder "missing" is never made, so the log cannot be opened. Its error appears once on err_
// however many messages follow, and every call returns false.
TEST_F(MessagesTest, ALogThatFailsIsSaidOnceAndRefusesEveryLaterMessage) {
    qc::ConverterMessages messages = Messages(temp_.path() / "missing");
    EXPECT_FALSE(messages.Log("first"));
    EXPECT_FALSE(messages.Say("second"));
    EXPECT_FALSE(messages.Log("third"));
    EXPECT_EQ(err_.str(), "Qlvr->Stick-E-Error opening log file.  Aborting process\n");
    EXPECT_EQ(out_.str(), "second\n");  // the console still shows what is said
    EXPECT_FALSE(fs::exists(temp_.path() / "missing"));
}

// A listing reader's frame: what LoadListing does before the load and with
// its report.
class LoadListingTest : public MessagesTest {
protected:
    LoadListingTest() {
        std::ofstream(listing_) << "page 1\n";
        // The messages LoadListing says when an output is the listing itself and when the listing
        // cannot be opened. The second one is replaced in one test.
        texts_ = {"SameFile " + listing_, "Error opening " + listing_};
    }
    // The loader lambda counts its calls and keeps the first line of the text it is given. It
    // returns report_, so each test sets the load's outcome. The result is nullopt to go on or a
    // status to stop with.
    std::optional<int> Run(const std::vector<std::string>& outputs) {
        qc::ConverterMessages messages = Messages(temp_.path());
        return qc::LoadListing(messages, listing_, outputs, texts_,
                               [&](std::string_view text) -> const qc::ListingLoad& {
                                   ++loads_;
                                   read_ = text.substr(0, text.find('\n'));
                                   return report_;
                               });
    }

    std::string listing_ = (temp_.path() / "bridge.lis").string();
    qc::ListingRunTexts texts_;
    qc::ListingLoad report_;
    int loads_ = 0;
    std::string read_;
};

TEST_F(LoadListingTest, AnOutputThatIsTheListingUnderAnyNameIsRefusedBeforeTheLoad) {
    const std::string link = (temp_.path() / "other.DQ").string();
    // A hard link is a second name for the same file, so refusing it shows that outputs are
    // compared as files, not as path strings.
    fs::create_hard_link(listing_, link);
    for (const std::string& output : {listing_, link}) {
        // Cleared on each pass so that each output's message is checked on its own.
        err_.str("");
        EXPECT_EQ(Run({(temp_.path() / "bridge.DXF").string(), output}), qc::kAbortStatus);
        EXPECT_EQ(err_.str(), "SameFile " + listing_ + "\n") << output;
    }
    EXPECT_EQ(loads_, 0);
    EXPECT_EQ(out_.str(), "");
}

// The listing is never written, so opening it fails before any load.
TEST_F(LoadListingTest, AListingThatCannotBeReadIsRefusedOnStderr) {
    listing_ = (temp_.path() / "missing.lis").string();
    texts_.openError = "Error opening missing.lis";
    EXPECT_EQ(Run({(temp_.path() / "missing.CMB").string()}), qc::kAbortStatus);
    EXPECT_EQ(err_.str(), "Error opening missing.lis\n");
    EXPECT_EQ(loads_, 0);
}

// The load's log messages go to the log only, in order. Its abort message is then logged, said on
// out_, and answered with kAbortStatus.
TEST_F(LoadListingTest, TheLoadsMessagesAreLoggedAndItsAbortSaid) {
    report_.logMessages = {"Skipped 3 lines", "Found GIRDER G1"};
    report_.abortMessage = "Current structure is 'A', aborting process";
    EXPECT_EQ(Run({(temp_.path() / "bridge.CMB").string()}), qc::kAbortStatus);
    EXPECT_EQ(read_, "page 1");
    EXPECT_EQ(out_.str(), "Current structure is 'A', aborting process\n");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(LogMessages(),
              "Skipped 3 lines\nFound GIRDER G1\nCurrent structure is 'A', aborting process\n");
}

// With no abort message, LoadListing returns nullopt after one load and writes nothing to the
// console.
TEST_F(LoadListingTest, ALoadWithoutAbortGoesOnWithNothingSaid) {
    report_.logMessages = {"Found GIRDER G1"};
    EXPECT_EQ(Run({(temp_.path() / "bridge.CMB").string()}), std::nullopt);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(read_, "page 1");
    EXPECT_EQ(out_.str() + err_.str(), "");
    EXPECT_EQ(LogMessages(), "Found GIRDER G1\n");
}

}  // namespace
