// Turns the pages' build output into the executable's table of embedded pages: every file of
// the output folder, compressed with brotli, laid one after another in a blob that the
// assembler includes as it is, and a C++ table of path, offset and size, sorted by path.
//
//   node embed-pages.mjs <output folder of the page build> <table .cpp to write> <blob to write>
import { readdirSync, readFileSync, statSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [distArg, tableArg, blobArg] = process.argv.slice(2);
if (!distArg || !tableArg || !blobArg) {
  console.error('usage: node embed-pages.mjs <dist folder> <table.cpp> <blob.bin>');
  process.exit(2);
}
const dist = resolve(distArg);
const tablePath = resolve(tableArg);
const blobPath = resolve(blobArg);

function filesUnder(folder) {
  const found = [];
  for (const name of readdirSync(folder)) {
    const full = join(folder, name);
    if (statSync(full).isDirectory()) found.push(...filesUnder(full));
    else found.push(full);
  }
  return found;
}

const TEXT = /\.(html|js|mjs|css|json|svg|txt|map)$/i;
const entries = filesUnder(dist)
  .map((file) => ({ file, path: '/' + relative(dist, file).split(sep).join('/') }))
  .filter((entry) => !entry.path.endsWith('.map'))
  .sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
for (const page of ['/index.html', '/overlay.html']) {
  if (!entries.some((entry) => entry.path === page)) {
    console.error(`embed-pages: ${dist} holds no ${page.slice(1)}`);
    process.exit(1);
  }
}

const parts = [];
let offset = 0;
const rows = [];
for (const entry of entries) {
  const bytes = readFileSync(entry.file);
  const compressed = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_MODE]: TEXT.test(entry.path) ? constants.BROTLI_MODE_TEXT : constants.BROTLI_MODE_GENERIC,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  rows.push({ path: entry.path, offset, size: compressed.length, original: bytes.length });
  parts.push(compressed);
  offset += compressed.length;
}

const cString = (text) => JSON.stringify(text);
const table = `// Made by web/scripts/embed-pages.mjs from the pages' build output; not to be edited.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/embedded_table.h"

__asm__(".section .rodata.tarvo_pages,\\"a\\"\\n"
        ".balign 16\\n"
        ".globl tarvo_embedded_pages\\n"
        "tarvo_embedded_pages:\\n"
        ".incbin " ${cString(JSON.stringify(blobPath))} "\\n"
        ".previous\\n");

extern "C" const std::uint8_t tarvo_embedded_pages[];

namespace tarvo::qt {
namespace {

struct Entry {
  std::string_view path;
  std::size_t offset;
  std::size_t size;
};

// ${rows.length} files, ${offset} bytes compressed from ${rows.reduce((n, r) => n + r.original, 0)}.
constexpr std::array<Entry, ${rows.length}> ENTRIES{{
${rows.map((r) => `    {${cString(r.path)}, ${r.offset}, ${r.size}},`).join('\n')}
}};

}  // namespace

std::span<const EmbeddedFile> embedded_files() {
  static const auto files = [] {
    std::array<EmbeddedFile, ENTRIES.size()> out{};
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) {
      out[i] = EmbeddedFile{ENTRIES[i].path, {tarvo_embedded_pages + ENTRIES[i].offset, ENTRIES[i].size}};
    }
    return out;
  }();
  return files;
}

}  // namespace tarvo::qt
`;

mkdirSync(dirname(tablePath), { recursive: true });
mkdirSync(dirname(blobPath), { recursive: true });
writeFileSync(blobPath, Buffer.concat(parts));
writeFileSync(tablePath, table);
console.log(`embed-pages: ${rows.length} files, ${offset} bytes compressed`);
