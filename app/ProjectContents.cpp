// app/ProjectContents.cpp: making a new project apart from the document, and the element services meanwhile.
#include "app/ProjectContents.h"

#include "app/TERVAKApp.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "platform/AppContext.h"
#include "ui/UiContext.h"

// Builds the first elements of a new project and serves as their document until the real one takes
// them. Both roots draw ids from one counter, which MakeIdsUnique later works through across the
// two trees together, while messages, names and the program context are passed on from the
// application.
CProjectContents::CProjectContents(CTERVAKApp& app)
    : expert(std::make_unique<CExpert>(app.GetExpert())), app(app) {}

// The trees go while the set still answers their elements' calls.
CProjectContents::~CProjectContents() {
    closing = true;
    // Left to member destruction, the error list, declared after the trees, would be gone before
    // them.
    climate.reset();
    project.reset();
}

void CProjectContents::StartNewProject() {
    // The counter is not reset here, so the ids start at 0 only in an unused set.
    climate = std::make_unique<CClimate>(this, app.GetClimateList());
    project = std::make_unique<CProject>(this);
    app.Context().State<CElementMakers>().Make(ElementType::Energy, *project);
}

bool CProjectContents::MakeIdsUnique() {
    CInputPage* const roots[] = {climate.get(), project.get()};
    return CInputPage::MakeIdsUnique(roots, nextElementId);
}

void CProjectContents::SetCurrentElement(const CInputPage* element) {
    // Null keeps the last element's id.
    if (element != nullptr) {
        currentElementId = element->GetId();
    }
}

CErrorList& CProjectContents::CheckInput(int mode) {
    inputErrors.StartCheck();
    if (project != nullptr) {
        project->Validate(inputErrors, mode);
    }
    return inputErrors;
}

void CProjectContents::ShowMessage(const std::string& text) {
    app.Ui().ShowMessage(text);
}

std::string CProjectContents::GetUserName() const {
    return app.GetUserName();
}

std::string CProjectContents::GetCompanyName() const {
    return app.GetCompanyName();
}

CAppContext* CProjectContents::GetAppContext() const {
    return &app.Context();
}
