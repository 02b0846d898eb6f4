// app/XmlImportNotice.cpp: the notice of a project-XML import on the items it took.
#include "app/XmlImportNotice.h"

#include "envelope/ZoneConnection.h"
#include "model/InputPage.h"
#include "model/XmlItemNotes.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr const char* kOneTook =
    "Ett element bruker et annet databaseelement enn XML-filen oppgir, fordi databasen ikke har "
    "elementet med det navnet:";
constexpr const char* kManyTook =
    "%zu elementer bruker et annet databaseelement enn XML-filen oppgir, fordi databasen ikke har "
    "elementene med de navnene:";
constexpr const char* kMore = "og %zu til";
constexpr const char* kCommentsTell =
    "Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte.";
constexpr const char* kCommentsTellNotAll =
    "Kommentaren til hvert element sier hva XML-filen oppga og hva importen valgte, unntatt når den "
    "ikke hadde plass til hele meldingen (en kommentar kan ha %d tegn): det gjelder %s, som står "
    "først i listen.";
constexpr const char* kOneElement = "ett element";
constexpr const char* kElements = "%zu elementer";
constexpr std::string_view kBetweenPlaces = " / ";
constexpr std::string_view kBetweenLinks = "; ";

// The element whose comment holds the note: the other side of a connection is its twin. Only an
// element the tree holds is looked at.
const CInputPage* HolderOf(const CNotedElement& noted,
                           const std::map<const CInputPage*, std::size_t>& order) {
    if (!order.contains(noted.element)) {
        return nullptr;
    }
    const auto* connection = noted.otherSide ? dynamic_cast<const CZoneConnection*>(noted.element) : nullptr;
    return connection != nullptr ? connection->GetTwin() : noted.element;
}

// The names from the element below the project down to `element`, as the tree shows them.
std::string PlaceOf(const CInputPage& element, const CInputPage& project) {
    std::string place = element.GetShownName();
    for (const CInputPage* above = element.GetParent(); above != nullptr && above != &project;
         above = above->GetParent()) {
        place.insert(0, above->GetShownName() + std::string(kBetweenPlaces));
    }
    return place;
}

// Each element of the tree below `root` with its place in the tree's order.
void NumberInTreeOrder(const CInputPage& root, std::map<const CInputPage*, std::size_t>& order) {
    order.emplace(&root, order.size());
    for (const auto& child : root.GetChildren()) {
        NumberInTreeOrder(*child, order);
    }
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The text with each line break (CR LF, CR or LF) as a blank: names from a file may hold them,
// and each element stays one line of the list and of the headless program's output.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lineBreak = text[i] == '\r' || text[i] == '\n';
        line += lineBreak ? ' ' : text[i];
        i += text.substr(i).starts_with("\r\n") ? 1 : 0;
    }
    return line;
}

std::string LineOf(const CElementTookItems& element) {
    std::string line = element.place + ":";
    for (const CItemNote& link : element.links) {
        line.append(&link == &element.links.front() ? " " : kBetweenLinks)
            .append(Quoted(link.nameRead))
            .append(" til ")
            .append(Quoted(link.used))
            .append(" (" + link.list + ")");
    }
    return OnOneLine(line);
}

std::string WhatCommentsTell(std::size_t withoutWholeNote) {
    if (withoutWholeNote == 0) {
        return kCommentsTell;
    }
    const std::string which =
        withoutWholeNote == 1 ? std::string(kOneElement) : FormatString(kElements, withoutWholeNote);
    return FormatString(kCommentsTellNotAll, CInputPage::kMaxCommentChars, which.c_str());
}

} // namespace

std::vector<CElementTookItems> ElementsTookItems(const std::vector<CNotedElement>& noted,
                                                 const CInputPage& project) {
    std::map<const CInputPage*, std::size_t> order;
    NumberInTreeOrder(project, order);
    struct CPlaced {
        std::size_t index; // in the tree's order; past it for an element the tree does not hold
        const CInputPage* holder;
        const CNotedElement* noted;
        auto Key() const { return std::tuple(noted->wholeNote, index, noted); }
    };
    std::vector<CPlaced> placed;
    for (const CNotedElement& each : noted) {
        const CInputPage* holder = HolderOf(each, order);
        const auto found = order.find(holder);
        placed.push_back({found != order.end() ? found->second : order.size(), holder, &each});
    }
    // The notes' own order decides between elements the tree does not hold.
    std::ranges::sort(placed, [](const CPlaced& a, const CPlaced& b) { return a.Key() < b.Key(); });
    std::vector<CElementTookItems> elements;
    for (const CPlaced& each : placed) {
        elements.push_back({each.index < order.size() ? PlaceOf(*each.holder, project) : std::string(),
                            each.noted->links, each.noted->wholeNote});
    }
    return elements;
}

std::vector<std::string> XmlImportNoticeLines(const std::vector<CElementTookItems>& elements,
                                              std::size_t mostListed) {
    if (elements.empty()) {
        return {};
    }
    std::vector<std::string> lines{elements.size() == 1 ? std::string(kOneTook)
                                                        : FormatString(kManyTook, elements.size())};
    const auto withoutWholeNote =
        static_cast<std::size_t>(std::ranges::count(elements, false, &CElementTookItems::wholeNote));
    const std::size_t listed = std::min(elements.size(), std::max(mostListed, withoutWholeNote));
    for (std::size_t i = 0; i < listed; ++i) {
        lines.push_back(LineOf(elements[i]));
    }
    if (listed < elements.size()) {
        lines.push_back(FormatString(kMore, elements.size() - listed));
    }
    lines.push_back(WhatCommentsTell(withoutWholeNote));
    return lines;
}
