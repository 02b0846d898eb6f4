// ui/Help.h: the help service: opens a topic of the program's help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CUiContext;

inline constexpr std::string_view kHelpFailedMessage = "Kan ikke åpne hjelpevindu.";

// `helpPath` is the help file followed by its topic ("TERVAK.chm::/html/zone.htm"). False
// when no help window opens.
class IHelp {
public:
    virtual ~IHelp() = default;
    virtual bool DisplayTopic(std::string_view helpPath) = 0;
};

// The test double: a log of the topics asked for; it can be made to fail.
class CRecordingHelp : public IHelp {
public:
    bool DisplayTopic(std::string_view helpPath) override {
        topics.emplace_back(helpPath);
        return !failing;
    }
    void SetFailing(bool on) { failing = on; }
    const std::vector<std::string>& GetTopics() const { return topics; }

private:
    std::vector<std::string> topics;
    bool failing = false;
};

// Opens the topic; when no help window opens, tells the user "Kan ikke åpne hjelpevindu."
// and returns false.
bool ShowHelpTopic(CUiContext& ui, std::string_view helpPath);
