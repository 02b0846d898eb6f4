// Differential test: generated documents, written by our writer, read back by our parser and by
// libxml2, must give the tree that was generated.
#include "XmlTestFiles.h"
#include "platform/Text.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <random>

namespace TERVAK_TEST_UNIT {

namespace {

// A tree in a form both parsers map to: unescaped texts, and each content item with the number
// of child elements before it.
struct Node {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Each kind has its own list, so the order of a text, a comment and a CDATA item within the
    // same gap is not part of the comparison.
    std::vector<std::pair<int, std::string>> texts, comments, cdata;
    std::vector<Node> children;
};

// Adds nothing for an empty list; a text "x" after one child element becomes " text@1[x]".
void AppendItems(std::string& out, const char* kind, const std::vector<std::pair<int, std::string>>& items) {
    for (const auto& [position, text] : items) {
        out += std::string(" ") + kind + "@" + std::to_string(position) + "[" + text + "]";
    }
}

// One line per element, indented by depth, so that a difference shows where it is.
std::string Describe(const Node& node, int depth = 0) {
    // An element "zone" at depth 1 with an attribute a of 7 and a leading text x gives " zone
    // a=[7] text@0[x]".
    std::string out = std::string(static_cast<std::size_t>(depth), ' ') + node.name;
    for (const auto& [name, value] : node.attributes) {
        out += " " + name + "=[" + value + "]";
    }
    AppendItems(out, "text", node.texts);
    AppendItems(out, "comment", node.comments);
    AppendItems(out, "cdata", node.cdata);
    out += "\n";
    for (const Node& child : node.children) {
        out += Describe(child, depth + 1);
    }
    return out;
}

// Position 0 is a comment ahead of the root element and 1 is one after it.
struct Document {
    Node root;
    std::vector<std::pair<int, std::string>> prologComments;
};

std::string Describe(const Document& document) {
    std::string out;
    AppendItems(out, "prolog", document.prologComments);
    return out + "\n" + Describe(document.root);
}

// ---- Our model

template <class Items>
std::vector<std::pair<int, std::string>> ItemsOf(const Items& items) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& item : items) {
        // Decided at compile time: item types whose GetText takes a flag are asked with false, to
        // get the unescaped text that Node holds, and the others are called without one. One
        // template thus serves texts, comments and CDATA.
        if constexpr (requires { item->GetText(false); }) {
            out.emplace_back(item->GetPosition(), item->GetText(false));
        } else {
            out.emplace_back(item->GetPosition(), item->GetText());
        }
    }
    return out;
}

Node FromModel(const XmlElem& element) {
    // The braces fill Node in field order: name, attributes, texts, comments, cdata, children.
    // Texts, comments and CDATA have the same type, so a swap would compile and show up just as
    // differing trees.
    Node node{element.GetName(), {}, ItemsOf(element.GetTextItems()), ItemsOf(element.GetComments()),
              ItemsOf(element.GetCData()), {}};
    for (const auto& attribute : element.GetAttributes()) {
        node.attributes.emplace_back(attribute->GetName(), attribute->GetValue());
    }
    for (const auto& child : element.GetChildren()) {
        node.children.push_back(FromModel(*child));
    }
    return node;
}

// Root and prolog are dereferenced unchecked, so call this after a load whose status has been
// checked.
Document FromModel(const XmlDoc& document) {
    return {FromModel(*document.GetRoot()), ItemsOf(document.GetProlog()->GetComments())};
}

// Items carry an explicit position, which is why they can be added before the children they stand
// between. Each child is handed over to its parent as a unique_ptr.
std::unique_ptr<XmlElem> ToModel(const Node& node) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(node.name);
    for (const auto& [name, value] : node.attributes) {
        element->AddAttribute(std::make_unique<XmlAttr>(name, value));
    }
    for (const auto& [position, text] : node.texts) {
        element->AddTextItemText(text, position);
    }
    for (const auto& [position, text] : node.comments) {
        element->AddCommentText(text, position);
    }
    for (const auto& [position, text] : node.cdata) {
        element->AddCDataText(text, position);
    }
    for (const Node& child : node.children) {
        element->AddChild(ToModel(child));
    }
    return element;
}

// ---- libxml2

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Blank or empty text has no first character to keep and must return here, since substr would
    // throw on npos. For "\t a b\n" first is 2 and the last kept index 4, so 4 + 1 - 2 = 3
    // characters remain: "a b".
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

