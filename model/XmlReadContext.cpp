// model/XmlReadContext.cpp: the XML readers' view of the program's context.
#include "model/XmlReadContext.h"

#include "model/ElementXmlReaders.h"
#include "model/GbXmlUnits.h"
#include "platform/AppContext.h"

// Binds a read of project XML to the program's message box, unit factors and element readers; all
// are held as references, so `app` must outlive this object.
CXmlReadContext::CXmlReadContext(CAppContext& app)
    : app(app), messages(app.MessageBox()), units(app.State<CGbXmlUnits>()),
      readers(app.State<CElementXmlReaders>()) {}

void CXmlReadContext::ShowMessage(const std::string& text) const {
    messages.Show(text, "TERVAK", MessageButtons::Ok, MessageIcon::Warning);
}
