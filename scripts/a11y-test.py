#!/usr/bin/python3
"""Reads Tolvan's windows over the accessibility bus as a screen reader does.

Starts the program on a dictionary, then checks the main window (each ribbon tab) and every
window the ribbon opens: each control a user works with has a name, and no two controls of one
window sound alike. It also checks that the status bar's message can be read after the open and
is announced when a lookup starts. Runs inside a private X display, D-Bus session and
accessibility bus (scripts/a11y-test sets them up).

Usage: a11y-test.py TOLVAN DICTIONARY LOG
Exit status: 0 no fault; 1 faults, printed one a line; 77 no accessibility bus to be had.
"""
import subprocess
import sys
import time

SKIP = 77
POLL = 0.05
TIMEOUT = 10

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Gio, GLib
except (ImportError, ValueError) as error:
    print(f"a11y-test: no GObject introspection for AT-SPI: {error}")
    sys.exit(SKIP)


class Timeout(Exception):
    pass


def pump():
    """Lets the events that arrived reach their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
        except GLib.GError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"{what} (waited {timeout} s)")
        time.sleep(POLL)


def wait_for_accessibility_bus():
    """pyatspi asks the session bus for the accessibility bus once, when it is first imported."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def address():
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, None, Gio.DBusCallFlags.NONE, 1000)
        return reply.unpack()[0]

    try:
        return wait_for("the accessibility bus", address, timeout=10)
    except Timeout as error:
        print(f"a11y-test: no accessibility bus: {error}")
        sys.exit(SKIP)


# The program's answer to an action that opens a modal window comes only once the window closes:
# such actions are called on a connection of the test's own, without waiting for the answer.
A11Y_BUS = Gio.DBusConnection.new_for_address_sync(
    wait_for_accessibility_bus(),
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
import pyatspi  # noqa: E402 (only once the bus is there)

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SLIDER,
}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
KEY_RETURN, KEY_ESCAPE, KEY_SPACE = 0xFF0D, 0xFF1B, 0x20
# The X server's codes of the left Alt key and F4 (its standard keyboard map).
KEYCODE_ALT, KEYCODE_F4 = 64, 70
# In the order of preference: leave without saving.
CLOSE_BUTTONS = ("Storno", "Zrušit", "Zavřít", "Cancel", "Close", "OK")
RIBBON_TABS = ("Slovníky", "Nastavení", "Systém")
SEARCH_BOX = "Hledaný výraz"
APPLICATION_MENU = "Nabídka aplikace"
MENU_ROLES = {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU}
OPENED_MESSAGE = "Úspěšně otevřeno"
# A ribbon group too wide for the window folds into a button described so.
FOLDED_GROUP = "Sbalená skupina"