std::string Content(const xmlNode* node) {
    // libxml2 returns a newly allocated copy that the caller must release with xmlFree, so the
    // text is copied into a string first. A null result becomes an empty text.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

Node FromLibxml(const xmlNode* element) {
    Node node{reinterpret_cast<const char*>(element->name), {}, {}, {}, {}, {}};
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // The cast works because libxml2's attribute and node structs begin with the same fields,
        // among them the type by which xmlNodeGetContent picks its way of reading.
        node.attributes.emplace_back(reinterpret_cast<const char*>(attribute->name),
                                     Content(reinterpret_cast<const xmlNode*>(attribute)));
    }
    for (const xmlNode* child = element->children; child; child = child->next) {
        // Counts the child elements collected so far, the same measure as in the generated tree:
        // in <a>x<b/>y</a>, x gets 0 and y gets 1.
        const int position = static_cast<int>(node.children.size());
        if (child->type == XML_ELEMENT_NODE) {
            node.children.push_back(FromLibxml(child));
        } else if (child->type == XML_TEXT_NODE && !Trimmed(Content(child)).empty()) {
            // Blank text nodes are taken as layout and dropped by the condition above. The rest is
            // trimmed to match the generator, which trims its texts too; untrimmed line breaks
            // around a text would count as differences.
            node.texts.emplace_back(position, Trimmed(Content(child)));
        } else if (child->type == XML_COMMENT_NODE) {
            node.comments.emplace_back(position, Content(child));
        } else if (child->type == XML_CDATA_SECTION_NODE) {
            node.cdata.emplace_back(position, Content(child));
        }
    }
    return node;
}

// Null when libxml2 refuses the bytes.
std::optional<Document> ParseWithLibxml(const std::string& bytes) {
    // No encoding is given, so libxml2 finds it from the bytes and the same call reads both UTF-8
    // and UTF-16. The options keep it off the network and silence its messages, leaving the null
    // result as the sign of failure.
    xmlDoc* parsed = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (parsed == nullptr) {
        return std::nullopt;
    }
    Document document;
    for (const xmlNode* node = parsed->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) {
            document.root = FromLibxml(node);
        } else if (node->type == XML_COMMENT_NODE) {
            // The root's name stays empty until the root element has been read, which tells
            // comments before it (0) from those after it (1).
            document.prologComments.emplace_back(document.root.name.empty() ? 0 : 1, Content(node));
        }
    }
    // Frees the whole tree. The strings in the result are copies, so they stay valid.
    xmlFreeDoc(parsed);
    return document;
}

// ---- Generator: what the system's own files hold

class Generator {
public:
    // The seed fixes the whole document, so the seed named in a failure message is enough to make
    // it again.
    explicit Generator(unsigned seed) : random(seed) {}

    Document MakeDocument() {
        Document document{MakeElement(0), {}};
        // Comments before the root are made first, so the list has the order in which a parser
        // meets them.
        for (int position : {0, 1}) {
            for (int n = Below(2); n > 0; --n) {
                document.prologComments.emplace_back(position, MakeText(Kind::Comment));
            }
        }
        return document;
    }

private:
    enum class Kind { Name, Value, Text, Comment, CData };

    // Gives 0 to n - 1, both included, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Pieces that need escaping, references that must stay text, and every width of UTF-8.
    static constexpr std::array<std::string_view, 26> kPieces = {
        "a", "Z", "7", " ", "&", "<", ">", "\"", "'", "&#", "&#66;", "&amp;", "&#x1F600;", "ø",
        "Å", "€", "𝄞", "中", "]]>", "]]", "-", "--", "\t", "\n", "=", "/"};

    bool Allowed(std::string_view piece, Kind kind) const {
        const bool blank = piece == "\t" || piece == "\n";
        switch (kind) {
        case Kind::Name:
            return false;
        case Kind::Value:
            return !blank; // conforming parsers turn TAB and LF in values into blanks
        case Kind::Text:
            return true;
        case Kind::Comment:
            // XML forbids "--" inside a comment and "-" right before its end, so pieces with a
            // hyphen are left out.
            return piece.find('-') == std::string_view::npos;
        case Kind::CData:
            // "]]>" would end the section early, and "]]" is refused too because a following ">"
            // would complete it.
            return piece.find("]]>") == std::string_view::npos && piece != "]]";
        }
        return false;
    }

    // A code point that XML 1.0 allows, from every range of UTF-8 widths.
    char32_t RandomCodePoint() {
        // The ranges leave out the surrogates 0xD800 to 0xDFFF and the values 0xFFFE and 0xFFFF,
        // which XML does not allow. The range is drawn before the code point, so the small ASCII
        // range turns up about as often as the large ones.
        constexpr std::array<std::pair<char32_t, char32_t>, 4> ranges = {
            {{0x20, 0x7E}, {0xA0, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}}};
        const auto& [low, high] = ranges[static_cast<std::size_t>(Below(4))];
        return std::uniform_int_distribution<char32_t>(low, high)(random);
    }

