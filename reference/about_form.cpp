/*
 * Builds the About dialog and handles its few actions. The constructor places every control at
 * fixed twip positions and connects OK and the two link labels to private slots. Form_Load then
 * fills the window title and the captions that name the program and its version. OK, Return, Enter
 * and Escape all end in unload(), while a link click passes the label's address to openLink, which
 * hands it to the static urlOpener chosen per platform at compile time; aboutWindow gives the
 * shared instance that getWindow keeps.
 */
#include "reference/about_form.h"

#include "catalogue/flag_pictures.h"
#include "ui/appearance.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace vexo {

namespace {

// The program name feeds both the window title and the title label, and each contact text feeds a
// link's caption, accessible name and address, so each text is kept once here.
const QString AppTitle = QStringLiteral("Vexo");
const QString AuthorAddress = QStringLiteral("vexo@tobrin.net");
const QString WebPage = QStringLiteral("www.tobrin.net/vexo");

} // namespace

// The default opener is picked at compile time; its bool tells whether the link was handed on, and
// openLink drops it.
std::function<bool(const QUrl &)> frmAbout::urlOpener = [](const QUrl &url) {
#if defined(Q_OS_WIN)
    // The shell opens the link in the user's mail program or browser, as
    // any program's link on Windows; a link nothing opens is ignored.
    const QString link = url.toString();
    // QString stores UTF-16, so its buffer can be passed as the wide string; link is a local that
    // outlives the call, so the pointer stays valid throughout.
    const auto result = ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(link.utf16()),
                                      nullptr, nullptr, SW_SHOWNORMAL);
    // By Win32 convention ShellExecuteW reports success with a value above 32, so 0 to 32 count as
    // failure.
    return reinterpret_cast<INT_PTR>(result) > 32;
#elif defined(Q_OS_LINUX)
    // The desktop's own opener, quietly: a link that nothing can open is
    // ignored, not reported on the terminal as Qt's own lookup would.
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({url.toString()});
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    // startDetached lets xdg-open run on after this QProcess object goes out of scope and keeps
    // the dialog from waiting on it; the result only says whether it started.
    return opener.startDetached();
#else
    // On other platforms Qt's desktop services choose the handler.
    return QDesktopServices::openUrl(url);
#endif
};

// The three numbers come from build-time macros, so the tests' VEXO_VERSION must spell the same
// dotted triple for their comparisons to hold.
QString VersionLine()
{
    return QStringLiteral("Version ") + QString::number(VEXO_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(VEXO_VERSION_MINOR) + QLatin1Char('.') +
           QString::number(VEXO_VERSION_PATCH) + QStringLiteral(" May 2004");
}

// The tests count open About windows by the object name given here.
frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"), QString(), 5730, 3105)
{
    // A fixed dialog without minimise or maximise, kept out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Both helpers parent the new control to page() and set the object name that the tests'
    // control lookups rely on; they differ only in the class they create.
    auto label = [this](const char *name, QRect rect) {
        auto *l = new Label(page());
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        return l;
    };
    auto link = [this](const char *name, QRect rect) {
        auto *l = new LinkLabel(page());
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        return l;
    };

    // picIcon stays a plain QLabel because it shows a pixmap; its geometry is set first because
    // the SVG is rendered at picIcon->size().
    picIcon = new QLabel(page());
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    picIcon->setPixmap(SvgIcon(QStringLiteral(":/icons/vexo")).pixmap(picIcon->size()));
    picIcon->setAccessibleName(QStringLiteral("Program icon"));
    lblTitle = label("lblTitle", twipsRect(1050, 120, 3885, 240));
    // Only the title gets a font of its own; the other labels keep the form's.
    lblTitle->setFont(layoutFont(QStringLiteral("Tahoma"), 8, true));
    lblVersion = label("lblVersion", twipsRect(1050, 420, 3885, 225));
    lblDescription = label("lblDescription", twipsRect(1080, 765, 4005, 1050));
    emailMe = link("emailMe", twipsRect(2040, 1560, 1530, 255));
    emailMe->setCaption(AuthorAddress);
    emailMe->setAccessibleName(QStringLiteral("E-mail ") + AuthorAddress);
    // The address adds the mailto scheme and a subject query to the shared address; the tests
    // compare this whole string.
    emailMe->setAddress(QStringLiteral("mailto:") + AuthorAddress +
                        QStringLiteral("?SUBJECT=VEXO.EXE"));
    LatestVersion = label("LatestVersion", twipsRect(1320, 1920, 3015, 255));
    LatestVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LatestVersion->setCaption(QStringLiteral("Get the latest version at"));
    webLink = link("webLink", twipsRect(960, 2160, 3735, 255));
    webLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    webLink->setCaption(WebPage);
    webLink->setAccessibleName(QStringLiteral("Web page ") + WebPage);
    // The caption leaves out the scheme, so it is added here to give the opener a full address.
    webLink->setAddress(QStringLiteral("http://") + WebPage);

    cmdOK = new QPushButton(QStringLiteral("OK"), page());
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(2160, 2640, 1335, 375));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setDefault(true);

    // Tab moves from OK to the e-mail link, then to the web link; the focus given here is set
    // again on Show by event().
    setTabOrder(cmdOK, emailMe);
    setTabOrder(emailMe, webLink);
    cmdOK->setFocus();

    // Both links use Label's clicked signal, so a mouse click or a key the link turns into clicked
    // ends in the same slot.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(emailMe, &Label::clicked, this, &frmAbout::emailMe_Click);
    connect(webLink, &Label::clicked, this, &frmAbout::webLink_Click);
}

// The description keeps its two carriage returns verbatim, because the tests compare it character
// for character.
void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + AppTitle);
    lblVersion->setCaption(VersionLine());
    lblTitle->setCaption(AppTitle);
    lblDescription->setCaption(QStringLiteral("A quiz on maritime signal flags.\r\r"
                                              "Bugs, questions or comments? Email Tobrin"));
}

bool frmAbout::event(QEvent *event)
{
    // The focus on OK as the window opens. Qt's web platform activates the
    // window before showing it, while OK cannot take the focus yet, and the
    // focus moves on to the first link.
    if (event->type() == QEvent::Show)
        cmdOK->setFocus(Qt::ActiveWindowFocusReason);
    // The event is always passed on, so Show and every other event still get Form's own handling.
    return Form::event(event);
}

// Escape, Return and Enter go through cmdOK->click() rather than calling unload() directly, so all
// three close the window by the same path as a mouse click.
void frmAbout::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        cmdOK->click();
        return;
    default:
        Form::keyPressEvent(event);
    }
}

void frmAbout::cmdOK_Click()
{
    unload();
}

void frmAbout::openLink(const QString &link)
{
    // With an empty urlOpener a link click does nothing; the opener's result is discarded, so a
    // failed open leaves the window as it was.
    if (urlOpener)
        urlOpener(QUrl(link));
}

void frmAbout::emailMe_Click()
{
    openLink(emailMe->address());
}

void frmAbout::webLink_Click()
{
    openLink(webLink->address());
}

frmAbout &aboutWindow()
{
    // Repeated calls return the same window until it is closed; after that a new one is built, as
    // oneInstanceBuiltAnew checks.
    return getWindow<frmAbout>();
}

} // namespace vexo
