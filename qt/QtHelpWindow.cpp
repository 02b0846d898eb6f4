// qt/QtHelpWindow.cpp: a text browser with its three buttons, and the one window help opens in.
#include "qt/QtHelpWindow.h"

#include "qt/QtConvert.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The window's title where the help's contents page has none of its own.
constexpr const char* kHelpTitle = "TERVAK – hjelp";
// A contents page is a few kilobytes; a larger file is read no further for its title. [bytes]
constexpr qint64 kMostTitleBytes = 1 << 20;

QUrl PageUrl(const std::string& page) {
    return QUrl::fromLocalFile(ToQString(page));
}

// The title of the contents page `path`, which names the program whose help it is.
QString ContentsTitle(const QString& path) {
    QFile file(path);
    QString title;
    if (file.open(QIODevice::ReadOnly)) {
        QTextDocument page;
        page.setHtml(QString::fromUtf8(file.read(kMostTitleBytes)));
        title = page.metaInformation(QTextDocument::DocumentTitle).simplified();
    }
    return title.isEmpty() ? QString::fromUtf8(kHelpTitle) : title;
}

} // namespace

CQtHelpWindow::CQtHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8(kHelpTitle));
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    back = new QPushButton(QStringLiteral("Tilbake"), this);
    forward = new QPushButton(QStringLiteral("Fram"), this);
    auto* home = new QPushButton(QStringLiteral("Innhold"), this);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { browser->setSource(QUrl::fromLocalFile(contents)); });
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(browser, 1);
    resize(760, 640);
}

bool CQtHelpWindow::ShowPage(const std::string& page, const std::string& startPage) {
    if (!QFileInfo(ToQString(page)).isReadable()) {
        return false;
    }
    if (const QString start = ToQString(startPage); start != contents) {
        contents = start;
        setWindowTitle(ContentsTitle(contents));
    }
    browser->setSource(PageUrl(page));
    return true;
}

namespace {

// A window manager may put a new window where its lower part is off the screen; the help opens
// centred on the screen of the window it helps with, no larger than that screen's free area.
void PlaceOnScreen(QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect free = screen->availableGeometry();
    window.resize(window.size().boundedTo(free.size() * 9 / 10));
    QRect frame(QPoint(), window.size());
    frame.moveCenter(free.center());
    window.move(frame.topLeft());
}

} // namespace

CQtHelpWindows::~CQtHelpWindows() {
    delete window.data();
}

bool CQtHelpWindows::Open(const std::string& page, const std::string& startPage) {
    QWidget* owner = QApplication::activeModalWidget();
    if (window == nullptr) {
        window = new CQtHelpWindow(owner);
    } else if (window->parentWidget() != owner) {
        window->setParent(owner, Qt::Window);
    }
    if (!window->ShowPage(page, startPage)) {
        return false;
    }
    if (!window->isVisible()) {
        PlaceOnScreen(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
