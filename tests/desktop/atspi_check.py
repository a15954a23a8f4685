#!/usr/bin/env python3
"""Starts an installed Quillora and reads its windows through the AT-SPI tree, as a screen reader does:
every push button of the sign-in window and of the main window has a name and a press action. The
sign-in itself is done through the tree: the two fill-in buttons, then 用户登录.

Usage (inside a session bus and an X server): atspi_check.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi

SIGN_IN_WINDOW = "个人日记 用户登录"
MAIN_WINDOW = "个人日记"


def wait_for(what, find, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} did not appear in the AT-SPI tree within {timeout:.0f} s")


def program_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def window(app, name):
    for w in app:
        if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def press_actions(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i).lower() for i in range(actions.nActions)]


def where(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return f"({box.x}, {box.y}) {box.width}x{box.height}"
    except NotImplementedError:
        return "an unknown place"


def check_buttons(win, least):
    """Every push button has a name and a press action; returns them by name."""
    buttons = {}
    faults = []
    for node in walk(win):
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            continue
        if not node.name:
            faults.append(f"a button without a name at {where(node)}")
        elif "press" not in press_actions(node):
            faults.append(f"the button \"{node.name}\" has no press action ({press_actions(node)})")
        buttons.setdefault(node.name, node)
    unnamed_images = [n for n in walk(win) if n.getRole() == pyatspi.ROLE_IMAGE and not n.name
                      and n.getState().contains(pyatspi.STATE_SHOWING)]
    print(f"{win.name}: {len(buttons)} named buttons with a press action; "
          f"{len(unnamed_images)} pictures that do nothing")
    if len(buttons) < least:
        faults.append(f"only {len(buttons)} buttons, at least {least} expected")
    if faults:
        sys.exit("FAIL: " + win.name + ": " + "; ".join(faults))
    return buttons


def press(buttons, name):
    if name not in buttons:
        sys.exit(f"FAIL: no button named \"{name}\"")
    node = buttons[name]
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == "press":
            actions.doAction(i)
            return
    sys.exit(f"FAIL: \"{name}\" cannot be pressed")


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program", lambda: program_app(proc.pid))
        sign_in = wait_for("the sign-in window", lambda: window(app, SIGN_IN_WINDOW))
        buttons = check_buttons(sign_in, least=8)
        press(buttons, "点击此处自动输入初始用户登录名称")
        press(buttons, "点击此处自动输入初始用户登录密码")
        time.sleep(1.0)  # the password check runs off the window's thread
        press(buttons, "使用用户名和密码登录该软件")
        main_window = wait_for("the main window", lambda: window(app, MAIN_WINDOW))
        check_buttons(main_window, least=20)
        print("AT-SPI: ok")
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()


if __name__ == "__main__":
    main()
