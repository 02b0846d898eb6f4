// qt/QtNorwegianTexts.h: Qt's own dialogs and buttons in Norwegian.
#pragma once

#include <QTranslator>

#include <memory>

class QCoreApplication;

// The Bokmål texts of what Qt itself shows in these programs: the file dialog and its file
// list, the standard buttons, the text fields' and scroll bars' context menus, the font dialog.
class CQtNorwegianTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs Qt's Norwegian translation from the system (Bokmål where Qt ships one, else the
// Nynorsk one that Debian's qt6-translations-l10n holds) and, over it, the Bokmål texts above,
// which answer first. Both stay installed while `app` lives.
class CQtNorwegianTranslation {
public:
    explicit CQtNorwegianTranslation(QCoreApplication& app);
    ~CQtNorwegianTranslation();
    CQtNorwegianTranslation(const CQtNorwegianTranslation&) = delete;
    CQtNorwegianTranslation& operator=(const CQtNorwegianTranslation&) = delete;

    // True when one of Qt's own Norwegian files was found and loaded.
    bool HasQtTranslation() const { return system != nullptr; }

private:
    std::unique_ptr<QTranslator> system;
    CQtNorwegianTexts own;
};
