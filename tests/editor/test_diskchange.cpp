// SPDX-License-Identifier: GPL-3.0-or-later
// The page's document and the set's document when another program changes
// their file: the same rule for both, driven without a window. Nothing unsaved:
// the file's version is taken; unsaved changes: asked once per version, and
// kept changes stay marked modified, undo or not; nothing written over a
// changed file without asking.
#include "editor/setdocument.h"
#include "editorcore.h"
#include "model/pageset.h"
#include "support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace vyx;
using namespace vyx::test;

namespace {

// One of the two documents, as the test drives it.
class Subject
{
public:
    virtual ~Subject() = default;
    virtual RecordingMessages& messages() = 0;
    virtual QString file() const = 0;
    // The bytes of a version of the file; version 1 is the one opened.
    virtual QByteArray version(int number) const = 0;
    virtual bool open() = 0;
    // One step of the document's history.
    virtual void edit() = 0;
    virtual void undo() = 0;
    virtual bool isModified() const = 0;
    // What its file would hold, saved now.
    virtual QByteArray shown() const = 0;
    virtual void followDisk() = 0;
    virtual bool save() = 0;
};

// A set of twelve slots; version n names pn.dat in slot 1.
class SetSubject : public Subject
{
public:
    RecordingMessages& messages() override { return m_messages; }
    QString file() const override { return m_folder.filePath(QStringLiteral("comp.vyxset")); }
    QByteArray version(int number) const override { return pageSetFileBytes(file(), set(number)); }
    bool open() override
    {
        writeFileBytes(file(), version(1));
        return m_document.open(file());
    }
    void edit() override { m_document.swapSlots(0, 5); }
    void undo() override { m_document.history().undo(); }
    bool isModified() const override { return m_document.isModified(); }
    QByteArray shown() const override { return pageSetFileBytes(file(), m_document.set()); }
    void followDisk() override { m_document.followDisk(); }
    bool save() override { return m_document.save(); }

private:
    PageSet set(int number) const
    {
        PageSet set;
        set.name = QStringLiteral("comp");
        set.pages[0] = m_folder.filePath(QStringLiteral("p%1.dat").arg(number));
        return set;
    }

    QTemporaryDir m_folder;
    RecordingMessages m_messages;
    SetDocument m_document{Settings(m_folder.filePath(QStringLiteral("VyxPages.cfg"))), m_messages};
};

// A page; version n holds the free text "Vn".
class PageSubject : public Subject
{
public:
    RecordingMessages& messages() override { return m_core.messages; }
    QString file() const override { return m_folder.filePath(QStringLiteral("thermal.dat")); }
    QByteArray version(int number) const override
    {
        Page page;
        page.addItem(makeTextItem(1, 3, QStringLiteral("V%1").arg(number).toLatin1(), {5, 7}));
        return EncodePageFile(page);
    }
    bool open() override
    {
        writeFileBytes(file(), version(1));
        m_core.open(file());
        return m_core.document().fileName() == file();
    }
    void edit() override { QVERIFY(m_core.placeAt(QStringLiteral("img43"), QPoint(100, 20))); }
    void undo() override { m_core.document().undoStack().undo(); }
    bool isModified() const override { return m_core.modified(); }
    QByteArray shown() const override { return EncodePageFile(m_core.page()); }
    void followDisk() override { m_core.document().followDisk(); }
    bool save() override { return m_core.document().save(); }

private:
    QTemporaryDir m_folder;
    mutable EditorCore m_core;
};

std::unique_ptr<Subject> makeSubject(const QString& kind)
{
    if (kind == QLatin1String("set"))
        return std::make_unique<SetSubject>();
    return std::make_unique<PageSubject>();
}

enum class Change
{
    Rewrite,        // another version
    RewriteAsShown, // exactly what the document shows
    Delete
};

void changeFile(Subject& subject, Change change)
{
    switch (change) {
    case Change::Rewrite:
        writeFileBytes(subject.file(), subject.version(2));
        break;
    case Change::RewriteAsShown:
        writeFileBytes(subject.file(), subject.shown());
        break;
    case Change::Delete:
        QVERIFY(QFile::remove(subject.file()));
        break;
    }
}

const QStringList Kinds{QStringLiteral("set"), QStringLiteral("page")};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(vyx::Messages::DiskAnswer)

class TestDiskChange : public QObject
{
    Q_OBJECT
private slots:
    void followsTheFile_data();
    void followsTheFile();
    void keptChangesStayModifiedAndSaveAsks_data();
    void keptChangesStayModifiedAndSaveAsks();
    void saveAsksOverAnUnnoticedChange_data();
    void saveAsksOverAnUnnoticedChange();
    void questionNamesTheFile();
};

void TestDiskChange::followsTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Messages::DiskAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("showsTheFile"); // the file's version 2, or what was shown before
    QTest::addColumn<bool>("modified");
    using A = Messages::DiskAnswer;
    for (const QString& kind : Kinds) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(kind), name) << kind;
        };
        row("nothing unsaved, rewritten: read again")
            << false << Change::Rewrite << A::KeepShown << false << true << false;
        row("nothing unsaved, deleted: kept, and it differs")
            << false << Change::Delete << A::KeepShown << false << false << true;
        row("unsaved, rewritten, kept")
            << true << Change::Rewrite << A::KeepShown << true << false << true;
        row("unsaved, rewritten, loaded")
            << true << Change::Rewrite << A::LoadFile << true << true << false;
        row("unsaved, rewritten as shown: saved")
            << true << Change::RewriteAsShown << A::LoadFile << false << false << false;
        row("unsaved, deleted: kept")
            << true << Change::Delete << A::LoadFile << false << false << true;
    }
}

