// qt/QtPrintPreview.h: the print preview window with its Norwegian button bar.
#pragma once

#include <QDialog>

#include <memory>

class CQtPrinting;
class IPrintable;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QVBoxLayout;

// Shows the pages as the default printer (or the printer `like` names, on its paper) lays them
// out, one or two at a time. "&Utskrift..." accepts (the caller then prints through the print
// dialog); "&Lukk" rejects.
class CQtPrintPreview : public QDialog {
    Q_OBJECT

public:
    CQtPrintPreview(const CQtPrinting& printing, IPrintable& document, QWidget* parent = nullptr,
                    const QPrinter* like = nullptr);
    ~CQtPrintPreview() override;

    QPrintPreviewWidget& View() const { return *view; }
    int GetCurrentPage() const;

private:
    void AddButtons(QVBoxLayout& layout);
    void Step(int pages);
    void ToggleTwoPages();
    void ShowPageNumber();

    const CQtPrinting& printing;
    IPrintable& document;
    std::unique_ptr<QPrinter> printer;
    QPrintPreviewWidget* view = nullptr;
    QPushButton* twoPages = nullptr;
    QPushButton* next = nullptr;
    QPushButton* previous = nullptr;
    QLabel* pageNumber = nullptr;
    bool showingTwo = false;
};
