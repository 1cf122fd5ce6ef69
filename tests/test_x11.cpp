// Qt first: X11's headers define names that Qt's use.
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include "designed_form.h"
#include "desktop_notification.h"
#include "x11_clipboard.h"
#include "x11_clipboard_owner.h"
#include "x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply->atom;
}

// Another program holding the clipboard (or PRIMARY), on a connection of its own: it offers its text in one form
// (UTF-8, or Latin-1 as STRING), whole or in pieces (an incremental transfer), or takes it and never answers.
class ClipboardOwner {
public:
    ClipboardOwner(const QByteArray& text, int pieceSize, bool answers, const char* form = "UTF8_STRING",
                   const char* selection = "CLIPBOARD")
        : connection(xcb_connect(nullptr, nullptr)),
          text(text),
          pieceSize(pieceSize),
          answers(answers),
          offered(atom(connection, form)),
          incremental(atom(connection, "INCR"))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t clipboard = atom(connection, selection);
        xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
        // Owner only once the server says so; a reader that asks before would find nobody under load.
        std::free(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr));
        notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { answerEvents(); });
    }

    ~ClipboardOwner()
    {
        notifier.reset();
        xcb_disconnect(connection);
    }

private:
    void answerEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if (answers && (event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                answerRequest(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            else if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                sendNextPiece(*reinterpret_cast<xcb_property_notify_event_t*>(event));
            std::free(event);
        }
        xcb_flush(connection);
    }

    void answerRequest(const xcb_selection_request_event_t& request)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.target == offered ? request.property : xcb_atom_t{XCB_ATOM_NONE};
        if (request.target == offered && text.size() <= pieceSize) {
            setProperty(request.requestor, request.property, offered, text);
        } else if (request.target == offered) {
            // Announces the size; the requestor deleting the announcement asks for the first piece.
            const uint32_t size = static_cast<uint32_t>(text.size());
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incremental, 32,
                                1, &size);
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
            sent = 0;
        }
        xcb_send_event(connection, 0, request.requestor, 0, reinterpret_cast<const char*>(&notify));
    }

    // Each piece once the requestor has taken the last; an empty piece ends the transfer.
    void sendNextPiece(const xcb_property_notify_event_t& notify)
    {
        if (notify.state != XCB_PROPERTY_DELETE || sent > text.size())
            return;
        const QByteArray piece = text.mid(sent, pieceSize);
        setProperty(notify.window, notify.atom, offered, piece);
        sent += piece.isEmpty() ? 1 : piece.size();
    }

    void setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QByteArray& value)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                            static_cast<uint32_t>(value.size()), value.constData());
    }

    xcb_connection_t* const connection;
    const QByteArray text;
    const qsizetype pieceSize;
    const bool answers;
    const xcb_atom_t offered;
    const xcb_atom_t incremental;
    qsizetype sent = 0;
    std::unique_ptr<QSocketNotifier> notifier;
};

// What each key gives on a US map, by which the events are written: "+Shift_L +a -a -Shift_L", "~20" a pause,
// "spare=adiaeresis" a key without characters mapped, "spare=none" given back.
std::map<KeyCode, QString> usNames;

QString written(const std::optional<std::vector<KeyEvent>>& events)
{
    if (!events)
        return u"none"_s;
    const auto name = [](KeyCode code) { return usNames.contains(code) ? usNames[code] : u"spare"_s; };
    QStringList words;
    for (const KeyEvent& event : *events) {
        if (event.kind == KeyEvent::Kind::Pause)
            words << u'~' + QString::number(event.pause.count());
        else if (event.kind == KeyEvent::Kind::Map)
            words << name(event.code) + u'='
                    + (event.symbol == NoSymbol ? u"none"_s : QString::fromLatin1(XKeysymToString(event.symbol)));
        else
            words << (event.kind == KeyEvent::Kind::Press ? u'+' : u'-') + name(event.code);
    }
    return words.join(u' ');
}

void setLayout(const QString& layout)
{
    QCOMPARE(QProcess::execute(u"setxkbmap"_s, {u"-layout"_s, layout}), 0);
}

// The clipboard owner's answer to a request for the target stamped with the time: its type and bytes, or none.
std::optional<std::pair<xcb_atom_t, QByteArray>> converted(xcb_connection_t* connection, xcb_window_t window,
                                                           xcb_atom_t target, xcb_timestamp_t time)
{
    xcb_convert_selection(connection, window, atom(connection, "CLIPBOARD"), target, atom(connection, "ANSWER"), time);
    xcb_flush(connection);
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(nullptr, &std::free);
    do
        event.reset(xcb_wait_for_event(connection));
    while ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY);
    const xcb_atom_t property = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property;
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 1024),
                               nullptr),
        &std::free);
    return std::pair(value->type,
                     QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                                xcb_get_property_value_length(value.get())));
}

}  // namespace

