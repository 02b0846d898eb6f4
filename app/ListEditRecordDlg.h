// app/ListEditRecordDlg.h: an item dialog's record and the fields of it the user changed.
#pragma once

#include "app/ListEditItemDlg.h"

#include <algorithm>
#include <functional>
#include <vector>

// The dialog shows the first selected element's record. Every selected element then takes from
// it only the fields the user changed here and keeps its others: OK without a change changes no
// element. A handler names the fields its control changes: a chosen item with the values it
// brings and the choice that puts it in force; a typed value with the choice that makes it the
// user's own. A field the user changed goes to every element even where its value is the first
// element's.
template <class Record> class CListEditRecordDlg : public CListEditItemDlg {
public:
    using CListEditItemDlg::CListEditItemDlg;

    Record& Data() { return data; }
    // `element` with the fields the user changed taken from the dialog's record.
    Record Changed(Record element) const {
        for (const CChange& change : changes) {
            change.take(data, element);
        }
        return element;
    }

protected:
    template <class... Values> void Change(Values Record::*... fields) { (ChangeField(fields), ...); }
    // What the user types into field `id` changes `fields`; the dialog's own writes do not.
    template <class... Values> void OnTyped(int id, Values Record::*... fields) {
        OnNotification(id, id, Notification::EditChange, [this, fields...](CNotify&) { Typed(fields...); });
    }
    // Box `id` sets the record's flag `flag`, which it changes; `then` follows.
    void OnTicked(int id, int Record::*flag, const std::function<void()>& then) {
        OnClickSet(id, id, flag, then);
    }
    // Radio buttons `off` and `on` set `flag` to 0 and 1.
    void OnRadios(int off, int on, int Record::*flag, const std::function<void()>& then) {
        OnClickSet(off, on, flag, then);
        OnClickSet(on, on, flag, then);
    }
    template <class... Values> void Typed(Values Record::*... fields) {
        if (!IsShowing()) {
            Change(fields...);
        }
    }

    Record data;

private:
    void OnClickSet(int clicked, int ticked, int Record::*flag, const std::function<void()>& then) {
        OnNotification(clicked, clicked, Notification::Clicked, [this, ticked, flag, then](CNotify&) {
            data.*flag = IsTicked(ticked) ? 1 : 0;
            Change(flag);
            then();
        });
    }

    struct CChange {
        const void* field; // in `data`
        std::function<void(const Record& shown, Record& element)> take;
    };

    template <class Value> void ChangeField(Value Record::*field) {
        const void* address = &(data.*field);
        if (std::ranges::find(changes, address, &CChange::field) != changes.end()) {
            return;
        }
        changes.push_back(
            {address, [field](const Record& shown, Record& element) { element.*field = shown.*field; }});
    }

    std::vector<CChange> changes;
};
