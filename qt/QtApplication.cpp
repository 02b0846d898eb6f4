// qt/QtApplication.cpp: starting Qt with the C locale for numbers, Qt's Norwegian locale and texts,
// and the dialog units.
#include "qt/QtApplication.h"

#include "qt/QtNorwegianTexts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>

#include <clocale>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sanitizers of clang 14 take a dynamic TLS block that lies 16 bytes into a page for one of
// glibc 2.19 and read its bounds from the bytes before it: a library loaded with a Qt plugin (the
// PDF writer's libjpeg) whose block falls there kills LeakSanitizer's check at the program's end
// ("Tracer caught signal 11"), as the heap happens to lie. The check keeps every other root
// without following __tls_get_addr; the environment's options still come after these.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif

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
