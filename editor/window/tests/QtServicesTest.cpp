// The Qt implementations of the command services offscreen: printing to PDF,
// the print dialog's Cancel, the help window, the message boxes and the file
// dialog.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "editor/commands/FileCommands.hpp"
#include "editor/window/FileDialogChooser.hpp"
#include "editor/window/HelpWindow.hpp"
#include "editor/window/ListingPrinter.hpp"
#include "editor/window/MessageBoxes.hpp"
#include "editor/window/tests/WindowTestSupport.hpp"

namespace quillon::editor::test {

namespace {

// The pages of a PDF file: its page objects, "/Type /Page" but not "/Pages".
int PdfPages(const QString& path) {
    const QByteArray pdf = ReadBytes(path);
    // The lookahead (?!s) keeps the "/Type /Pages" tree node out of the count, and \s* allows any
    // spacing between the two names; the pattern is static, so it is compiled once for every call.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    // fromLatin1 turns each byte into one character, so binary stream data in the file cannot stop
    // the decoding, and the ASCII names still match.
    auto matches = page.globalMatch(QString::fromLatin1(pdf));
    while (matches.hasNext()) {
        matches.next();
        ++pages;
    }
    return pages;
}

// Prints text to a landscape, high-resolution PDF at path and returns its page count, or -1 when
// PrintListing reports failure, so a failed print is never mistaken for a page count.
int PrintedPages(const QString& text, int copies, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!PrintListing(printer, text, copies)) return -1;
    return PdfPages(path);
}

}  // namespace

// Each private slot runs as one test; a slot with a _data companion runs once per row added there
// and reads that row's columns through QFETCH or QTEST.
class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    void PrintsEveryCopy_data();
    void PrintsEveryCopy();
    void PrintFont();
    void PrintDialogCancelPrintsNothing();
    void PrintDialogThreeCopies();
    void HelpWindowShowsThePage_data();
    void HelpWindowShowsThePage();
    void MessageBoxHasOkOnlyNoIconAndTheCaption();
    void WarningsComeInOneBoxThatScrolls_data();
    void WarningsComeInOneBoxThatScrolls();
    void UnsavedEditsQuestion_data();
    void UnsavedEditsQuestion();
    void SaveDespiteWarningsQuestion_data();
    void SaveDespiteWarningsQuestion();
    void NameFilters_data();
    void NameFilters();
    void FileDialogAcceptsANewName_data();
    void FileDialogAcceptsANewName();

private:
    // Scratch folder shared by every test. QTemporaryDir deletes it with the test object, so the
    // PDFs and deck files written here are removed after the run.
    QTemporaryDir folder_;
};

// Text, copies and the pages they take: each copy whole, a page at each form
// feed (none for a feed on an empty page), more pages when a page is full.
void QtServicesTest::PrintsEveryCopy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    // A short text printed once takes one page.
    QTest::newRow("StartText") << "Geometry Output Display" << 1 << 1;
    QTest::newRow("ThreeCopies") << "Geometry Output Display" << 3 << 3;
    // Two feeds, each after a newline, split the text into three pages.
    QTest::newRow("FormFeeds") << "page one\n\fpage two\n\fpage three\n" << 1 << 3;
    // The leading feed falls on an empty page and adds nothing, so each copy takes 3 pages, and 3
    // copies take 9.
    QTest::newRow("FormFeedsThreeCopies") << "\fpage one\n\fpage two\n\fpage three\n" << 3 << 9;
    // A feed inside a line still breaks the page: "one" on the first page, "two" on the second.
    QTest::newRow("FeedInsideALine") << "one\ftwo" << 1 << 2;
    QString longText;
    for (int i = 0; i < 400; ++i) longText += QStringLiteral("line %1\n").arg(i);
    // A negative count means "at least that many": 400 lines must take at least 2 pages, and the
    // exact count is left to the page metrics.
    QTest::newRow("FullPages") << longText << 1 << -2;  // more than one page
}

void QtServicesTest::PrintsEveryCopy() {
    QFETCH(QString, text);
    QFETCH(int, copies);
    QFETCH(int, pages);
    // The data tag names the file, e.g. "FormFeeds.pdf", so each row writes its own PDF.
    const QString path = folder_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const int printed = PrintedPages(text, copies, path);
    // A positive count is exact; a negative one is a lower bound.
    if (pages > 0) {
        QCOMPARE(printed, pages);
    } else {
        // If the check fails, the message shows the number of pages actually printed.
        QVERIFY2(printed >= -pages, qPrintable(QString::number(printed)));
        // Three copies of it take three times the pages.
        QCOMPARE(PrintedPages(text, 3, path + ".3.pdf"), 3 * printed);
    }
}

