#pragma once
// The main window of `sktax gui`: the return's own information and every form of the return as
// pages in tabs, a summary always in view, and the checks' messages. An edit recalculates the
// return at once and every page shows the new figures; an entry that is refused, capped or
// replaced by the calculation is told at the field and under the tabs. File > New, Open,
// Save, Save As, Export PDF and Print.

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class BaseTaxPage;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QDockWidget;
class QTextBrowser;
class CField;
class QPagedPaintDevice;
class QTabWidget;
class CFloatField;
class QUndoStack;
class QMenu;
class HouseholdPanel;
class ReturnDocument;
class ReturnInfoPage;
struct ReturnInput;

class ReturnWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReturnWindow(const QString& modulePath, QWidget* parent = nullptr);
    ~ReturnWindow() override;

    // Shows the return of `file` in place of the one shown. When the file is refused, keeps
    // what is shown and answers false with the fault's line in `error`.
    bool openFile(const QString& file, QString* error);
    // Shows an empty 2020 return, without a file yet. False, with the reason, when the module
    // cannot be loaded.
    bool newFile(QString* error);
    // Writes the return as it stands to `file`, whole or not at all; it becomes the window's file.
    bool saveFile(const QString& file, QString* error);
    // Writes the printed return into the PDF `file`, whole or not at all; never over the return's file.
    bool exportPdfFile(const QString& file, QString* error);
    // Writes the return's e-file lines, as `sktax calc --efile` writes them, into `file`.
    bool exportEfileFile(const QString& file, QString* error);
    // Shows a new return started from last year's return `file`, as `sktax rollover` starts it.
    bool newFromLastYearFile(const QString& file, QString* error);
    // Stores the entry being typed, as leaving its field would. False when it is refused.
    bool commitEntry();
    // The entries accepted since the return was opened, to undo and redo.
    QUndoStack* undoStack() const { return m_undo; }
    // The return files opened or saved last, the latest first.
    QStringList recentFiles() const;
    // The open messages and notices, one a line, or that the return is ready to file.
    QString readyToFileText() const;

    const QString& fileName() const { return m_file; }
    ReturnDocument* document() const;
    QTabWidget* tabs() const { return m_tabs; }
    ReturnInfoPage* informationPage() const { return m_info; }
    // The coupled spouse's own information, in its tab while the return has the spouse's return.
    ReturnInfoPage* spouseInformationPage() const { return m_spouseInfo; }
    // What the household's returns need told or offered, and the Forms menu.
    HouseholdPanel* household() const { return m_household; }
    // The page in view, or the tab at `index`, is one of the coupled spouse's return.
    bool showingSpouse() const;
    bool isSpouseTab(int index) const;
    // Puts the spouse's information tab before the spouse's forms, or takes it out without a
    // spouse's return.
    void showSpouseInformation();
    // The return as it stands, changed by `change` (which may refuse, saying why), built and shown
    // again with what was entered kept; false with the reason when it is not.
    bool changeReturn(const std::function<bool(ReturnInput&, QString*)>& change, QString* error);
    // The page shown for a form's page, of the taxpayer or the spouse; null when none is.
    BaseTaxPage* page(const QString& formKey, int pageNumber, bool spouse = false) const;
    // The checks' messages of the last calculation, then the notices about its entries, as listed.
    QListWidget* messages() const { return m_messages; }
    // The summary in view: taxable income, line 80, number of messages (and of notices).
    QLabel* summary() const { return m_summary; }
    // The last notice about an entry, under the tabs ("" when none).
    QString notice() const;
    // Why the focused amount is what it is, as the Explanation panel shows it ("" when no
    // amount has the focus).
    QString explanation() const;
    QDockWidget* explanationPanel() const { return m_explanationDock; }
    // True when the calculation always sets the amount `fieldName` of the form's page.
    bool isCalculatedAmount(const QString& formKey, const QString& fieldName, bool spouse = false) const;

    // Loads Qt's own French texts (buttons of standard boxes, dialogs) when the pages are French.
    static void useQtTranslations();

