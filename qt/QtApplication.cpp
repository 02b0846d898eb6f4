// qt/QtApplication.cpp: starting Qt with the C locale for numbers, Qt's Norwegian locale and texts,
// and the dialog units.
#include "qt/QtApplication.h"

#include "qt/QtNorwegianTexts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>

#include <clocale>

CQtApplication::CQtApplication(int& argc, char** argv)
    : app(std::make_unique<QApplication>(argc, argv)), norwegian(std::make_unique<CQtNorwegianTranslation>(*app)) {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
}

CQtApplication::~CQtApplication() = default;

CSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}