    std::string MakeText(Kind kind) {
        std::string text;
        // A refused piece still uses up its round, so the result can be shorter than the number
        // drawn, or empty.
        for (int n = 1 + Below(8); n > 0; --n) {
            if (Below(4) == 0) {
                AppendUtf8(text, RandomCodePoint());
                continue;
            }
            const std::string_view piece = kPieces[static_cast<std::size_t>(Below(static_cast<int>(kPieces.size())))];
            if (Allowed(piece, kind)) {
                text += piece;
            }
        }
        // Random code points do not pass through Allowed, so single hyphens can still meet or end
        // the text. Such a comment is replaced as a whole.
        if (kind == Kind::Comment && (text.find("--") != std::string::npos || text.ends_with('-'))) {
            return "c";
        }
        // In the same way "]", "]" and ">" drawn one by one can form the end mark.
        if (kind == Kind::CData && text.find("]]>") != std::string::npos) {
            return "d";
        }
        // Trimming can leave a text empty; AddItems then drops it.
        return kind == Kind::Text ? Trimmed(text) : text;
    }

    std::string MakeName() {
        // The starts begin with characters that may open an XML name, while the rests hold digits,
        // "-" and "." that may not. No part has a colon, so no namespace prefix arises.
        static constexpr std::array<std::string_view, 8> kStarts = {"zone", "wall", "_x", "Vindu", "æ", "Ø", "é", "z"};
        static constexpr std::array<std::string_view, 6> kRest = {"", "1", "-a", ".b", "_æ", "ø9"};
        return std::string(kStarts[static_cast<std::size_t>(Below(static_cast<int>(kStarts.size())))]) +
               std::string(kRest[static_cast<std::size_t>(Below(static_cast<int>(kRest.size())))]);
    }

    Node MakeElement(int depth) {
        Node node{MakeName(), {}, {}, {}, {}, {}};
        for (int n = Below(4); n > 0; --n) {
            // XML forbids two attributes of the same name in an element. There are at most three,
            // so the number added is a single digit from 0 to 2 and the names differ in their last
            // character even when MakeName repeats itself.
            const std::string name = MakeName() + std::to_string(node.attributes.size());
            node.attributes.emplace_back(name, MakeText(Kind::Value));
        }
        // The root has 1 to 4 children, depths 1 to 3 have 0 to 3, and depth 4 has none, which
        // ends the recursion.
        const int childCount = depth == 0 ? 1 + Below(4) : depth < 4 ? Below(4) : 0;
        // Runs one step past the last child, since n children have n + 1 gaps: 2 children give
        // positions 0, 1 and 2.
        for (int position = 0; position <= childCount; ++position) {
            AddItems(node, position);
            if (position < childCount) {
                node.children.push_back(MakeElement(depth + 1));
            }
        }
        return node;
    }

    // At most one text item in a gap between children: two would be read back as one.
    void AddItems(Node& node, int position) {
        if (Below(3) == 0) {
            const std::string text = MakeText(Kind::Text);
            if (!text.empty()) {
                node.texts.emplace_back(position, text);
            }
        }
        if (Below(4) == 0) {
            node.comments.emplace_back(position, MakeText(Kind::Comment));
        }
        if (Below(5) == 0) {
            node.cdata.emplace_back(position, MakeText(Kind::CData));
        }
    }

    std::mt19937 random;
};

// Takes each seed's tree through our model to a file in both encodings, then reads that file with
// both parsers. Everything is compared as Describe text, so a failure shows the element that
// differs.
TEST(XmlDifferential, OurParserAndLibxml2ReadBackWhatOurWriterWrote) {
    xmltest::TempFolder folder;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const Document generated = Generator(seed).MakeDocument();
        const std::string expected = Describe(generated);
        XmlDoc document;
        document.SetRoot(ToModel(generated.root));
        // The prolog must be in place before the loop below adds comments to it.
        document.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
        for (const auto& [position, text] : generated.prologComments) {
            document.GetProlog()->AddComment(std::make_unique<XmlCommentItem>(nullptr, 0, text), position);
        }
        for (const XmlOutputKind kind : {XmlOutputKind::Utf8File, XmlOutputKind::Utf16File}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (kind == XmlOutputKind::Utf8File ? " UTF-8" : " UTF-16"));
            const std::string file = folder.File("differential.xml");
            // The same file name serves every round, so a failed save has to stop the test;
            // otherwise the parsers would read the previous round's file.
            ASSERT_TRUE(document.Save(file, true, kind));
            const std::string bytes = xmltest::ReadBytes(file);

            XmlDoc ours(file, XmlLoadKind::File);
            // Stops before FromModel, which needs a root and a prolog.
            ASSERT_EQ(ours.GetParseStatus(), 0);
            ASSERT_TRUE(ours.IsValid());
            EXPECT_EQ(Describe(FromModel(ours)), expected);
            EXPECT_EQ(ours.GetRoot()->Compare(*document.GetRoot()), 0); // stored forms too

            const std::optional<Document> libxml = ParseWithLibxml(bytes);
            // On refusal the message shows the start of the document, at most 2000 bytes.
            ASSERT_TRUE(libxml.has_value()) << bytes.substr(0, 2000);
            EXPECT_EQ(Describe(*libxml), expected);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
