// Elements encrypted with a password or for certificate holders, and signed elements: known
// answers, round trips through files, what fails, and that nothing else of the tree changes.
#include "XmlTestFiles.h"
#include "platform/CertificateStore.h"
#include "platform/CryptMessage.h"
#include "platform/TestCertificates.h"
#include "xml/Base64.h"
#include "xml/XmlCrypt.h"
#include "xml/XmlDoc.h"
#include "xml/XmlParser.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// A parse failure is recorded as a test failure but does not stop the test. The null pointer is
// still returned, and callers use it without a check of their own.
std::unique_ptr<XmlElem> Parse(std::string_view text) {
    std::unique_ptr<XmlElem> element = ElementFromText(text);
    EXPECT_NE(element, nullptr) << text;
    return element;
}

// Serialises the element with the same flags on each call, so two results can be compared byte for
// byte. The tests use this as a snapshot from before and after an operation.
std::string Text(XmlElem& element) {
    std::string text;
    element.Export(text, true, true, XmlOutputKind::Memory, nullptr);
    return text;
}

// The names are joined without a separator, so the tests that use it give the children one-letter
// names. Each child is dereferenced, so an empty slot in the list is not allowed here.
std::string ChildNames(const XmlElem& element) {
    std::string names;
    for (const auto& child : element.GetChildren()) {
        names += child->GetName();
    }
    return names;
}

TEST(XmlPasswordCrypt, MatchesTheKnownAnswerAndDecryptsOnlyWithThePassword) {
    const std::unique_ptr<XmlElem> source = Parse("<sone navn=\"A\"/>");
    ASSERT_EQ(Text(*source), "<sone navn=\"A\"/>\r\n");
    const std::unique_ptr<XmlElem> encrypted = source->EncryptWithPassword("hemmelig");
    ASSERT_NE(encrypted, nullptr);
    // The same password and content must give the same bytes on each run, otherwise no fixed
    // answer could be expected. The 18 bytes of the serialised source become 32 bytes, which are
    // 44 base64 characters. The element name stays readable, while the attribute is found only
    // inside the encrypted text.
    EXPECT_EQ(Text(*encrypted), "<sone>\r\n\tYnhZRASsY/7jHjpIB7TzizcoSIyoeQWHjyoLBaV1w6U=\r\n</sone>\r\n");

    const std::unique_ptr<XmlElem> decrypted = encrypted->DecryptWithPassword("hemmelig");
    ASSERT_NE(decrypted, nullptr);
    EXPECT_EQ(decrypted->Compare(*source), 0);
    // The password is case-sensitive, and a mismatch is reported as null instead of a damaged
    // element.
    EXPECT_EQ(encrypted->DecryptWithPassword("Hemmelig"), nullptr);
    EXPECT_EQ(source->DecryptWithPassword("hemmelig"), nullptr) << "no text item";

    // An empty password is accepted as a key like any other and must round-trip too.
    const std::unique_ptr<XmlElem> emptyPassword = source->EncryptWithPassword("");
    ASSERT_NE(emptyPassword, nullptr);
    EXPECT_EQ(emptyPassword->DecryptWithPassword("")->Compare(*source), 0);
    // Empty input is refused with nullopt instead of giving an empty or padding-only result.
    EXPECT_EQ(XmlCryptWithPassword(false, "hemmelig", {}), std::nullopt);
}

TEST(XmlPasswordCrypt, ALargerElementWrapsItsBase64AndSurvivesAFile) {
    XmlDoc document;
    document.LoadText("<?xml version=\"1.0\"?><prosjekt/>");
    // The string is the inside of a start tag, so the attributes come with the name and the
    // ampersand has to be written escaped.
    XmlElem* zone = document.GetRoot()->AddChildNamed("sone navn=\"Kontor &amp; møterom\" areal=\"120\"");
    for (int i = 0; i < 8; ++i) {
        zone->AddChildNamed("vegg navn=\"Vegg " + std::to_string(i) + "\"")->AddTextItemText("Ø & Æ", 0);
    }
    // The copy is taken before the encryption replaces the child, because the plain tree is needed
    // at the end for the comparison.
    const std::unique_ptr<XmlElem> source = zone->Clone(nullptr);
    ASSERT_TRUE(document.GetRoot()->EncryptChildWithPassword(0, "passord"));
    const std::string base64 = document.GetRoot()->GetChild(0)->GetTextItem(0)->GetText();
    // The first line break comes after 72 characters, which carry 54 bytes. The 44 characters of
    // the known answer above are shorter than that and so stay on one line.
    EXPECT_EQ(base64.find("\r\n"), 72u);

    xmltest::TempFolder folder;
    ASSERT_TRUE(document.Save(folder.File("kryptert.xml")));
    XmlDoc loaded(folder.File("kryptert.xml"), XmlLoadKind::File);
    XmlElem* root = loaded.GetRoot();
    // Decryption has to cope with the line breaks inside the base64 and with what saving and
    // loading do to the white space around it.
    ASSERT_TRUE(root->DecryptChildWithPassword(0, "passord"));
    EXPECT_EQ(root->GetChild(0)->Compare(*source), 0);
    // The rebuilt element must be linked to the parent that it was put into, not only stored in
    // its list.
    EXPECT_EQ(root->GetChild(0)->GetParent(), root);
}