// The listing font must be 8-point Courier with fixed pitch and the TypeWriter style hint.
void QtServicesTest::PrintFont() {
    const QFont font = ListingPrintFont();
    QCOMPARE(font.family(), QStringLiteral("Courier"));
    QCOMPARE(font.pointSizeF(), 8.0);
    QVERIFY(font.fixedPitch());
    QCOMPARE(font.styleHint(), QFont::TypeWriter);
}

void QtServicesTest::PrintDialogCancelPrintsNothing() {
    ListingPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    const QString path = folder_.filePath(QStringLiteral("cancelled.pdf"));
    printer.Device().setOutputFileName(path);
    bool seen = false;
    // The lambda reaches itself by reference through the std::function, so it can hand itself back
    // to Later every 20 ms until the print dialog is the active modal widget.
    std::function<void()> cancel = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            Later(cancel, 20);
            return;
        }
        seen = true;
        dialog->reject();
    };
    // The answer is queued before FilePrint, because FilePrint returns only after the dialog it
    // opens has been closed.
    Later(cancel, 20);
    FilePrint(printer, "Geometry Output Display");
    QVERIFY(seen);
    // A rejected dialog must leave no PDF file behind.
    QVERIFY(!QFile::exists(path));
    // The device must still be set to landscape after the cancel.
    QCOMPARE(printer.Device().pageLayout().orientation(), QPageLayout::Landscape);
}

// Three copies chosen in the print dialog: three whole printouts, while the
// printer itself prints each once.
void QtServicesTest::PrintDialogThreeCopies() {
    ListingPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    const QString path = folder_.filePath(QStringLiteral("three.pdf"));
    printer.Device().setOutputFileName(path);
    bool seen = false;
    std::function<void()> choose = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            Later(choose, 20);
            return;
        }
        // The spin box is found by its object name. If it is missing, QVERIFY returns from the
        // lambda only.
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        QVERIFY(copies != nullptr);
        copies->setValue(3);
        seen = true;
        dialog->accept();
    };
    Later(choose, 20);
    FilePrint(printer, "page one\n\fpage two\n");
    QVERIFY(seen);
    // Two pages per printout times three copies gives six pages in one file.
    QCOMPARE(PdfPages(path), 6);
    // The device's copy count stays 1, so the three copies come from printing the listing
    // repeatedly.
    QCOMPARE(printer.Device().copyCount(), 1);
}

void QtServicesTest::HelpWindowShowsThePage_data() {
    QTest::addColumn<bool>("search");
    QTest::newRow("Contents") << false;
    QTest::newRow("Search") << true;
}

void QtServicesTest::HelpWindowShowsThePage() {
    QFETCH(bool, search);
    HelpWindow help;
    // search selects the mode: the Search row expects the find box to hold the focus, the Contents
    // row expects it elsewhere.
    help.Show(std::filesystem::path(QUILLON_BIN_DIR) / "Quillon.html", search);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.Page()->toPlainText().contains(QStringLiteral("Getting started")));
    // The focus must be in the find box exactly when search is true.
    QCOMPARE(QApplication::focusWidget() == help.FindBox(), search);
    if (search) {
        // Typing a phrase and pressing Return must leave a match of it selected in the page.
        QTest::keyClicks(help.FindBox(), QStringLiteral("Run | Geometry"));
        QTest::keyClick(help.FindBox(), Qt::Key_Return);
        QCOMPARE(help.Page()->textCursor().selectedText(), QStringLiteral("Run | Geometry"));
    }
}

void QtServicesTest::MessageBoxHasOkOnlyNoIconAndTheCaption() {
    MessageBoxes boxes;
    bool seen = false;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            Later(answer, 20);
            return;
        }
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("KRAL_Quillon"));
        QCOMPARE(box->text(), QStringLiteral("No input file has been selected."));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // The box has exactly one button, and that button is the standard Ok.
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        // Clicking Ok closes the box, so Warning returns and seen can be checked.
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    };
    Later(answer, 20);
    boxes.Warning("No input file has been selected.");
    QVERIFY(seen);
}

