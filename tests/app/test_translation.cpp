// SPDX-License-Identifier: GPL-3.0-or-later
// The designer in German: each window and message box of the main flows is
// built once in English and once in German, and every text of it, widget by
// widget, must differ between the two unless it is a word both languages
// share. The system is German (CMake sets the locale); the setting
// [Application] Language follows it when empty and "en" keeps the English
// source texts.
#include "app/aboutbox.h"
#include "app/helpwindow.h"
#include "app/translations.h"
#include "app/tsmain.h"
#include "app/userdialogs.h"
#include "editor/pageeditor.h"
#include "editor/sample.h"
#include "scripteddialogs.h"
#include "shell/versioncheck.h"
#include "support/httpserver.h"
#include "support/testenv.h"
#include "views/pageswindow.h"
#include "views/palette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

using namespace vyx;
using namespace vyx::test;

namespace {

// Every text a widget tree shows, keyed by where it is: the path of object
// names (class and place among its siblings where there is none) and the
// property. Two windows built alike have the same keys.
using Texts = QMap<QString, QString>;

void collect(Texts& texts, const QString& where, const QObject* object);

void add(Texts& texts, const QString& key, const QString& text)
{
    if (!text.isEmpty())
        texts.insert(key, text);
}

void collectAction(Texts& texts, const QString& where, const QAction* action)
{
    add(texts, where + QStringLiteral(":text"), action->text());
    add(texts, where + QStringLiteral(":toolTip"), action->toolTip());
    if (const QMenu* menu = action->menu())
        collect(texts, where + QStringLiteral("/menu"), menu);
}

void collectWidget(Texts& texts, const QString& where, const QWidget* widget)
{
    add(texts, where + QStringLiteral(":toolTip"), widget->toolTip());
    add(texts, where + QStringLiteral(":whatsThis"), widget->whatsThis());
    if (widget->isWindow())
        add(texts, where + QStringLiteral(":windowTitle"), widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        add(texts, where + QStringLiteral(":text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(texts, where + QStringLiteral(":text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        add(texts, where + QStringLiteral(":title"), group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        add(texts, where + QStringLiteral(":title"), menu->title());
    if (const auto* message = qobject_cast<const QMessageBox*>(widget))
        add(texts, where + QStringLiteral(":message"), message->text());
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(texts, where + QStringLiteral(":tab%1").arg(i), tabs->tabText(i));
            add(texts, where + QStringLiteral(":tabToolTip%1").arg(i), tabs->tabToolTip(i));
        }
    }
    if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
        for (int i = 0; i < tree->columnCount(); ++i)
            add(texts, where + QStringLiteral(":header%1").arg(i), tree->headerItem()->text(i));
    }
    const QList<QAction*> actions = widget->actions();
    for (int i = 0; i < actions.size(); ++i)
        collectAction(texts, where + QStringLiteral("/action%1").arg(i), actions[i]);
}

void collect(Texts& texts, const QString& where, const QObject* object)
{
    if (const auto* widget = qobject_cast<const QWidget*>(object))
        collectWidget(texts, where, widget);
    if (const auto* shortcut = qobject_cast<const QShortcut*>(object))
        add(texts, where + QStringLiteral(":whatsThis"), shortcut->whatsThis());
    QHash<QString, int> seen;
    for (const QObject* child : object->children()) {
        QString name = child->objectName();
        if (name.isEmpty()) {
            const QString type = QString::fromLatin1(child->metaObject()->className());
            name = type + QLatin1Char('#') + QString::number(seen[type]++);
        }
        collect(texts, where + QLatin1Char('/') + name, child);
    }
}

Texts textsOf(const QObject* root)
{
    Texts texts;
    collect(texts, root->objectName(), root);
    return texts;
}

// Words German writes as English does: item and instrument names, units,
// abbreviations. Texts without a letter (numbers, "+"), item names ("VF01") and
// the ports of the COM menu, as the settings file names them, need no entry.
bool sameInBoth(const QString& text)
{
    static const QStringList words = {
        QStringLiteral("OK"),         QStringLiteral("X"),          QStringLiteral("Y"),
        QStringLiteral("X:"),         QStringLiteral("Y:"),         QStringLiteral("Position X"),
        QStringLiteral("Position Y"), QStringLiteral("Normal"),     QStringLiteral("48 px"),
        QStringLiteral("72 px"),      QStringLiteral("Variometer"), QStringLiteral("Vario netto"),
        QStringLiteral("Navigation"), QStringLiteral("GPS"),        QStringLiteral("HSI"),
        QStringLiteral("CTR"),        QStringLiteral("Bluetooth"),  QStringLiteral("Wind"),
        QStringLiteral("Plotter"),    QStringLiteral("Follow Me"),  QStringLiteral("Abcd")};
    static const QRegularExpression noWord(
        QStringLiteral("^(\\P{L}*|V[FT]\\d+|COM\\d+|Autosearch)$"));
    return words.contains(text) || noWord.match(text).hasMatch();
}

// The entries the German build shows as the English one does.
QStringList untranslated(const Texts& english, const Texts& german)
{
    QStringList found;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (english.value(it.key()) == it.value() && !sameInBoth(it.value()))
            found << it.key() + QStringLiteral(" = ") + it.value();
    }
    return found;
}

// The text whose key ends with `end`.
QString valueAt(const Texts& texts, const QString& end)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.key().endsWith(end))
            return it.value();
    }
    return QString();
}

