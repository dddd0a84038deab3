// Save through the main window on the real forms, with real key presses and
// clicks: a value that the deck's cards cannot hold, or would give back
// otherwise, is named and nothing is written until the value or the units
// change; a key press a box refuses says why beside the box.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardLayouts.hpp"
#include "cards/DeckRules.hpp"
#include "editor/deck/SingleRecordForms.hpp"
#include "editor/forms/tests/FormsTestSupport.hpp"
#include "editor/window/tests/WindowTestSupport.hpp"

namespace quillon::editor::test {

namespace {

std::vector<std::string> LinesOf(const QByteArray& bytes) {
    return SplitTypedLines(bytes.toStdString());
}

// The lines of type `type`, in order.
std::vector<std::string> OfType(const QByteArray& bytes, const std::string& type) {
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(bytes))
        if (line.rfind(type, 0) == 0) lines.push_back(line);
    return lines;
}

// Every text the editor showed: single boxes and the entries of lists.
std::vector<std::string> Shown(const FakeMessages& messages) {
    std::vector<std::string> all = messages.texts;
    for (const std::vector<std::string>& list : messages.lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

class SaveRefusalsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void DescriptionLinesReadAsKeysOrHoldingUnitsAreNamedUntilReworded();
    void DegreeSignAndAccentedLettersShowInTheMessageBoxesAsTyped();
    void NewDeckSaveNamesTheEmptyReferenceListsUntilTheyAreChosen();
    void MetricOnADeckInFeetNamesEveryValueItCannotHold();
    void ValueThatDoesNotFitItsFieldIsRefused_data();
    void ValueThatDoesNotFitItsFieldIsRefused();
    void SkewDirectionIsTakenInCapitalsAndReadsBackWithoutAWarning();
    void GirderRowWithoutAnOffsetTypeIsNotSavedUntilOneIsChosen();
    void RefusedKeyPressSaysWhyBesideTheBox_data();
    void RefusedKeyPressSaysWhyBesideTheBox();
    void DescriptionBoxSaysWhyItDropsACharacter();
    void BentLineSkewBoxShowsAWholeAngle();

private:
    // Opens a copy of the sample deck by Ctrl+O.
    void OpenSample();
    // Opens the deck again by Ctrl+O: the texts shown as it opened.
    std::vector<std::string> Reopen();
    // The form of the Data Entry item, shown and active.
    QWidget* ShowForm(const QString& item, Form form);
    void Save() { ClickMenu(editor_->Window(), {"mnuFile", "mnuFileSave"}); }
    QLineEdit* Box(QWidget* form, const QString& name) {
        auto* box = form->findChild<QLineEdit*>(name);
        if (!box) qWarning("no box %s", qPrintable(name));
        return box;
    }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<Editor> editor_;
    QString deck_;
    QByteArray opened_;
};

void SaveRefusalsTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    editor_ = std::make_unique<Editor>();
    editor_->UseRealForms();
    MainWindow& window = editor_->Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void SaveRefusalsTest::cleanup() {
    editor_.reset();
    folder_.reset();
}

void SaveRefusalsTest::OpenSample() {
    deck_ = folder_->filePath("deck.dat");
    WriteBytes(deck_, ReadBytes(SourceFile("samples/bridge.dat")));
    opened_ = ReadBytes(deck_);
    QCOMPARE(Reopen(), std::vector<std::string>{});
    QCOMPARE(editor_->session.deckFileName, deck_.toStdString());
}

std::vector<std::string> SaveRefusalsTest::Reopen() {
    const size_t before = Shown(editor_->messages).size();
    editor_->chooser.answers = {deck_.toStdString()};
    QTest::keyClick(&editor_->Window(), Qt::Key_O, Qt::ControlModifier);
    if (!QTest::qWaitFor([this] { return editor_->chooser.answers.empty(); }))
        return {"the open dialog was not asked"};
    const std::vector<std::string> shown = Shown(editor_->messages);
    return {shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()};
}

QWidget* SaveRefusalsTest::ShowForm(const QString& item, Form form) {
    ClickMenu(editor_->Window(), {"mnuForm", item});
    QWidget* window = editor_->realForms->Owner().Created(form);
    if (!window) return nullptr;
    if (!QTest::qWaitFor([window] { return window->isVisible(); })) return nullptr;
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) qWarning("form not active");
    return window;
}

// "Location: see sheet 2" would be read back as the Location box, and
// "Units:" on a 00 card sets the units of the run: Save names both lines
// and writes nothing. Reworded, the deck is saved and reopens with every
// box and line as typed, in feet.
void SaveRefusalsTest::DescriptionLinesReadAsKeysOrHoldingUnitsAreNamedUntilReworded() {
    OpenSample();
    QWidget* form = ShowForm("mnuFormDesc", Form::Description);
    QVERIFY(form);
    auto* text = form->findChild<QPlainTextEdit*>("GenDesc");
    QVERIFY(text);
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "Location: see sheet 2");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "LIVE LOAD HL-93; Units: metric tons per axle");
    Save();
    QTRY_COMPARE(editor_->messages.lists.size(), size_t(1));
    const std::vector<std::string> named = editor_->messages.lists[0];
    QCOMPARE(named.size(), size_t(2));
    QVERIFY(named[0].find("General Description line 2: \"Location: see sheet 2\" begins with a "
                          "key") != std::string::npos);
    QVERIFY(named[1].find("General Description line 3: \"LIVE LOAD HL-93; Units: metric tons per "
                          "axle\" holds \"Units:\"") != std::string::npos);
    QCOMPARE(ReadBytes(deck_), opened_);
    QVERIFY(editor_->session.deck.modified);

    // Reworded: the last two lines typed again.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(text, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Backspace);
    }
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "See sheet 2 for the location");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "LIVE LOAD HL-93, metric tons per axle");
    const std::vector<std::string> typed = editor_->session.deck.description.generalDescription;
    QCOMPARE(typed.size(), size_t(3));
    Save();
    QTRY_VERIFY(!editor_->session.deck.modified);
    QCOMPARE(editor_->messages.lists.size(), size_t(1));
    const QByteArray saved = ReadBytes(deck_);
    QVERIFY(!cards::IsMetricDeck(LinesOf(saved)));

    QCOMPARE(Reopen(), std::vector<std::string>{});
    const Description& reopened = editor_->session.deck.description;
    QCOMPARE(reopened.location, std::string("Route 12 over Mill Creek"));
    QCOMPARE(reopened.generalDescription, typed);
    QCOMPARE(reopened.generalDescription[1], std::string("See sheet 2 for the location"));
    QVERIFY(!editor_->session.deck.metric);
}

