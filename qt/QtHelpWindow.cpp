// qt/QtHelpWindow.cpp: a text browser with its three buttons, and the one window help opens in.
#include "qt/QtHelpWindow.h"

#include "qt/QtConvert.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QUrl PageUrl(const std::string& page) {
    return QUrl::fromLocalFile(ToQString(page));
}

} // namespace

CQtHelpWindow::CQtHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("TERVAK – hjelp"));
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
    contents = ToQString(startPage);
    browser->setSource(PageUrl(page));
    return true;
}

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
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
