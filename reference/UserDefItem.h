// reference/UserDefItem.h: the named values of the user-defined database: U-values and heat capacities.
#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

class CUiContext;
class CUserDefDatabaseDlg;
class CWnd;

// A named value that a user keeps for many projects. The base holds the name only; CUvalue and
// CThermalCap add their value. The database's category lists own the items.
class CUserDefItem : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CUserDefItem() = default;
    explicit CUserDefItem(std::string name) : name(std::move(name)) {}

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Always 0: the list dialog checks names (CUserDefDatabaseDlg::CheckName).
    virtual int IsNameUnique(const std::string& newName) const;
    // Opens the item's dialog on copies of its name and value, inside the list dialog `owner`
    // that checks the name; 1 after OK, the copies then back in the item. The base has no
    // dialog and answers 0.
    virtual int Edit(CUiContext& ui, CUserDefDatabaseDlg& owner);
    // The base compares the names (exactly).
    virtual bool IsDifferent(const CUserDefItem& other) const;
    // A new item of the same class, name and value.
    virtual std::unique_ptr<CUserDefItem> Clone() const;
    // Without a target: a clone. With a target of the same class: this item takes the target's
    // name and value and the target is answered. Another class, and the base: null.
    virtual CUserDefItem* CopyOrClone(CUserDefItem* target);
    std::unique_ptr<CUserDefItem> CopyOrClone() const { return Clone(); }

    void Serialize(CArchive& ar) override;

private:
    std::string name;
};

// A U-value [W/m²K] (dialog "Egendefinert U-verdi") or an effective heat capacity [Wh/m²K]
// (dialog "Egendefinert Varmekapasitet"): a name and one value.
template <class Derived> class CUserDefValue : public CUserDefItem {
public:
    float GetValue() const { return value; }
    void SetValue(float newValue) { value = newValue; }

    // Another class, another name or another value.
    bool IsDifferent(const CUserDefItem& other) const override;
    std::unique_ptr<CUserDefItem> Clone() const override { return std::make_unique<Derived>(Self()); }
    using CUserDefItem::CopyOrClone;
    CUserDefItem* CopyOrClone(CUserDefItem* target) override;
    // The name, then the value.
    void Serialize(CArchive& ar) override;

protected:
    explicit CUserDefValue(float value) : value(value) {}

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    float value;
};

class CUvalue : public CUserDefValue<CUvalue> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CUvalue() : CUserDefValue(0.25f) {}
    // UserDefItemDlg.cpp
    int Edit(CUiContext& ui, CUserDefDatabaseDlg& owner) override;
};

class CThermalCap : public CUserDefValue<CThermalCap> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CThermalCap() : CUserDefValue(8.0f) {}
    // UserDefItemDlg.cpp
    int Edit(CUiContext& ui, CUserDefDatabaseDlg& owner) override;
};
