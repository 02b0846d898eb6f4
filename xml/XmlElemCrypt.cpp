// xml/XmlElemCrypt.cpp: elements encrypted with a password or for the holders of certificates,
// and elements signed with a detached signature kept in the element itself.
#include "xml/XmlElem.h"

#include "platform/CryptMessage.h"
#include "xml/Base64.h"
#include "xml/XmlCrypt.h"
#include "xml/XmlParser.h"

namespace {

// Sign, VerifySignature, GetSignature and RemoveSignature all find the signature by this attribute
// name, so changing it orphans signatures already stored.
constexpr std::string_view kSignatureName = "__signature__";
// The attribute that carries the encrypted message between EncryptForCertificates and
// DecryptWithCertificate.
constexpr std::string_view kEnvelopeName = "v";
// SHA-1 with RSA, and RC4: the algorithms of the stored forms.
constexpr std::string_view kSignatureAlgorithm = "1.2.840.113549.1.1.5";
constexpr std::string_view kContentAlgorithm = "1.2.840.113549.3.4";

// A new empty element with the source's name.
std::unique_ptr<XmlElem> NamedLike(const XmlElem& source) {
    auto element = std::make_unique<XmlElem>();
    element->SetName(source.GetName());
    return element;
}

// The element that decrypted bytes rebuild: one whole element of the encrypted element's name,
// as the encryption serialised it, or null. A wrong key now and then decrypts to bytes whose
// padding checks out; they hold no such element.
std::unique_ptr<XmlElem> RebuiltElement(std::span<const std::uint8_t> plain, const XmlElem& encrypted) {
    std::unique_ptr<XmlElem> element =
        SingleElementFromText({reinterpret_cast<const char*>(plain.data()), plain.size()});
    return element && element->GetName() == encrypted.GetName() ? std::move(element) : nullptr;
}

} // namespace

// Selector -1 means this element; other values go to GetChild as an index. Callers test the result
// for null.
XmlElem* XmlElem::Select(int selector) { return selector == -1 ? this : GetChild(selector); }

// Signatures and ciphers are made from this text. It is raw, has no prolog and starts at indent
// level 0, so the element's depth in its tree does not affect it. The element's format does: other
// indentation gives other bytes, and a stored signature no longer matches.
std::string XmlElem::Serialise() {
    std::string text;
    Export(text, true, true, XmlOutputKind::Memory, nullptr);
    return text;
}

// The result keeps only the name readable; attributes, items and children are all inside the
// cipher. This element stays in place, though its unloaded children get reloaded.
std::unique_ptr<XmlElem> XmlElem::EncryptWithPassword(std::string_view password) {
    // The first argument chooses the direction: false encrypts, true decrypts.
    const std::optional<std::vector<std::uint8_t>> cipher = XmlCryptWithPassword(false, password, BytesOf(Serialise()));
    if (!cipher) {
        return nullptr;
    }
    std::unique_ptr<XmlElem> element = NamedLike(*this);
    const std::string_view data(reinterpret_cast<const char*>(cipher->data()), cipher->size());
    element->AddTextItemText(data, 0, false, data.size());
    return element;
}

// Expects the shape EncryptWithPassword builds, with the cipher in exactly one text item; with
// none or several the result is null.
std::unique_ptr<XmlElem> XmlElem::DecryptWithPassword(std::string_view password) const {
    const std::optional<std::vector<std::uint8_t>> cipher =
        GetTextItemCount() == 1 ? GetTextItem(0)->GetBinary() : std::nullopt;
    const std::optional<std::vector<std::uint8_t>> plain =
        cipher ? XmlCryptWithPassword(true, password, *cipher) : std::nullopt;
    return plain ? RebuiltElement(*plain, *this) : nullptr;
}

namespace {

// Puts the converted form of the child at the index in front of the children, in place of the child.
template <class Convert>
bool ConvertChild(XmlElem& parent, int index, Convert convert) {
    if (index < 0 || index >= parent.GetChildCount() || parent.ReloadChild(index) != 1) {
        return false;
    }
    // The conversion runs before the parent is touched, so a wrong password leaves the child where
    // it was.
    std::unique_ptr<XmlElem> converted = convert(*parent.GetChild(index));
    if (!converted) {
        return false;
    }
    parent.RemoveChildAt(index);
    // The result goes to index 0, not back to the old index: converting C in A, B, C gives C, A,
    // B. Callers must not reuse the old index to reach it.
    parent.InsertChildAt(0, std::move(converted));
    return true;
}

} // namespace