public Q_SLOTS:
    void newReturn();
    // File > Open: asks for a file, then opens it as openFileShowingFault() does.
    void open();
    // Opens `file`; a refused file gets a message box saying where and what is wrong.
    bool openFileShowingFault(const QString& file);
    bool save();
    bool saveAs();
    void exportPdf();
    void print();
    void exportEfile();
    void newFromLastYear();
    void showReadyToFile();
    void about();
    void aboutReturnFile();
    // Goes to the form and field that a message names, where it names one.
    void goToMessage(QListWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Document;
    struct PendingEntry {
        QPointer<BaseTaxPage> page;
        QString name;
        double entered = 0;
    };

    bool adopt(std::unique_ptr<Document> document, const QString& file, bool modified);
    void showPages();
    void clearPages();
    void returnChanged();
    void informationEdited();
    void spouseInformationEdited();
    void showMessages();
    void showSummary();
    void updateTitle();
    void showFault(const QString& title, const QString& text);
    void tell(QWidget* field, const QString& text);
    void entryRefused(BaseTaxPage* page, const QString& fieldName, const QString& message);
    void findCalculatedAmounts();
    void markAmounts(BaseTaxPage* page, int returnIndex);
    void keepValues();
    // The explanation of the amount `widget` of a page of this window; "" for any other widget.
    QString explanationOf(QWidget* widget) const;
    void explainFocused(QWidget* widget);
    QString tabLabel(const QString& formKey, int pageNumber, int pageCount, bool spouse) const;
    bool render(QPagedPaintDevice& device, QString* error);
    // False when the user keeps the changes unsaved and stays.
    bool mayDiscardChanges();

    // Entries: typed, committed, refused when negative, undone and redone (EntryCommit.cpp,
    // UndoEntries.cpp).
    class EntryStep;
    class InformationStep;
    void watchTyping(QWidget* editor);
    // Undo and Redo in a field with nothing typed are the window's, not the field's.
    bool undoesAnEntry(QObject* watched, QEvent* event) const;
    void watchEntries(BaseTaxPage* page);
    void entryTyped();
    void entryLeft();
    bool refuseNegative(BaseTaxPage* page, const QString& name, CFloatField* amount, double entered, double old);
    bool refuseNegativeInformation(ReturnInfoPage* page, ReturnInput before, ReturnInput now);
    // The return and form of a page: false when the page shows none of this document's forms.
    bool placeOf(const BaseTaxPage* page, size_t* returnIndex, QString* formKey) const;
    void recordEntry(BaseTaxPage* page, const QString& name, const QVariant& before);
    void recordStep(size_t returnIndex, const QString& formKey, const QString& path, const QVariant& before,
                    const QVariant& after, const QString& text);
    // The taxpayer's information, or the coupled spouse's own when `spouse`.
    void recordInformation(ReturnInput before, ReturnInput after, bool spouse = false);
    void applyEntry(size_t returnIndex, const QString& formKey, const QString& path, const QVariant& value);
    void applyInformation(const ReturnInput& input, bool spouse);
    void clearNotice();
    void explainAgain();
    void keepExplainedPlace();
    void findExplainedPlace();
    QString askOutputName(const QString& title, const QString& suggested, const QString& filter,
                          const QString& suffix);
    // False, with the reason, when `file` is the return's own file.
    bool notTheReturnFile(const QString& file, QString* error) const;
    void addRecentFile(const QString& file);
    void showRecentFiles();

    QString m_modulePath;
    QString m_file;
    std::unique_ptr<Document> m_document;
    QTabWidget* m_tabs;
    ReturnInfoPage* m_info;
    ReturnInfoPage* m_spouseInfo;
    QWidget* m_spouseInfoArea;
    HouseholdPanel* m_household;
    QListWidget* m_messages;
    QLabel* m_summary;
    QLabel* m_notice;
    QAction* m_saveAction;
    QAction* m_saveAsAction;
    QAction* m_exportAction;
    QAction* m_printAction;
    PendingEntry m_pending;
    QDockWidget* m_explanationDock;
    QMetaObject::Connection m_focusWatch;
    QTextBrowser* m_explanation;
    QString m_explanationText;
    // Every amount as the last accepted calculation left it: what a refused entry puts back.
    std::unordered_map<const CField*, double> m_values;
    // Per return, "FORM/fld_x" of every editable amount the calculation always sets.
    std::vector<QSet<QString>> m_calculated;

    QUndoStack* m_undo;
    QMenu* m_recentMenu = nullptr;
    QAction* m_efileAction = nullptr;
    QAction* m_readyAction = nullptr;
    // Counted up by every calculation and by every refusal of an entry.
    int m_calculations = 0;
    int m_refusals = 0;
    bool m_typing = false;
    bool m_modifiedBeforeTyping = false;
    int m_typedAt = 0;
    bool m_undoing = false;
    QPointer<QWidget> m_noticeAt;
    // The amount the Explanation panel explains.
    QPointer<QWidget> m_explained;
    struct ExplainedPlace {
        QString form;
        int page = 0;
        bool spouse = false;
        QString name;
    } m_explainedPlace;
};
