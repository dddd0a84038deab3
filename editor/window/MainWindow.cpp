/*
 * Runs the main window: a read-only listing viewer in the centre, the menus, a toolbar that reuses
 * the menu handlers, and a status bar clock updated each second. Handlers pass the session and the
 * command services to the file, run and help commands, then refresh the title and the Data Entry
 * ticks from the session. Run forms are made once on demand and run their OK handlers through
 * WhileRunning, whose flag keeps both the forms and the window from closing mid-run. Closing
 * checks for unsaved edits, closes every form and stores the window's place in twips.
 */
#include "editor/window/MainWindow.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "editor/commands/FileCommands.hpp"
#include "editor/commands/GeometryRun.hpp"
#include "editor/commands/HelpCommands.hpp"
#include "editor/commands/ListingText.hpp"
#include "editor/commands/WindowSettings.hpp"
#include "editor/forms/DeckText.hpp"
#include "editor/window/AboutBox.hpp"
#include "editor/window/RunForms.hpp"

namespace quillon::editor {

namespace {

// The Data Entry items in menu order, with the tick each keeps in the model.
struct DataEntryItem {
    const char* name;
    const char* caption;
    // A pointer to member, so one table both names the menu item and reads or sets its tick in the
    // deck's DataEntryTicks.
    bool DataEntryTicks::*tick;
};
// The table's order is the menu order, and an item's index here is the number passed to the forms'
// Show.
constexpr std::array<DataEntryItem, kDataEntryItems> kDataEntry = {{
    {"mnuFormDesc", "&Description", &DataEntryTicks::description},
    {"mnuFormHoriz", "&Horizontal Alignment", &DataEntryTicks::horizontal},
    {"mnuFormVert", "&Vertical Alignment", &DataEntryTicks::vertical},
    {"mnuFormCross", "&Cross Slope and Transition Data", &DataEntryTicks::crossTrans},
    {"mnuFormRef", "&Reference Line", &DataEntryTicks::refLine},
    {"mnuFormGird", "&Girder Line", &DataEntryTicks::girderLine},
    {"mnuFormBent", "&Bent Line", &DataEntryTicks::bentLine},
    {"mnuFormDead", "D&ead Load", &DataEntryTicks::deadLoad},
    {"mnuFormRoadApp", "R&oadway Approach", &DataEntryTicks::roadAppr},
}};

// A page with lines of text, for the drawn images.
void DrawPage(QPainter& painter, const QRectF& page) {
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    // Draws rules every 3 pixels, inset 2.5 pixels from each side, stopping a pixel short of the
    // bottom edge.
    for (double y = page.top() + 3; y < page.bottom() - 1; y += 3) {
        painter.drawLine(QPointF(page.left() + 2.5, y), QPointF(page.right() - 2.5, y));
    }
}

// The images of Print and Copy where the desktop's theme has none.
QIcon DrawnIcon(const QString& key) {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(50, 50, 60), 1.4));
    // Only Print gets the printer drawing; any other key gets two overlapping pages, which is the
    // Copy image.
    if (key == QLatin1String("Print")) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(9, 3, 14, 10));
        painter.setBrush(QColor(150, 155, 170));
        painter.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        DrawPage(painter, QRectF(8, 19, 16, 11));
    } else {
        DrawPage(painter, QRectF(4, 3, 15, 19));
        DrawPage(painter, QRectF(13, 10, 15, 19));
    }
    return QIcon(image);
}

// The toolbar's keys, tool tips and images.
struct ToolKey {
    const char* key;
    const char* toolTip;
    const char* themeIcon;
    QStyle::StandardPixmap fallback;  // NStandardPixmap: drawn
};
// Each key is also the action's text, its object name and the string OnToolBarButton dispatches
// on, so all three must match.
constexpr std::array<ToolKey, 5> kToolKeys = {{
    {"New", "New Quillon input file", "document-new", QStyle::SP_FileIcon},
    {"Open", "Open existing file", "document-open", QStyle::SP_DialogOpenButton},
    {"Save", "Save input file", "document-save", QStyle::SP_DialogSaveButton},
    {"Print", "Print to the default printer", "document-print", QStyle::NStandardPixmap},
    {"Copy", "Copy text from the output area", "edit-copy", QStyle::NStandardPixmap},
}};