// A degree sign and accented letters typed into the description, in lines
// that Save refuses: the real message boxes show them as typed, first the
// single box, then the list of two under its heading, which says that the
// deck is not saved and why.
void SaveRefusalsTest::DegreeSignAndAccentedLettersShowInTheMessageBoxesAsTyped() {
    // An editor with the real message boxes in place of the one of init(),
    // whose shortcuts would be the same.
    editor_.reset();
    Editor editor;
    editor.UseRealMessages();
    deck_ = folder_->filePath("deck.dat");
    WriteBytes(deck_, ReadBytes(SourceFile("samples/bridge.dat")));
    QVERIFY(ShowWithRealForms(editor, deck_));
    QWidget* form = ShowActiveForm(editor, "mnuFormDesc", Form::Description);
    QVERIFY(form != nullptr);
    auto* text = form->findChild<QPlainTextEdit*>("GenDesc");
    QVERIFY(text);

    // What a box showed: its heading (empty for a single box) and its texts.
    struct Shown {
        QString heading;
        QStringList texts;
    };
    std::vector<Shown> shown;
    std::function<void()> answer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) {
            Later(answer, 20);
            return;
        }
        if (auto* single = qobject_cast<QMessageBox*>(box)) {
            shown.push_back({QString(), {single->text()}});
            single->button(QMessageBox::Ok)->click();
            return;
        }
        Shown list{box->findChild<QLabel*>("WarningCount")->text(), {}};
        auto* items = box->findChild<QListWidget*>("Warnings");
        for (int i = 0; i < items->count(); ++i) list.texts << items->item(i)->text();
        shown.push_back(list);
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    const QString first = QString::fromUtf8("Location: 30\u00B0 s\u00FCdlich");
    const QString second = QString::fromUtf8("Project: Br\u00FCcke \u00E0 4\u00B0");
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Return);
    TypeCharacters(text, first);
    Later(answer, 20);
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(shown.size(), size_t(1));
    QVERIFY2(shown[0].texts[0].contains(QLatin1Char('"') + first + QLatin1Char('"')),
             qPrintable(shown[0].texts[0]));
    QVERIFY(shown[0].texts[0].startsWith(QStringLiteral("Cannot write ") + deck_ +
                                         QStringLiteral(": ")));

    // The offscreen platform gives no window the keyboard back once a box
    // has closed, where a window system gives it to the form.
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(text, Qt::Key_Return);
    TypeCharacters(text, second);
    Later(answer, 20);
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(shown.size(), size_t(2));
    QCOMPARE(shown[1].heading, QStringLiteral("Cannot write ") + deck_ +
                                   QStringLiteral(": 2 values cannot be written; the deck is "
                                                  "not saved."));
    QCOMPARE(shown[1].texts.size(), 2);
    QVERIFY2(shown[1].texts[0].contains(QLatin1Char('"') + first + QLatin1Char('"')),
             qPrintable(shown[1].texts[0]));
    QVERIFY2(shown[1].texts[1].contains(QLatin1Char('"') + second + QLatin1Char('"')),
             qPrintable(shown[1].texts[1]));
    QCOMPARE(ReadBytes(deck_), ReadBytes(SourceFile("samples/bridge.dat")));
}

