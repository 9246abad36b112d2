#!/usr/bin/python3
"""Prints, as JSON, what a screen reader reads of the page that WebKitGTK's
MiniBrowser shows, over AT-SPI: each object of its web document with its
role, name, description and whether it has the focus."""

import json

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib


def walk(accessible, found):
    try:
        states = accessible.get_state_set()
        found.append({'role': accessible.get_role_name(), 'name': accessible.get_name() or '',
                      'description': accessible.get_description() or '',
                      'focused': states.contains(Atspi.StateType.FOCUSED)})
        for i in range(accessible.get_child_count()):
            walk(accessible.get_child_at_index(i), found)
    except GLib.Error:
        pass


def documents(accessible):
    if accessible.get_role_name() == 'document web':
        yield accessible
        return
    for i in range(accessible.get_child_count()):
        yield from documents(accessible.get_child_at_index(i))


found = []
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    application = desktop.get_child_at_index(i)
    if application and application.get_name() == 'MiniBrowser':
        for document in documents(application):
            walk(document, found)
print(json.dumps(found))
