// qt/QtNorwegianTexts.h: Qt's own dialogs and buttons in Bokmål.
#pragma once

#include <QTranslator>

#include <span>
#include <string_view>

class QCoreApplication;

// One of Qt's texts, as Qt writes it in its context, with what a Norwegian user reads.
struct CNorwegianText {
    std::string_view context;
    std::string_view english;
    std::string_view norwegian;
};

// The texts of the print dialog with its printer properties, the page setup and the print
// preview (QtNorwegianPrintTexts.cpp).
std::span<const CNorwegianText> NorwegianPrintTexts();

// The Bokmål texts of what Qt itself shows in these programs: the file dialog and its file
// list, the standard buttons, the text fields' and scroll bars' context menus, the font dialog
// and the print dialogs. The programs carry them all: Qt ships no Bokmål of its own, and its
// Nynorsk is not what the programs' users read. A text not in the tables shows as Qt writes it.
class CQtNorwegianTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the texts above while `app` lives.
class CQtNorwegianTranslation {
public:
    explicit CQtNorwegianTranslation(QCoreApplication& app);
    ~CQtNorwegianTranslation();
    CQtNorwegianTranslation(const CQtNorwegianTranslation&) = delete;
    CQtNorwegianTranslation& operator=(const CQtNorwegianTranslation&) = delete;

private:
    CQtNorwegianTexts own;
};
