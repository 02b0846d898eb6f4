// platform/AppContext.h: the one application context: the services and the program-wide state.
#pragma once

#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/LayeredSettings.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

// What a program, or a test, hands to the code that needs the outside world or state that lives
// as long as the program. It refers to the services, which its maker owns, and owns the state
// objects: each subsystem declares its state type in its own folder and reaches the one object
// of that type with `context.State<CSomething>()`, made default-constructed on first use.
// State objects are destroyed in the reverse order of their making.
class CAppContext {
public:
    CAppContext(IClock& clock, IMessageBox& messageBox, IProcessLauncher& launcher,
                CLayeredSettings& settings, const CDataPaths& paths)
        : clock(clock), messageBox(messageBox), launcher(launcher), settings(settings), paths(paths) {}
    ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    IClock& Clock() const { return clock; }
    IMessageBox& MessageBox() const { return messageBox; }
    IProcessLauncher& Launcher() const { return launcher; }
    CLayeredSettings& Settings() const { return settings; }
    const CDataPaths& Paths() const { return paths; }

    template <class T> T& State() {
        const std::type_index type(typeid(T));
        for (const auto& [stored, holder] : states) {
            if (stored == type) {
                return static_cast<CHolder<T>&>(*holder).value;
            }
        }
        auto holder = std::make_unique<CHolder<T>>();
        T& value = holder->value;
        states.emplace_back(type, std::move(holder));
        return value;
    }

private:
    struct CHolderBase {
        virtual ~CHolderBase() = default;
    };
    template <class T> struct CHolder : CHolderBase { T value{}; };

    IClock& clock;
    IMessageBox& messageBox;
    IProcessLauncher& launcher;
    CLayeredSettings& settings;
    const CDataPaths& paths;
    std::vector<std::pair<std::type_index, std::unique_ptr<CHolderBase>>> states;
};