// File > New and Ctrl+S on a new deck: the deck as saved would open with the
// warnings of the Reference Line form's two lists with no item chosen, and
// Save names them before it writes. Going back to the forms writes nothing;
// with both chosen by the keyboard, Ctrl+S saves without a question and the
// deck opens without a warning.
void SaveRefusalsTest::NewDeckSaveNamesTheEmptyReferenceListsUntilTheyAreChosen() {
    const QString named = folder_->filePath("new.dat");
    editor_->chooser.answers = {named.toStdString()};
    ClickMenu(editor_->Window(), {"mnuFile", "mnuFileNew"});
    QTRY_COMPARE(editor_->session.deckFileName, named.toStdString());
    editor_->question.saveAnyway = false;
    QTest::keyClick(&editor_->Window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(editor_->question.saveWarnings.size(), size_t(1));
    QCOMPARE(editor_->question.saveWarnings[0],
             (std::vector<std::string>{
                 "Warning: (04) Reference line data, bad \"Skew is with respect to\" value.  "
                 "Valid values are 1 to 4.",
                 "Warning: (04) Reference line data, bad \"Layout line is\" value."}));
    QCOMPARE(editor_->question.saveHeadings[0],
             named.toStdString() + " would open with 2 warnings:");
    QVERIFY(!QFile::exists(named));

    QWidget* form = ShowForm("mnuFormRef", Form::RefLine);
    QVERIFY(form);
    for (const char* list : {"SkewRespTo", "LayoutLineIs"}) {
        auto* box = form->findChild<QComboBox*>(list);
        QVERIFY2(box != nullptr, list);
        ChooseByKeyboard(box, 0);
    }
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(named));
    QCOMPARE(editor_->question.saveWarnings.size(), size_t(1));
    QCOMPARE(Shown(editor_->messages), std::vector<std::string>{});
    deck_ = named;
    QCOMPARE(Reopen(), std::vector<std::string>{});
}

