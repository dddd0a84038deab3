// What the window tests share: the main window on fake services (or the
// real program runner), real clicks through its menus, the stand-in program
// copied into a program folder, and screenshots.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "editor/commands/tests/CommandFakes.hpp"
#include "editor/window/MainWindow.hpp"
#include "editor/window/MainWindowForms.hpp"
#include "editor/window/MessageBoxes.hpp"
#include "editor/window/ProcessRunner.hpp"
#include "environment/Environment.hpp"

class QProgressDialog;
class QWidget;

namespace quillon::editor::test {

class FakeForms : public DataEntryForms {
public:
    void Show(int item) override { shown.push_back(item); }
    void DeckOpened() override { ++opened; }
    void OnEdited(std::function<void()> handler) override { edited = std::move(handler); }
    void CloseAll() override { ++closed; }
    std::vector<int> shown;
    int opened = 0;
    int closed = 0;
    std::function<void()> edited;
};

// The clock of every window test: 14:05 on 9 March 2026.
inline constexpr LocalTime kTestTime{2026, 3, 9, 14, 5, 30};

// One editor: its session, fakes for every service, and its main window.
struct Editor {
    enum class Runner { Fake, Processes };
    explicit Editor(Runner runner = Runner::Fake);
    ~Editor();

    // The window, made on first use (after the test has set up the settings).
    MainWindow& Window();
    // The window shows the real data-entry forms in place of the fake ones.
    void UseRealForms() { realForms = std::make_unique<MainWindowForms>(session.deck); }
    // The window's messages go to the real message boxes in place of the
    // fake (the questions stay fake).
    void UseRealMessages() { realMessages = std::make_unique<MessageBoxes>(); }

    EditorSession session;
    FakeChooser chooser;
    FakeMessages messages;
    FakeQuestion question;
    FakeRunner fakeRunner;
    ProcessRunner processRunner;
    FakeSettings settings;
    FakePrinter printer;
    FakeHelpViewer help;
    FixedEnvironment environment{kTestTime};
    FakeForms forms;
    std::unique_ptr<MainWindowForms> realForms;
    std::unique_ptr<MessageBoxes> realMessages;
    Runner runnerKind;
    std::unique_ptr<MainWindow> window;
};

// Clicks through the menus: the menu names from the menu bar down, then the
// item's name, e.g. {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"}.
void ClickMenu(QMainWindow& window, const QStringList& path);

// Opens `deck` from the File menu of an editor with the real forms and its
// window shown, then shows the form of Data Entry item `item`: the form, once
// exposed, or null.
QWidget* OpenDeckAndShowForm(Editor& editor, const QString& deck, const QString& item, Form form);

// The editor's window on the real forms, shown; then `deck`, when given,
// opened by Ctrl+O. False when the window or the deck did not come.
bool ShowWithRealForms(Editor& editor, const QString& deck = {});

// The form of Data Entry item `item`, shown from the menu and active, or null.
QWidget* ShowActiveForm(Editor& editor, const QString& item, Form form);

// Clicks the toolbar button of `key`.
void ClickToolButton(QMainWindow& window, const QString& key);

// The stand-in program copied into `folder` as `name`, doing `plan`.
void InstallFakeProgram(const QString& folder, const QString& name, const QStringList& plan = {});

// One run of a stand-in program as it recorded it.
struct RecordedRun {
    QString folder;
    QStringList arguments;
};
std::vector<RecordedRun> RecordedRuns(const QString& folder, const QString& name);

// Runs `step` once the event loop next turns (to answer a modal window).
void Later(std::function<void()> step, int milliseconds = 0);

// Runs `step` with the runner's progress box once it shows (a program is
// being waited for).
void WhileWaiting(ProcessRunner& runner, std::function<void(QProgressDialog*)> step);

// One notch of the mouse wheel over the middle of `over`, the pointer moved
// there first: towards the person (down, -1) or away (up, +1). It comes to
// the window as the window system's does: what a widget leaves goes on to
// what holds it.
void WheelNotch(QWidget* over, int notch);

// Saves the window's picture as <name>.png among the screenshots; false when
// it is blank (a single colour) or cannot be written.
bool SaveScreenshot(QWidget& widget, const QString& name);

// A file of the source tree, by its path from the top.
QString SourceFile(const QString& relative);

// Writes `bytes` to `path` as they stand.
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

}  // namespace quillon::editor::test