TEST(XmlPasswordCrypt, TheConvertedChildMovesFirstAndAFailureChangesNothing) {
    const std::unique_ptr<XmlElem> parent = Parse("<p><a/><b/><c x=\"1\"/><d/></p>");
    ASSERT_TRUE(parent->EncryptChildWithPassword(2, "pw"));
    // The child at index 2 is replaced by its encrypted form at index 0, and the others keep their
    // order: abcd becomes cabd. An index taken before the call may therefore point to another
    // child afterwards.
    EXPECT_EQ(ChildNames(*parent), "cabd");
    // The attribute x has gone into the encrypted text and must not remain readable beside it.
    EXPECT_EQ(parent->GetChild(0)->GetAttributeCount(), 0);
    const std::string before = Text(*parent);
    EXPECT_FALSE(parent->DecryptChildWithPassword(0, "galt"));
    EXPECT_FALSE(parent->DecryptChildWithPassword(1, "pw")) << "a child that is not encrypted";
    // The four children have the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(parent->EncryptChildWithPassword(4, "pw"));
    EXPECT_FALSE(parent->EncryptChildWithPassword(-1, "pw"));
    EXPECT_EQ(Text(*parent), before);
    ASSERT_TRUE(parent->DecryptChildWithPassword(0, "pw"));
    // Decrypting does not bring back the original order: c stays first, where the encryption had
    // put it.
    EXPECT_EQ(Text(*parent), "<p>\r\n\t<c x=\"1\"/>\r\n\t<a/>\r\n\t<b/>\r\n\t<d/>\r\n</p>\r\n");
}

// A wrong key decrypts to noise whose padding checks out about once in 256 tries: such noise
// must never be taken for the element, nor replace the encrypted child.
TEST(XmlPasswordCrypt, NoWrongPasswordIsTakenForTheRightOne) {
    const std::unique_ptr<XmlElem> parent = Parse("<p><sone navn=\"A\" areal=\"10\"><vegg/></sone><b/></p>");
    ASSERT_TRUE(parent->EncryptChildWithPassword(0, "riktig"));
    const std::string before = Text(*parent);
    // With about one lucky padding in 256, the 5000 wrong passwords give some 20 results that pass
    // the padding check. They must then be rejected by what they contain, so a padding check alone
    // would not pass this test.
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        accepted += parent->DecryptChildWithPassword(0, "galt " + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Text(*parent), before);
    // The right password still works after all the failed attempts, so none of them damaged the
    // stored text.
    EXPECT_TRUE(parent->DecryptChildWithPassword(0, "riktig"));
}