// "Metric" on the sample deck in feet: the deflections' third decimals and
// the degree of curve do not fit a metric deck's cards. Save As names each
// and writes no file; back in feet the deck is saved with every value.
void SaveRefusalsTest::MetricOnADeckInFeetNamesEveryValueItCannotHold() {
    OpenSample();
    const QString feet = folder_->filePath("feet.dat");
    editor_->chooser.answers = {feet.toStdString()};
    ClickMenu(editor_->Window(), {"mnuFile", "mnuFileSaveAs"});
    QTRY_VERIFY(QFile::exists(feet));
    QWidget* form = ShowForm("mnuFormDesc", Form::Description);
    QVERIFY(form);
    QTest::mouseClick(form->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
    QVERIFY(editor_->session.deck.metric);
    const QString metric = folder_->filePath("m.dat");
    editor_->chooser.answers = {metric.toStdString()};
    ClickMenu(editor_->Window(), {"mnuFile", "mnuFileSaveAs"});
    QTRY_COMPARE(editor_->messages.lists.size(), size_t(1));
    const std::vector<std::string>& named = editor_->messages.lists[0];
    QCOMPARE(editor_->messages.headings[0],
             "Cannot write " + metric.toStdString() + ": " + std::to_string(named.size()) +
                 " values cannot be written; the deck is not saved.");
    // The degree sign as the deck holds it, and the angle whole, unquoted.
    QVERIFY(AnyHolds(named, "Cannot write card 01: Degree 4\xB0 0' 0.00\" does not fit"));
    QVERIFY(AnyHolds(named, "the card of a metric deck has none for it."));
    QVERIFY(AnyHolds(named,
                     "Cannot write card 07, dead load row 1: Deflection at tenth point 1 "
                     "\"0.473\" does not fit its columns: in a metric deck they hold 2 "
                     "decimals."));
    QVERIFY(AnyHolds(named, "dead load row 6: Deflection at tenth point 9 \"0.423\""));
    QVERIFY(!QFile::exists(metric));
    QCOMPARE(editor_->session.deckFileName, feet.toStdString());

    // The Degree box takes the edit that clears it in a metric deck.
    QWidget* horizontal = ShowForm("mnuFormHoriz", Form::Horizontal);
    QVERIFY(horizontal);
    QVERIFY(Box(horizontal, "Degree")->isEnabled());

    ShowForm("mnuFormDesc", Form::Description);
    QTest::mouseClick(form->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    QVERIFY(!editor_->session.deck.metric);
    editor_->chooser.answers = {metric.toStdString()};
    ClickMenu(editor_->Window(), {"mnuFile", "mnuFileSaveAs"});
    QTRY_VERIFY(QFile::exists(metric));
    QCOMPARE(editor_->messages.lists.size(), size_t(1));
    QCOMPARE(ReadBytes(metric), ReadBytes(feet));
}

void SaveRefusalsTest::ValueThatDoesNotFitItsFieldIsRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    const int horizontal = static_cast<int>(Form::Horizontal);
    QTest::newRow("RadiusWithAThirdDecimal")
        << "mnuFormHoriz" << horizontal << "Radius"
        << "12345.678"
        << "Radius \"12345.678\" does not fit its columns: they hold 2 decimals.";
    QTest::newRow("RadiusTooWideSaysTheLargestValue")
        << "mnuFormHoriz" << horizontal << "Radius"
        << "123456.7"
        << "Radius \"123456.7\" does not fit its columns: the largest value they hold is 9999.99.";
    QTest::newRow("NegativeRadiusTooWide") << "mnuFormHoriz" << horizontal << "Radius"
                                           << "-12345.67"
                                           << "Radius \"-12345.67\" does not fit its columns: the "
                                              "smallest value they hold is -999.99.";
    QTest::newRow("PointBeforeTheStationsPlus")
        << "mnuFormVert" << static_cast<int>(Form::Vertical) << "PISta1"
        << "12.5+34"
        << "\"12.5+34\" is not a station: the whole stations before the \"+\" take no point.";
    const QString form =
        "with blanks between, as the box takes them (\"12 30 15.5\"; minutes and seconds below 60";
    QTest::newRow("PartsJoinedByDashes")
        << "mnuFormHoriz" << horizontal << "Delta"
        << "12-30-15.5"
        << "\"12-30-15.5\" is not degrees, minutes and seconds " + form;
    QTest::newRow("SignInsideTheAngle")
        << "mnuFormRef" << static_cast<int>(Form::RefLine) << "SkewAngle"
        << "0 0 -5"
        << "Skew Angle \"0 0 -5\" is not degrees, minutes and seconds " + form;
    QTest::newRow("MinutesOfSeventyFive")
        << "mnuFormHoriz" << horizontal << "Delta"
        << "12 75 0"
        << "\"12 75 0\" is not degrees, minutes and seconds " + form;
    QTest::newRow("SecondsOfSixty")
        << "mnuFormBent" << static_cast<int>(Form::BentLine) << "Text2(0)"
        << "5 0 99.99"
        << "Skew \"5 0 99.99\" is not degrees, minutes and seconds " + form;
}

// One value typed that its field cannot hold as typed: Save names it and the
// deck stays as it was.
void SaveRefusalsTest::ValueThatDoesNotFitItsFieldIsRefused() {
    QFETCH(QString, item);
    QFETCH(int, form);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    OpenSample();
    QWidget* window = ShowForm(item, static_cast<Form>(form));
    QVERIFY(window);
    QLineEdit* field = Box(window, box);
    QVERIFY(field);
    TypeInto(field, typed);
    QCOMPARE(field->text(), typed);
    Save();
    QTRY_COMPARE(editor_->messages.texts.size(), size_t(1));
    QVERIFY2(editor_->messages.texts[0].find(named.toStdString()) != std::string::npos,
             editor_->messages.texts[0].c_str());
    QCOMPARE(ReadBytes(deck_), opened_);
}

// "l" typed in a skew direction is taken as "L"; other letters are refused.
// An emptied direction is named by Save. What is saved opens again without
// a warning.
void SaveRefusalsTest::SkewDirectionIsTakenInCapitalsAndReadsBackWithoutAWarning() {
    OpenSample();
    QWidget* form = ShowForm("mnuFormBent", Form::BentLine);
    QVERIFY(form);
    QLineEdit* first = Box(form, "Text7(0)");
    QLineEdit* second = Box(form, "Text7(1)");
    QVERIFY(first && second);
    const QString before = first->text();
    TypeInto(first, "x");
    QCOMPARE(first->text(), before);
    TypeInto(first, "r");
    QCOMPARE(first->text(), QString("R"));
    TypeInto(second, "l");
    QCOMPARE(second->text(), QString("L"));
    ClickCell(first);
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Backspace);
    Save();
    QTRY_COMPARE(editor_->messages.texts.size(), size_t(1));
    QVERIFY(editor_->messages.texts[0].find(
                "bent line row 1: Skew Direction \"\" is not L or R.") != std::string::npos);
    QCOMPARE(ReadBytes(deck_), opened_);

    TypeInto(first, "l");
    Save();
    QTRY_VERIFY(!editor_->session.deck.modified);
    const std::vector<std::string> bents = OfType(ReadBytes(deck_), "06");
    QVERIFY(bents.size() >= 2);
    QCOMPARE(bents[0].substr(11, 1), std::string("L"));
    QCOMPARE(bents[1].substr(11, 1), std::string("L"));
    QCOMPARE(Reopen(), std::vector<std::string>{});
}