class Program:
    """The running program as the accessibility bus shows it."""

    def __init__(self, command, log):
        self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
        self.app = wait_for("the program \"tolvan\" on the accessibility bus", self._find_app)
        self.main = wait_for("the main window", lambda: self.windows()[0])

    def _find_app(self):
        if self.process.poll() is not None:
            raise Timeout(f"the program ended with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == "tolvan" and any(is_showing(w) for w in children(app)):
                return app
        return None

    def windows(self):
        return [w for w in children(self.app) if w.getRole() in WINDOW_ROLES and is_showing(w)]

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def children(acc):
    result = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def is_showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def spoken(name):
    return name.replace("\n", " ")


def describe(acc):
    role = acc.getRoleName()
    return f"{role} \"{spoken(acc.name)}\"" if acc.name else role


def landmark(acc):
    """Where an unnamed control sits: the named object just before it."""
    siblings = children(acc.parent)
    index = next((i for i, c in enumerate(siblings) if c == acc), 0)
    before = [c for c in siblings[:index] if c.name and is_showing(c)]
    return f" after {describe(before[-1])}" if before else ""


def named_path(trail):
    """The names from the window down, so that a fault says where the control is."""
    return " > ".join(describe(acc) for acc in trail if acc.name) or "(top)"


def shown_controls(window):
    """The controls a screen reader meets in the window now, each with the objects above it.
    A control's own parts (a combo box's list, an entry's clear button) belong to it."""
    found = []

    def visit(acc, trail):
        for child in children(acc):
            try:
                if not is_showing(child):
                    continue
                if child.getRole() in CONTROL_ROLES:
                    found.append((child, trail))
                else:
                    visit(child, trail + [child])
            except GLib.GError:
                continue  # gone while walking: a closing popup

    visit(window, [])
    return found


def spoken_name(control):
    """A combo box's name is its current item; a screen reader reads its labels before it."""
    if control.getRole() != pyatspi.ROLE_COMBO_BOX:
        return control.name
    labels = [target.name for relation in control.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    return " ".join(labels + [control.name])


def control_faults(window):
    title = window.name or window.getRoleName()
    faults, seen = [], {}
    for control, trail in shown_controls(window):
        role, name, description = control.getRoleName(), spoken_name(control), control.description
        where = f"{named_path(trail)} > {role}"
        if not name.strip():
            extra = f" (description \"{description}\")" if description else ""
            faults.append(f"window \"{title}\": {where}{landmark(control)} has no name{extra}")
            continue
        key = (role, name, description)
        if key in seen:
            faults.append(f"window \"{title}\": two of {role} \"{spoken(name)}\""
                          f"{' (' + description + ')' if description else ''}: "
                          f"at {seen[key]} and at {named_path(trail)}")
        else:
            seen[key] = named_path(trail)
    return faults


def find(acc, role, name, showing=True):
    """The first object below acc with this role and name (name may be a callable test)."""
    matches = name if callable(name) else (lambda n: n == name)
    for child in children(acc):
        if showing and not is_showing(child):
            continue
        if child.getRole() == role and matches(child.name):
            return child
        below = find(child, role, name, showing)
        if below is not None:
            return below
    return None


def action_index(acc, wanted=("Press", "Toggle", "ShowMenu")):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    index = next((i for i, name in enumerate(names) if name in wanted), None)
    if index is None:
        raise Timeout(f"{describe(acc)} offers none of {', '.join(wanted)} (only {names})")
    return index


def act(acc):
    acc.queryAction().doAction(action_index(acc))


def act_without_waiting(acc):
    A11Y_BUS.call(acc.app.bus_name, acc.path, "org.a11y.atspi.Action", "DoAction",
                  GLib.Variant("(i)", (action_index(acc),)), None, Gio.DBusCallFlags.NONE, -1,
                  None, None)


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def press_alt_f4():
    """The window manager's key for closing a window, by the keys' codes: modifiers locked by
    the registry stall the program's key handling for seconds."""
    pyatspi.Registry.generateKeyboardEvent(KEYCODE_ALT, None, pyatspi.KEY_PRESS)
    try:
        pyatspi.Registry.generateKeyboardEvent(KEYCODE_F4, None, pyatspi.KEY_PRESSRELEASE)
    finally:
        pyatspi.Registry.generateKeyboardEvent(KEYCODE_ALT, None, pyatspi.KEY_RELEASE)


def is_top_level(acc):
    parent = acc.parent
    return parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION


def plain(caption):
    """A caption as a screen reader reads it from a command: Qt drops the ellipsis of a tool
    button's caption."""
    return caption.replace("&", "").rstrip(".").strip()


class Listener:
    """Keeps the source and new value of every event of one type, for the checks to read."""

    def __init__(self, event_type):
        self.events = []
        pyatspi.Registry.registerEventListener(self._keep, event_type)

    def _keep(self, event):
        self.events.append((event.source, event.any_data, event.detail1))

    def clear(self):
        pump()
        self.events.clear()


class Run:
    """One walk through the program; faults gathers what a screen reader user would miss."""

    def __init__(self, program, names, shown):
        self.program = program
        self.names = names
        self.shown = shown
        self.faults = []

    def fault(self, text):
        if text not in self.faults:
            self.faults.append(text)
            print(text, flush=True)

    def step(self, what, check, *args):
        """A step that cannot go on is a fault; the next step still runs."""
        try:
            check(*args)
        except (Timeout, GLib.GError) as error:
            self.fault(f"{what}: {error}")

    @property
    def main(self):
        return self.program.main

    def select_tab(self, caption):
        tab = find(self.main, pyatspi.ROLE_PAGE_TAB, caption)
        if tab is None:
            raise Timeout(f"no ribbon tab \"{caption}\"")
        act(tab)
        # Qt reads the tab bar by its current tab.
        wait_for(f"the ribbon tab \"{caption}\" to show", lambda: tab.parent.name == caption)

    def check_window(self, window):
        for text in control_faults(window):
            self.fault(text)

    def check_ribbon_tab(self, caption):
        self.select_tab(caption)
        self.check_window(self.main)
        for button in folded_groups(self.main):
            drop_down = self.unfold(button)
            self.check_window(drop_down)
            self.fold(button, drop_down)

    def unfold(self, button):
        """Opens a folded group; its controls drop down in a pop-up window, which the
        application does not list among its windows: it is met as it shows."""
        self.shown.clear()
        act(button)
        return wait_for(f"the folded group \"{spoken(button.name)}\" to open", lambda: next(
            (source for source, _, on in self.shown.events
             if on and source.getRole() in WINDOW_ROLES and is_top_level(source)), None))

    def fold(self, button, drop_down):
        press_key(KEY_ESCAPE)
        wait_for(f"the folded group \"{spoken(button.name)}\" to close on Escape",
                 lambda: not is_showing(drop_down))

    def status_message(self):
        bar = find(self.main, pyatspi.ROLE_STATUS_BAR, lambda name: True)
        labels = [c for c in children(bar) if c.getRole() == pyatspi.ROLE_LABEL] if bar else []
        return labels[0] if labels else None

    def check_message_after_open(self):
        def opened():
            label = self.status_message()
            return label is not None and readable_text(label).startswith(OPENED_MESSAGE)

        try:
            wait_for("", opened)
        except Timeout:
            label = self.status_message()
            seen = f"\"{readable_text(label)}\"" if label else "no label in a status bar"
            self.fault(f"window \"{self.main.name}\": the status bar's message after the open "
                       f"is not readable as \"{OPENED_MESSAGE} …\" (reads {seen})")

    def check_lookup_announced(self, word):
        self.select_tab("Slovníky")
        entry = find(self.main, pyatspi.ROLE_TEXT, SEARCH_BOX)
        label = self.status_message()
        if entry is None or label is None:
            missing = f"text \"{SEARCH_BOX}\"" if entry is None else "status bar label"
            raise Timeout(f"no {missing} to look up \"{word}\" with")
        self.names.clear()
        entry.queryEditableText().setTextContents(word)
        # Typing starts a lookup after a pause; Return starts it at once.
        entry.queryComponent().grabFocus()
        press_key(KEY_RETURN)
        try:
            wait_for("", lambda: any(source == label and value
                                     for source, value, _ in self.names.events))
        except Timeout:
            self.fault(f"window \"{self.main.name}\": no name change of the status bar's "
                       f"message announced the lookup of \"{word}\"")

    def find_command(self, tab, caption):
        """The command's button on the tab, or in the drop-down of a folded group, left open."""
        self.select_tab(tab)
        matches = lambda name: plain(name) == plain(caption)
        button = find(self.main, pyatspi.ROLE_PUSH_BUTTON, matches)
        if button is not None:
            return button
        for group in folded_groups(self.main):
            drop_down = self.unfold(group)
            button = find(drop_down, pyatspi.ROLE_PUSH_BUTTON, matches)
            if button is not None:
                return button
            self.fold(group, drop_down)
        raise Timeout(f"no button \"{caption}\" on the ribbon tab \"{tab}\"")

    def open_window(self, caption, open_it):
        # By role and name: the bus may give a new window the address of one that is gone.
        # The application's list of windows may learn of a new one late: the window's own
        # event tells of it too.
        before = {(w.getRole(), w.name) for w in self.program.windows()}
        self.shown.clear()
        open_it()

        def new_window():
            shown = [source for source, _, on in self.shown.events
                     if on and source.getRole() in WINDOW_ROLES and is_top_level(source)]
            return next((w for w in self.program.windows() + shown
                         if (w.getRole(), w.name) not in before and is_showing(w)), None)

        try:
            return wait_for(f"a window from \"{caption}\"", new_window)
        except Timeout as error:
            shown = ", ".join(describe(w) for w in self.program.windows())
            raise Timeout(f"{error}; the windows shown: {shown}") from None

    def close_window(self, window):
        title = window.name
        buttons = {plain(c.name): c for c, _ in shown_controls(window)
                   if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                   c.getState().contains(pyatspi.STATE_ENABLED)}
        button = next((buttons[name] for name in CLOSE_BUTTONS if name in buttons), None)
        if button is not None:
            act_without_waiting(button)
        elif window.getRole() == pyatspi.ROLE_DIALOG:
            press_key(KEY_ESCAPE)
        else:
            # A window of its own closes as any other: by the window manager's key.
            press_alt_f4()
        wait_for(f"the window \"{title}\" to close", lambda: window not in self.program.windows())

    def check_dialog(self, caption, open_it):
        window = self.open_window(caption, open_it)
        self.check_window(window)
        self.close_window(window)

    def by_ribbon(self, tab, caption):
        """As a keyboard user does: the button takes the focus, Space presses it. (Its action
        would return only once the window it opens closes.)"""
        def open_it():
            button = self.find_command(tab, caption)
            button.queryComponent().grabFocus()
            wait_for(f"{describe(button)} to take the focus",
                     lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
            press_key(KEY_SPACE)

        return open_it

    def by_menu(self, caption):
        def open_it():
            button = find(self.main, pyatspi.ROLE_PUSH_BUTTON, APPLICATION_MENU)
            if button is None:
                raise Timeout(f"no push button \"{APPLICATION_MENU}\"")
            self.shown.clear()
            act(button)
            menu = wait_for(f"a menu to open on the action of push button \"{APPLICATION_MENU}\"",
                            lambda: next((source for source, _, on in self.shown.events
                                          if on and source.getRole() in MENU_ROLES), None))
            item = find(menu, pyatspi.ROLE_MENU_ITEM, lambda name: plain(name) == plain(caption))
            if item is None:
                raise Timeout(f"no menu item \"{caption}\" in the application menu")
            act_without_waiting(item)

        return open_it


def readable_text(acc):
    """What a screen reader reads of a label: its name, else its text."""
    if acc.name:
        return acc.name
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def folded_groups(window):
    return [c for c, _ in shown_controls(window)
            if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.description == FOLDED_GROUP]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tolvan, dictionary, log_path = sys.argv[1:]
    # Qt sends only the events somebody listens to: listen before it starts.
    names = Listener("object:property-change:accessible-name")
    shown = Listener("object:state-changed:showing")
    with open(log_path, "w") as log:
        try:
            program = Program([tolvan, dictionary], log)
        except Timeout as error:
            print(f"the program did not come up: {error}")
            return 1
        run = Run(program, names, shown)
        run.step("the status bar after the open", run.check_message_after_open)
        for tab in RIBBON_TABS:
            run.step(f"the ribbon tab \"{tab}\"", run.check_ribbon_tab, tab)
        run.step("the lookup", run.check_lookup_announced, "house")
        for caption, open_it in dialogs(run):
            run.step(f"the window from \"{caption}\"", run.check_dialog, caption, open_it)
        program.close()
    return 1 if run.faults else 0


def dialogs(run):
    return [
        ("Nastavení...", run.by_ribbon("Nastavení", "Nastavení...")),
        ("Uživatelský slovník...", run.by_ribbon("Systém", "Uživatelský slovník...")),
        ("Nový", run.by_ribbon("Systém", "Nový")),
        ("Diagnostika", run.by_ribbon("Systém", "Diagnostika")),
        ("Vlastnosti databáze...", run.by_menu("Vlastnosti databáze...")),
        ("Obsah nápovědy", run.by_menu("Obsah nápovědy")),
        ("O aplikaci Tolvan", run.by_menu("O aplikaci Tolvan")),
    ]


if __name__ == "__main__":
    sys.exit(main())
