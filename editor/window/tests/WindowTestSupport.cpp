#include "editor/window/tests/WindowTestSupport.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace quillon::editor::test {

Editor::Editor(Runner runner) : runnerKind(runner) {}

Editor::~Editor() {
    // The window goes before the forms it shows.
    window.reset();
}

MainWindow& Editor::Window() {
    // Built only once, so UseRealForms, UseRealMessages or settings changes made after the first
    // call never reach this window.
    if (!window) {
        ProgramRunner& runner = runnerKind == Runner::Fake
                                    ? static_cast<ProgramRunner&>(fakeRunner)
                                    : static_cast<ProgramRunner&>(processRunner);
        MessageSink& shown = realMessages ? static_cast<MessageSink&>(*realMessages)
                                          : static_cast<MessageSink&>(messages);
        window = std::make_unique<MainWindow>(
            session, MainWindowServices{chooser, shown, question, runner, settings, printer, help,
                                        environment,
                                        realForms ? static_cast<DataEntryForms&>(*realForms)
                                                  : static_cast<DataEntryForms&>(forms)});
        // The window can be handed to the process runner and the real message boxes as owner only
        // after it exists.
        processRunner.SetOwner(window.get());
        if (realMessages) realMessages->SetOwner(window.get());
    }
    return *window;
}

