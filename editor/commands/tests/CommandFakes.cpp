/*
 * Carries out the fake program runner's calls. Each call is recorded, then looked up by the
 * program's file name. A known program that is meant to start writes its content into the files it
 * names, and its FakeProgram gives the outcome. An unknown name answers with the system's text for
 * ENOENT, both for a waited run and for a detached start.
 */
#include "editor/commands/tests/CommandFakes.hpp"

#include <cerrno>
#include <fstream>

#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {

namespace {

// Written beside and renamed, as the system's programs write their outputs.
void WriteWhole(const std::filesystem::path& file, const std::string& content) {
    // The temporary file sits beside the target, so the rename stays within one folder. The inner
    // scope closes the stream, flushing it, before the rename.
    const std::filesystem::path temporary = file.string() + ".fake-tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << content;
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace

const FakeProgram* FakeRunner::Run(const ProgramCall& call, bool waited) {
    // Recorded before the lookup, so a program that does not exist still shows in calls.
    calls.push_back({call, waited});
    auto found = programs.find(call.program.filename().string());
    if (found == programs.end()) return nullptr;
    const FakeProgram& program = found->second;
    // A program set not to start writes nothing, but it is still returned so its reason reaches
    // the caller.
    if (program.ending == ProgramOutcome::Ending::NotStarted) return &program;
    auto resolve = [&](const std::filesystem::path& file) {
        return file.is_absolute() ? file : call.folder / file;
    };
    for (std::size_t index : program.writesArguments) {
        // at() throws for an index past the call's arguments instead of writing a wrong file.
        WriteWhole(resolve(call.arguments.at(index)), program.content);
    }
    for (const std::filesystem::path& file : program.writesFiles) {
        WriteWhole(resolve(file), program.content);
    }
    return &program;
}

ProgramOutcome FakeRunner::RunAndWait(const ProgramCall& call) {
    const FakeProgram* program = Run(call, true);
    if (program == nullptr) {
        return {ProgramOutcome::Ending::NotStarted, 0, testsupport::SystemText(ENOENT), {}};
    }
    return {program->ending, program->exitStatus, program->reason, program->console};
}

std::optional<std::string> FakeRunner::StartDetached(const ProgramCall& call) {
    const FakeProgram* program = Run(call, false);
    if (program == nullptr) return testsupport::SystemText(ENOENT);
    if (program->ending == ProgramOutcome::Ending::NotStarted) return program->reason;
    return std::nullopt;
}

}  // namespace quillon::editor::test