bool XmlElem::EncryptChildWithPassword(int index, std::string_view password) {
    return ConvertChild(*this, index, [password](XmlElem& child) { return child.EncryptWithPassword(password); });
}

bool XmlElem::DecryptChildWithPassword(int index, std::string_view password) {
    return ConvertChild(*this, index, [password](XmlElem& child) { return child.DecryptWithPassword(password); });
}

// An element that already has a signature is refused. The attribute is added only after the text
// is serialised, so the signature never covers itself.
bool XmlElem::Sign(int selector, const CCertificate* certificate) {
    XmlElem* element = Select(selector);
    if (element == nullptr || certificate == nullptr || element->FindAttribute(kSignatureName) != nullptr) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> signature =
        SignDetachedMessage(*certificate, kSignatureAlgorithm, BytesOf(element->Serialise()));
    if (!signature) {
        return false;
    }
    element->AddBinaryAttribute(kSignatureName, *signature);
    return true;
}

bool XmlElem::VerifySignature(int selector, std::optional<CCertificate>* signer) {
    XmlElem* element = Select(selector);
    const int index = element ? element->IndexOfAttributeByName(kSignatureName) : -1;
    if (index < 0) {
        return false;
    }
    // Signing saw the element without this attribute, so it has to be out of the way while the
    // text is rebuilt.
    std::unique_ptr<XmlAttr> attribute = element->DetachAttributeAt(index);
    const std::vector<std::uint8_t> signature = attribute->GetBinary();
    const std::string text = element->Serialise();
    // Put back before the check, so the element keeps its signature whether or not it verifies.
    element->AddAttribute(std::move(attribute));
    return VerifyDetachedMessage(signature, BytesOf(text), signer);
}

XmlAttr* XmlElem::GetSignature(int selector) {
    XmlElem* element = Select(selector);
    return element ? element->FindAttribute(kSignatureName) : nullptr;
}

// Removes repeated signature attributes too, searching again after each removal until the index is
// -1. An unsigned element also gives true; only a selector that finds nothing gives false.
bool XmlElem::RemoveSignature(int selector) {
    XmlElem* element = Select(selector);
    if (element == nullptr) {
        return false;
    }
    for (int index; (index = element->IndexOfAttributeByName(kSignatureName)) >= 0;) {
        element->RemoveAttributeAt(index);
    }
    return true;
}

// Like EncryptWithPassword, but the message goes into an attribute instead of a text item. An
// empty recipient list is refused, as nobody could open the message.
std::unique_ptr<XmlElem> XmlElem::EncryptForCertificates(int selector, std::span<const CCertificate> recipients) {
    XmlElem* element = Select(selector);
    if (element == nullptr || recipients.empty()) {
        return nullptr;
    }
    const std::optional<std::vector<std::uint8_t>> message =
        EncryptMessage(recipients, kContentAlgorithm, BytesOf(element->Serialise()));
    if (!message) {
        return nullptr;
    }
    std::unique_ptr<XmlElem> encrypted = NamedLike(*element);
    encrypted->AddBinaryAttribute(kEnvelopeName, *message);
    return encrypted;
}

// Returns a separate element and leaves the encrypted one in the tree; replacing it is up to the
// caller.
std::unique_ptr<XmlElem> XmlElem::DecryptWithCertificate(int selector, const ICertificateStore& store,
                                                         std::optional<CCertificate>* used) {
    XmlElem* element = Select(selector);
    const XmlAttr* envelope = element ? element->FindAttribute(kEnvelopeName) : nullptr;
    if (envelope == nullptr) {
        return nullptr;
    }
    const std::optional<std::vector<std::uint8_t>> text = DecryptMessage(store, envelope->GetBinary(), used);
    return text ? RebuiltElement(*text, *element) : nullptr;
}
