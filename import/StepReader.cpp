// import/StepReader.cpp: the header check and the character-level reading of statements and
// entities.
#include "import/StepReader.h"

#include "import/IFCProgressDlg.h"
#include "import/IfcEntityFactory.h"
#include "import/IfcModel.h"
#include "platform/AppContext.h"
#include "ui/SaveFailureText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

// Reads a STEP file character by character and files the entities it knows in the shared model.
// Read opens the stream, checks the header statements and then loops in ReadDataSection, where
// ReadEntity leaves number, keyword and parameter text in members and CreateEntity turns them into
// an object. Everything goes through Next, which also counts the bytes for the progress display.
// The steps share one stream position, so they must run in this order: Open, CheckHeader, then the
// entities.
constexpr const char* kReadError = "Feil ved lesing av IFC-filen";
constexpr const char* kUnknownFormat = "Kan ikke importere IFC-filen (ukjent filformat)";

// Takes an int so that the negative end marker can be passed in; it is not white space and so
// reaches the caller.
bool IsWhiteSpace(int c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool IsLetterOrDigit(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

// The model is shared through `app`, so clearing it deletes the objects of an earlier reading as
// well; pointers to those must not be used after a new reader is made.
CStepReader::CStepReader(CAppContext& app, CUiContext* ui, CWnd* mainWindow)
    : app(app), model(app.State<CIfcModel>()), ui(ui), mainWindow(mainWindow) {
    model.Clear();
}

int CStepReader::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // With an error code file_size reports failure instead of throwing, so a missing file ends in
    // the message below.
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (!file.is_open() || error) {
        ShowMessage(kReadError);
        return 0;
    }
    // A file of exactly 512 MiB (536,870,912 bytes) is still read; one byte more is refused.
    if (length > kMaxFileBytes) {
        ShowMessage(ReadFailureMessage(kReadError, length, kMaxFileBytes).c_str());
        return 0;
    }
    Open(file, length);
    // The header is checked before the progress window is made, so a file of another format gives
    // only a message.
    if (!CheckHeader()) {
        return 0;
    }
    if (ui == nullptr) {
        return ReadDataSection(nullptr);
    }
    CIFCProgressDlg progress(*ui, mainWindow, length);
    const int result = ReadDataSection(&progress);
    progress.DestroyWindow();
    return result;
}

// Only the stream's buffer pointer is kept, so the stream must outlive the reading. Resetting the
// counters and the end flag lets one reader take several streams, though the model is not cleared
// here.
void CStepReader::Open(std::istream& stream, std::uint64_t length) {
    input = stream.rdbuf();
    fileLength = length;
    bytesRead = 0;
    endOfSection = false;
}

int CStepReader::Read(std::istream& stream, std::uint64_t length, IIfcReadProgress* progress) {
    Open(stream, length);
    return CheckHeader() ? ReadDataSection(progress) : 0;
}

int CStepReader::ReadDataSection(IIfcReadProgress* progress) {
    while (!endOfSection) {
        // Asked before each entity, so a stop takes effect between two entities. Those already
        // filed stay in the model until DeleteAll or a new reader clears it.
        if (progress != nullptr && progress->SetProgress(bytesRead)) {
            return 0;
        }
        switch (ReadEntity()) {
        case EntityResult::Entity:
            CreateEntity();
            break;
        case EntityResult::EndOfSection:
        // A file that ends cleanly between two entities counts as read, even without its ENDSEC.
        case EntityResult::EndOfFile:
            return 1;
        case EntityResult::Malformed:
            return 0;
        case EntityResult::Truncated:
        case EntityResult::TooLong:
            ShowMessage(kReadError);
            return 0;
        }
    }
    return 1;
}

bool CStepReader::CheckHeader() {
    for (const std::string_view word : kStepHeaderWords) {
        const StatementResult read = ReadStatement(statement, kMaxStatement);
        if (read != StatementResult::Read) {
            ShowMessage(kReadError);
            return false;
        }
        // Only the beginning is compared, so a statement may go on with its parameters after the
        // word. A statement shorter than the word does not match.
        if (statement.compare(0, word.size(), word) != 0) {
            ShowMessage(kUnknownFormat);
            return false;
        }
    }
    return true;
}

// Bytes come back as 0 to 255, so a byte above 127 in a string is not mistaken for the end, -1. A
// reader without a stream acts as one at its end.
int CStepReader::Next() {
    const int c = input != nullptr ? input->sbumpc() : std::char_traits<char>::eof();
    if (c == std::char_traits<char>::eof()) {
        return -1;
    }
    ++bytesRead;
    return c;
}

int CStepReader::Peek() {
    const int c = input != nullptr ? input->sgetc() : std::char_traits<char>::eof();
    return c == std::char_traits<char>::eof() ? -1 : c;
}

bool CStepReader::SkipComment() {
    for (int c = Next(); c >= 0; c = Next()) {
        if (c == '*' && Peek() == '/') {
            Next();
            return true;
        }
    }
    return false;
}

CStepReader::StatementResult CStepReader::ReadStatement(std::string& text, std::size_t limit) {
    text.clear();
    bool inString = false;
    const auto store = [&text, limit](int c) {
        text += static_cast<char>(c);
        // The character is appended before the test, so a text of exactly `limit` characters
        // passes and the next one makes it too long.
        return text.size() <= limit;
    };
    for (int c = Next(); c >= 0; c = Next()) {
        if (inString) {
            // A doubled quote inside a string needs no case of its own: in 'it''s' the second
            // quote closes the string and the third opens it again at once, so nothing between
            // them is treated as outside.
            inString = c != '\'';
            if (!store(c)) {
                return StatementResult::TooLong;
            }
        } else if (c == '/') {
            const int following = Next();
            if (following == '*') {
                if (!SkipComment()) {
                    return StatementResult::EndOfFile;
                }
            } else if (following < 0) {
                return StatementResult::EndOfFile;
            } else if (!store(c) || !store(following)) {
                return StatementResult::TooLong;
            }
        } else if (c == ';') {
            return StatementResult::Read;
        } else if (!IsWhiteSpace(c)) {
            inString = c == '\'';
            if (!store(c)) {
                return StatementResult::TooLong;
            }
        }
    }
    return StatementResult::EndOfFile;
}

int CStepReader::NextSignificant() {
    for (int c = Next(); c >= 0; c = Next()) {
        // A "/" that starts no comment is returned like any other character, and the callers
        // reject it as malformed.
        if (c == '/' && Peek() == '*') {
            Next();
            if (!SkipComment()) {
                return kEndInComment;
            }
        } else if (!IsWhiteSpace(c)) {
            return c;
        }
    }
    return kEnd;
}

// Reads "#12=IFCWALL('a',$);" as number 12, keyword "IFCWALL" and parameters "'a',$)": ReadKeyword
// takes the opening bracket, while the closing one stays in the text.
CStepReader::EntityResult CStepReader::ReadEntity() {
    if (const EntityResult number = ReadEntityNumber(); number != EntityResult::Entity) {
        return number;
    }
    if (const EntityResult read = ReadKeyword(); read != EntityResult::Entity) {
        return read;
    }
    switch (ReadStatement(parameters, kMaxParameters)) {
    case StatementResult::Read:
        return EntityResult::Entity;
    case StatementResult::EndOfFile:
        return EntityResult::Truncated;
    case StatementResult::TooLong:
        return EntityResult::TooLong;
    }
    return EntityResult::Malformed;
}

// "#", digits, "=". A number beyond 32 bits makes the entity malformed; the end of the file after
// the "#" cuts it, and so does its end inside a comment, which leaves unknown what followed.
CStepReader::EntityResult CStepReader::ReadEntityNumber() {
    const int first = NextSignificant();
    if (first == kEndInComment) {
        return EntityResult::Truncated;
    }
    if (first == kEnd) {
        return EntityResult::EndOfFile;
    }
    if (first == 'E') {
        return ReadSectionEnd();
    }
    if (first != '#') {
        return EntityResult::Malformed;
    }
    std::uint64_t number = 0;
    bool digits = false;
    for (int c = NextSignificant(); c != '='; c = NextSignificant()) {
        // Both end markers are negative, so this catches the end of the file inside a comment as
        // well.
        if (c < 0) {
            return EntityResult::Truncated;
        }
        if (c < '0' || c > '9') {
            return EntityResult::Malformed;
        }
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however many digits
        // follow: 4294967295 is accepted, 4294967296 is not.
        if (number > std::numeric_limits<std::uint32_t>::max()) {
            return EntityResult::Malformed;
        }
        digits = true;
    }
    if (!digits) {
        return EntityResult::Malformed;
    }
    entityNumber = static_cast<std::uint32_t>(number);
    return EntityResult::Entity;
}

// A word in place of an entity number: only "ENDSEC" ends the section.
CStepReader::EntityResult CStepReader::ReadSectionEnd() {
    switch (ReadStatement(statement, kMaxStatement)) {
    case StatementResult::Read:
        // The "E" was already taken by ReadEntityNumber, so the rest of the word is compared.
        if (statement == "NDSEC") {
            endOfSection = true;
            return EntityResult::EndOfSection;
        }
        return EntityResult::Malformed;
    case StatementResult::EndOfFile:
        return EntityResult::Truncated;
    case StatementResult::TooLong:
        return EntityResult::TooLong;
    }
    return EntityResult::Malformed;
}

// Letters and digits up to "(".
CStepReader::EntityResult CStepReader::ReadKeyword() {
    keyword.clear();
    for (int c = NextSignificant(); c != '('; c = NextSignificant()) {
        if (c < 0) {
            return EntityResult::Truncated;
        }
        if (!IsLetterOrDigit(c)) {
            return EntityResult::Malformed;
        }
        // Tested before appending, so a keyword may have exactly kMaxKeyword characters.
        if (keyword.size() == kMaxKeyword) {
            return EntityResult::TooLong;
        }
        keyword += static_cast<char>(c);
    }
    return keyword.empty() ? EntityResult::Malformed : EntityResult::Entity;
}

void CStepReader::CreateEntity() {
    const auto found = std::find(kIfcKeywords.begin(), kIfcKeywords.end(), keyword);
    if (found == kIfcKeywords.end()) {
        return;
    }
    // The position in kIfcKeywords is the enum value, so the table and the enum must keep the same
    // order. Entities with other keywords were dropped above, and one for which the factory
    // returns null is not filed.
    const auto kind = static_cast<IfcKeyword>(found - kIfcKeywords.begin());
    if (std::unique_ptr<CIFCObject> object = MakeIfcEntity(kind, entityNumber, parameters)) {
        model.Add(kind, std::move(object));
    }
}

void CStepReader::DeleteAll() {
    model.Clear();
}

void CStepReader::ShowMessage(const char* text) const {
    app.MessageBox().Show(text, "TERVAK", MessageButtons::Ok, MessageIcon::Warning);
}