// What the right key decrypts is taken only when it is exactly one serialised element of the
// encrypted element's name, by password and by certificate alike.
TEST(XmlPasswordCrypt, OnlyOneWholeElementOfTheEncryptedNameIsRebuilt) {
    // Encrypting needs only the public certificate, while the store must hold the matching holder
    // to decrypt.
    const std::array recipients{testcert::Public(0)};
    CMemoryCertificateStore store;
    store.Add(testcert::Holder(0));
    struct CCase {
        const char* plain;
        // The expected outcome for both ways of decrypting. False means that the decryption itself
        // works but the plain text is not accepted as an element.
        bool rebuilt;
    };
    const CCase cases[] = {
        {"<sone/>\r\n", true},
        {"<sone navn=\"A\">\r\n\t<vegg/>\r\n\ttekst\r\n</sone>\r\n", true},
        {"<sone/>", true},
        {"ingen element", false},
        {" ", false},
        {"<root/>\r\n", false},
        {"<vegg/>\r\n", false},
        {"<sone/><sone/>", false},
        {"<sone></sone><sone/>", false},
        {"<sone>", false},
        {"<sone/> etter", false},
        {"<!-- foran --><sone/>", false},
        {"<?xml version=\"1.0\"?><sone/>", false},
        {" <sone/>", false},
        {"<sone", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.plain);
        const std::span<const std::uint8_t> plain = BytesOf(c.plain);
        const std::unique_ptr<XmlElem> byPassword = Parse("<p><sone/></p>");
        // The plain text is encrypted directly instead of through an element, because an element
        // could only supply its own well-formed serialisation.
        const std::optional<std::vector<std::uint8_t>> cipher = XmlCryptWithPassword(false, "pw", plain);
        ASSERT_TRUE(cipher);
        const std::string_view data(reinterpret_cast<const char*>(cipher->data()), cipher->size());
        // The size is passed along because encrypted bytes may include zeros, which would end an
        // ordinary C string.
        byPassword->GetChild(0)->AddTextItemText(data, 0, false, data.size());
        const std::string before = Text(*byPassword);
        EXPECT_EQ(byPassword->DecryptChildWithPassword(0, "pw"), c.rebuilt);
        // Only a refused text must leave the parent as it was. An accepted one replaces the
        // encrypted child, so the output changes.
        if (!c.rebuilt) {
            EXPECT_EQ(Text(*byPassword), before);
        }

        const std::unique_ptr<XmlElem> byCertificate = Parse("<sone/>");
        const std::optional<std::vector<std::uint8_t>> message =
            EncryptMessage(recipients, "1.2.840.113549.3.4", plain);
        ASSERT_TRUE(message);
        // The encrypted message is expected in the attribute "v", the same one that
        // EncryptForCertificates fills.
        byCertificate->AddBinaryAttribute("v", *message);
        EXPECT_EQ(byCertificate->DecryptWithCertificate(-1, store) != nullptr, c.rebuilt);
    }
}

TEST(XmlSignature, SignsOnceVerifiesWithoutChangingTheElementAndNamesTheSigner) {
    const std::unique_ptr<XmlElem> element = Parse("<sone navn=\"A\"><vegg/></sone>");
    const CCertificate& kari = testcert::Holder(0);
    // Kept from before signing, since this is exactly the text that the signature covers.
    const std::string unsigned_ = Text(*element);
    // The index -1 stands for the element itself, while 0 and above select one of its children.
    ASSERT_TRUE(element->Sign(-1, &kari));
    EXPECT_FALSE(element->Sign(-1, &kari)) << "already signed";
    const XmlAttr* signature = element->GetSignature(-1);
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(element->GetAttributes().back().get(), signature);
    // The signature is checked here against the text without the signature attribute. Verification
    // through the element therefore has to leave that attribute out of the text it checks.
    EXPECT_TRUE(VerifyDetachedMessage(signature->GetBinary(), BytesOf(unsigned_)));
    // The signature value stays on one line, unlike long encrypted text, which is wrapped.
    EXPECT_EQ(signature->GetValue(true).find_first_of("\r\n"), std::string::npos);

    const std::string signedText = Text(*element);
    std::optional<CCertificate> signer;
    EXPECT_TRUE(element->VerifySignature(-1, &signer));
    // Verifying must give back the same serialised text, with the signature still in its place.
    EXPECT_EQ(Text(*element), signedText);
    ASSERT_TRUE(signer);
    EXPECT_TRUE(signer->IsSameCertificate(kari));

    EXPECT_TRUE(element->RemoveSignature(-1));
    EXPECT_EQ(element->GetSignature(-1), nullptr);
    EXPECT_FALSE(element->VerifySignature(-1));
    // Once the signature is removed the element can be signed again, here by another holder, and
    // the next verification must overwrite the signer found before.
    EXPECT_TRUE(element->Sign(-1, &testcert::Holder(1)));
    EXPECT_TRUE(element->VerifySignature(-1, &signer));
    EXPECT_TRUE(signer->IsSameCertificate(testcert::Holder(1)));
}

