#pragma once
// The main window of `sktax gui`: every form of a return as pages in tabs. An edit on a page
// recalculates the return at once and every page shows the new figures; File > Open, Save and
// Save As read and write the return file.

#include <QMainWindow>
#include <QString>

#include <memory>

class BaseTaxPage;
class QListWidget;
class QTabWidget;
class ReturnDocument;

class ReturnWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReturnWindow(const QString& modulePath, QWidget* parent = nullptr);
    ~ReturnWindow() override;

    // Shows the return of `file` in place of the one shown. When the file is refused, keeps
    // what is shown and answers false with the fault's line in `error`.
    bool openFile(const QString& file, QString* error);
    // Writes the return as it stands to `file`, whole or not at all; it becomes the window's file.
    bool saveFile(const QString& file, QString* error);

    const QString& fileName() const { return m_file; }
    ReturnDocument* document() const;
    QTabWidget* tabs() const { return m_tabs; }
    // The page shown for a form's page, of the taxpayer or the spouse; null when none is.
    BaseTaxPage* page(const QString& formKey, int pageNumber, bool spouse = false) const;
    // The checks' messages of the last calculation, as listed.
    QListWidget* messages() const { return m_messages; }

public Q_SLOTS:
    // File > Open: asks for a file, then opens it as openFileShowingFault() does.
    void open();
    // Opens `file`; a refused file gets a message box saying where and what is wrong.
    bool openFileShowingFault(const QString& file);
    bool save();
    bool saveAs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Document;

    void showPages();
    void clearPages();
    void returnChanged();
    void showMessages();
    void updateTitle();
    void showFault(const QString& title, const QString& text);
    // False when the user keeps the changes unsaved and stays.
    bool mayDiscardChanges();

    QString m_modulePath;
    QString m_file;
    std::unique_ptr<Document> m_document;
    QTabWidget* m_tabs;
    QListWidget* m_messages;
    QAction* m_saveAction;
    QAction* m_saveAsAction;
};
