// What the fuzz targets of single elements share: a project with one zone the element joins, and
// the element's four readers (the project document's layout, the older programs' record, project
// XML, clipboard text), chosen by a mode.
#pragma once

#include "FuzzContext.h"

#include "model/OlderProgramImport.h"
#include "model/Zone.h"
#include "platform/Archive.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace fuzzing {

// A project with one zone of 100 m².
struct CFuzzTree {
    explicit CFuzzTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
        zone = &CZone::Create(&document, *project, "Sone", 100.0f, 250.0f);
    }
    CSimpleDocument document;
    CProject* project = nullptr;
    CZone* zone = nullptr;
};

template <class Element> std::vector<std::uint8_t> StoreTagged(const Element& element) {
    CArchive ar;
    ar.WriteObject(&element);
    return ar.GetBytes();
}

// The element stored with its class tag, joined to `zone`; null when the bytes hold none.
template <class Element>
Element* LoadTagged(std::span<const std::uint8_t> bytes, const CClassRegistry& registry, CAppContext& app,
                    CZone& zone) {
    CArchive ar(bytes, registry);
    ar.SetContext(&app);
    std::unique_ptr<CObject> object = ar.ReadObject(&Element::runtimeClass);
    if (object == nullptr) {
        return nullptr;
    }
    return &zone.AddChild(std::unique_ptr<Element>(static_cast<Element*>(object.release())), -1);
}

// Reads `bytes` into `element` as the older program whose import flag is `flag` stored it.
template <class Element>
Element* LoadLegacy(std::span<const std::uint8_t> bytes, const CClassRegistry& registry, CAppContext& app,
                    int COlderProgramImport::*flag, Element& element) {
    COlderProgramImport& import = app.State<COlderProgramImport>();
    import.*flag = 1;
    try {
        CArchive ar(bytes, registry);
        ar.SetContext(&app);
        element.Serialize(ar);
    } catch (const CArchiveException&) {
        import.*flag = 0;
        throw;
    }
    import.*flag = 0;
    return &element;
}

template <class Element> Element* ReadXmlText(std::string_view text, CAppContext& app, CZone& zone) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(app);
    Element& element = Element::Create(zone.GetDocument(), zone, -1);
    return element.ReadXml(*xml.GetRoot(), context) != 0 ? &element : nullptr;
}

template <class Element> Element* ReadClipboardText(std::string_view text, CZone& zone) {
    Element& element = Element::Create(zone.GetDocument(), zone, -1);
    return element.ReadText(text) ? &element : nullptr;
}

// Mode 0 the tagged archive, 1 the older programs' record into the element `makeLegacy` makes,
// 2 project XML, 3 the clipboard text; null when the reader refused the input.
template <class Element, class MakeLegacy>
Element* ReadByMode(std::span<const std::uint8_t> bytes, int mode, const CClassRegistry& registry,
                    CAppContext& app, CZone& zone, int COlderProgramImport::*legacyFlag,
                    MakeLegacy makeLegacy) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return LoadTagged<Element>(bytes, registry, app, zone);
        case 1:
            return LoadLegacy<Element>(bytes, registry, app, legacyFlag, makeLegacy());
        case 2:
            return ReadXmlText<Element>(text, app, zone);
        default:
            return ReadClipboardText<Element>(text, zone);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

} // namespace fuzzing
