/*
 * Runs programs through QProcess, either waited for behind a modal wait window that can cancel
 * them, or started detached with their output dropped. RunAndWait starts the process, shows or
 * reuses the wait window, and spins a local event loop until the process finishes or Cancel is
 * pressed. It then arms a zero-interval single-shot timer that closes the window on the next
 * event-loop turn, so a RunAndWait that follows at once can take the window over. Failed starts
 * are worded by WhyNotStarted from the system's own errors.
 */
#include "editor/window/ProcessRunner.hpp"

#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <cstring>

namespace quillon::editor {

namespace {

QStringList ArgumentsOf(const ProgramCall& call) {
    QStringList arguments;
    for (const std::string& argument : call.arguments) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}

// The programs read nothing from the console. What a program waited for
// prints is kept, both channels in the order they came; the rest is dropped.
void SetUp(QProcess& process, const ProgramCall& call, bool keepConsole) {
    process.setProgram(QString::fromStdString(call.program.string()));
    process.setArguments(ArgumentsOf(call));
    process.setWorkingDirectory(QString::fromStdString(call.folder.string()));
    // With the null device as input, a program that reads the console gets end of input instead of
    // blocking.
    process.setStandardInputFile(QProcess::nullDevice());
    if (keepConsole) {
        // Merged channels put stderr into stdout, so readAllStandardOutput later returns both in
        // the order they arrived.
        process.setProcessChannelMode(QProcess::MergedChannels);
    } else {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
}

std::string ConsoleTextOf(QProcess& process) {
    const QByteArray printed = process.readAllStandardOutput();
    return std::string(printed.constData(), static_cast<std::size_t>(printed.size()));
}

// Why a program or its folder cannot be used, as the system words it.
std::string WhyNotStarted(const ProgramCall& call, const QProcess& process) {
    // errno is read right after the failing access() call. A call in between could change it.
    if (::access(call.program.c_str(), X_OK) != 0) return std::strerror(errno);
    if (!call.folder.empty() && ::access(call.folder.c_str(), X_OK) != 0) {
        return std::string(std::strerror(errno)) + " (" + call.folder.string() + ")";
    }
    return process.errorString().toStdString();
}

}  // namespace

ProcessRunner::ProcessRunner(QWidget* owner) : owner_(owner) {
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(0);
    QObject::connect(&closeTimer_, &QTimer::timeout, [this] { CloseWaitWindow(); });
}

ProcessRunner::~ProcessRunner() { delete waitWindow_.data(); }

QProgressDialog& ProcessRunner::ShowWaitWindow(const QString& name) {
    // Stopping the pending close keeps the previous program's window up for reuse.
    closeTimer_.stop();
    const QString label = QStringLiteral("Running %1...").arg(name);
    // A window cancelled or closed by the person is not used again.
    if (waitWindow_ != nullptr && waitWindow_->isVisible() && !waitWindow_->wasCanceled()) {
        waitWindow_->setLabelText(label);
        return *waitWindow_;
    }
    // activeBefore_ is set only when a new window is made. A reused window therefore keeps the
    // window that was active before the command's first program.
    delete waitWindow_.data();
    activeBefore_ = QApplication::activeWindow();
    // A range of 0 to 0 makes a busy indicator with no percentage.
    waitWindow_ = new QProgressDialog(label, QStringLiteral("Cancel"), 0, 0, owner_);
    waitWindow_->setObjectName(QStringLiteral("RunningDialog"));
    waitWindow_->setWindowTitle(QStringLiteral("KRAL_Quillon"));
    waitWindow_->setWindowModality(Qt::ApplicationModal);
    waitWindow_->setMinimumDuration(0);
    // Without auto close and auto reset, the dialog closes only through CloseWaitWindow or Cancel.
    waitWindow_->setAutoClose(false);
    waitWindow_->setAutoReset(false);
    waitWindow_->show();
    return *waitWindow_;
}

void ProcessRunner::CloseWaitWindow() {
    closeTimer_.stop();
    if (waitWindow_ == nullptr) return;
    delete waitWindow_.data();
    // When a modal window such as a message box is now in front, it keeps the keyboard and nothing
    // else is activated.
    if (QApplication::activeModalWidget() != nullptr) return;
    QWidget* back = activeBefore_ != nullptr && activeBefore_->isVisible() ? activeBefore_.data()
                                                                           : owner_.data();
    if (back != nullptr && back->isVisible()) back->activateWindow();
}

ProgramOutcome ProcessRunner::RunAndWait(const ProgramCall& call) {
    QProcess process;
    SetUp(process, call, true);
    process.start();
    // The wait has no time limit. A failed start returns before any window appears, with code 0
    // and no console text.
    if (!process.waitForStarted(-1)) {
        return {ProgramOutcome::Ending::NotStarted, 0, WhyNotStarted(call, process), {}};
    }

    QProgressDialog& dialog =
        ShowWaitWindow(QString::fromStdString(call.program.filename().string()));
    waiting_ = true;
    bool cancelled = false;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    const QMetaObject::Connection cancel =
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            loop.quit();
        });
    // The state check skips the loop for a process that has already ended, whose finished signal
    // would not quit it.
    if (process.state() != QProcess::NotRunning) loop.exec();
    // The dialog may outlive this call and be reused by the next program, so this call's cancel
    // handler must not stay connected.
    QObject::disconnect(cancel);
    waiting_ = false;
    // The window goes when the editor next turns to its events, unless the
    // next program of the command comes first and takes it over.
    closeTimer_.start();

    // A Cancel that comes after the process has ended on its own is ignored, and the outcome is
    // the process's real ending.
    if (cancelled && process.state() != QProcess::NotRunning) {
        process.kill();
        // Waiting after kill lets the process end, so its remaining output can be read before
        // QProcess is destroyed.
        process.waitForFinished(-1);
        return {ProgramOutcome::Ending::Cancelled, 0, {}, ConsoleTextOf(process)};
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        return {ProgramOutcome::Ending::Crashed, 0, process.errorString().toStdString(),
                ConsoleTextOf(process)};
    }
    return {ProgramOutcome::Ending::Exited, process.exitCode(), {}, ConsoleTextOf(process)};
}

std::optional<std::string> ProcessRunner::StartDetached(const ProgramCall& call) {
    QProcess process;
    SetUp(process, call, false);
    // A detached program outlives this QProcess and gives no outcome; nullopt means it started.
    if (process.startDetached()) return std::nullopt;
    return WhyNotStarted(call, process);
}

}  // namespace quillon::editor
