// qt/QtPickerBinding.cpp: the picker's format, time and field keys.
#include "qt/QtPickerBinding.h"

#include "qt/QtConvert.h"
#include "ui/DateTimeCtrl.h"

#include <QDateTimeEdit>
#include <QKeyEvent>

#include <algorithm>

CQtPickerBinding::CQtPickerBinding(CQtWindowHost& host, CDateTimeCtrl& picker, QWidget* parentArea)
    : CQtBinding(host, picker, new QDateTimeEdit(parentArea)), picker(picker) {
    auto& edit = static_cast<QDateTimeEdit&>(*Widget());
    // UTC has no daylight saving, so the widget neither skips nor repeats an hour when the clocks
    // change.
    edit.setTimeSpec(Qt::UTC);
    connect(&edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& shown) {
        UserInput([this, shown] { this->picker.UserSetTime(FromQDateTime(shown)); }, {WndAspect::Value});
    });
}

// True leaves the key to the widget. Combinations with Ctrl or Alt are turned down first, even for
// keys in the list.
bool CQtPickerBinding::IsNativeKey(const QKeyEvent& event) const {
    constexpr int kFieldKeys[] = {Qt::Key_Up,        Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
                                  Qt::Key_Home,      Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                                  Qt::Key_Backspace, Qt::Key_Delete};
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    const QString text = event.text();
    // The list is needed because arrows and paging keys give no text, and Backspace and Delete no
    // printable one. Otherwise the first character decides: "5" and "." stay with the widget,
    // while a space does not, nor does Enter, whose text is a control character.
    return std::find(std::begin(kFieldKeys), std::end(kFieldKeys), event.key()) != std::end(kFieldKeys) ||
           (!text.isEmpty() && text[0].isPrint() && text[0] != ' ');
}

void CQtPickerBinding::Sync(WndAspect aspect) {
    auto& edit = static_cast<QDateTimeEdit&>(*Widget());
    if (aspect == WndAspect::Format) {
        // A picker without a format shows day, month and four-digit year.
        edit.setDisplayFormat(picker.GetFormat().empty() ? QStringLiteral("dd.MM.yyyy")
                                                         : ToQString(picker.GetFormat()));
    } else if (aspect == WndAspect::Value) {
        edit.setDateTime(ToQDateTime(picker.GetTime()));
    } else {
        CQtBinding::Sync(aspect);
    }
}
