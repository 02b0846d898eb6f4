// What the fuzz targets of single elements share: reading an element of one class from each of its
// four forms (the project document's layout, the older programs' record, project XML, clipboard
// text) below a zone, and storing it with its class tag.
#pragma once

#include "model/InputPage.h"
#include "model/OlderProgramImport.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "xml/XmlDoc.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace fuzzing {

// A project with one zone of 100 m², which the element joins.
struct CZoneTree {
    explicit CZoneTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
        zone = &CZone::Create(&document, *project, "Sone", 100.0f, 250.0f);
    }
    CSimpleDocument document;
    CProject* project = nullptr;
    CZone* zone = nullptr;
};

// A project without zones, for the runs that belong to the project.
struct CProjectTree {
    explicit CProjectTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &document.SetProject(std::make_unique<CProject>(&document));
    }
    CSimpleDocument document;
    CInputPage* project = nullptr;
};

// The bytes of a text, for the readers that take bytes.
inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <class T> std::vector<std::uint8_t> StoreTagged(T& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

// The element of class T the bytes hold with its class tag, added to `parent`; null when they
// hold none. Throws the archive's error.
template <class T>
T* LoadTagged(std::span<const std::uint8_t> bytes, const CClassRegistry& registry, CAppContext& app,
              CInputPage& parent) {
    CArchive ar(bytes, registry);
    ar.SetContext(&app);
    std::unique_ptr<CObject> object = ar.ReadObject(&T::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &parent.AddChild(std::unique_ptr<T>(static_cast<T*>(object.release())), -1);
}

// A new element of class T below `parent` that reads the older programs' record from the bytes
// while the context imports an older program's file. Throws the archive's error.
template <class T>
T* LoadLegacy(std::span<const std::uint8_t> bytes, const CClassRegistry& registry, CAppContext& app,
              CInputPage& parent) {
    COlderProgramImport& import = app.State<COlderProgramImport>();
    import.briFile = 1;
    T& element = parent.AddChild(std::make_unique<T>(), -1);
    try {
        CArchive ar(bytes, registry);
        ar.SetContext(&app);
        element.Serialize(ar);
    } catch (const CArchiveException&) {
        import.briFile = 0;
        throw;
    }
    import.briFile = 0;
    return &element;
}

// A new element of class T below `parent` read from the root of the XML text; null when it
// refuses it.
template <class T> T* ReadXmlElement(std::string_view text, CAppContext& app, CInputPage& parent) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(app);
    T& element = T::Create(parent.GetDocument(), parent, -1);
    return element.ReadXml(*xml.GetRoot(), context) != 0 ? &element : nullptr;
}

template <class T> T* ReadTextElement(std::string_view text, CInputPage& parent) {
    T& element = T::Create(parent.GetDocument(), parent, -1);
    return element.ReadText(text) ? &element : nullptr;
}

// Reads by `mode`: 0 the tagged layout, 1 the older programs' record, 2 XML, 3 clipboard text;
// null when the input is refused.
template <class T>
T* ReadElement(std::span<const std::uint8_t> bytes, int mode, const CClassRegistry& registry,
               CAppContext& app, CInputPage& parent) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged<T>(bytes, registry, app, parent);
        case 1:
            return LoadLegacy<T>(bytes, registry, app, parent);
        case 2:
            return ReadXmlElement<T>(text, app, parent);
        default:
            return ReadTextElement<T>(text, parent);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

// Stores the element, reloads it below `parent`, and stores and reloads that once more: true when
// the last two stores are the same bytes. The fuzz context has no database, so the first reload
// drops the element's items and the bytes are compared from there on.
template <class T>
bool ReloadsTheSame(T& element, const CClassRegistry& registry, CAppContext& app, CInputPage& parent) {
    T* reloaded = LoadTagged<T>(StoreTagged(element), registry, app, parent);
    if (reloaded == nullptr) {
        return false;
    }
    const std::vector<std::uint8_t> stored = StoreTagged(*reloaded);
    T* again = LoadTagged<T>(stored, registry, app, parent);
    return again != nullptr && StoreTagged(*again) == stored;
}

// Ends the fuzz run with a fault when a property of what was read does not hold.
inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The forms a run element of the project is read from.
enum class RunForm { Archive, Xml, Text };

// The run element of class T read below `project` from `bytes` in `form`, its links resolved as
// the project's own read resolves them; null when the form refuses the input (an archive error
// included).
template <class T>
T* ReadRunElement(std::span<const std::uint8_t> bytes, RunForm form, const CClassRegistry& registry,
                  CAppContext& app, CInputPage& project) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        if (form == RunForm::Archive) {
            T* run = LoadTagged<T>(bytes, registry, app, project);
            if (run != nullptr) {
                run->SetDocument(project.GetDocument());
                run->ResolveLinks();
            }
            return run;
        }
        T& run = T::Create(project.GetDocument(), project);
        if (form == RunForm::Text) {
            if (!run.ReadText(text)) {
                return nullptr;
            }
            run.ResolveLinks();
            return &run;
        }
        XmlDoc xml;
        xml.LoadText(text);
        CXmlReadContext context(app);
        if (xml.GetRoot() == nullptr || run.ReadXml(*xml.GetRoot(), context) == 0) {
            return nullptr;
        }
        run.FinishXmlRead();
        return &run;
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

} // namespace fuzzing