// The language chosen as a user chooses it, in the settings file, installed
// for the life of the object.
std::unique_ptr<Translations> useLanguage(const QString& language)
{
    QSettings(Settings::defaultPath(), QSettings::IniFormat)
        .setValue(QStringLiteral("Application/Language"), language);
    return std::make_unique<Translations>(Settings().language());
}

// Answers each message box as it opens with Escape (No, Cancel or OK), after
// taking its texts.
class BoxCatcher
{
public:
    BoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            const Texts texts = textsOf(box);
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                m_texts.insert(QStringLiteral("box%1/").arg(m_boxes) + it.key(), it.value());
            ++m_boxes;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        m_timer.start(10);
    }

    int boxes() const { return m_boxes; }
    const Texts& texts() const { return m_texts; }

private:
    QTimer m_timer;
    Texts m_texts;
    int m_boxes = 0;
};

// The main window with real message boxes, in a private home.
struct Designer
{
    BoxMessages messages{nullptr};
    ScriptedDialogs dialogs;
    std::unique_ptr<TSMain> window;

    Designer()
    {
        writeVersionsHost(unusedHost());
        window = std::make_unique<TSMain>(messages, dialogs);
        messages.setParent(window.get());
        window->show();
    }

    bool ready() const
    {
        return QTest::qWaitForWindowExposed(window.get()) &&
               QTest::qWaitFor([this] { return !window->versionsCheckRunning(); }, 30000);
    }

    void place(const QString& sampleName) const
    {
        const std::optional<Sample> sample = window->samplePalette()->sampleNamed(sampleName);
        QVERIFY2(sample, qPrintable(sampleName));
        window->editor()->GenericOnDblClick(*sample);
    }

