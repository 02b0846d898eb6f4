// import/StepReader.h: the reader of an IFC file in the clear-text STEP exchange structure.
#pragma once

#include "import/IfcKeywords.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class CAppContext;
class CIFCBuilding;
class CIFCObject;
class CIFCProject;
class CIfcModel;
class CUiContext;
class CWnd;

// What the reader tells while it reads: the bytes taken so far. True when the user wants the
// reading stopped.
class IIfcReadProgress {
public:
    virtual ~IIfcReadProgress() = default;
    virtual bool SetProgress(std::uint64_t bytesDone) = 0;
};

// Reads one file: checks its header, turns every entity of the data section whose keyword it
// knows into an object filed in the model (CAppContext::State<CIfcModel>()), and resolves the
// model. Characters are taken one at a time; white space and comments outside strings are
// dropped. Every statement, keyword and parameter text is bounded; a file that exceeds a bound
// is refused as unreadable. A new reader starts from an empty model.
class CStepReader {
public:
    // EndOfFile: the file ends between entities; Truncated: it ends inside one, inside the
    // statement that would end the section, or inside a comment.
    enum class EntityResult { Entity, EndOfSection, EndOfFile, Truncated, Malformed, TooLong };
    enum class StatementResult { Read, EndOfFile, TooLong };

    // Larger files are refused from their size, unread: the models of whole large buildings stay
    // well below it.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} << 20;
    static constexpr std::size_t kMaxStatement = 4100;
    static constexpr std::size_t kMaxKeyword = 1024;
    static constexpr std::size_t kMaxParameters = std::size_t{1} << 20;

    // With `ui`, reading a file shows its progress in a window in front of `mainWindow`.
    explicit CStepReader(CAppContext& app, CUiContext* ui = nullptr, CWnd* mainWindow = nullptr);

    // 1 when the data section was read to its end (its ENDSEC, or the end of the file after an
    // entity); 0 otherwise, with a message when the file could not be opened or read, is larger
    // than kMaxFileBytes (its size and the limit in the message) or ends inside an entity, a
    // string or a comment, or after the user stopped the reading.
    int Read(const std::string& path);
    // The same for a stream of `length` bytes. `progress`, when given, hears of every entity and
    // may stop the reading.
    int Read(std::istream& input, std::uint64_t length, IIfcReadProgress* progress = nullptr);
    // Sets the length unit and the true north, resolves every building and appends it to
    // `buildings`; the first project, or null.
    CIFCProject* ResolveModel(std::vector<CIFCBuilding*>& buildings);
    // Deletes every object read.
    void DeleteAll();

    // The statement level, on the stream given to Read or to Open.
    void Open(std::istream& input, std::uint64_t length);
    // False, after its message, when the header's seven statements are not there in order.
    bool CheckHeader();
    // The next statement up to its ";", without white space and comments outside strings.
    StatementResult ReadStatement(std::string& statement, std::size_t limit);
    // The next entity's number, keyword and parameter text, or the end of the section.
    EntityResult ReadEntity();
    // Files the entity just read when its keyword is one the reader keeps.
    void CreateEntity();

    std::uint32_t GetEntityNumber() const { return entityNumber; }
    const std::string& GetKeyword() const { return keyword; }
    const std::string& GetParameters() const { return parameters; }
    std::uint64_t GetBytesRead() const { return bytesRead; }
    std::uint64_t GetFileLength() const { return fileLength; }

private:
    // The entities up to the end of the section or of the file: Read's result.
    int ReadDataSection(IIfcReadProgress* progress);
    int Next();
    int Peek();
    // The next character that is neither white space nor inside a comment; kEnd at the end of the
    // file, kEndInComment when it ends inside a comment.
    int NextSignificant();
    static constexpr int kEnd = -1;
    static constexpr int kEndInComment = -2;
    // Skips a comment whose "/*" was just taken; false when the file ends inside it.
    bool SkipComment();
    EntityResult ReadEntityNumber();
    EntityResult ReadSectionEnd();
    EntityResult ReadKeyword();
    void ShowMessage(const char* text) const;

    CAppContext& app;
    CIfcModel& model;
    CUiContext* ui;
    CWnd* mainWindow;
    std::streambuf* input = nullptr;
    std::uint64_t fileLength = 0;
    std::uint64_t bytesRead = 0;
    std::uint32_t entityNumber = 0;
    bool endOfSection = false;
    std::string statement;
    std::string keyword;
    std::string parameters;
};