TEST(XmlSignature, AnyChangeFailsVerificationAndTheSignatureEndsUpLast) {
    const std::unique_ptr<XmlElem> parent = Parse("<p><a/><sone navn=\"A\" areal=\"10\"><vegg/></sone></p>");
    ASSERT_TRUE(parent->Sign(1, &testcert::Holder(0)));
    XmlElem& zone = *parent->GetChild(1);
    EXPECT_TRUE(parent->VerifySignature(1));
    EXPECT_FALSE(parent->VerifySignature(-1)) << "the parent is not signed";

    zone.FindAttribute("areal")->SetValue("11");
    EXPECT_FALSE(parent->VerifySignature(1));
    // Putting the old value back makes the signature valid again, because it depends on the
    // content and not on whether the element was ever touched.
    zone.FindAttribute("areal")->SetValue("10");
    EXPECT_TRUE(parent->VerifySignature(1));
    zone.GetChild(0)->AddAttributeNamed("ny", "1");
    EXPECT_FALSE(parent->VerifySignature(1));
    // This takes "ny" away again, so the next failure can come only from the attribute added to
    // the zone itself.
    zone.GetChild(0)->DeleteAttributes();
    zone.AddAttributeNamed("etter", "1");
    EXPECT_FALSE(parent->VerifySignature(1));
    // "etter" was added after the signature, yet the signature stands last once the failed
    // verification is over.
    EXPECT_EQ(zone.GetAttributes().back()->GetName(), "__signature__");

    zone.AddBinaryAttribute("__signature__", BytesOf("x"));
    // The signature name has now been added twice, and one call must leave no attribute of that
    // name behind.
    EXPECT_TRUE(parent->RemoveSignature(1));
    EXPECT_EQ(zone.GetSignature(-1), nullptr);
    EXPECT_FALSE(parent->RemoveSignature(2));
    EXPECT_EQ(parent->GetSignature(2), nullptr);
}

TEST(XmlSignature, RefusesMissingCertificatesKeysAndChildren) {
    const std::unique_ptr<XmlElem> element = Parse("<a><b/></a>");
    EXPECT_FALSE(element->Sign(-1, nullptr));
    // A public certificate carries no private key, so it can verify or encrypt but not sign.
    const CCertificate withoutKey = testcert::Public(0);
    EXPECT_FALSE(element->Sign(-1, &withoutKey));
    EXPECT_FALSE(element->Sign(1, &testcert::Holder(0)));
    // None of the refused calls may leave a half-made signature attribute behind.
    EXPECT_EQ(element->GetAttributeCount(), 0);
    element->AddAttributeNamed("__signature__", "not a signature");
    EXPECT_FALSE(element->VerifySignature(-1));
}

TEST(XmlCertificateCrypt, EitherRecipientDecryptsButNoOneElse) {
    const std::unique_ptr<XmlElem> parent = Parse("<p><sone navn=\"Blå\"><vegg areal=\"3\"/>tekst</sone></p>");
    const std::array recipients{testcert::Public(0), testcert::Public(1)};
    // The result is a separate element and the parent keeps its plain child, which serves below as
    // the reference for the comparison.
    const std::unique_ptr<XmlElem> encrypted = parent->EncryptForCertificates(0, recipients);
    ASSERT_NE(encrypted, nullptr);
    EXPECT_EQ(encrypted->GetName(), "sone");
    ASSERT_EQ(encrypted->GetAttributeCount(), 1);
    EXPECT_EQ(encrypted->GetAttributes()[0]->GetName(), "v");
    // Neither count can be negative, so a sum of zero shows that both the children and the text
    // are gone from the readable part.
    EXPECT_EQ(encrypted->GetChildCount() + encrypted->GetTextItemCount(), 0);

    for (const std::size_t holder : {0u, 1u}) {
        SCOPED_TRACE(holder);
        // A new store with a single holder in each round shows that this holder alone is enough to
        // decrypt.
        CMemoryCertificateStore store;
        store.Add(testcert::Holder(holder));
        std::optional<CCertificate> used;
        const std::unique_ptr<XmlElem> decrypted = encrypted->DecryptWithCertificate(-1, store, &used);
        ASSERT_NE(decrypted, nullptr);
        EXPECT_EQ(decrypted->Compare(*parent->GetChild(0)), 0);
        ASSERT_TRUE(used);
        EXPECT_TRUE(used->IsSameCertificate(testcert::Holder(holder)));
    }
    // The third holder is a valid certificate but not among the recipients.
    CMemoryCertificateStore stranger;
    stranger.Add(testcert::Holder(2));
    EXPECT_EQ(encrypted->DecryptWithCertificate(-1, stranger), nullptr);
    EXPECT_EQ(parent->DecryptWithCertificate(0, stranger), nullptr) << "no \"v\"";
    EXPECT_EQ(parent->EncryptForCertificates(0, {}), nullptr);
    // The parent has one child, so index 1 is out of range even with valid recipients.
    EXPECT_EQ(parent->EncryptForCertificates(1, recipients), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
