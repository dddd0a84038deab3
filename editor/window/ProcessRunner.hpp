// Programs started as separate processes (QProcess): an argument list, no
// shell, in the call's folder, with no window of their own. What a program
// waited for prints is kept in its outcome. A program waited
// for shows the modal "Running <name>..." whose Cancel kills it and ends the
// wait; the windows keep repainting meanwhile and there is no time limit.
//
// The wait window takes the keyboard from the window the person was in. It
// stays up until the editor next turns to its events, so that programs run
// one after another (QlM2e, then QlMetr) share one window: with a window
// closed and another opened at once, the window manager hands the keyboard
// back while the next one opens, the toolkit hands it on to the modal window
// and may be left knowing no window to have it, and menu keys and shortcuts
// go nowhere. When the wait window closes, the window the person was in (or,
// when that has closed meanwhile, the owner) takes the keyboard back at once,
// unless another modal window, a message box, stands in its place.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "editor/commands/CommandServices.hpp"

class QWidget;

namespace quillon::editor {

class ProcessRunner : public ProgramRunner {
public:
    // `owner`: the window the wait dialog stands over (may be null).
    explicit ProcessRunner(QWidget* owner = nullptr);
    ~ProcessRunner() override;
    ProcessRunner(const ProcessRunner&) = delete;
    ProcessRunner& operator=(const ProcessRunner&) = delete;

    ProgramOutcome RunAndWait(const ProgramCall& call) override;
    std::optional<std::string> StartDetached(const ProgramCall& call) override;

    void SetOwner(QWidget* owner) { owner_ = owner; }
    // The wait dialog while a program is waited for, else null.
    QProgressDialog* WaitDialog() const { return waiting_ ? waitWindow_.data() : nullptr; }

private:
    // The wait window, saying `name` runs: the one still up, or a new one.
    QProgressDialog& ShowWaitWindow(const QString& name);
    void CloseWaitWindow();

    QPointer<QWidget> owner_;
    QPointer<QProgressDialog> waitWindow_;
    // The window that had the keyboard when the wait window came up.
    QPointer<QWidget> activeBefore_;
    QTimer closeTimer_;
    bool waiting_ = false;
};

}  // namespace quillon::editor
