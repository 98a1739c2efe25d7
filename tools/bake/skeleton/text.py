"""A figure's YAML, read so that every value is text and knows the line that it came from."""

import difflib
import math

import yaml

from ..errors import BakeError, Where, read_source


class Place:
    """Something with a `file` and a `line`, which can be blamed."""

    def placed(self, file, line):
        self.file, self.line = file, line
        return self

    def fail(self, reason):
        raise BakeError(Where(self.file, self.line), reason)


class Text(str, Place):
    def like(self, text):
        return Text(text).placed(self.file, self.line)

    def words(self):
        return [self.like(word) for word in self.split()]

    def pieces(self, separator):
        return [self.like(piece.strip()) for piece in self.split(separator)]

    def number(self):
        if not is_number(self):
            self.fail(f"expected a number, not '{self}'")
        return float(self)

    def positive(self):
        if self.number() <= 0:
            self.fail(f"expected a number above 0, not '{self}'")
        return float(self)

    def point(self):
        words = self.like(self.replace(",", " ")).words()
        if len(words) != 2:
            self.fail(f"expected a point as 'x y', not '{self}'")
        return words[0].number(), words[1].number()

    def among(self, known, what):
        """This text, which must be one of `known`."""
        if self not in known:
            near = difflib.get_close_matches(self, known, 3) or sorted(known)
            self.fail(f"unknown {what} '{self}' (try {', '.join(near) or 'defining one'})")
        return self


class Table(dict, Place):
    def only(self, *keys):
        for key in self:
            key.among(keys, "key")
        return self

    def table(self, key):
        return as_table(self[key]) if key in self else Table().placed(self.file, self.line)

    def text(self, key):
        return as_text(self[key]) if key in self else None

    def words(self, key):
        return [word for text in as_texts(self.get(key, [])) for word in text.words()]


class Items(list, Place):
    pass


def is_number(text):
    try:
        return math.isfinite(float(text))
    except ValueError:
        return False


def as_text(value):
    if not isinstance(value, Text):
        value.fail("expected one line of text here, without brackets")
    return value


def as_texts(value):
    return [as_text(item) for item in (value if isinstance(value, list) else [value])]


def as_table(value):
    if not isinstance(value, Table):
        value.fail("expected 'name: value' entries here")
    return value


def read(file):
    try:
        node = yaml.compose(read_source(file), getattr(yaml, "CSafeLoader", yaml.SafeLoader))
    except yaml.MarkedYAMLError as error:
        raise BakeError(Where(file, error.problem_mark.line + 1), error.problem) from None
    return as_table(_convert(node, file)) if node else Table().placed(file, 1)


def _convert(node, file):
    line = node.start_mark.line + 1
    if isinstance(node, yaml.ScalarNode):
        return Text(node.value).placed(file, line)
    if isinstance(node, yaml.SequenceNode):
        return Items(_convert(item, file) for item in node.value).placed(file, line)
    table = Table().placed(file, line)
    for key_node, value_node in node.value:
        key = as_text(_convert(key_node, file))
        if key in table:
            key.fail(f"'{key}' is given twice")
        table[key] = _convert(value_node, file)
    return table