// One modal box for all the warnings, with their count and their texts in
// order in a list; 80 of them scroll. One OK closes it.
void QtServicesTest::WarningsComeInOneBoxThatScrolls_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("heading");
    QTest::newRow("One") << 1 << "1 warning:";
    QTest::newRow("Eighty") << 80 << "80 warnings:";
}

void QtServicesTest::WarningsComeInOneBoxThatScrolls() {
    QFETCH(int, count);
    std::vector<std::string> texts;
    // Numbering the texts "(1)" to "(80)" makes every item distinct, so the in-order comparison
    // below catches any reordering.
    for (int i = 1; i <= count; ++i) {
        texts.push_back("Warning: (06) Skew direction invalid. Should be L or R (" +
                        std::to_string(i) + ")");
    }
    MessageBoxes boxes;
    QList<QWidget*> shown;
    std::function<void()> answer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            Later(answer, 20);
            return;
        }
        // Every box the callback answers is recorded; exactly one may appear.
        shown << box;
        QCOMPARE(box->objectName(), QStringLiteral("WarningList"));
        QCOMPARE(box->windowTitle(), QStringLiteral("KRAL_Quillon"));
        // The heading must equal the row's "heading" column: singular "1 warning:" for one, "80
        // warnings:" for eighty.
        QTEST(box->findChild<QLabel*>("WarningCount")->text(), "heading");
        auto* list = box->findChild<QListWidget*>("Warnings");
        QVERIFY(list != nullptr);
        QCOMPARE(list->count(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(list->item(i)->text().toStdString(), texts[static_cast<std::size_t>(i)]);
        }
        // A scroll bar maximum above zero means content lies beyond the view. That must hold for
        // 80 items and not for one.
        QCOMPARE(list->verticalScrollBar()->maximum() > 0, count == 80);
        // A screenshot is saved for each row, e.g. "WarningList-80"; the check fails if saving
        // fails.
        QVERIFY(SaveScreenshot(*box, QStringLiteral("WarningList-%1").arg(count)));
        auto* buttons = box->findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->buttons().size(), 1);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    Later(answer, 20);
    // One OK ends it: a second box would never be answered.
    boxes.Warnings(WarningCount(texts.size()), texts);
    QCOMPARE(shown.size(), 1);
    // No modal widget may remain once Warnings has returned.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void QtServicesTest::UnsavedEditsQuestion_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    // The columns are int, so each row stores the QMessageBox button to click and the
    // UnsavedEditsAnswer expected as ints.
    QTest::newRow("Save") << int(QMessageBox::Save) << int(UnsavedEditsAnswer::Save);
    QTest::newRow("Discard") << int(QMessageBox::Discard) << int(UnsavedEditsAnswer::Discard);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(UnsavedEditsAnswer::Cancel);
}

void QtServicesTest::UnsavedEditsQuestion() {
    QFETCH(int, button);
    MessageBoxes boxes;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            Later(answer, 20);
            return;
        }
        QCOMPARE(box->windowTitle(), QStringLiteral("KRAL_Quillon"));
        QCOMPARE(box->buttons().size(), 3);
        // The int column is cast back to a standard button to pick this row's button among the
        // three.
        QTest::mouseClick(box->button(QMessageBox::StandardButton(button)), Qt::LeftButton);
    };
    Later(answer, 20);
    // The answer is cast to int so QTEST can compare it with the int "answer" column.
    QTEST(int(boxes.AskAboutUnsavedEdits()), "answer");
}

// Before a deck is saved that would open with warnings: its heading, the
// warnings in a list and the question under them; Save saves it as it
// stands, Cancel goes back to the forms.
void QtServicesTest::SaveDespiteWarningsQuestion_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("saved");
    // QDialogButtonBox buttons are used here, since this question is a dialog built from a label,
    // a list and a button box.
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << true;
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << false;
}

