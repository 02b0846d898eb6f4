// reference/DatabaseView.h: what the component database tells a view after the user has saved an edit.
#pragma once

// A page view that shows database items registers with the database; after a saved edit its
// pages refill their item choices and the document is marked modified.
class IDatabaseView {
public:
    virtual ~IDatabaseView() = default;
    virtual void NotifyDatabaseChanged() = 0;
};
