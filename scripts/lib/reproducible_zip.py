#!/usr/bin/env python3
"""Writes a zip archive whose bytes depend only on the files' contents and names.

usage: reproducible_zip.py FOLDER ARCHIVE EPOCH

Every file under FOLDER goes into ARCHIVE under its path relative to FOLDER, in the order of
those paths, with the time EPOCH (seconds since 1970, taken as UTC), the same plain file
attributes and the best deflate compression. Nothing of the machine, the user, the file system's
order or the files' own times reaches the archive.

Every name must be ASCII: a name in any other characters would be stored in UTF-8 with the
archive's UTF-8 flag, which older unpackers (Windows' own before Windows 10) ignore, showing the
name garbled. A folder holding such a name is refused, and nothing is written.
"""
import os
import sys
import time
import zipfile

# Made on Unix, as a plain file readable by all; Windows reads the attribute's low byte, the
# archive bit.
CREATED_ON_UNIX = 3
PLAIN_FILE_ATTRIBUTES = (0o100644 << 16) | 0x20


def archive_names(folder):
    names = []
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            names.append(os.path.relpath(path, folder).replace(os.sep, "/"))
    return sorted(names, key=lambda n: n.encode("utf-8"))


def names_not_ascii(names):
    return [name for name in names if not name.isascii()]


def write_archive(folder, archive, epoch):
    # A zip time has two-second steps and starts in 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    partial = archive + ".part"
    with zipfile.ZipFile(partial, "w") as out:
        for name in archive_names(folder):
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = CREATED_ON_UNIX
            entry.external_attr = PLAIN_FILE_ATTRIBUTES
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as source:
                out.writestr(entry, source.read(), compresslevel=9)
    os.replace(partial, archive)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: reproducible_zip.py FOLDER ARCHIVE EPOCH\n")
        return 2
    refused = names_not_ascii(archive_names(argv[1]))
    if refused:
        sys.stderr.write("reproducible_zip.py: names that are not ASCII: " + ", ".join(refused) + "\n")
        return 1
    write_archive(argv[1], argv[2], int(argv[3]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
