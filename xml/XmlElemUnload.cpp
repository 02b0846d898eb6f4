// xml/XmlElemUnload.cpp: children unloaded to temporary files named from their place in the tree,
// and reloaded from them.
#include "xml/XmlElem.h"

#include "xml/XmlDoc.h"
#include "xml/XmlFile.h"

std::string XmlElem::GetIndexPath() const {
    std::string path;
    for (const XmlElem* element = this; element->parent != nullptr; element = element->parent) {
        const int index = element->parent->IndexOfChild(element);
        if (index < 0) {
            break; // a copy or detached element that names a parent not holding it is a root here
        }
        path.insert(0, std::to_string(index) + "-");
    }
    return path;
}

std::filesystem::path XmlElem::UnloadedFileName(int index) const {
    std::string path = GetIndexPath();
    if (!path.empty()) {
        path.back() = '-'; // the trailing '-' of the path separates it from the index
    }
    return path + std::to_string(index) + ".xmltmp";
}

int XmlElem::UnloadChild(int index) {
    if (!HasChildIndex(index)) {
        return 0;
    }
    XmlChildPtr& slot = children[static_cast<std::size_t>(index)];
    if (!slot) {
        return 1;
    }
    slot->ReloadAllChildren();
    // A borrowed child is not ours to delete; one with children still unloaded would lose them.
    if (slot.get_deleter().borrowed || !slot->IsValid()) {
        return 0;
    }
    const std::filesystem::path file = UnloadedFileName(index);
    std::error_code status;
    if (std::filesystem::exists(file, status) || status) {
        return 0;
    }
    std::string text;
    slot->Export(text, true, true, XmlOutputKind::Utf8File, nullptr);
    if (!SaveXmlFile(file, text)) {
        return 0;
    }
    slot.reset();
    return 1;
}

int XmlElem::ReloadChild(int index) {
    if (!HasChildIndex(index)) {
        return 0;
    }
    XmlChildPtr& slot = children[static_cast<std::size_t>(index)];
    if (slot) {
        return 1;
    }
    std::string text;
    if (ReadXmlFile(UnloadedFileName(index), text) != XmlFileState::Read) {
        return 0;
    }
    XmlDoc document;
    document.LoadText(text); // status 1 is expected: the file has no declaration
    if (document.GetParseStatus() == 2 || document.GetRoot() == nullptr) {
        return 0;
    }
    std::unique_ptr<XmlElem> element = document.DetachRoot();
    element->parent = this;
    slot.reset(element.release());
    DeleteUnloadedFile(index);
    return 1;
}

void XmlElem::ReloadAllChildren() {
    for (int i = 0; i < GetChildCount(); ++i) {
        if (!children[static_cast<std::size_t>(i)]) {
            ReloadChild(i);
        }
    }
}

bool XmlElem::DeleteUnloadedFile(int index) const {
    std::error_code status;
    return std::filesystem::remove(UnloadedFileName(index), status);
}
