"""Reads YAML into dicts and lists that remember their lines."""

import yaml

from .errors import BakeError, Where


class _Placed:
    def __init__(self, where):
        super().__init__()
        self.where = where
        self.lines = {}

    def where_of(self, key):
        """The place of an entry, or of the collection if it has no such entry."""
        return Where(self.where.file, self.lines.get(key, self.where.line))


class Mapping(_Placed, dict):
    """Keys are always strings, as written: `1:` and `on:` are "1" and "on"."""

    def require(self, key):
        if key not in self:
            raise BakeError(self.where, f"'{key}' is missing")
        return self[key]

    def allow_only(self, *keys):
        for key in self:
            if key not in keys:
                raise BakeError(self.where_of(key), f"unknown key '{key}' (known: {', '.join(keys)})")


class Sequence(_Placed, list):
    pass


def load_yaml(file):
    """Returns the file's top-level Mapping."""
    loader = yaml.CSafeLoader(file.read_bytes())
    try:
        root = loader.get_single_node()
        document = Mapping(Where(file)) if root is None else _build(root, loader, file)
    except yaml.MarkedYAMLError as error:
        raise BakeError(Where(file, error.problem_mark.line + 1), error.problem) from None
    except yaml.YAMLError as error:
        raise BakeError(Where(file), " ".join(str(error).split())) from None
    if not isinstance(document, Mapping):
        raise BakeError(Where(file), "expected 'key: value' lines")
    return document


def _build(node, loader, file):
    if isinstance(node, yaml.ScalarNode):
        return loader.construct_object(node)
    where = Where(file, node.start_mark.line + 1)
    if isinstance(node, yaml.SequenceNode):
        sequence = Sequence(where)
        for item in node.value:
            sequence.lines[len(sequence)] = item.start_mark.line + 1
            sequence.append(_build(item, loader, file))
        return sequence
    mapping = Mapping(where)
    for key, value in node.value:
        line = key.start_mark.line + 1
        if not isinstance(key, yaml.ScalarNode):
            raise BakeError(Where(file, line), "a key must be plain text")
        if key.value in mapping:
            raise BakeError(Where(file, line), f"'{key.value}' is given twice")
        mapping.lines[key.value] = line
        mapping[key.value] = _build(value, loader, file)
    return mapping