void ClickMenu(QMainWindow& window, const QStringList& path) {
    // The first name is looked up as a QMenu among the window's children and opened by clicking
    // its entry on the menu bar.
    QMenu* menu = window.findChild<QMenu*>(path.front());
    // QVERIFY2 returns only from this function, so on a missing name the rest of the path is
    // skipped while the caller carries on.
    QVERIFY2(menu != nullptr, qPrintable(path.front()));
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    // For {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"}, mnuFileRun is hovered, clicked and
    // waited for at i=1, and mnuFileRunGeometry is clicked as an action at i=2, with no wait
    // afterwards.
    for (qsizetype i = 1; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        if (!last) {
            QMenu* sub = window.findChild<QMenu*>(path[i]);
            QVERIFY2(sub != nullptr, qPrintable(path[i]));
            const QPoint at = menu->actionGeometry(sub->menuAction()).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            QTRY_VERIFY(sub->isVisible());
            menu = sub;
            continue;
        }
        QAction* item = window.findChild<QAction*>(path[i]);
        QVERIFY2(item != nullptr, qPrintable(path[i]));
        const QPoint at = menu->actionGeometry(item).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
}

QWidget* OpenDeckAndShowForm(Editor& editor, const QString& deck, const QString& item, Form form) {
    // The queued answer is what the fake chooser returns when File, Open asks for a file.
    editor.chooser.answers = {deck.toStdString()};
    // Uses editor.window directly, so Window() must already have been called and UseRealForms set,
    // as ShowWithRealForms does.
    ClickMenu(*editor.window, {"mnuFile", "mnuFileOpen"});
    if (editor.session.deckFileName != deck.toStdString()) return nullptr;
    ClickMenu(*editor.window, {"mnuForm", item});
    QWidget* shown = editor.realForms->Owner().Created(form);
    return shown != nullptr && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

bool ShowWithRealForms(Editor& editor, const QString& deck) {
    // Must come before Window(), which reads realForms only when it first builds the window.
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    if (deck.isEmpty()) return true;
    editor.chooser.answers = {deck.toStdString()};
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // Polls the session until Ctrl+O has loaded the deck, giving up after qWaitFor's default
    // timeout.
    return QTest::qWaitFor([&] { return editor.session.deckFileName == deck.toStdString(); });
}

QWidget* ShowActiveForm(Editor& editor, const QString& item, Form form) {
    ClickMenu(*editor.window, {"mnuForm", item});
    QWidget* shown = editor.realForms->Owner().Created(form);
    if (shown == nullptr || !QTest::qWaitFor([shown] { return shown->isVisible(); }))
        return nullptr;
    // A visible form is not necessarily focused, so it is activated and waited for before it is
    // returned.
    QApplication::setActiveWindow(shown);
    return QTest::qWaitForWindowActive(shown) ? shown : nullptr;
}

void ClickToolButton(QMainWindow& window, const QString& key) {
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QVERIFY(bar != nullptr);
    QAction* action = window.findChild<QAction*>(key);
    QVERIFY2(action != nullptr, qPrintable(key));
    QWidget* button = bar->widgetForAction(action);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void InstallFakeProgram(const QString& folder, const QString& name, const QStringList& plan) {
    const QString program = folder + QLatin1Char('/') + name;
    // QFile::copy will not overwrite an existing file, so an earlier copy is removed first.
    QFile::remove(program);
    QVERIFY(QFile::copy(QStringLiteral(QUILLON_FAKE_PROGRAM), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // The plan is written one step per line with a final newline; an empty plan writes just "\n".
    WriteBytes(program + QStringLiteral(".plan"), plan.join(QLatin1Char('\n')).toUtf8() + "\n");
}

std::vector<RecordedRun> RecordedRuns(const QString& folder, const QString& name) {
    std::vector<RecordedRun> runs;
    // A missing calls file reads as empty and yields no runs.
    const QString text = QString::fromUtf8(ReadBytes(folder + QLatin1Char('/') + name + ".calls"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Each "run" line starts a run and later folder= and arg= lines fill it; e.g. "run",
        // "folder=/tmp/a", "arg=-x" gives one run in /tmp/a with arguments {"-x"}. Lines before
        // the first "run" are dropped.
        if (line == QLatin1String("run")) {
            runs.emplace_back();
        } else if (line.startsWith(QLatin1String("folder=")) && !runs.empty()) {
            runs.back().folder = line.mid(7);
        } else if (line.startsWith(QLatin1String("arg=")) && !runs.empty()) {
            runs.back().arguments << line.mid(4);
        }
    }
    return runs;
}

void Later(std::function<void()> step, int milliseconds) {
    QTimer::singleShot(milliseconds, std::move(step));
}

void WhileWaiting(ProcessRunner& runner, std::function<void(QProgressDialog*)> step) {
    Later(
        [&runner, step] {
            QProgressDialog* wait = runner.WaitDialog();
            // Reschedules itself every 20 ms until the dialog is visible, with no limit, so
            // `runner` must outlive the wait.
            if (wait == nullptr || !wait->isVisible()) {
                WhileWaiting(runner, step);
                return;
            }
            step(wait);
        },
        20);
}

void WheelNotch(QWidget* over, int notch) {
    QWidget* window = over->window();
    const QPoint centre = over->rect().center();
    QTest::mouseMove(over, centre);
    // 120 is one standard wheel step, so notch -1 gives an angle delta of (0, -120); the position
    // is mapped into the top-level window because the event goes to its QWindow.
    QWheelEvent wheel(over->mapTo(window, QPointF(centre)), over->mapToGlobal(QPointF(centre)),
                      QPoint(), QPoint(0, 120 * notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Marked spontaneous and sent to the QWindow, the event takes Qt's window-system path to the
    // widget under the pointer, so parents receive what it ignores.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window->windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

bool SaveScreenshot(QWidget& widget, const QString& name) {
    const QImage image = widget.grab().toImage();
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    // Every third pixel in both directions is compared with the top-left one; a 10×10 image checks
    // x, y ∈ {0, 3, 6, 9}, 16 pixels.
    for (int y = 0; y < image.height() && !varied; y += 3) {
        for (int x = 0; x < image.width() && !varied; x += 3) varied = image.pixel(x, y) != first;
    }
    const QString path = QStringLiteral(QUILLON_SCREENSHOTS_DIR) + QLatin1Char('/') + name + ".png";
    // save runs first, so a blank picture is still written but reported as false.
    return image.save(path) && varied;
}

QString SourceFile(const QString& relative) {
    return QStringLiteral(QUILLON_SOURCE_DIR) + QLatin1Char('/') + relative;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate stops shorter content from leaving old bytes behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace quillon::editor::test
