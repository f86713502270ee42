#!/usr/bin/env python3
"""Writes the small seed inputs of the fuzz targets into fuzz/corpus/<target>/."""
import io
import os
import struct
import zipfile
import zlib

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    os.makedirs(os.path.join(here, target), exist_ok=True)
    with open(os.path.join(here, target, name), "wb") as f:
        f.write(data)


def zip_of(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data in entries:
            z.writestr(name, data)
    return buf.getvalue()


header = b"PESQ=RUZIV\r\nTIPO=C\r\nRAZAO001=S\xe3o\r\n"
put("package", "delivery.zip", zip_of([("GInfCadc.json", b'{ "GInfCadc":[{}] }'),
                                       ("GInfCadc.dat", bytes(range(64))),
                                       ("_HDRFL__", header)]))
put("package", "stored.zip", zip_of([("a.txt", b"abc"), ("sub/", b""), ("sub/b.txt", b"b")],
                                    zipfile.ZIP_STORED))
put("package", "hostile.zip", zip_of([("../x", b"x"), ("/abs", b"y"), ("_HDRFL__", b"")]))


def archive(entries, packed=True):
    body = b""
    registry = b""
    for name, data, store in entries:
        block = data if store else zlib.compress(data)
        rec = bytes([len(name)]) + name + bytes(255 - len(name)) + bytes(256)
        rec += struct.pack("<IIII", len(data), len(block), len(body), zlib.crc32(data))
        rec += bytes([1 if store else 0, 0 if store else 2, 0, 0])
        registry += rec
        body += block
    offset = len(body)
    reg = zlib.compress(registry) if packed else registry
    body += reg
    footer = struct.pack("<IiIII", zlib.crc32(body), len(entries), 1, len(reg) if packed else 0,
                         offset)
    return body + footer + bytes([1 if packed else 0]) + bytes(15)


put("archive", "backup.dat", archive([(b"BkpRstInfCadc.dat", bytes(range(32)), True),
                                      (b"BkpRstInfCadc.json", b'{ "x":[{}] }' * 8, False),
                                      (b"BkpRstInfCadc.idx", b"", True)]))
put("archive", "plain.dat", archive([(b"a.txt", b"a" * 40, False)], packed=False))
put("archive", "hostile.dat", archive([(b"../up", b"x", True)]))

put("json", "rows.json", b'{ "GX":[{"EMPRESA":"12345678","V0021":"1234,5","N":"7"}, '
                         b'{"EMPRESA":"a\\\\\\"b","V0021":"1,5E-7","N":""}] }')
put("json", "empty.json", b'{ "GInfJust":[{}] }')
put("json", "latin.json", b'{ "G":[{"EMPRESA":"Com\xe9rcio\r\n","V0021":"-0,25","N":"-1"}] }')

put("restore", "company.json",
    b'{ "BkpRstInfCadc":[{"ANOPESQ":"2023","EMPRESA":"11222333","SEDE":"0001","DVCNPJ":"81",'
    b'"SGLUFUC":"SP","RAZAO":"Com\xe9rcio \\\"A\\\""}, '
    b'{"ANOPESQ":"2023","EMPRESA":"../../x","SEDE":"0001","DVCNPJ":"4a","SGLUFUC":"XX"}] }')
put("restore", "economic.json",
    b'{ "BkpRstInfEmpc":[{"ANOPESQ":"2023","EMPRESA":"11222333","V0001":"1234,5","V0261":""}] }')
put("restore", "empty.json", b'{ "BkpRstInfJust":[{}] }')
