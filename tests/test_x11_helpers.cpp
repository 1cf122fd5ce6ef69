// Qt first: X11's headers define names that Qt's use.
#include <QProcess>
#include <QTest>

#include "desktop_notification.h"
#include "x11_clipboard_owner.h"
#include "x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

extern char** environ;

namespace {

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
        switch (event.kind) {
        case KeyEvent::Kind::Map:
            words << name(event.code) + u'='
                    + (event.symbol == NoSymbol ? u"none"_s : QString::fromLatin1(XKeysymToString(event.symbol)));
            break;
        case KeyEvent::Kind::Press: words << u'+' + name(event.code); break;
        case KeyEvent::Kind::Release: words << u'-' + name(event.code); break;
        case KeyEvent::Kind::Pause: words << u'~' + QString::number(event.pause.count()); break;
        }
    }
    return words.join(u' ');
}

void setLayout(const QString& layout)
{
    QCOMPARE(QProcess::execute(u"setxkbmap"_s, {u"-layout"_s, layout}), 0);
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply->atom;
}

// Asks the clipboard's owner for a target, stamped with the time: its answer's type and bytes, or none.
std::optional<std::pair<xcb_atom_t, QByteArray>> converted(xcb_connection_t* connection, xcb_atom_t target,
                                                           xcb_timestamp_t time)
{
    const auto atom = [&](const char* name) { return atomNamed(connection, name); };
    const xcb_window_t window = xcb_generate_id(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, window, atom("CLIPBOARD"), target, atom("ANSWER"), time);
    xcb_flush(connection);
    std::optional<std::pair<xcb_atom_t, QByteArray>> answer;
    while (const auto event = Owned<xcb_generic_event_t>(xcb_wait_for_event(connection), &std::free)) {
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify.property != XCB_ATOM_NONE) {
            const Owned<xcb_get_property_reply_t> value(
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 1, window, notify.property, XCB_ATOM_ANY, 0, 1024),
                                       nullptr),
                &std::free);
            answer.emplace(value->type,
                           QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                                      xcb_get_property_value_length(value.get())));
        }
        break;
    }
    xcb_destroy_window(connection, window);
    return answer;
}

}  // namespace

// What the helpers of --tippen and --kopieren do on an X server, the test's private one, and what they tell D-Bus.
class X11HelpersTest : public QObject {
    Q_OBJECT

private slots:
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
    // end once another program takes the clipboard.
    void clipboardOwnerAnswersUntilAnotherTakesIt()
    {
        X11ClipboardOwner owner("141638m\xc3\xa4r09");
        QVERIFY(owner.own());
        auto served = std::async(std::launch::async, [&] { owner.serve(); });
        // Taken at the end however the test ends, so that the owner's thread ends too.
        const auto takeClipboard = [&] {
            XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), None, CurrentTime);
            XSync(display, False);
        };
        const std::unique_ptr<void, std::function<void(void*)>> taken(&owner, [&](void*) { takeClipboard(); });
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> reader(xcb_connect(nullptr, nullptr),
                                                                                  &xcb_disconnect);
        xcb_connection_t* connection = reader.get();
        const auto atom = [&](const char* name) { return atomNamed(connection, name); };
        const auto targets = converted(connection, atom("TARGETS"), XCB_CURRENT_TIME);
        QVERIFY(targets && targets->first == XCB_ATOM_ATOM);
        const auto* offered = reinterpret_cast<const xcb_atom_t*>(targets->second.constData());
        const QList<xcb_atom_t> names(offered, offered + targets->second.size() / 4);
        for (const char* name : {"TARGETS", "UTF8_STRING", "STRING", "TEXT", "TIMESTAMP", "MULTIPLE"})
            QVERIFY2(names.contains(atom(name)), name);
        const auto stamp = converted(connection, atom("TIMESTAMP"), XCB_CURRENT_TIME);
        QVERIFY(stamp && stamp->second.size() == 4);
        const xcb_timestamp_t ownedSince = *reinterpret_cast<const xcb_timestamp_t*>(stamp->second.constData());
        const auto latin1 = converted(connection, XCB_ATOM_STRING, ownedSince);
        QVERIFY(latin1 && latin1->first == XCB_ATOM_STRING);
        QCOMPARE(latin1->second, "141638m\xe4r09"_ba);
        QCOMPARE(converted(connection, atom("UTF8_STRING"), ownedSince)->second, "141638m\xc3\xa4r09"_ba);
        QVERIFY(!converted(connection, atom("UTF8_STRING"), ownedSince - 1));
        takeClipboard();
        QCOMPARE(served.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }

    // taktzeit --kopieren, found by its helper's name, ends at once and keeps nothing of its caller's open: not its
    // standard streams, not a file it inherited.
    void copyLetsGoOfTheCallersFiles()
    {
        int caller[2];
        QCOMPARE(pipe(caller), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO, 5})
            posix_spawn_file_actions_adddup2(&files, caller[1], descriptor);
        char program[] = TAKTZEIT_PROGRAM, option[] = "--kopieren";
        char* arguments[] = {program, option, nullptr};
        pid_t copying = 0;
        QCOMPARE(posix_spawn(&copying, program, &files, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&files);
        close(caller[1]);
        QByteArray said;
        pollfd readable{caller[0], POLLIN, 0};
        char bytes[256];
        ssize_t got = 1;
        while (got > 0 && poll(&readable, 1, 5000) == 1) {
            got = read(caller[0], bytes, sizeof bytes);
            said.append(bytes, std::max<ssize_t>(got, 0));
        }
        close(caller[0]);
        int status = -1;
        waitpid(copying, &status, 0);
        QCOMPARE(got, 0);
        QCOMPARE(said, QByteArray());
        QCOMPARE(status, 0);
    }

    // A passing notice under the window's title, with the message as its text.
    void notifiesForAWhile()
    {
        DBusMessage* call = notificationCall(u"141638mär09 liegt in der Zwischenablage"_s.toStdU16String());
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
        QCOMPARE(texts,
                 (QStringList{u"taktzeit"_s, QStringLiteral(TAKTZEIT_APP_ID), u"- Umrechner taktische Zeit -"_s,
                              u"141638mär09 liegt in der Zwischenablage"_s}));
        QVERIFY2(timeout != 0, "a notice that never expires");
    }

private:
    Display* display = nullptr;
    std::unique_ptr<X11Keyboard> keyboard;
};

QTEST_GUILESS_MAIN(X11HelpersTest)
#include "test_x11_helpers.moc"