void QtServicesTest::SaveDespiteWarningsQuestion() {
    QFETCH(int, button);
    const std::vector<std::string> warnings = {
        "Warning: (04) Reference line data, bad \"Layout line is\" value."};
    MessageBoxes boxes;
    std::function<void()> answer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            Later(answer, 20);
            return;
        }
        QCOMPARE(box->windowTitle(), QStringLiteral("KRAL_Quillon"));
        // The heading passed to SaveDespiteWarnings must appear unchanged in the WarningCount
        // label.
        QCOMPARE(box->findChild<QLabel*>("WarningCount")->text(),
                 QStringLiteral("new.dat would open with 1 warning:"));
        auto* list = box->findChild<QListWidget*>("Warnings");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text().toStdString(), warnings[0]);
        // The question under the list must match kSaveDespiteQuestion read as Latin-1.
        QCOMPARE(box->findChild<QLabel*>("Question")->text(),
                 QString::fromLatin1(kSaveDespiteQuestion));
        auto* buttons = box->findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->buttons().size(), 2);
        QTest::mouseClick(buttons->button(QDialogButtonBox::StandardButton(button)),
                          Qt::LeftButton);
    };
    Later(answer, 20);
    // SaveDespiteWarnings must return true only when Save was clicked.
    QTEST(boxes.SaveDespiteWarnings("new.dat would open with 1 warning:", warnings), "saved");
}

void QtServicesTest::NameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // The input alternates description and pattern with "|". QtNameFilters keeps only the
    // descriptions and joins them with ";;", e.g. "Listings (*.lis)|*.lis|All (*.*)|*.*" gives
    // "Listings (*.lis);;All (*.*)".
    QTest::newRow("One") << "Geometry Input Files (*.dat)|*.dat"
                         << "Geometry Input Files (*.dat)";
    QTest::newRow("Two") << "Listings (*.lis)|*.lis|All (*.*)|*.*"
                         << "Listings (*.lis);;All (*.*)";
}

void QtServicesTest::NameFilters() {
    QFETCH(QString, filter);
    QTEST(QtNameFilters(filter.toStdString()), "qt");
}

void QtServicesTest::FileDialogAcceptsANewName_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("Open") << false;
    QTest::newRow("Save") << true;
}

// The open dialog takes a name that does not exist; the save dialog replaces
// a file without asking. Both show the state's title, filter and name.
void QtServicesTest::FileDialogAcceptsANewName() {
    QFETCH(bool, save);
    // The dialog is offered an existing file, so both modes start with old.dat in the name box.
    const QString existing = folder_.filePath(QStringLiteral("old.dat"));
    WriteBytes(existing, "old\n");
    // The Save row types the existing name back to show that an existing file is replaced; the
    // Open row types a name that does not exist.
    const QString wanted = save ? existing : folder_.filePath(QStringLiteral("new deck.dat"));
    FileDialogChooser chooser;
    // Title, filter in the "|" form, and the offered path, which sets both the folder and the name
    // checked below.
    FileDialogState state{"Open New File", "All Files (*.dat)|*.dat", existing.toStdString()};
    bool seen = false;
    std::function<void()> choose = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Typed only once the folder is listed and the offered name chosen in
        // it: the listing selects that name when it arrives.
        auto* list =
            dialog == nullptr ? nullptr : dialog->findChild<QAbstractItemView*>("listView");
        // Polls every 20 ms until the dialog, its list view and a selection in that list all
        // exist.
        if (list == nullptr || !list->selectionModel()->hasSelection()) {
            Later(choose, 20);
            return;
        }
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open New File"));
        QCOMPARE(dialog->nameFilters(), QStringList{"All Files (*.dat)"});
        // The dialog opens in the folder of the offered file.
        QCOMPARE(dialog->directory().absolutePath(), folder_.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        // The user types into the focused name box (a box without the focus
        // leaves the offered file chosen in the list).
        QApplication::setActiveWindow(dialog);
        name->setFocus();
        if (!name->hasFocus()) {
            Later(choose, 20);
            return;
        }
        QCOMPARE(name->text(), QStringLiteral("old.dat"));
        seen = true;
        // Selecting the text first makes the typed name replace "old.dat" instead of being added
        // to it.
        name->selectAll();
        QTest::keyClicks(name, QFileInfo(wanted).fileName());
        QTest::keyClick(name, Qt::Key_Return);
    };
    Later(choose, 20);
    const std::string chosen =
        chooser.Choose(save ? FileDialogMode::Save : FileDialogMode::Open, state);
    QVERIFY(seen);
    // Choose must return the full path in folder_, not just the typed file name.
    QCOMPARE(QString::fromStdString(chosen), wanted);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

}  // namespace quillon::editor::test

// QTEST_MAIN creates the application object and runs the slots; the .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(quillon::editor::test::QtServicesTest)
#include "QtServicesTest.moc"