// The X11 clipboard reader against an owner in the same test, and what the helpers of --tippen and --kopieren do,
// on the X server the test runs on; and what they tell D-Bus.
class X11Test : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheOwnerGives_data()
    {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<form::PasteSource>("source");
        const QByteArray ticks(12000, '1');
        const QByteArray utf8 = "UTF8_STRING";
        const auto clipboard = form::PasteSource::Clipboard;
        QTest::newRow("UTF-8 at once") << "010900m\xc3\xa4r2010"_ba << 100 << u"010900mär2010"_s << utf8 << clipboard;
        QTest::newRow("in pieces") << "141638okt2009"_ba << 4 << u"141638okt2009"_s << utf8 << clipboard;
        QTest::newRow("in pieces, longer than a paste") << ticks << 5000 << QString(10000, u'1') << utf8 << clipboard;
        QTest::newRow("in pieces, longer than a paste, two bytes a character")
            << "\xc3\xa4"_ba.repeated(12000) << 5000 << QString(10000, u'ä') << utf8 << clipboard;
        QTest::newRow("Latin-1 only") << "010900m\xe4r2010"_ba << 100 << u"010900mär2010"_s << "STRING"_ba << clipboard;
        QTest::newRow("the X selection, for the middle button")
            << "141638okt2009"_ba << 100 << u"141638okt2009"_s << utf8 << form::PasteSource::Selection;
    }

    void readsWhatTheOwnerGives()
    {
        QFETCH(QByteArray, offered);
        QFETCH(int, pieceSize);
        QFETCH(QString, pasted);
        QFETCH(QByteArray, target);
        QFETCH(form::PasteSource, source);
        ClipboardOwner owner(offered, pieceSize, true, target.constData(),
                             source == form::PasteSource::Selection ? "PRIMARY" : "CLIPBOARD");
        X11Clipboard clipboard(connection());
        QSignalSpy read(&clipboard, &Clipboard::textRead);
        clipboard.requestText(source);
        QVERIFY(read.wait(5000));
        QCOMPARE(read.takeFirst().first().toString(), pasted);
    }

    void ownerThatNeverAnswersIsGivenUp()
    {
        ClipboardOwner owner("141638okt2009", 100, false);
        X11Clipboard clipboard(connection(), std::chrono::milliseconds(50));
        QSignalSpy silent(&clipboard, &Clipboard::noAnswer);
        clipboard.requestText(form::PasteSource::Clipboard);
        QVERIFY(silent.wait(5000));
        // Asked again, it asks anew.
        clipboard.requestText(form::PasteSource::Clipboard);
        QVERIFY(silent.wait(5000));
    }

    void initTestCase()
    {
        display = XOpenDisplay(nullptr);
        QVERIFY(display);
        setLayout(u"us"_s);
        for (int code = 8; code < 256; ++code) {
            const KeySym symbol = XkbKeycodeToKeysym(display, KeyCode(code), 0, 0);
            if (symbol != NoSymbol)
                usNames[KeyCode(code)] = QString::fromLatin1(XKeysymToString(symbol));
        }
        keyboard = std::make_unique<X11Keyboard>(XOpenDisplay(nullptr));
    }

    void cleanupTestCase()
    {
        keyboard.reset();
        XCloseDisplay(display);
    }

    void keyEvents_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("events");
        const auto row = [](const char* name, const char* layout, int group, bool capsLock, const QString& text,
                            const char* events) {
            QTest::newRow(name) << QString::fromLatin1(layout) << group << capsLock << text
                                << QString::fromLatin1(events);
        };
        row("digits and letters", "us", 0, false, u"1o"_s, "+1 -1 +o -o");
        row("capitals with Shift", "us", 0, false, u"O"_s, "+Shift_L +o -o -Shift_L");
        row("Caps Lock: small letters with Shift", "us", 0, true, u"o1O"_s, "+Shift_L +o -o -Shift_L +1 -1 +o -o");
        row("a character the map lacks, on a spare key given back after", "us", 0, false, u"mär"_s,
            "spare=adiaeresis +m -m ~20 +spare -spare ~20 +r -r ~250 spare=none");
        row("Caps Lock on a spare key", "us", 0, true, u"äÄ"_s,
            "spare=adiaeresis ~20 +Shift_L +spare -spare -Shift_L ~20 ~20 +spare -spare ~20 ~250 spare=none");
        row("one spare key for a character twice", "us", 0, false, u"ää"_s,
            "spare=adiaeresis ~20 +spare -spare ~20 ~20 +spare -spare ~20 ~250 spare=none");
        row("the German map", "de", 0, false, u"zß"_s, "+y -y ~20 +minus -minus ~20");
        row("the second layout's group, active", "us,de", 1, false, u"zä"_s, "+y -y ~20 +apostrophe -apostrophe ~20");
        row("the first layout's group, active", "us,de", 0, false, u"z"_s, "+z -z");
        row("the second group under Caps Lock", "us,de", 1, true, u"ä"_s,
            "~20 +Shift_L +apostrophe -apostrophe -Shift_L ~20");
    }

    // The events for the map and the state the server has.
    void keyEvents()
    {
        QFETCH(QString, layout);
        QFETCH(int, group);
        QFETCH(bool, capsLock);
        QFETCH(QString, text);
        setLayout(layout);
        XkbLockGroup(display, XkbUseCoreKbd, group);
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, capsLock ? LockMask : 0);
        XSync(display, False);
        const auto events = keyboard->keyEvents(text.toStdU16String());
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
        XkbLockGroup(display, XkbUseCoreKbd, 0);
        setLayout(u"us"_s);
        QTEST(written(events), "events");
    }

    // Where no key is spare for a character the map lacks, nothing is typed: the time is copied instead.
    void typesNothingWithoutASpareKey() { QVERIFY(!keyEventsFor(u"ä", KeyMap{8, {{KeyGroup{}}}, {}, {}, 50}, {})); }

    // Any key of the shortcut still down, a letter as much as a modifier, and a keyboard another program holds.
    void seesKeysHeldAndTheKeyboardGrabbed()
    {
        for (const KeySym symbol : {XK_z, XK_Control_L, XK_F12}) {
            const KeyCode code = XKeysymToKeycode(display, symbol);
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XSync(display, False);
            QVERIFY2(keyboard->keysHeld(), XKeysymToString(symbol));
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            XSync(display, False);
            QVERIFY(!keyboard->keysHeld());
        }
        QVERIFY(!keyboard->grabbed());
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
        XSync(display, False);
        QVERIFY(keyboard->grabbed());
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        QVERIFY(!keyboard->grabbed());
    }

    // The targets it offers, STRING in Latin-1, a request stamped with the time it took the clipboard; and its
    // end once another program takes the clipboard. Its thread is left to the test's end where it does not end.
    void clipboardOwnerAnswersUntilAnotherTakesIt()
    {
        auto* owner = new X11ClipboardOwner("141638m\xc3\xa4r09");
        QVERIFY(owner->own());
        std::promise<void> end;
        auto ended = end.get_future();
        std::thread([owner, end = std::move(end)]() mutable {
            owner->serve();
            delete owner;
            end.set_value();
        }).detach();
        xcb_connection_t* reader = xcb_connect(nullptr, nullptr);
        const xcb_window_t window = xcb_generate_id(reader);
        xcb_create_window(reader, XCB_COPY_FROM_PARENT, window,
                          xcb_setup_roots_iterator(xcb_get_setup(reader)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const auto answer = [&](const char* target, xcb_timestamp_t time) {
            return converted(reader, window, atom(reader, target), time);
        };
        const auto targets = answer("TARGETS", XCB_CURRENT_TIME).value_or(std::pair(0u, QByteArray()));
        const auto* offered = reinterpret_cast<const xcb_atom_t*>(targets.second.constData());
        const QList<xcb_atom_t> names(offered, offered + targets.second.size() / 4);
        const auto stamp = answer("TIMESTAMP", XCB_CURRENT_TIME).value_or(std::pair(0u, QByteArray(4, 0)));
        const xcb_timestamp_t ownedSince = *reinterpret_cast<const xcb_timestamp_t*>(stamp.second.constData());
        const auto latin1 = answer("STRING", ownedSince), early = answer("UTF8_STRING", ownedSince - 1);
        xcb_set_selection_owner(reader, window, atom(reader, "CLIPBOARD"), XCB_CURRENT_TIME);
        xcb_flush(reader);
        const bool endedOnTime = ended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        xcb_disconnect(reader);
        for (const char* name : {"TARGETS", "UTF8_STRING", "STRING", "TEXT", "TIMESTAMP", "MULTIPLE"})
            QVERIFY2(names.contains(atom(connection(), name)), name);
        QCOMPARE(latin1.value_or(std::pair(0u, QByteArray())),
                 std::pair(xcb_atom_t(XCB_ATOM_STRING), "141638m\xe4r09"_ba));
        QVERIFY2(!early, "a request from before the owner took the clipboard is answered");
        QVERIFY2(endedOnTime, "the owner goes on after another program took the clipboard");
    }

    // A passing notice under the window's title, with the message as its text.
    void notifiesForAWhile()
    {
        const QString message = u"141638mär09 liegt in der Zwischenablage"_s;
        DBusMessage* call = notificationCall(message.toStdU16String());
        QVERIFY(call);
        DBusMessageIter argument;
        dbus_message_iter_init(call, &argument);
        QStringList texts;
        dbus_int32_t timeout = 0;
        do {
            if (dbus_message_iter_get_arg_type(&argument) == DBUS_TYPE_STRING) {
                const char* text = nullptr;
                dbus_message_iter_get_basic(&argument, &text);
                texts << QString::fromUtf8(text);
            } else if (dbus_message_iter_get_arg_type(&argument) == DBUS_TYPE_INT32) {
                dbus_message_iter_get_basic(&argument, &timeout);
            }
        } while (dbus_message_iter_next(&argument));
        dbus_message_unref(call);
        QCOMPARE(
            texts,
            (QStringList{u"taktzeit"_s, QStringLiteral(TAKTZEIT_APP_ID), QString::fromUtf16(kDesignedTitle), message}));
        QVERIFY2(timeout != 0, "a notice that never expires");
    }

private:
    Display* display = nullptr;
    std::unique_ptr<X11Keyboard> keyboard;

    static xcb_connection_t* connection()
    {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }
};

QTEST_MAIN(X11Test)
#include "test_x11.moc"
