// qt/QtPrintSetupDialog.h: the print setup: the printer, its paper and the orientation.
#pragma once

#include <QDialog>
#include <QPageSize>
#include <QStringList>

class QComboBox;
class QFormLayout;
class QLabel;
class QPrinter;
class QRadioButton;

// The entry that stands for the PDF file printing writes where the machine has no printer.
inline constexpr const char* kPdfFileEntry = "PDF-fil";

// "Skriveroppsett": the machine's printers (or, without any, the PDF file the pages go to), the
// chosen one's paper sizes and the orientation, with "OK" and "Avbryt". It starts on what
// `printer` holds and changes nothing itself: OK leaves the choice for `Apply`.
class CQtPrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    CQtPrintSetupDialog(const QPrinter& printer, const QStringList& printers, QWidget* parent = nullptr);

    // The chosen printer (a PDF file without margins when there is none), paper and orientation.
    void Apply(QPrinter& printer) const;

    QComboBox& Printers() const { return *printerNames; }
    QComboBox& Papers() const { return *papers; }
    QRadioButton& Landscape() const { return *landscape; }

private:
    QWidget* MakePrinterGroup(const QPrinter& printer, const QStringList& printers);
    QWidget* MakePaperGroup(const QPrinter& printer);
    // The paper sizes of the chosen printer, keeping the chosen size where it has it.
    void FillPapers(const QPageSize& wanted);
    void ShowPrinter();
    bool ToFile() const;

    QFormLayout* printerForm = nullptr;
    QComboBox* printerNames = nullptr;
    QLabel* printerType = nullptr;
    QLabel* printerPlace = nullptr;
    QComboBox* papers = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
};
