// qt/QtApplication.h: the program's Qt application object, started so that numbers stay in C.
#pragma once

#include "ui/Geometry.h"

#include <memory>

class CQtNorwegianTranslation;
class QApplication;
class QFont;

// Qt takes the locale of the environment for every category when its application object starts;
// the programs format and parse numbers in the C locale only, so LC_NUMERIC goes back to "C".
// Qt's own dialogs and buttons speak Norwegian, as the programs do, whatever the locale: their
// texts, and Qt's default locale (Bokmål in Norway), by which they write sizes, dates and lengths
// and name the types of files.
class CQtApplication {
public:
    CQtApplication(int& argc, char** argv);
    ~CQtApplication();
    CQtApplication(const CQtApplication&) = delete;
    CQtApplication& operator=(const CQtApplication&) = delete;

    QApplication& App() const { return *app; }

private:
    std::unique_ptr<QApplication> app;
    std::unique_ptr<CQtNorwegianTranslation> norwegian;
};

// Pixels per 4 horizontal and 8 vertical dialog units in `font`: the average width of the
// letters and the line height, as dialog templates measure.
CSize DialogBaseUnits(const QFont& font);