// A girder row given a description and no Offset Type would be saved with
// a code that reads back as invalid: Save names it; with an offset type
// chosen it is saved and opens again without a warning.
void SaveRefusalsTest::GirderRowWithoutAnOffsetTypeIsNotSavedUntilOneIsChosen() {
    OpenSample();
    const int row = static_cast<int>(OfType(opened_, "05").size());
    QWidget* form = ShowForm("mnuFormGird", Form::GirderLine);
    QVERIFY(form);
    QLineEdit* description = Box(form, QString("Text4(%1)").arg(row));
    QVERIFY(description);
    TypeInto(description, "G9");
    Save();
    QTRY_COMPARE(editor_->messages.texts.size(), size_t(1));
    QVERIFY(editor_->messages.texts[0].find("girder line row " + std::to_string(row + 1) +
                                            ": Initial Offset Type has no item chosen.") !=
            std::string::npos);
    QCOMPARE(ReadBytes(deck_), opened_);

    auto* offsetType = form->findChild<QComboBox*>(QString("Combo3(%1)").arg(row));
    QVERIFY(offsetType);
    ChooseByKeyboard(offsetType, 1);
    Save();
    QTRY_VERIFY(!editor_->session.deck.modified);
    const std::vector<std::string> girders = OfType(ReadBytes(deck_), "05");
    QCOMPARE(girders.size(), static_cast<size_t>(row + 1));
    QCOMPARE(girders.back().substr(11, 1), std::string("2"));
    QCOMPARE(Reopen(), std::vector<std::string>{});
}