QAction* Separator(QMenu* menu, const char* name, bool visible = true) {
    QAction* bar = menu->addSeparator();
    bar->setObjectName(QString::fromLatin1(name));
    bar->setVisible(visible);
    return bar;
}

QFont ViewerFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(7.5);
    return font;
}

// The logical dots per inch that twips are converted with.
double DotsPerInch(const QWidget& window) {
    // Uses the window's own screen, else the primary screen, else 96 when no screen is known.
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

// The viewer Output as Run Geometry fills it.
class OutputViewer : public ListingViewer {
public:
    explicit OutputViewer(QPlainTextEdit& output) : output_(output) {}
    // Replaces the whole text of Output rather than appending to it.
    void ShowListing(std::string_view text) override { output_.setPlainText(FromDeckText(text)); }

private:
    QPlainTextEdit& output_;
};

ScreenRect RectOf(const QRect& rect) {
    return ScreenRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

MainWindow::MainWindow(EditorSession& session, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      services_(services),
      commands_{services.chooser, services.messages, services.question, services.runner} {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setContextMenuPolicy(Qt::NoContextMenu);

    output_ = new QPlainTextEdit;
    output_->setObjectName(QStringLiteral("Output"));
    output_->setFont(ViewerFont());
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setPlainText(QString::fromLatin1(kViewerStartText.data()));
    // A viewer: what is typed never changes the listing that Print prints and
    // Copy copies; the keyboard still moves through it and selects.
    output_->setReadOnly(true);
    output_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCentralWidget(output_);

    // BuildMenus must come before RefreshTicks, which reads the dataEntry_ actions it fills, and
    // BuildStatusBar makes the labels that UpdateClock writes.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    RefreshTicks();
    PlaceFromSettings();
    // Each edit in a data-entry form refreshes the title, so the star follows the deck's modified
    // flag.
    services_.forms.OnEdited([this] { RefreshTitle(); });
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::Item(const QString& name) const {
    // Looks an action up by object name anywhere below the window, and returns null when none has
    // that name.
    return findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

void MainWindow::BuildMenus() {
    // The handler may be a member function or a lambda, and an empty shortcut leaves the item
    // without one.
    auto add = [this](QMenu* menu, const char* name, const char* caption, auto handler,
                      QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, "mnuFileNew", "&New", &MainWindow::OnFileNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    add(file, "mnuFileOpen", "&Open", &MainWindow::OnFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    Separator(file, "mnuFileBar1");
    add(file, "mnuFileSave", "&Save", &MainWindow::OnFileSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, "mnuFileSaveAs", "Save &As...", &MainWindow::OnFileSaveAs);
    Separator(file, "mnuFileBar2");
    QMenu* run = file->addMenu(QStringLiteral("Run"));
    run->setObjectName(QStringLiteral("mnuFileRun"));
    // The submenu's own entry gets a name too, so it can be found like any other item.
    run->menuAction()->setObjectName(QStringLiteral("mnuFileRunItem"));
    add(run, "mnuFileRunGeometry", "Geometry", &MainWindow::OnRunGeometry);
    add(run, "mnuFileRunProjCoord", "Project Coordinates", &MainWindow::OnRunProjectCoordinates);
    add(run, "mnuFileRunCamber", "Camber", &MainWindow::OnRunCamber);
    add(run, "mnuFileRunStick", "Stick Figure", &MainWindow::OnRunStickFigure);
    add(run, "mnuFileRunEaselor", "Easelor", [] {})->setEnabled(false);
    Separator(file, "mnuFileBar3");
    add(file, "mnuFilePrint", "&Print...", &MainWindow::OnFilePrint,
        QKeySequence(Qt::CTRL | Qt::Key_P));
    Separator(file, "mnuFileBar4");
    // Makes four recent-file slots, all hidden, each renamed with its own number in place of the
    // shared name that add gave it.
    for (int i = 0; i < 4; ++i) {
        QAction* recent = add(file, "mnuFileMRU", "",
                              [this] { services_.messages.Warning("MRU Code goes here!"); });
        recent->setObjectName(QStringLiteral("mnuFileMRU%1").arg(i));
        recent->setVisible(false);
    }
    Separator(file, "mnuFileBar5", false);
    add(file, "mnuFileExit", "E&xit", [this] { close(); });

    // The File menu's shortcuts work from the data-entry forms too, which
    // are windows of their own: Ctrl+S saves where the user types. Copy from
    // Output keeps to the main window, so Ctrl+C copies in a form's boxes.
    for (QAction* item : file->actions())
        if (!item->shortcut().isEmpty()) item->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    Separator(edit, "mnuEditBar1");
    add(edit, "mnuEditCopy", "&Copy from Output", &MainWindow::OnEditCopy,
        QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* viewToolbar = add(view, "mnuViewToolbar", "&Toolbar",
                               [this](bool ticked) { toolBar_->setVisible(ticked); });
    QAction* viewStatusBar = add(view, "mnuViewStatusBar", "Status &Bar",
                                 [this](bool ticked) { statusBar()->setVisible(ticked); });
    // Both start ticked to match the bars, which are shown at start.
    for (QAction* item : {viewToolbar, viewStatusBar}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    Separator(view, "mnuViewBar2");
    add(view, "mnuViewOptions", "&Options...", [] {})->setEnabled(false);

    QMenu* form = bar->addMenu(QStringLiteral("&Data Entry"));
    form->setObjectName(QStringLiteral("mnuForm"));
    for (std::size_t i = 0; i < kDataEntry.size(); ++i) {
        dataEntry_[i] =
            add(form, kDataEntry[i].name, kDataEntry[i].caption, [this, i] { OnDataEntry(i); });
        dataEntry_[i]->setCheckable(true);
    }

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuHelpContents", "&Contents", &MainWindow::OnHelpContents);
    add(help, "mnuHelpSearch", "&Search For Help On...", &MainWindow::OnHelpSearch);
    Separator(help, "mnuHelpBar1");
    add(help, "mnuHelpAbout", "&About KRAL_Quillon...", &MainWindow::OnHelpAbout);
}

void MainWindow::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    for (const ToolKey& tool : kToolKeys) {
        const QString key = QString::fromLatin1(tool.key);
        // The theme's icon wins when the theme has one. Otherwise the style's standard icon is
        // used, or a drawn one where the table gives NStandardPixmap.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(tool.themeIcon),
                                            tool.fallback == QStyle::NStandardPixmap
                                                ? DrawnIcon(key)
                                                : style()->standardIcon(tool.fallback));
        QAction* button = toolBar_->addAction(icon, key);
        button->setObjectName(key);
        button->setToolTip(QString::fromLatin1(tool.toolTip));
        connect(button, &QAction::triggered, this, [this, key] { OnToolBarButton(key); });
    }
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    auto* text = new QLabel(QString::fromLatin1(kStatusText));
    text->setObjectName(QStringLiteral("sbStatusText"));
    statusDate_ = new QLabel;
    statusDate_->setObjectName(QStringLiteral("sbStatusDate"));
    statusTime_ = new QLabel;
    statusTime_->setObjectName(QStringLiteral("sbStatusTime"));
    bar->addWidget(text, 1);
    bar->addPermanentWidget(statusDate_);
    bar->addPermanentWidget(statusTime_);
    // Called once before the timer starts so the date and time show at once rather than after the
    // first second.
    UpdateClock();
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock_->start(1000);
}

void MainWindow::UpdateClock() {
    const LocalTime now = services_.environment.Now();
    statusDate_->setText(
        QDate(now.year, now.month, now.day).toString(QStringLiteral("yyyy-MM-dd")));
    // Shows minutes only, so the once-a-second timer rewrites the same text until the minute
    // turns.
    statusTime_->setText(QTime(now.hour, now.minute).toString(QStringLiteral("HH:mm")));
}

void MainWindow::PlaceFromSettings() {
    const WindowPlacement placement = ReadWindowPlacement(services_.settings);
    const double dpi = DotsPerInch(*this);
    // Width and height are kept to at least one pixel, so a zero or negative stored size still
    // makes a window.
    ScreenRect wanted{TwipsToPixels(placement.left, dpi), TwipsToPixels(placement.top, dpi),
                      std::max(1, TwipsToPixels(placement.width, dpi)),
                      std::max(1, TwipsToPixels(placement.height, dpi))};
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(RectOf(screen->availableGeometry()));
    }
    // PlaceOnScreens gets every screen's available area, with the primary one as fallback. Without
    // a primary screen the stored place is used unchanged.
    if (const QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
        wanted = PlaceOnScreens(wanted, screens, RectOf(primary->availableGeometry()));
    }
    move(wanted.left, wanted.top);
    resize(wanted.width, wanted.height);
}

void MainWindow::WritePlacement() {
    const double dpi = DotsPerInch(*this);
    WriteWindowPlacement(services_.settings,
                         {PixelsToTwips(pos().x(), dpi), PixelsToTwips(pos().y(), dpi),
                          PixelsToTwips(width(), dpi), PixelsToTwips(height(), dpi)});
}

void MainWindow::RefreshTicks() {
    for (std::size_t i = 0; i < kDataEntry.size(); ++i) {
        // Reads through the pointer to member the tick this item maps to, so the menu mirrors the
        // deck as loaded or started.
        dataEntry_[i]->setChecked(session_.deck.ticks.*kDataEntry[i].tick);
    }
}

void MainWindow::OnToolBarButton(const QString& key) {
    // Dispatches on the key that BuildToolBar captured; a key matched by no branch does nothing.
    if (key == QLatin1String("New")) {
        OnFileNew();
    } else if (key == QLatin1String("Open")) {
        OnFileOpen();
    } else if (key == QLatin1String("Save")) {
        OnFileSave();
    } else if (key == QLatin1String("Print")) {
        OnFilePrint();
    } else if (key == QLatin1String("Copy")) {
        OnEditCopy();
    }
}

template <class Command>
auto MainWindow::WhileRunning(Command command) {
    // Reset sets the flag back when the command returns or throws, so a failed run cannot leave
    // the window unable to close.
    running_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    // The command's result passes through, so OK handlers still get it back.
    return command();
}

void MainWindow::RefreshTitle() {
    const QString program = QString::fromLatin1(kProgramTitle);
    const bool named = !session_.deckFileName.empty();
    if (!named && !session_.deck.modified) {
        setWindowTitle(program);
        return;
    }
    // For a deck saved as /jobs/bridge.dat with edits, the title reads "bridge.dat* - " followed
    // by the program title. An unsaved new deck with edits uses kNoFileTitle with the star.
    QString deck = named ? QFileInfo(QFile::decodeName(session_.deckFileName.c_str())).fileName()
                         : QString::fromLatin1(kNoFileTitle);
    if (session_.deck.modified) deck += QLatin1Char('*');
    setWindowTitle(deck + QStringLiteral(" - ") + program);
}

void MainWindow::OnFileNew() {
    // Forms are told of the new deck only when FileNew succeeds; the title is refreshed either
    // way.
    if (FileNew(session_, commands_)) services_.forms.DeckOpened();
    RefreshTitle();
}

void MainWindow::OnFileOpen() {
    const bool opened = FileOpen(session_, commands_);
    RefreshTitle();
    // The title is refreshed even when nothing opened, but the forms and ticks are reset only for
    // a newly opened deck.
    if (!opened) return;
    services_.forms.DeckOpened();
    RefreshTicks();
}

void MainWindow::OnFileSave() {
    FileSave(session_, commands_);
    RefreshTitle();
}

void MainWindow::OnFileSaveAs() {
    FileSaveAs(session_, commands_);
    RefreshTitle();
}

void MainWindow::OnRunGeometry() {
    // The viewer wraps Output only for the length of this call.
    OutputViewer viewer(*output_);
    WhileRunning([this, &viewer] { return RunGeometry(session_, commands_, viewer); });
}

template <class Form, class Ok>
void MainWindow::ShowRunForm(QPointer<Form>& form, Ok ok) {
    // QPointer turns null when the form is destroyed, so a form is made once and made again only
    // after it is gone. Otherwise the same form is brought forward.
    if (form == nullptr) {
        form = new Form(this);
        Form* made = form;
        // OK runs under WhileRunning, and the form may not close while any run is going.
        made->SetOkHandler([this, made, ok] { return WhileRunning([&] { return ok(*made); }); });
        made->SetMayClose([this] { return !running_; });
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void MainWindow::OnRunProjectCoordinates() {
    ShowRunForm(projectCoord_, [this](ProjectCoordForm& form) {
        return ProjectCoordOk(session_, commands_, form.Fields());
    });
}

void MainWindow::OnRunStickFigure() {
    ShowRunForm(stick_, [this](StickForm& form) {
        return StickOk(session_, commands_, form.ChosenItem());
    });
}

void MainWindow::OnRunCamber() {
    ShowRunForm(camber_, [this](CamberForm& form) {
        return CamberOk(session_, commands_, form.GirderListText());
    });
}

// Prints what Output shows, converted back to deck text for the printer.
void MainWindow::OnFilePrint() { FilePrint(services_.printer, ToDeckText(output_->toPlainText())); }

void MainWindow::OnEditCopy() {
    QString selected = output_->textCursor().selectedText();
    // selectedText marks line breaks with U+2029. Replacing them gives the clipboard ordinary
    // lines, and with nothing selected the clipboard is set to empty text.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QApplication::clipboard()->setText(selected);
}

void MainWindow::OnHelpContents() {
    HelpContents(session_.helpFolder, services_.help, services_.messages);
}

void MainWindow::OnHelpSearch() {
    HelpSearch(session_.helpFolder, services_.help, services_.messages);
}

void MainWindow::OnHelpAbout() {
    // Modal: exec returns once OK or the close box ends the dialog, and the box is destroyed when
    // this call ends.
    AboutBox about(services_.messages, this);
    about.exec();
}

void MainWindow::OnDataEntry(std::size_t item) {
    // Here the tick is only set, both in the deck's model and on the menu.
    session_.deck.ticks.*kDataEntry[item].tick = true;
    dataEntry_[item]->setChecked(true);
    // The item is one of the nine of the menu.
    services_.forms.Show(static_cast<int>(item));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When a run is going or MayLeaveEdits declines, the close is refused and the title refreshed
    // to match the session after the check.
    if (running_ || !MayLeaveEdits(session_, commands_)) {
        RefreshTitle();
        event->ignore();
        return;
    }
    services_.forms.CloseAll();
    // Any of the three run forms may never have been made, so each null pointer is skipped.
    for (RunForm* form :
         {static_cast<RunForm*>(projectCoord_.data()), static_cast<RunForm*>(stick_.data()),
          static_cast<RunForm*>(camber_.data())}) {
        if (form != nullptr) form->close();
    }
    // A minimized window's size and place are not stored, so the last normal placement stays in
    // the settings.
    if (!isMinimized()) WritePlacement();
    event->accept();
    // Closed makes RunQuillon's help window close as well.
    emit Closed();
}

}  // namespace quillon::editor