void TestDiskChange::followsTheFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, edited);
    QFETCH(Change, change);
    QFETCH(Messages::DiskAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, showsTheFile);
    QFETCH(bool, modified);
    const std::unique_ptr<Subject> subject = makeSubject(kind);
    QVERIFY(subject->open());
    if (edited)
        subject->edit();
    QCOMPARE(subject->isModified(), edited);
    const QByteArray before = subject->shown();
    changeFile(*subject, change);
    subject->messages().diskAnswers = {answer};

    subject->followDisk();
    QCOMPARE(subject->messages().texts(RecordingMessages::ChangedFileQuestion).size(),
             asked ? 1 : 0);
    QCOMPARE(subject->shown(), showsTheFile ? subject->version(2) : before);
    QCOMPARE(subject->isModified(), modified);
    // A second look at the same file asks nothing more and changes nothing.
    subject->followDisk();
    QCOMPARE(subject->messages().entries.size(), asked ? 1 : 0);
    QCOMPARE(subject->isModified(), modified);
}

void TestDiskChange::keptChangesStayModifiedAndSaveAsks_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : Kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestDiskChange::keptChangesStayModifiedAndSaveAsks()
{
    QFETCH(QString, kind);
    const std::unique_ptr<Subject> subject = makeSubject(kind);
    QVERIFY(subject->open());
    subject->edit();
    changeFile(*subject, Change::Rewrite);
    subject->followDisk(); // kept: nobody answers otherwise
    QCOMPARE(subject->messages().texts(RecordingMessages::ChangedFileQuestion).size(), 1);

    // Back to what was opened: still not what the file holds now.
    subject->undo();
    QCOMPARE(subject->shown(), subject->version(1));
    QVERIFY(subject->isModified());

    // Saving over the other program's version asks; No writes nothing.
    subject->messages().confirmAnswers = {false};
    QVERIFY(!subject->save());
    QCOMPARE(subject->messages().texts(RecordingMessages::Confirmation).size(), 1);
    QCOMPARE(readFileBytes(subject->file()), subject->version(2));
    QVERIFY(subject->isModified());
    subject->messages().confirmAnswers = {true};
    QVERIFY(subject->save());
    QCOMPARE(readFileBytes(subject->file()), subject->version(1));
    QVERIFY(!subject->isModified());
    // Its own write is no change of another program's.
    subject->followDisk();
    QCOMPARE(subject->messages().texts(RecordingMessages::ChangedFileQuestion).size(), 1);
    QVERIFY(!subject->isModified());
}

void TestDiskChange::saveAsksOverAnUnnoticedChange_data()
{
    keptChangesStayModifiedAndSaveAsks_data();
}

void TestDiskChange::saveAsksOverAnUnnoticedChange()
{
    QFETCH(QString, kind);
    const std::unique_ptr<Subject> subject = makeSubject(kind);
    QVERIFY(subject->open());
    subject->edit();
    // Changed, and saved before any notice came.
    changeFile(*subject, Change::Rewrite);
    QVERIFY(!subject->save());
    QCOMPARE(subject->messages().texts(RecordingMessages::Confirmation).size(), 1);
    QCOMPARE(readFileBytes(subject->file()), subject->version(2));
    // A file that is gone is simply written again.
    changeFile(*subject, Change::Delete);
    QVERIFY(subject->save());
    QCOMPARE(subject->messages().texts(RecordingMessages::Confirmation).size(), 1);
    QCOMPARE(readFileBytes(subject->file()), subject->shown());
}

void TestDiskChange::questionNamesTheFile()
{
    SetSubject set;
    QVERIFY(set.open());
    set.edit();
    changeFile(set, Change::Rewrite);
    set.followDisk();
    QCOMPARE(set.messages().texts(RecordingMessages::ChangedFileQuestion),
             QStringList{"comp.vyxset was changed by another program, and the changes made here "
                         "are not saved. Keep the changes made here, or load the file as it is "
                         "now?"});
    set.messages().confirmAnswers = {false};
    set.save();
    QCOMPARE(set.messages().texts(RecordingMessages::Confirmation),
             QStringList{"comp.vyxset was changed by another program since it was opened or "
                         "saved here. Write the version shown here over it?"});
}

QTEST_MAIN(TestDiskChange)
#include "test_diskchange.moc"