void SaveRefusalsTest::RefusedKeyPressSaysWhyBesideTheBox_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("why");
    const int description = static_cast<int>(Form::Description);
    QTest::newRow("SemicolonInAKeyBox") << "mnuFormDesc" << description << "ProjNum"
                                        << "12;3"
                                        << "123"
                                        << "cannot hold \";\"";
    QTest::newRow("UnitsKeyInAKeyBox") << "mnuFormDesc" << description << "Location"
                                       << "x Units: y"
                                       << "x Units y"
                                       << "cannot hold \"Units:\"";
    QTest::newRow("GirderDescriptionPastItsColumns")
        << "mnuFormGird" << static_cast<int>(Form::GirderLine) << "Text4(0)"
        << "G1 LEFT EXTERIOR GIRDER"
        << "G1 LEFT EXTERIOR GIR"
        << "holds 20 characters at most";
    QTest::newRow("LetterInASkewDirection")
        << "mnuFormBent" << static_cast<int>(Form::BentLine) << "Text7(0)"
        << "x"
        << "R"
        << "L (left) or R (right)";
}

// The refused key press leaves the box as it was, and the reason shows
// beside the box.
void SaveRefusalsTest::RefusedKeyPressSaysWhyBesideTheBox() {
    QFETCH(QString, item);
    QFETCH(int, form);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, holds);
    QFETCH(QString, why);
    OpenSample();
    QWidget* window = ShowForm(item, static_cast<Form>(form));
    QVERIFY(window);
    QLineEdit* field = Box(window, box);
    QVERIFY(field);
    QToolTip::hideText();
    TypeInto(field, typed);
    QCOMPARE(field->text(), holds);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(why), qPrintable(QToolTip::text()));
}

// A character beyond the deck's single-byte set typed in the General
// Description is taken out again, saying why.
void SaveRefusalsTest::DescriptionBoxSaysWhyItDropsACharacter() {
    OpenSample();
    QWidget* form = ShowForm("mnuFormDesc", Form::Description);
    QVERIFY(form);
    auto* text = form->findChild<QPlainTextEdit*>("GenDesc");
    QVERIFY(text);
    const QString before = text->toPlainText();
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QToolTip::hideText();
    // The key of a keyboard that types the euro sign.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(text, &press);
    QCOMPARE(text->toPlainText(), before);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("A deck holds single-byte characters only."));
}

// The skew of a bent line shows its whole angle text: degrees, minutes and
// seconds with two decimals.
void SaveRefusalsTest::BentLineSkewBoxShowsAWholeAngle() {
    OpenSample();
    QWidget* form = ShowForm("mnuFormBent", Form::BentLine);
    QVERIFY(form);
    QLineEdit* skew = Box(form, "Text2(0)");
    QVERIFY(skew);
    TypeInto(skew, QString::fromLatin1("12\xB0 30' 15.50\""));
    // The whole text fits: the cursor at its end stands inside the box, as
    // the text's first character does with the cursor at its start.
    QTest::keyClick(skew, Qt::Key_Home);
    QCOMPARE(skew->cursorPositionAt(QPoint(skew->contentsRect().left() + 3, skew->height() / 2)),
             0);
    QTest::keyClick(skew, Qt::Key_End);
    const QRect end = skew->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(end.center().x() < skew->contentsRect().right(),
             qPrintable(QString("cursor at %1 in %2").arg(end.center().x()).arg(skew->width())));
    QVERIFY(SaveScreenshot(*form, QStringLiteral("BentLine-whole-skew")));
}

}  // namespace quillon::editor::test

QTEST_MAIN(quillon::editor::test::SaveRefusalsTest)
#include "SaveRefusalsTest.moc"
