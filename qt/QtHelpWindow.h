// qt/QtHelpWindow.h: the program's own window for its HTML help pages.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;

// Shows a help page with the links between the pages, and "Tilbake", "Fram" and "Innhold" (the
// start page of the help it was opened on), titled as that start page. Links out of the help go
// to the desktop's browser.
// It needs nothing but Qt, so help opens on a machine without a browser.
class CQtHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit CQtHelpWindow(QWidget* parent = nullptr);

    // Shows `page` (a local HTML file) with `startPage` as the help's contents; false when the
    // page cannot be read.
    bool ShowPage(const std::string& page, const std::string& startPage);
    QTextBrowser& Browser() const { return *browser; }

private:
    QTextBrowser* browser;
    QPushButton* back;
    QPushButton* forward;
    QString contents;
};

// Opens help pages in one window of the program, made when first needed and raised again for
// every page. While a modal dialog is open the window belongs to it, so that it takes input.
class CQtHelpWindows {
public:
    CQtHelpWindows() = default;
    ~CQtHelpWindows();
    CQtHelpWindows(const CQtHelpWindows&) = delete;
    CQtHelpWindows& operator=(const CQtHelpWindows&) = delete;

    bool Open(const std::string& page, const std::string& startPage);
    // The window, once a page was opened.
    CQtHelpWindow* Window() const { return window.data(); }

private:
    QPointer<CQtHelpWindow> window;
};