    void click(const char* name) const
    {
        QTest::mouseClick(window->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    }
};

// The main flows that end in a message box.
enum class Flow
{
    CloseWithUnsavedChanges,
    OpenDamagedFile,
    SaveFails,
    DeleteItems
};

void run(Flow flow, Designer& designer, const QString& folder)
{
    switch (flow) {
    case Flow::CloseWithUnsavedChanges:
        designer.place(QStringLiteral("img23"));
        designer.window->close();
        return;
    case Flow::OpenDamagedFile: {
        const QString damaged = folder + QStringLiteral("/damaged.dat");
        writeFileBytes(damaged, QByteArray(100, 'x'));
        designer.dialogs.openAnswers << damaged;
        designer.click("pnopen");
        return;
    }
    case Flow::SaveFails:
        designer.place(QStringLiteral("img23"));
        designer.dialogs.saveAnswers
            << SaveChoice{folder + QStringLiteral("/no such folder/page.dat"), SaveType::PageFile};
        designer.click("pnsave");
        return;
    case Flow::DeleteItems:
        designer.place(QStringLiteral("img23"));
        designer.place(QStringLiteral("img26"));
        designer.window->editor()->selectAll();
        designer.window->editor()->deleteSelected();
        return;
    }
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void windowsShowNoEnglishText();
    void messageBoxesShowNoEnglishText_data();
    void messageBoxesShowNoEnglishText();

private:
    static void verifyTranslated(const Texts& english, const Texts& german);
    // The main window with its menus, the Pages window, the help window and
    // the About box, in the language of the setting.
    Texts windowTexts(const QString& language);
    Texts boxTexts(const QString& language, Flow flow);

    TestHome m_home;
};

Texts TestTranslation::windowTexts(const QString& language)
{
    const auto translations = useLanguage(language);
    Designer designer;
    if (!designer.ready())
        return {};
    Texts texts = textsOf(designer.window.get());
    PageEditor* editor = designer.window->editor();
    texts.insert(textsOf(editor->pageMenu()));
    texts.insert(textsOf(editor->itemMenu()));
    PagesWindow* pages = designer.window->pagesWindow();
    pages->show();
    texts.insert(textsOf(pages));
    designer.window->showHelp();
    texts.insert(textsOf(designer.window->helpWindow()));
    const AboutBox about(AboutFacts{QStringLiteral("1.2.0"), m_home.path(), m_home.configDir(),
                                    startupCheckText(StartupCheck::On)},
                         nullptr);
    texts.insert(textsOf(&about));
    return texts;
}

void TestTranslation::windowsShowNoEnglishText()
{
    const Texts english = windowTexts(QStringLiteral("en"));
    const Texts german = windowTexts(QStringLiteral("de"));
    // "en" keeps the source texts; the first tab tells the two apart.
    const QString firstTab = QStringLiteral("/PageControl1/qt_tabwidget_tabbar:tab0");
    QCOMPARE(valueAt(english, firstTab), QStringLiteral("Page designer"));
    QCOMPARE(valueAt(german, firstTab), QStringLiteral("Seiten entwerfen"));
    // The guide is English yet: the translated About box says so.
    const QString aboutText = QStringLiteral("/aboutText:text");
    QVERIFY(valueAt(german, aboutText).contains(QStringLiteral("Anleitung")));
    QVERIFY(!valueAt(english, aboutText).contains(QStringLiteral("guide")));
    QVERIFY(windowTexts(QString()) == german);
    verifyTranslated(english, german);
}

void TestTranslation::verifyTranslated(const Texts& english, const Texts& german)
{
    QVERIFY2(!english.isEmpty() && !german.isEmpty(), "nothing was shown");
    QCOMPARE(QList<QString>(german.keyBegin(), german.keyEnd()),
             QList<QString>(english.keyBegin(), english.keyEnd()));
    const QStringList left = untranslated(english, german);
    for (const QString& entry : left)
        qWarning("untranslated: %s", qPrintable(entry));
    QVERIFY(left.isEmpty());
}

Texts TestTranslation::boxTexts(const QString& language, Flow flow)
{
    const auto translations = useLanguage(language);
    Designer designer;
    if (!designer.ready())
        return {};
    BoxCatcher catcher;
    run(flow, designer, m_home.documentsDir());
    if (!QTest::qWaitFor([&catcher] { return catcher.boxes() > 0; }))
        return {};
    return catcher.texts();
}

void TestTranslation::messageBoxesShowNoEnglishText_data()
{
    QTest::addColumn<Flow>("flow");
    QTest::newRow("unsaved changes on close") << Flow::CloseWithUnsavedChanges;
    QTest::newRow("open a damaged file") << Flow::OpenDamagedFile;
    QTest::newRow("a failed save") << Flow::SaveFails;
    QTest::newRow("delete items") << Flow::DeleteItems;
}

void TestTranslation::messageBoxesShowNoEnglishText()
{
    QFETCH(Flow, flow);
    verifyTranslated(boxTexts(QStringLiteral("en"), flow), boxTexts(QStringLiteral("de"), flow));
}

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
