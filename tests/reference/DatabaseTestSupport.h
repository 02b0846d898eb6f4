// Test doubles and helpers for the component database: files, scripted questions and editors.
#pragma once

#include "model/InputPage.h"
#include "platform/Archive.h"
#include "platform/TestContext.h"
#include "reference/Database.h"
#include "reference/DatabaseEditor.h"
#include "reference/DatabaseItemQuestions.h"

#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace database_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a saved edit in which `replacement` took the place of `held` offers `element`: its answer
// (CInputPage::RebindDatabaseItem).
inline CInputPage* OfferReplacement(CInputPage& element, CDatabaseItem& replacement, const CDatabaseItem& held) {
    replacement.SetReplacedItem(&held);
    CInputPage* answer = element.RebindDatabaseItem(&replacement);
    replacement.SetReplacedItem(nullptr);
    return answer;
}

// One default item in every list, as a database gets when its file cannot be read.
inline DatabaseItemLists DefaultLists() {
    DatabaseItemLists lists;
    for (int i = 0; i < kDatabaseListCount; ++i) {
        lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
    }
    return lists;
}

// A new item of list `listIndex`'s class, as loading creates it (construction and layer type 0).
inline std::unique_ptr<CDatabaseItem> LoadingTemporary(int listIndex) {
    return std::unique_ptr<CDatabaseItem>(
        static_cast<CDatabaseItem*>(GetListClass(listIndex).createObject().release()));
}

// Answers the questions of a project load from queues and logs each question as
// "<name> (<caption>)". A queued empty name means "use the database's item"; a queued null
// replacement means "add the item". With nothing queued the first answer is taken.
class CScriptedQuestions : public IDatabaseItemQuestions {
public:
    std::deque<std::string> newNames;
    std::deque<CDatabaseItem*> replacements;
    std::vector<std::string> conflicts;
    std::vector<std::string> missing;

    bool AskForNewName(CDatabaseItem& projectItem, const CDatabaseItem&, std::string_view caption,
                       int) override {
        conflicts.push_back(projectItem.GetName() + " (" + std::string(caption) + ")");
        if (newNames.empty() || newNames.front().empty()) {
            Pop(newNames);
            return false;
        }
        projectItem.SetName(newNames.front());
        newNames.pop_front();
        return true;
    }

    CDatabaseItem* AskForReplacement(const CDatabaseItem& projectItem, std::string_view caption, int,
                                     std::string_view) override {
        missing.push_back(projectItem.GetName() + " (" + std::string(caption) + ")");
        CDatabaseItem* chosen = replacements.empty() ? nullptr : replacements.front();
        Pop(replacements);
        return chosen;
    }

private:
    template <class Queue> static void Pop(Queue& queue) {
        if (!queue.empty()) {
            queue.pop_front();
        }
    }
};

// An editor that runs the given edit on the working lists and answers with its result.
class CScriptedEditor : public IDatabaseEditor {
public:
    explicit CScriptedEditor(std::function<bool(DatabaseItemLists&)> edit) : edit(std::move(edit)) {}
    bool Run(DatabaseItemLists& workingLists) override { return edit(workingLists); }

private:
    std::function<bool(DatabaseItemLists&)> edit;
};

// The texts of every message box shown so far.
inline std::vector<std::string> Messages(const CScriptedMessageBox& messageBox) {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : messageBox.GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

} // namespace database_test
